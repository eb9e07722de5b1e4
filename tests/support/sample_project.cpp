#include "sample_project.h"

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "app/calc_commands.h"
#include "app/input/web_reinforce_dialog.h"
#include "app/shell_context.h"
#include "model/app_state.h"
#include "model/init.h"
#include "quiet_ui.h"
#include "sample_bridges.h"
#include "scripted_ui.h"
#include "web/web_check.h"

namespace girvane::testing {

namespace {

// Girder coordinates run from the rear end of the main girder (0) to the nose
// tip (163 m). At the end of launching the rear end stands over A1, so the
// girder coordinates of the main girder are then its ground positions.
constexpr Double kBlockLength = 10;  // m, 13 main-girder blocks
constexpr int kMainBlocks = 13;

// Main girder, one girder line with its share of crossbeams, bracing and
// splices. Span regions: upper flange 450 x 22, web 2450 x 12, lower flange
// 500 x 28 (I = 0.0508 m4); pier regions (30 to 50 m and 80 to 100 m):
// 500 x 32, 2430 x 13, 600 x 38 (I = 0.0735 m4). Girder height 2.5 m.
constexpr Double kSpanInertia = 0.0508;
constexpr Double kPierInertia = 0.0735;
constexpr Double kSpanWeight = 17.0;  // kN/m
constexpr Double kPierWeight = 20.0;  // kN/m

// Connection structure: short, as stiff as the main girder.
constexpr Double kConnectionLength = 3;
constexpr Double kConnectionInertia = 0.0508;
constexpr Double kConnectionWeight = 8.0;

// Launching nose, 30 m in three members tapering towards the tip: stiffness
// 18 %, 15 % and 12 % and weight 18 %, 15 % and 12 % of the span section's.
constexpr Double kNoseMemberLength = 10;
constexpr Double kNoseInertia[] = {0.0090, 0.0075, 0.0060};
constexpr Double kNoseWeight[] = {3.0, 2.5, 2.0};

bool IsPierMember(int j) {
  return j == 3 || j == 4 || j == 8 || j == 9;
}

// Block groups, joined from the front backwards: group 1 is the nose, the
// connection structure and blocks 9 to 13; then 7-8, 5-6, 3-4 and 1-2.
Long GroupOfMainBlock(int j) {
  if (j >= 8) return 1;
  return 5 - j / 2;
}

std::vector<MemberSpec> Members() {
  std::vector<MemberSpec> members;
  for (int j = 0; j < kMainBlocks; ++j) {
    const bool pier = IsPierMember(j);
    members.push_back({2, kBlockLength, pier ? kPierInertia : kSpanInertia,
                       pier ? kPierWeight : kSpanWeight, 0, 1});
  }
  members.push_back({1, kConnectionLength, kConnectionInertia, kConnectionWeight, 0, 1});
  for (int j = 0; j < 3; ++j)
    members.push_back({0, kNoseMemberLength, kNoseInertia[j], kNoseWeight[j], 0, 1});
  return members;
}

std::vector<BlockSpec> Blocks() {
  std::vector<BlockSpec> blocks;
  for (int j = 0; j < kMainBlocks; ++j)
    blocks.push_back({2, GroupOfMainBlock(j), kBlockLength, 0, "B" + std::to_string(j + 1)});
  blocks.push_back({1, 1, kConnectionLength, 0, "連結構"});
  blocks.push_back({0, 1, 3 * kNoseMemberLength, 0, "手延機"});
  return blocks;
}

struct SectionSpec {
  const char* name;
  Byte kind;
  Double length;
};

// One section per plate arrangement: span, pier, span, pier, span.
const SectionSpec kSections[] = {
    {"径間部1", 2, 30},
    {"支点部P1", 2, 20},
    {"径間部2", 2, 30},
    {"支点部P2", 2, 20},
    {"径間部3", 2, 30},
    {"連結構", 1, kConnectionLength},
    {"手延機", 0, 3 * kNoseMemberLength},
};

// SM490Y flanges, SM400 web; flanges braced every 5 m.
SectCheckRecord PlateRow(bool pier) {
  SectCheckRecord row;
  row.GradeUpper = 3;
  row.GradeLower = 3;
  row.GradeWeb = 1;
  row.Bfu = pier ? 0.500 : 0.450;
  row.Tfu = pier ? 0.032 : 0.022;
  row.Bfl = pier ? 0.600 : 0.500;
  row.Tfl = pier ? 0.038 : 0.028;
  row.Hwl = pier ? 2.430 : 2.450;
  row.Tw = pier ? 0.013 : 0.012;
  row.Lu = 5;
  row.Ll = 5;
  return row;
}

void SetSectionDimensions(DataSet& ds) {
  ds.SectCheckData.resize(3, 2 * static_cast<std::size_t>(ds.SectionCount) + 1);
  for (std::size_t s = 0; s < static_cast<std::size_t>(ds.SectionCount); ++s) {
    if (ds.Sections[s].Kind != 2) continue;
    const bool pier = s == 1 || s == 3;
    for (std::size_t state = 0; state <= 1; ++state) {
      ds.SectCheckData(state, 2 * s) = PlateRow(pier);
      ds.SectCheckData(state, 2 * s + 1) = PlateRow(pier);
    }
  }
}

// Vertical stiffeners every 2.5 m, one row of horizontal stiffeners in the
// upper part of the web.
void SetStiffeners(DataSet& ds) {
  for (Long k = 0; k <= ds.MainGirderLast - ds.MainGirderFirst; ++k) {
    StiffPanelRecord& panels = ds.StiffPanels[static_cast<std::size_t>(k)];
    panels.PanelCount = 4;
    for (std::size_t p = 0; p < 4; ++p) {
      panels.Widths[p] = kBlockLength / 4;
      ds.HorizStiffs(p, static_cast<std::size_t>(k)).UpperRows = 1;
    }
  }
}

// The shell's commands need files only to offer saving, which is declined.
class NoProjectFiles : public ProjectFiles {
 public:
  bool openProjectFile(const std::string&, DataSet&, Ui&) override { return false; }
  bool readResultFile(const std::string&, DataSet&) override { return true; }
  void writeProjectFiles(const std::string&, const std::string&, const DataSet&) override {}
  void restoreNowDir(AppState&, Ui&) override {}
  void saveNowDir(const AppState&) override {}
};

}  // namespace

DataSet MakeSampleProject() {
  DataSet girder = MakeGirder(Members(), Blocks());
  girder.WeightPerMember = 1;
  for (std::size_t i = 0; i <= static_cast<std::size_t>(girder.MemberCount); ++i)
    girder.Members[i].NodeName = "N" + std::to_string(i + 1);

  girder.SectionCount = static_cast<Long>(std::size(kSections));
  girder.Sections.assign(std::size(kSections) + 1, SectionRecord{});
  for (std::size_t s = 0; s < std::size(kSections); ++s) {
    girder.Sections[s].Name = kSections[s].name;
    girder.Sections[s].Kind = kSections[s].kind;
    girder.Sections[s].Length = kSections[s].length;
  }
  DeriveInput(girder);

  // Yard: temporary supports 50 m and 25 m behind A1.
  SetFixedSupports(girder, {-50, -25, 0, 40, 90, 130});
  const char* supportNames[] = {"ベント1", "ベント2", "A1", "P1", "P2", "A2"};
  for (std::size_t i = 0; i < std::size(supportNames); ++i)
    girder.FixedSupports[i].Name = supportNames[i];

  // A carriage under the rear node of every block group: nodes 9, 7, 5, 3, 1.
  for (Long c = 0; c < 5; ++c) AddCarriage(girder, 9 - 2 * c, 0, "台車" + std::to_string(c + 1));

  // The nose tip starts over A1 and is launched until the main girder stands
  // on A1 to A2: a step 1 m before and one over every support, a block group
  // joined whenever the rear end has come up to the rear temporary support,
  // a carriage taken away 2 m before it.
  SetAutoSteps(girder, 0, girder.MemberTotalLength, 5);
  girder.StepPierBefore = 1;
  girder.BlockAddMode = 0;
  girder.BlockAddDistA = 50;
  girder.BlockAddDistB = 10;
  girder.MoveRemoveDist = 2;
  girder.StepInCount = 0;
  girder.StepInData.assign(1, StepInRecord{});

  DataSet ds;
  InitNewFile(ds);
  static_cast<GirderInput&>(ds) = girder;
  ds.ProjectTitle = "サンプル橋　３径間連続鈑桁（40+50+40m）送出し架設";
  ds.BridgeType = 1;
  SetStiffeners(ds);

  // Every launching input confirmed; without heights the stage is not
  // available. The section conditions and the plate-girder dimensions are
  // confirmed too; the other girder types' dimension items are not available.
  ds.InputStatus = {1, 1, 1, 5, 1, 1, 1, 3, 3, 1, 0};
  // The item of the simplified type is not kept in the data file.
  ds.SectInputStatus = {1, 5, 1, 5, 5, 5, 5, 0, 0};
  ds.UnevenFactorM = 1.0;
  ds.UnevenFactorS = 1.0;
  // The web basic conditions, confirmed with a reaction factor of 1.0 and
  // the window's other defaults: the web check builds its table itself.
  ds.UnevenFactorR = 1.0;
  ds.WebInputStatus[0] = 1;
  ds.GirderHeightIG = 2.5;
  SetSectionDimensions(ds);
  return ds;
}

void RunSampleCommands(DataSet& ds, Ui& ui, std::initializer_list<CalcCommand> commands) {
  AppState app;
  ShellState shell;
  ScriptedHost host;
  NoProjectFiles files;
  ShellContext ctx{ds, app, shell, ui, host, files};
  for (CalcCommand command : commands) RunCalcCommand(ctx, command);
}

DataSet SampleAfterSixCommands(Ui& ui, int reinforceMode) {
  DataSet ds = MakeSampleProject();
  RunSampleCommands(ds, ui,
                    {CalcCommand::Step, CalcCommand::Force, CalcCommand::SectCheck,
                     CalcCommand::SectReinforce, CalcCommand::WebCheck});
  AppState app;
  WebMsgControls controls;
  ReadCalcWebMsg(ds, controls);
  controls.reinforceMode = reinforceMode;
  CalcWebMsgCalculate(ds, app, controls, ui, CalcWebCheck);
  return ds;
}

const DataSet& WebCheckedSample() {
  static const DataSet sample = [] {
    DataSet ds = MakeSampleProject();
    QuietUi quiet;
    CalculateSampleProject(ds, quiet);
    RunSampleCommands(ds, quiet, {CalcCommand::SectCheck, CalcCommand::WebCheck});
    return ds;
  }();
  return sample;
}

const DataSet& SixCommandsSample() {
  static const DataSet sample = [] {
    QuietUi quiet;
    return SampleAfterSixCommands(quiet, 0);
  }();
  return sample;
}

bool CalculateSampleProject(DataSet& ds, Ui& ui) {
  RunSampleCommands(ds, ui, {CalcCommand::Step});
  if (ds.CalcDone[0] != 1) return false;
  RunSampleCommands(ds, ui, {CalcCommand::Force});
  return ds.CalcDone[1] == 1;
}

}  // namespace girvane::testing
