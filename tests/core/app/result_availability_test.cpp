// Whether a calculation's results may be shown, offered, printed and saved:
// every consumer (tree, Results menu, print dialog, the result windows'
// tables, report chapters, Save and Open) gives the answer of the one rule,
// over the sample project after the six calculation commands and after the
// edits a user makes next: every count and range that shapes a results
// block, one up and one down, and an edited value.
#include "files/result_availability.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/step_forces.h"
#include "app/command_states.h"
#include "app/input/blocks_input.h"
#include "app/input/fixed_supports_input.h"
#include "app/input/members_input.h"
#include "app/input/node_loads_input.h"
#include "app/input/sections_input.h"
#include "app/input/web_reinforce_dialog.h"
#include "app/navigation_tree.h"
#include "app/print_dialog.h"
#include "draw/text_metrics.h"
#include "files/data_file_writer.h"
#include "files/open_project.h"
#include "files/result_file_reader.h"
#include "files/result_file_writer.h"
#include "model/derive_girder.h"
#include "report/report_driver.h"
#include "report/web_detail_chapter.h"
#include "sample_project.h"
#include "scripted_ui.h"
#include "tables/disp_table.h"
#include "tables/max_force_table.h"
#include "tables/react_table.h"
#include "tables/sect_tables.h"
#include "tables/web_look_table.h"
#include "web/web_check.h"

