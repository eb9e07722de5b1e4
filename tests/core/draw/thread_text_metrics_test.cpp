#include "draw/thread_text_metrics.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace girvane {
namespace {

// Fixed metrics that count how often they are asked, and that differ by
// font, so that an answer kept for one font is never given for another.
class CountedMetrics final : public TextMetrics {
 public:
  double textWidth(std::string_view text, std::string_view fontName, double size) const override {
    ++asked;
    return fixed.textWidth(text, fontName, size) * (fontName == "wide" ? 2 : 1);
  }
  double textHeight(std::string_view text, std::string_view fontName, double size) const override {
    ++asked;
    return fixed.textHeight(text, fontName, size) * (fontName == "wide" ? 3 : 1);
  }
  mutable int asked = 0;
  FixedTextMetrics fixed{1.2};
};

// Every answer is the shared metrics' own, for each font, size and text
// (one size a hair from another, texts that differ only where a font name
// would end), and each is asked of them once only.
TEST(ThreadTextMetrics, AnswersAsTheSharedMetricsAndAsksEachOnce) {
  CountedMetrics shared;
  std::mutex lock;
  ThreadTextMetrics metrics(shared, lock);
  struct Case {
    const char* text;
    const char* font;
    double size;
  };
  const Case cases[] = {
      {"A1", "ＭＳ 明朝", 200}, {"A1", "wide", 200},     {"A1", "ＭＳ 明朝", 200.0000001},
      {"", "ＭＳ 明朝", 200},   {"格点12", "wide", 150}, {"wide", "", 150},
      {"", "wide", 150}};
  for (int round = 0; round < 3; ++round)
    for (const Case& c : cases) {
      EXPECT_EQ(
          metrics.textWidth(c.text, c.font, c.size),
          shared.fixed.textWidth(c.text, c.font, c.size) * (std::string(c.font) == "wide" ? 2 : 1))
          << c.text << " in " << c.font;
      EXPECT_EQ(
          metrics.textHeight(c.text, c.font, c.size),
          shared.fixed.textHeight(c.text, c.font, c.size) * (std::string(c.font) == "wide" ? 3 : 1))
          << c.text << " in " << c.font;
    }
  EXPECT_EQ(shared.asked, 2 * static_cast<int>(std::size(cases)));
}

// Thousands of texts, more than the answers kept at first have room for,
// in two fonts and sizes a hair apart: every answer kept through the
// table's growing is still the shared metrics' own, asked once.
TEST(ThreadTextMetrics, ManyTextsKeptAnswerAsTheSharedMetrics) {
  CountedMetrics shared;
  std::mutex lock;
  ThreadTextMetrics metrics(shared, lock);
  const char* fonts[] = {"ＭＳ 明朝", "wide"};
  const double sizes[] = {120, 120.00000001};
  auto text = [](int n) {
    return "格点" + std::string(static_cast<std::size_t>(n % 7), 'N') + std::to_string(n);
  };
  int asked = 0;
  for (int round = 0; round < 2; ++round)
    for (int n = 0; n < 3000; ++n)
      for (const char* font : fonts)
        for (double size : sizes) {
          const double factor = std::string(font) == "wide" ? 2 : 1;
          ASSERT_EQ(metrics.textWidth(text(n), font, size),
                    shared.fixed.textWidth(text(n), font, size) * factor)
              << text(n) << " in " << font << " at " << size;
          if (round == 0) ++asked;
        }
  EXPECT_EQ(shared.asked, asked);
}

// Threads each with metrics of their own ask the shared ones only under
// the lock: every thread gets the shared answers.
TEST(ThreadTextMetrics, ThreadsShareMetricsThroughTheLock) {
  CountedMetrics shared;
  std::mutex lock;
  std::vector<double> widths(8);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < widths.size(); ++t)
    threads.emplace_back([&, t] {
      ThreadTextMetrics metrics(shared, lock);
      for (int n = 0; n < 200; ++n)
        widths[t] += metrics.textWidth(std::to_string(n % 50), "wide", 100 + n % 3);
    });
  for (std::thread& thread : threads) thread.join();
  double expected = 0;
  for (int n = 0; n < 200; ++n)
    expected += shared.fixed.textWidth(std::to_string(n % 50), "wide", 100 + n % 3) * 2;
  for (double width : widths) EXPECT_EQ(width, expected);
  EXPECT_EQ(shared.asked, 8 * 150);
}

}  // namespace
}  // namespace girvane
