// The report as the real fonts lay it out is the same, item for item and bit
// for bit, whether the text metrics remember character advances or measure
// every text whole: on the sample project with every text chapter in both
// languages, and on random launched bridges.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QString>
#include <algorithm>
#include <bit>
#include <map>
#include <random>

#include "analysis/envelopes.h"
#include "analysis/overturning.h"
#include "analysis/step_forces.h"
#include "analysis/step_main.h"
#include "analysis/tip_height.h"
#include "platform/qt_text_metrics.h"
#include "report/report_driver.h"
#include "sample_bridges.h"
#include "sample_project.h"
#include "scripted_ui.h"

namespace girvane::gui {
namespace {

using girvane::testing::ScriptedUi;

// Every text measured whole by Qt.
class WholeTextMetrics final : public TextMetrics {
 public:
  double textWidth(std::string_view text, std::string_view fontName, double size) const override {
    if (text.empty()) return 0.0;
    return metricsOf(fontName).horizontalAdvance(
               QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) *
           size / 1000;
  }
  double textHeight(std::string_view, std::string_view fontName, double size) const override {
    const QFontMetricsF& metrics = metricsOf(fontName);
    return (metrics.ascent() + metrics.descent()) * size / 1000;
  }

 private:
  const QFontMetricsF& metricsOf(std::string_view fontName) const {
    std::string key(fontName);
    auto found = metrics_.find(key);
    if (found == metrics_.end())
      found = metrics_.emplace(key, QFontMetricsF(MappedFont(fontName, 1000))).first;
    return found->second;
  }
  mutable std::map<std::string, QFontMetricsF> metrics_;
};

std::unique_ptr<PageDocument> Report(const DataSet& ds, const TextMetrics& metrics) {
  auto doc = std::make_unique<PageDocument>(metrics);
  AppState app;
  ReportContext ctx(ds, app, *doc);
  MakePrintDoc(ctx, StandardChapters());
  return doc;
}

// The first difference between the two documents, or "" when they agree.
std::string FirstDifference(const PageDocument& a, const PageDocument& b) {
  if (a.pageCount() != b.pageCount())
    return "pages " + std::to_string(a.pageCount()) + " / " + std::to_string(b.pageCount());
  for (int n = 1; n <= a.pageCount(); ++n) {
    const Page& p = a.page(n);
    const Page& q = b.page(n);
    if (p.items.size() != q.items.size() || p.text != q.text)
      return "page " + std::to_string(n) + ": items or text";
    for (std::size_t k = 0; k < p.items.size(); ++k) {
      const PageItem& i = p.items[k];
      const PageItem& j = q.items[k];
      auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
      // The texts are equal as a whole, so equal items' texts lie at equal places.
      if (i.kind != j.kind || p.styleOf(i) != q.styleOf(j) || bits(i.x) != bits(j.x) ||
          bits(i.y) != bits(j.y) || bits(i.w) != bits(j.w) || bits(i.h) != bits(j.h) ||
          p.textOf(i) != q.textOf(j) || !std::ranges::equal(p.pointsOf(i), q.pointsOf(j)))
        return "page " + std::to_string(n) + " item " + std::to_string(k) + ": " +
               std::string(p.textOf(i));
    }
  }
  if (a.tags().size() != b.tags().size()) return "tags";
  for (std::size_t k = 0; k < a.tags().size(); ++k)
    if (a.tags()[k].page != b.tags()[k].page || a.tags()[k].y != b.tags()[k].y)
      return "tag " + a.tags()[k].text;
  return "";
}

void PrintEveryTextChapter(DataSet& ds) {
  for (auto& item : ds.PrtItems) item.PrintFlag = 1;
  ds.PrtChapNo = 1;
}

TEST(ReportTextMetrics, SampleReportInBothLanguagesIsLaidOutAlike) {
  DataSet ds = girvane::testing::MakeSampleProject();
  ScriptedUi ui;
  girvane::testing::RunSampleCommands(
      ds, ui,
      {CalcCommand::Step, CalcCommand::Force, CalcCommand::SectCheck, CalcCommand::SectReinforce,
       CalcCommand::WebCheck});
  ASSERT_EQ(ds.CalcDone[4], 1);
  PrintEveryTextChapter(ds);
  QtTextMetrics remembered;
  WholeTextMetrics whole;
  for (Byte english : {0, 1}) {
    ds.PrtEnglish = english;
    std::unique_ptr<PageDocument> a = Report(ds, remembered);
    std::unique_ptr<PageDocument> b = Report(ds, whole);
    EXPECT_GT(a->pageCount(), 100);
    EXPECT_EQ(FirstDifference(*a, *b), "") << int(english);
  }
}

TEST(ReportTextMetrics, RandomBridgesAreLaidOutAlike) {
  std::mt19937 rng(5301);
  QtTextMetrics remembered;
  WholeTextMetrics whole;
  int reports = 0;
  for (int n = 0; n < 12; ++n) {
    DataSet ds = girvane::testing::RandomBridge(rng);
    ScriptedUi ui;
    if (!CalcStepMain(ds, ui)) continue;
    CalcTurnStep(ds);
    // Steps whose beam cannot be solved are reported by the chapters as
    // they stand; every other result is printed.
    CalcStepForce(ds, ui);
    CalcTipHeight(ds, ui);
    SumMaxForce(ds, ui);
    CalcTurnForce(ds, ui);
    ds.OutputStatus.fill(1);
    ds.CalcDone[0] = ds.CalcDone[1] = 1;
    PrintEveryTextChapter(ds);
    ds.PrtEnglish = static_cast<Byte>(n % 2);
    std::unique_ptr<PageDocument> a = Report(ds, remembered);
    std::unique_ptr<PageDocument> b = Report(ds, whole);
    EXPECT_GT(a->pageCount(), 3);
    EXPECT_EQ(FirstDifference(*a, *b), "") << n;
    ++reports;
  }
  EXPECT_GE(reports, 3);
}

}  // namespace
}  // namespace girvane::gui
