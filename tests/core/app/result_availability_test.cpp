// Whether a calculation's results may be shown, offered, printed and saved:
// every consumer (tree, Results menu, print dialog, report chapters, results
// file) gives the answer of the one rule, over the sample project after the
// six calculation commands and after the edits a user makes next.
#include "files/result_availability.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/command_states.h"
#include "app/input/node_loads_input.h"
#include "app/input/web_reinforce_dialog.h"
#include "app/navigation_tree.h"
#include "app/print_dialog.h"
#include "draw/text_metrics.h"
#include "files/result_file_reader.h"
#include "files/result_file_writer.h"
#include "report/report_driver.h"
#include "report/web_detail_chapter.h"
#include "sample_project.h"
#include "scripted_ui.h"
#include "web/web_check.h"

namespace girvane {
namespace {

using testing::ScriptedUi;

const DataSet& SampleAfterSixCommands() {
  static const DataSet calculated = [] {
    ScriptedUi ui;
    DataSet ds = testing::SampleAfterSixCommands(ui, 0);
    EXPECT_EQ(ds.CalcDone[5], 1);
    return ds;
  }();
  return calculated;
}

using Runs = std::array<bool, ResultRunCount>;  // steps, forces, sect 0/1, web 0/1

struct Scenario {
  const char* name;
  std::function<void(DataSet&)> edit;
  Runs expected;
};

std::vector<Scenario> Scenarios() {
  return {
      {"six commands", [](DataSet&) {}, {true, true, true, true, true, true}},
      {"step command alone",
       [](DataSet& ds) {
         ds = testing::MakeSampleProject();
         ScriptedUi ui;
         testing::RunSampleCommands(ds, ui, {CalcCommand::Step});
       },
       {true, false, false, false, false, false}},
      {"section check run again",
       [](DataSet& ds) {
         ScriptedUi ui;
         testing::RunSampleCommands(ds, ui, {CalcCommand::SectCheck});
       },
       {true, true, true, false, false, false}},
      // A count that sizes every result: nothing could be read back.
      {"carriage added",
       [](DataSet& ds) { SetMoveCount(ds, static_cast<int>(ds.CarriageCount) + 1); },
       {false, false, false, false, false, false}},
      // The section check placed its panel locations by the stiffener panels.
      {"stiffener panel added",
       [](DataSet& ds) { ++ds.StiffPanels[0].PanelCount; },
       {true, true, false, false, false, false}},
      {"web panel row removed",
       [](DataSet& ds) { --ds.WebPanelCount; },
       {true, true, true, true, false, false}},
      // Editing a value keeps every result.
      {"factor edited",
       [](DataSet& ds) { ds.UnevenFactorM = 1.5; },
       {true, true, true, true, true, true}},
  };
}

constexpr std::array<ResultRun, ResultRunCount> kRuns = {
    ResultRun::Steps,     ResultRun::Forces,    ResultRun::SectBefore,
    ResultRun::SectAfter, ResultRun::WebBefore, ResultRun::WebAfter};

// What each consumer says of a run.
struct Consumer {
  const char* name;
  std::function<bool(const DataSet&, ResultRun)> says;
};

bool TreeShows(const DataSet& ds, ResultRun run) {
  // Steps: the step figure; forces: the force figure; the two-state results
  // have one node for both states.
  const TreeView tree = TreePicture(ds);
  switch (run) {
    case ResultRun::Steps: return tree[22].picture == 1;
    case ResultRun::Forces: return tree[23].picture == 1;
    case ResultRun::SectBefore:
    case ResultRun::SectAfter: return tree[38].picture == 1 && tree[39].picture == 1;
    default: return tree[42].picture == 1 && tree[43].picture == 1;
  }
}

bool MenuOffers(const DataSet& ds, ResultRun run) {
  CommandStates states = InitialCommandStates();
  SetMenuOut(ds, states);
  switch (run) {
    case ResultRun::Steps: return states.menu("mnuOutFigStep") && states.menu("mnuOutTabTurn");
    case ResultRun::Forces: return states.menu("mnuOutFigSectForce");
    case ResultRun::SectBefore:
    case ResultRun::SectAfter:
      return states.menu("mnuOutTabResist") && states.menu("mnuOutTabSectCheck");
    default: return states.menu("mnuOutTabWebList") && states.menu("mnuOutTabWebDetail");
  }
}

bool DialogOffers(const DataSet& ds, ResultRun run) {
  DataSet copy = ds;
  PrintDialogModel dialog(copy);
  dialog.load();
  auto on = [&](int frame, int index) { return dialog.box({frame, index}).enabled; };
  switch (run) {
    case ResultRun::Steps: return on(2, 1) && on(2, 81);
    case ResultRun::Forces: return on(2, 2) && on(2, 10);
    case ResultRun::SectBefore: return on(3, 11) && on(3, 21);
    case ResultRun::SectAfter: return on(3, 12) && on(3, 22);
    case ResultRun::WebBefore: return on(4, 11) && on(4, 21);
    case ResultRun::WebAfter: return on(4, 12) && on(4, 22);
  }
  return false;
}

// Every flag set, as a print dialog loaded before the last edit leaves
// them; the report then prints what it may.
DataSet EverythingTicked(const DataSet& ds) {
  DataSet copy = ds;
  for (PrtItemRecord& item : copy.PrtItems) item.PrintFlag = 1;
  return copy;
}

// The chapter entries and every line of the report of the given chapters
// (the location kind "sections" of the section results with them).
struct Report {
  std::vector<std::string> entries;
  std::vector<std::string> lines;
};

Report BuildReport(const DataSet& ds, std::initializer_list<int> chapters) {
  DataSet copy = ds;
  for (PrtItemRecord& item : copy.PrtItems) item.PrintFlag = 0;
  for (int item : chapters) copy.PrtItems[static_cast<std::size_t>(item)].PrintFlag = 1;
  copy.PrtItems[ItemResistMSect].PrintFlag = 1;
  copy.PrtItems[ItemStressSect].PrintFlag = 1;
  AppState app;
  FixedTextMetrics metrics(1.0);
  PageDocument doc(metrics);
  ReportContext ctx(copy, app, doc);
  MakePrintDoc(ctx, StandardChapters());
  Report report;
  for (const auto& entry : doc.chapterEntries()) report.entries.push_back(entry.text);
  for (int n = 1; n <= doc.pageCount(); ++n) {
    const Page& page = doc.page(n);
    for (const PageItem& item : page.items) report.lines.emplace_back(page.textOf(item));
  }
  return report;
}

std::vector<std::string> ReportEntries(const DataSet& ds, std::initializer_list<int> chapters) {
  return BuildReport(ds, chapters).entries;
}

bool HasLine(const Report& report, const std::string& part) {
  for (const std::string& line : report.lines)
    if (line.find(part) != std::string::npos) return true;
  return false;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool Printed(const std::vector<std::string>& entries, const std::string& end) {
  for (const std::string& entry : entries)
    if (EndsWith(entry, end)) return true;
  return false;
}

bool ReportPrints(const DataSet& ds, ResultRun run) {
  switch (run) {
    case ResultRun::Steps: {
      // Overturning table 1 comes from the step command.
      const Report report = BuildReport(ds, {ItemTabTurn, ItemTurnStep});
      EXPECT_FALSE(HasLine(report, "前の計算からやり直して下さい"));
      return HasLine(report, " STEP      送り量");
    }
    case ResultRun::Forces: return ReportEntries(ds, {ItemTabTurn, ItemTurnForce}).size() == 1;
    case ResultRun::SectBefore:
    case ResultRun::SectAfter: {
      const Byte state = run == ResultRun::SectBefore ? 0 : 1;
      const auto entries = ReportEntries(ds, {ItemResistM, ItemResistMBefore, ItemResistMAfter,
                                              ItemStress, ItemStressBefore, ItemStressAfter});
      const bool resist =
          Printed(entries, state == 0 ? "抵抗モーメント" : "抵抗モーメント－補強後");
      const bool stress = Printed(entries, state == 0 ? "応力度(一覧)" : "応力度(一覧)－補強後");
      EXPECT_EQ(resist, stress);
      return resist;
    }
    case ResultRun::WebBefore:
    case ResultRun::WebAfter: {
      const Byte state = run == ResultRun::WebBefore ? 0 : 1;
      const auto entries =
          ReportEntries(ds, {ItemWebBuckle, ItemWebBuckleBefore, ItemWebBuckleAfter});
      const bool list =
          Printed(entries, state == 0 ? "腹板座屈照査(一覧)" : "腹板座屈照査(一覧)－補強後");
      // The detail chapter's calls, by the same rule.
      const DataSet ticked = EverythingTicked(ds);
      bool detail = false;
      for (const WebDetailCall& call : WebDetailChapterCalls(ticked, AppState{}, 0))
        if (call.selection.state == state) detail = true;
      EXPECT_EQ(list, detail);
      return list;
    }
  }
  return false;
}

// The results file of the project read back into the same project.
bool FileHolds(const DataSet& ds, ResultRun run) {
  const ResultFileContent content = ResultFileBytes(ds);
  EXPECT_FALSE(content.error.has_value());
  DataSet back = ds;
  ReadResultBytes(back, content.bytes);
  return back.CalcDone[static_cast<std::size_t>(run)] == 1;
}

TEST(ResultAvailability, EveryConsumerGivesTheAnswerOfTheOneRule) {
  const std::vector<Consumer> consumers = {
      {"tree", TreeShows},      {"Results menu", MenuOffers}, {"print dialog", DialogOffers},
      {"report", ReportPrints}, {"results file", FileHolds},
  };
  for (const Scenario& scenario : Scenarios()) {
    DataSet ds = SampleAfterSixCommands();
    scenario.edit(ds);
    const ResultAvailability available = ResultsAvailable(ds);
    for (std::size_t r = 0; r < kRuns.size(); ++r) {
      const ResultRun run = kRuns[r];
      SCOPED_TRACE(std::string(scenario.name) + ", run " + std::to_string(r));
      EXPECT_EQ(available[run], scenario.expected[r]);
      EXPECT_EQ(RunAvailable(ds, run), available[run]);
      for (const Consumer& consumer : consumers) {
        // The tree and the menus have one item for both states: it is offered
        // while either state is.
        bool expected = available[run];
        if (std::string(consumer.name) == "tree" || std::string(consumer.name) == "Results menu") {
          if (run == ResultRun::SectBefore || run == ResultRun::SectAfter)
            expected = available[ResultRun::SectBefore] || available[ResultRun::SectAfter];
          if (run == ResultRun::WebBefore || run == ResultRun::WebAfter)
            expected = available[ResultRun::WebBefore] || available[ResultRun::WebAfter];
        }
        EXPECT_EQ(consumer.says(ds, run), expected) << consumer.name;
      }
    }
    // What is saved is what was offered.
    EXPECT_EQ(WritableResultBlocks(ds), available.blocks);
  }
}

}  // namespace
}  // namespace girvane
