// The benchmarks of windows, painting and printing: they need a QApplication
// before the first widget, so they bring their own main.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "platform/page_buffers.h"

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Pages written as the program writes them.
  girvane::gui::KeepPageBuffers();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
