// The report's page layer at report scale: a synthetic 500-page document
// (Japanese headings, rows of numbers, an outline tag every 10 pages) laid
// out, written as PDF with its outline, and one page painted.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <string>

#include "draw/page_document.h"
#include "model/number_format.h"
#include "platform/page_output.h"
#include "platform/page_painter.h"
#include "platform/qt_text_metrics.h"

namespace {

// Also bounds the cycle of pages BM_PaintOnePage paints, so that cycle matches the pages laid out.
constexpr int Pages = 500;

// Returns the lines printed: two heading lines and 60 rows a page, so 500 × 62 = 31,000.
int LayOut(girvane::PageDocument& doc) {
  using namespace girvane;
  doc.setMarginTop("2.5cm");
  doc.setMarginBottom("1.5cm");
  doc.setMarginLeft("3.0cm");
  doc.setMarginRight("1.0cm");
  doc.setFontSize(10);
  int lines = 0;
  for (int page = 1; page <= Pages; ++page) {
    // The first page opens the document with startDoc and each later one starts with newPage.
    if (page == 1)
      doc.startDoc();
    else
      doc.newPage();
    // Tags pages 1, 11, 21 and so on, 50 outline entries in all.
    if (page % 10 == 1) doc.addTag("%PDFHeader|1|最大・最小断面力 " + std::to_string(page));
    doc.printLine("１．９　最大・最小断面力（断面）");
    doc.printLine("  STEP        送り量  反力[kN]    曲げﾓｰﾒﾝﾄ    せん断力");
    ++lines;
    ++lines;
    for (int row = 0; row < 60; ++row, ++lines) {
      // Differs on every row and page, e.g. page 1, row 2 gives 61.0 + 2.74 = 63.74.
      double value = page * 61.0 + row * 1.37;
      std::string line = "  " + *formatNumber(row + 1, "@@@@") + "  " +
                         *formatNumber(value, "0.0000") + "  " +
                         *formatNumber(-value * 3.1, "0.000") + "  " +
                         *formatNumber(value / 7, "0.000") + "  断面" + std::to_string(row % 9);
      doc.printLine(line);
    }
  }
  doc.endDoc();
  return lines;
}

void BM_LayOut500Pages(benchmark::State& state) {
  girvane::gui::QtTextMetrics metrics;
  for (auto _ : state) {
    girvane::PageDocument doc(metrics);
    int lines = LayOut(doc);
    // Memory of the laid-out document over its 31,000 lines.
    state.counters["bytes_per_line"] = static_cast<double>(doc.memoryUse()) / lines;
    benchmark::DoNotOptimize(doc.pageCount());
  }
}
BENCHMARK(BM_LayOut500Pages)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LayOutAndWritePdf500Pages(benchmark::State& state) {
  girvane::gui::QtTextMetrics metrics;
  for (auto _ : state) {
    girvane::PageDocument doc(metrics);
    LayOut(doc);
    std::string pdf = girvane::gui::PdfBytes(doc);
    state.counters["pdf_bytes"] = static_cast<double>(pdf.size());
  }
}
BENCHMARK(BM_LayOutAndWritePdf500Pages)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_PaintOnePage(benchmark::State& state) {
  girvane::gui::QtTextMetrics metrics;
  girvane::PageDocument doc(metrics);
  LayOut(doc);
  // 900 by 1273 keeps the A4 height-to-width ratio of about 1.414.
  QImage image(900, 1273, QImage::Format_RGB32);  // an A4 page fitted on a screen
  int page = 1;
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    // Scales so the page's width fills the image's 900 pixels.
    painter.scale(900 / doc.page(page).width, 900 / doc.page(page).width);
    girvane::gui::PaintPage(painter, doc, page);
    // Steps through pages 1 to 500 and wraps from 500 back to 1, so successive iterations paint
    // different pages.
    page = page % Pages + 1;
  }
}
BENCHMARK(BM_PaintOnePage)->Unit(benchmark::kMillisecond);

}  // namespace