namespace girvane {
namespace {

using testing::ScriptedUi;

using Runs = std::array<bool, ResultRunCount>;  // steps, forces, sect 0/1, web 0/1

struct Scenario {
  const char* name;
  std::function<void(DataSet&)> edit;
  Runs expected;
};

constexpr Runs kNone = {false, false, false, false, false, false};
constexpr Runs kSteps = {true, false, false, false, false, false};
constexpr Runs kUpToSections = {true, true, true, true, false, false};
constexpr Runs kEvery = {true, true, true, true, true, true};

// A count box takes its count at once.
std::function<void(DataSet&)> Count(void (*set)(DataSet&, int), Long DataSet::*count, int by) {
  return [set, count, by](DataSet& ds) { set(ds, static_cast<int>(ds.*count) + by); };
}

// Members given another kind in the members window, which places the
// main-girder run anew as it stores. The sample's run is members 0 to 12;
// member 13 is the connection structure behind it.
std::function<void(DataSet&)> Kinds(std::initializer_list<std::pair<std::size_t, Byte>> kinds) {
  const std::vector<std::pair<std::size_t, Byte>> list(kinds);
  return [list](DataSet& ds) {
    for (const auto& [member, kind] : list) ds.Members[member].Kind = kind;
    SetMainGirderRange(ds);
  };
}

std::vector<Scenario> Scenarios() {
  return {
      {"six commands", [](DataSet&) {}, kEvery},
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
      // Counts that size the step model, and with it every later result.
      {"fixed support added", Count(SetFixCount, &DataSet::SupportCount, 1), kNone},
      {"fixed support removed", Count(SetFixCount, &DataSet::SupportCount, -1), kNone},
      {"carriage added", Count(SetMoveCount, &DataSet::CarriageCount, 1), kNone},
      {"carriage removed", Count(SetMoveCount, &DataSet::CarriageCount, -1), kNone},
      {"counterweight added", Count(SetWeightCount, &DataSet::WeightCount, 1), kNone},
      {"block added", Count(SetBlockCount, &DataSet::BlockCount, 1), kNone},
      {"block removed", Count(SetBlockCount, &DataSet::BlockCount, -1), kNone},
      {"member added", Count(SetFrameCount, &DataSet::MemberCount, 1), kNone},
      {"member removed", Count(SetFrameCount, &DataSet::MemberCount, -1), kNone},
      // The envelopes are collected by section, by main-girder member and by
      // its stiffener panels: the steps stay.
      {"section added", Count(SetSectCount, &DataSet::SectionCount, 1), kSteps},
      {"section removed", Count(SetSectCount, &DataSet::SectionCount, -1), kSteps},
      {"main-girder run one member longer", Kinds({{13, 2}}), kSteps},
      {"main-girder run one member shorter", Kinds({{12, 1}}), kSteps},
      {"main-girder run starting one member later", Kinds({{0, 1}}), kSteps},
      {"main-girder run moved by one member", Kinds({{0, 1}, {13, 2}}), kSteps},
      {"stiffener panel added", [](DataSet& ds) { ++ds.StiffPanels[0].PanelCount; }, kSteps},
      {"stiffener panel removed", [](DataSet& ds) { --ds.StiffPanels[5].PanelCount; }, kSteps},
      // The web check's rows are those of the panel table.
      {"web panel row added", [](DataSet& ds) { ++ds.WebPanelCount; }, kUpToSections},
      {"web panel row removed", [](DataSet& ds) { --ds.WebPanelCount; }, kUpToSections},
      // Editing a value keeps every result.
      {"factor edited", [](DataSet& ds) { ds.UnevenFactorM = 1.5; }, kEvery},
  };
}

constexpr std::array<ResultRun, ResultRunCount> kRuns = {
    ResultRun::Steps,     ResultRun::Forces,    ResultRun::SectBefore,
    ResultRun::SectAfter, ResultRun::WebBefore, ResultRun::WebAfter};

// What each consumer says of a run; nothing when it has nothing to say.
struct Consumer {
  const char* name;
  std::function<std::optional<bool>(const DataSet&, ResultRun)> says;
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
    case ResultRun::Forces: {
      // The chapter of the envelopes prints its tables whenever it is
      // offered, never the notice that the input changed.
      const Report maxima = BuildReport(ds, {ItemTabForceMax, ItemForceMaxSect, ItemForceMaxBlock,
                                             ItemForceMaxNode, ItemForceMaxPanel});
      const bool printed = Printed(maxima.entries, "最大・最小断面力");
      EXPECT_FALSE(HasLine(maxima, "前の計算からやり直して下さい"));
      EXPECT_EQ(ReportEntries(ds, {ItemTabTurn, ItemTurnForce}).size() == 1, printed);
      return printed;
    }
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

bool Stale(const Sheet& sheet) {
  return sheet.rowCount() == 1 && sheet.text(1, 1) == kStaleResultsText;
}

// The tables the result windows show: their values, or the notice that the
// input changed. (The steps have no table that could say so.)
std::optional<bool> TablesShow(const DataSet& ds, ResultRun run) {
  Sheet sheet;
  switch (run) {
    case ResultRun::Steps: return std::nullopt;
    case ResultRun::Forces: {
      std::vector<bool> shown;
      for (LocationKind kind : {LocationKind::Sections, LocationKind::Blocks, LocationKind::Nodes,
                                LocationKind::Panels}) {
        BuildMaxForceTable(sheet, ds, kind);
        shown.push_back(!Stale(sheet));
      }
      BuildReactTable(sheet, ds, kUnitFactorSI);
      shown.push_back(!Stale(sheet));
      BuildDispTable(sheet, ds);
      shown.push_back(!Stale(sheet));
      for (bool each : shown) EXPECT_EQ(each, shown.front());
      return shown.front();
    }
    case ResultRun::SectBefore:
    case ResultRun::SectAfter: {
      const Byte state = run == ResultRun::SectBefore ? 0 : 1;
      BuildSectResistTable(sheet, ds, state, LocationKind::Panels);
      const bool resist = !Stale(sheet);
      BuildSectStressTable(sheet, ds, state, LocationKind::Sections);
      EXPECT_EQ(!Stale(sheet), resist);
      return resist;
    }
    case ResultRun::WebBefore:
    case ResultRun::WebAfter: {
      // A check not run leaves an empty list.
      const Byte state = run == ResultRun::WebBefore ? 0 : 1;
      BuildWebLookTable(sheet, ds, state, 0);
      return ds.CalcDone[4 + state] == 1 && !Stale(sheet);
    }
  }
  return false;
}

// What a project shows after Save and Open: its data file and its results
// file, read back as Open reads them.
ResultAvailability SavedAndOpened(const DataSet& ds) {
  const ResultFileContent results = ResultFileBytes(ds);
  EXPECT_FALSE(results.error.has_value());
  ScriptedUi ui;
  DataSet opened;
  EXPECT_TRUE(OpenProjectBytes(opened, DataFileBytes(ds), ui));
  const ResultsRead read = ReadResults(opened, results.bytes);
  EXPECT_FALSE(read.mismatched);
  return ResultsAvailable(opened);
}

TEST(ResultAvailability, EveryConsumerGivesTheAnswerOfTheOneRule) {
  const std::vector<Consumer> consumers = {
      {"tree", TreeShows},    {"Results menu", MenuOffers}, {"print dialog", DialogOffers},
      {"tables", TablesShow}, {"report", ReportPrints},
  };
  for (const Scenario& scenario : Scenarios()) {
    DataSet ds = testing::SixCommandsSample();
    scenario.edit(ds);
    const ResultAvailability available = ResultsAvailable(ds);
    const ResultAvailability reopened = SavedAndOpened(ds);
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
        if (const std::optional<bool> says = consumer.says(ds, run)) {
          EXPECT_EQ(*says, expected) << consumer.name;
        }
      }
      EXPECT_EQ(reopened[run], available[run]) << "after Save and Open";
    }
    // What is saved is what was offered.
    EXPECT_EQ(WritableResultBlocks(ds), available.blocks);
  }
}

}  // namespace
}  // namespace girvane
