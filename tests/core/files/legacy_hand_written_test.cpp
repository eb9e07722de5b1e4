// Project files of the older format versions written out by hand, line by
// line from their published layout, for one small project; each must open to
// the data set written out below, field by field, with what opening derives
// for the versions that lack it worked out by hand from the project's
// numbers.
//
// The small project: three members (6 m nose, 20 m main girder, 24 m
// connection; 2, 5, 5 kN/m; concentrated loads 30 kN at node 2 and 12 kN at
// the end node), main girder run member 1 alone; two sections of 20 and
// 30 m; two blocks of 12 m / 600 kN and 38 m / 1140 kN in groups 1 and 2;
// two stage segments of 32 m at 3.125 % and 16 m at -1.5625 % (binary
// fractions, so the profile is exact).
//
// Worked out by hand:
//   member positions   0-6, 6-26, 26-50; total length 50
//   member weight      2 x 6 + 5 x 20 + 5 x 24 = 232 kN
//   concentrated load  30 + 12 (end node counts) = 42 kN
//   lengths            before the main girder 6, main girder 20, after 24
//   section positions  0-20, 20-50; total 50
//   block positions    0-12, 12-50; total 50; weight 600 + 1140 = 1740 kN
//   weight per length  600 / 12 = 50, 1140 / 38 = 30 kN/m; 2 groups
//   stage profile      x 0 -> -32 -> -48; height 0 -> -32 x 0.03125 = -1
//                      -> -1 + 16 x 0.015625 = -0.75
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/files/populated_project.h"
#include "core/files/same_project.h"
#include "core/files/temp_folder.h"
#include "files/open_project.h"
#include "model/cp932.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::ExpectSameProject;
using testing::populatedProject;
using testing::ScriptedUi;
using testing::TempFolder;
using testing::writeAll;

// The lines of a file, kept in UTF-8 until the file is written.
class Text {
 public:
  Text& operator<<(const std::string& line) {
    lines_.push_back(line);
    return *this;
  }
  Text& repeat(const std::string& line, int times) {
    for (int k = 0; k < times; ++k) lines_.push_back(line);
    return *this;
  }
  Text& operator<<(const Text& more) {
    lines_.insert(lines_.end(), more.lines_.begin(), more.lines_.end());
    return *this;
  }
  std::string bytes() const {
    std::string out;
    for (const std::string& line : lines_) {
      std::optional<std::string> cp932 = toCp932(line);
      if (!cp932) throw std::logic_error("not in code page 932: " + line);
      out += *cp932 + "\r\n";
    }
    return out;
  }

 private:
  std::vector<std::string> lines_;
};

// ---------------------------------------------------------------- block A

// Title and basic conditions; the nose elevation row gains its start node
// from version 11.
Text BasicConditions(int version) {
  Text t;
  t << "\"〇〇橋, 第1工区\""
    << "1"
    << "0"
    << "1,0,0"
    << "1,0,1,0,0"
    << "1,0"
    << "1,0,0,0,2E+08";
  t << (version >= 11 ? "0,0.5,2" : "0,0.5");
  t << "1"
    << "0,1.2,0";
  return t;
}

// Member count, main-girder run and totals, the member lines (index 0 to the
// count, the last one the end node), fixed supports, stage and sections.
Text Girder(int version) {
  Text t;
  t << "3"
    << "1"
    << "1";
  if (version >= 11) t << "6,20,24";
  t << "50";
  if (version >= 3) t << "42,232";
  if (version <= 3) {
    t << "0,6,0.01,0,2,\"N1\",0,0"
      << "2,20,0.05,0,5,\"N2\",0.01,30"
      << "1,24,0.05,0,5,\"N3\",0,0"
      << "0,0,0,0,0,\"N4\",0,12";
  } else if (version <= 8) {
    t << "0,6,0,6,0.01,0,2,\"N1\",0,0"
      << "2,20,6,26,0.05,0,5,\"N2\",0.01,30"
      << "1,24,26,50,0.05,0,5,\"N3\",0,0"
      << "0,0,0,0,0,0,0,\"N4\",0,12";
  } else {
    t << "0,6,0,6,0.01,0,2,\"N1\",0,0,1"
      << "2,20,6,26,0.05,0,5,\"N2\",0.01,30,1"
      << "1,24,26,50,0.05,0,5,\"N3\",0,0,0"
      << "0,0,0,0,0,0,0,\"N4\",0,12,1";
  }
  t << "2"
    << "10";
  if (version <= 8)
    t << "\"P1\",0,10,0.5,0"
      << "\"P2\",40,50,0.25,1";
  else
    t << "\"P1\",0,10,0.5,0.125,0"
      << "\"P2\",40,50,0.25,0,1";
  t << "2";
  if (version <= 8)
    t << "32,0.03125"
      << "16,-0.015625";
  else
    t << "32,0.03125,0,-32,0,-1"
      << "16,-0.015625,-32,-48,-1,-0.75";
  t << "2"
    << "50";
  if (version <= 3)
    t << "\"S1\",2,20,0.05,0"
      << "\"S2\",2,30,0.06,0";
  else
    t << "\"S1\",2,20,0,20,0.05,0"
      << "\"S2\",2,30,20,50,0.06,0";
  return t;
}

// ---------------------------------------------------------------- block B

// Stiffener rows for three member entries: member 1 has two panels of 10 m,
// one upper row in panel 0, one upper and one lower row in panel 1.
Text Stiffeners() {
  Text t;
  t << "0,0,0,0,0,0,0,0,0,0"
    << "2,10,10,0,0,0,0,0,0,0"
    << "0,0,0,0,0,0,0,0,0,0";
  t.repeat("0,0,0,0,0", 9);
  t << "1,0,0,0,0"
    << "1,1,0,0,0";
  t.repeat("0,0,0,0,0", 7 + 9);
  t.repeat("0,0", 24);
  return t;
}

Text Launching(int version, bool stiffeners) {
  Text t;
  t << "2"
    << "2"
    << "50";
  if (version >= 3) t << "1740";
  if (version <= 2)
    t << "\"B1\",2,1,12,600,0,0,0,0,0,0"
      << "\"B2\",2,2,38,1140,0,0,0,0,0,0";
  else if (version == 3)
    t << "\"B1\",2,1,12,600,50,0,0,0,0,0,0"
      << "\"B2\",2,2,38,1140,30,0,0,0,0,0,0";
  else
    t << "\"B1\",2,1,12,0,12,600,50,0,0,0,0,0,0"
      << "\"B2\",2,2,38,12,50,1140,30,0,0,0,0,0,0";
  if (stiffeners) t << Stiffeners();
  if (version >= 9) t << "7";
  t << "1";
  t << (version <= 8 ? "\"M1\",0.3,1,2,5,0" : "\"M1\",0.3,1,\"予備\",2,0,5,0,0");
  t << "1";
  t << (version <= 8 ? "\"W1\",100,0,1,0" : "\"W1\",100,0,\"\",1,3,0");
  t << "0,60,0,0,2"
    << "1,1,0,1.5,0"
    << "0,1,0,0,3,4,5"
    << "1"
    << "0,5,\"1\",\"1\",\"\",\"\",\"\",\"\",\"始め\"";
  return t;
}

// ---------------------------------------------------------------- block C

// One group of section dimensions: grade codes g,2,3, upper flange 0.4 m wide
// and tfu thick, lower flange 0.5 x 0.03, web 1.8 x 0.011.
Text SectionGroup(int version, int grade, const std::string& tfu) {
  Text t;
  t << std::to_string(grade) + ",2,3"
    << "0,0.4,0,0," + tfu << "0,0.5,0,0,0.03"
    << "1.8,0,0.011"
    << "0,0,0,0,0,0"
    << "0,0"
    << "0,0,0,0,0";
  if (version >= 6 && version <= 13) t << "0,0,0,0,0,0,0,0,0,0,0";
  if (version == 14) t << "0,0,0,0,0,0,0,0,0,0,0,1.05";
  if (version >= 6 && version <= 8) {
    for (int k = 0; k < 30; ++k)
      t << "1,1,1,1,1,1,1,1,1,1,1"
        << "2,2,2,2,2,2,2,2,2,2,2,2";
  }
  return t;
}

SectCheckRecord Dimensions(int version, Byte grade, Double tfu) {
  return {.GradeUpper = grade,
          .GradeLower = 2,
          .GradeWeb = 3,
          .Bfu = 0.4,
          .Tfu = tfu,
          .Bfl = 0.5,
          .Tfl = 0.03,
          .Hwl = 1.8,
          .Tw = 0.011,
          .HeightCorrection = version == 14 ? 1.05 : 0.0};
}

// The conditions of the section and web checks, the dimensions of the two
// sections, and from version 11 the ribs and the web panel table.
Text Check(int version) {
  Text t;
  if (version >= 6) t << (version <= 13 ? "1,0" : "1,0,1,9");
  t << (version <= 9 ? "1.25,-0.1,-0.1,-0.1,0,1.8,1" : "1.25,-0.1,-0.1,-0.1,0,1.8,2.1,2.2,1");
  t << "0.05,0.06,1,0"
    << "1,2,3,4,5,6,7,8,9,10";
  if (version >= 9) t << "0,0,0,0,0,0,0,0,0,11";
  t << "0.6,2,0.2,0.14,0.36,1,1,3";
  if (version >= 13) t << "1,1.5";
  if (version >= 11) t << "1,1,0,1,0,1";
  if (version == 14) t << "2,25";
  if (version <= 6) {
    // Section by section, the two states of a section next to each other.
    t << SectionGroup(version, 1, "0.02") << SectionGroup(version, 4, "0.025")
      << SectionGroup(version, 5, "0.022") << SectionGroup(version, 6, "0.028");
  } else {
    // State 0 then state 1, each section's left and right side.
    for (int g = 1; g <= 8; ++g) t << SectionGroup(version, g, "0.0" + std::to_string(g + 10));
  }
  if (version <= 10) return t;
  // One upper and one lower run and registration each, of state 0; version
  // 11 holds the lower counts but no lower lines, and the shorter first line
  // of a transverse registration.
  t << "1,1,1,0,1,0"
    << "1,1,0,3,2,0,18,2";
  if (version >= 12) t << "2,1,0,4,0,0,20,1";
  t << "1,1,1,0,1,0";
  if (version == 11) {
    t << "2,0.5,0.5,0,0,0,0,0,0,0"
      << "0.2,0.01,0.15,0.012,0,0";
  } else {
    t << "0,5,2,0.5,0.5,0,0,0,0,0,0,0,0.25"
      << "0.2,0.01,0.15,0.012,0,0"
      << "0,4,3,0,0,0,0,0,0,0,0,0,0"
      << "0.1,0.009,0.1,0.01,0,0";
  }
  t << "1,1,0";
  for (const char* label : {"\"L0\"", "\"R0\""}) {
    t << std::string(label) + ",1,1,1,0.02,1,0.03,1,1.8,2,0.011,0.5"
      << "235,1,-120,80,40,900"
      << "1,2,0,0,2,2"
      << "0.2,0.25,0,0,0,0"
      << "0,0,0,0,0,0";
    t.repeat("0,0,0,0,0,0", 7);
    t << "\"\",1,1,1,0,0,0,0,1.8,2,0.011,0"
      << "0,0,0,0,0,0"
      << "0,0,0,0,0,0"
      << "0,0,0,0,0,0"
      << "0,0,0,0,0,0";
    t.repeat("0,0,0,0,0,0", 7);
  }
  return t;
}

// ---------------------------------------------------------------- block D

// The display settings at the values of a new project, but for the moment
// axis and the force-figure switches.
Text Display(int version) {
  Text t;
  t << "\"0.0000\",\"0.000\",1,1,1,1,1"
    << "0,0,0"
    << "1,1,1,1,1,1,0"
    << "1,0,0,0,0,0"
    << "0,0,0,0,\"0.000\",\"0\",\"0\",\"0\",1,1";
  t << "0,0,0,0,0,0,0"
    << "0,0,0,0,-500,500,100"
    << "0,0,0,0,0,0,0"
    << "0,0,0,0,0,0,0";
  t << (version == 9 ? "1,0,1,1,1.5" : "1,0,0,1,1,1,1.5");
  if (version >= 11) t << "0,0,0,0";
  t << "0,0,0,0,0,0,0"
    << "0,0,0,0,0,0,0"
    << "\"0.0000\",\"0.0\",0,1,1";
  t << "0,0,0,0,0,0,0"
    << "0,0,0,0,0,0,0"
    << "\"0.0000\",\"0.0\",1,1,1";
  t << "\"0.0000\",\"0.000\",\"0.0\",0"
    << "\"0.0000\",\"0.000\",\"0.000\",0"
    << "\"0.0000\",\"0.000\",\"0.000\",0"
    << "\"0.0000\",\"0.00\",\"0.000\",\"\",0";
  if (version <= 10) return t;
  t << "\"0.0\",\"0.00\",\"0.000\",1"
    << "\"\"";
  t.repeat("0,0,0,0,0,0,0", 4);
  t << "0,0,0"
    << "0,0,0,0,0,0,0"
    << "0,0,0,0,0,0"
    << "0,0,0,0,0"
    << "1,1"
    << "0,0,0,0";
  return t;
}

// ---------------------------------------------------------------- block E

// The report items of versions 8 to 10 in their file order.
const std::vector<int> kItemsOfVersion8 = {1,  2,  3,  4,  5,  6,  7,  8,  9, 10,
                                           15, 18, 19, 20, 27, 41, 42, 45, 49};
const std::vector<int> kItemsOfVersion9 = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                           15, 18, 19, 20, 27, 34, 41, 42, 45, 49};

Text Report(int version) {
  Text t;
  for (int i = 1; i <= 3; ++i) t << "\"標準\",\"ＭＳ 明朝\",14,\"宛先" + std::to_string(i) + "\"";
  for (int i = 1; i <= 3; ++i)
    t << "\"太字\",\"ＭＳ ゴシック\",16,\"件名" + std::to_string(i) + "\"";
  t << "\"標準\",\"ＭＳ 明朝\",12,\"令和8年12月\""
    << "\"ggge年m月\"";
  for (int i = 1; i <= 2; ++i) t << "\"斜体\",\"ＭＳ 明朝\",11,\"設計者" + std::to_string(i) + "\"";
  if (version >= 9) t << "\"本文\",9,\"ＭＳ 明朝\",\"標準\"";
  if (version == 8) t.repeat("1,8,1", 19);
  if (version == 9 || version == 10) t.repeat("1,8,1,0", 20);
  if (version >= 11) {
    for (int k = 1; k <= 49; ++k) {
      const std::string n = std::to_string(k);
      t << "1,9,0," + n + ",\"" + n + "\",\"章" + n + "\",\"図" + n + "\"";
    }
    t << "1,0,0,0,1";
  }
  return t;
}

// ------------------------------------------------------- the whole files

// Status rows, then blocks A to E as the version holds them.
Text File(int version, const std::vector<std::string>& statusRows, bool stiffeners) {
  Text t;
  t << std::to_string(version);
  for (const std::string& row : statusRows) t << row;
  t << BasicConditions(version) << Girder(version) << Launching(version, stiffeners);
  if (version >= 5) t << Check(version);
  if (version >= 9) t << Display(version);
  if (version >= 8) t << Report(version);
  return t;
}

// ------------------------------------------------- the expected data sets

// What every version gives: the held values and, where a version lacks
// them, the derived ones, which are the same numbers.
void SmallProject(DataSet& e, int version) {
  e.ProjectTitle = "〇〇橋, 第1工区";
  e.BridgeType = 1;
  e.LaunchDirection = 0;
  e.ConsiderHeight = 1;
  e.StiffnessInput = 0;
  e.JointPosition = 0;
  e.WeightPerMember = 1;
  e.WeightPerSection = 0;
  e.WeightPerBlock = 1;
  e.WeightConstant = 0;
  e.ConstantWeight = 0;
  e.ConcLoadInput = 1;
  e.ConcLoadMode = 0;
  e.SteelSpec = 1;
  e.WeatheringSteel = 0;
  e.SteelRegion = 0;
  e.SteelNameMode = 0;
  e.YoungModulus = 2.0e8;
  e.NoseElevMode = 0;
  e.NoseElevation = 0.5;
  e.NoseElevNode = version >= 11 ? 2 : 0;
  e.BasicCondSpare1 = 1;
  e.BasicCondSpare2 = 0;
  e.TurnSafetyFactor = 1.2;
  e.BasicCondSpare3 = 0;

  const Byte crossbeam = version >= 9 ? 1 : 0;
  e.MemberCount = 3;
  e.MainGirderFirst = 1;
  e.MainGirderLast = 1;
  e.LengthBeforeMain = 6;
  e.MainGirderLength = 20;
  e.LengthAfterMain = 24;
  e.MemberTotalLength = 50;
  e.MemberTotalConcLoad = 42;
  e.MemberTotalWeight = 232;
  e.Members = {
      {0, 6, 0, 6, 0.01, 0, 2, "N1", 0, 0, crossbeam},
      {2, 20, 6, 26, 0.05, 0, 5, "N2", 0.01, 30, crossbeam},
      {1, 24, 26, 50, 0.05, 0, 5, "N3", 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, "N4", 0, 12, crossbeam},
      {},
  };

  e.SupportCount = 2;
  e.FirstSupportPos = 10;
  e.FixedSupports = {
      {"P1", 0, 10, 0.5, version >= 9 ? 0.125 : 0.0, 0}, {"P2", 40, 50, 0.25, 0, 1}, {}};
  e.StageCount = 2;
  e.StageData = {{32, 0.03125, 0, -32, 0, -1}, {16, -0.015625, -32, -48, -1, -0.75}, {}};
  e.SectionCount = 2;
  e.SectionTotalLength = 50;
  e.Sections = {{"S1", 2, 20, 0, 20, 0.05, 0}, {"S2", 2, 30, 20, 50, 0.06, 0}, {}};

  e.BlockCount = 2;
  e.GroupCount = 2;
  e.BlockTotalLength = 50;
  e.BlockTotalWeight = 1740;
  e.Blocks = {{"B1", 2, 1, 12, 0, 12, 600, 50}, {"B2", 2, 2, 38, 12, 50, 1140, 30}, {}};
  e.StiffSpareLong = version >= 9 ? 7 : 0;
  e.CarriageCount = 1;
  e.Carriages = {{"M1", 0.3, 1, version >= 9 ? "予備" : "", 2, 0, 5, 0, 0}, {}};
  e.WeightCount = 1;
  e.CounterWeights = {{"W1", 100, 0, "", 1, version >= 9 ? 3 : 0, 0}, {}};
  e.StepStart = 0;
  e.StepTotal = 60;
  e.StepPitch = 2;
  e.StepPierBefore = 1;
  e.StepPierOn = 1;
  e.StepPierAfter = 0;
  e.StepPierBeforeDist = 1.5;
  e.StepPierAfterDist = 0;
  e.StepAutoMode = 0;
  e.BlockAddMode = 1;
  e.BlockAddDistA = 3;
  e.BlockAddDistB = 4;
  e.MoveRemoveDist = 5;
  e.StepInCount = 1;
  e.StepInData = {{0, 5, "1", "1", "", "", "", "", "始め"}, {}};
}

void StiffenersRead(DataSet& e) {
  e.StiffPanels.assign(4, {});
  e.StiffPanels[1] = {2, {10, 10}};
  e.HorizStiffs.resize(10, 4);
  e.HorizStiffs(0, 1) = {.UpperRows = 1};
  e.HorizStiffs(1, 1) = {.UpperRows = 1, .LowerRows = 1};
  e.StiffReserved.resize(9, 4);
}

void CheckConditions(DataSet& e, int version) {
  if (version >= 6) e.WebSpacingMode = 1;
  if (version == 14) {
    e.UsePrincipalAxes = 1;
    e.SectCondSpare = 9;
    e.WebCondSpare = 2;
    e.WebCondSpareDouble = 25;
  }
  if (version >= 13) {
    e.LowerCheckMethod = 1;
    e.GuideSafetyFactor = 1.5;
  }
  e.AllowIncFactor = 1.25;
  e.UnevenFactorM = e.UnevenFactorS = e.UnevenFactorR = -0.1;
  e.GirderHeightMode = 0;
  e.GirderHeightIG = 1.8;
  if (version >= 10) {
    e.GirderHeightBGL = 2.1;
    e.GirderHeightBGR = 2.2;
  }
  e.ReinforceMode = 1;
  e.MaxThickIG = 0.05;
  e.MaxThickBG = 0.06;
  e.ThickEscapeUpper = 1;
  e.ThickEscapeLower = 0;
  e.RibCountSteps = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0};
  if (version >= 9) e.RibCountSpare = {0, 0, 0, 0, 0, 0, 0, 0, 0, 11, 0};
  e.BearingWidth = 0.6;
  e.AllowLoadCase = 2;
  e.HStiffPos1 = 0.2;
  e.HStiffPos21 = 0.14;
  e.HStiffPos22 = 0.36;
  e.WebReinforceMode = 1;
  e.UpperAutoLevels = 1;
  e.LowerAutoSequence = 3;
  if (version >= 11) {
    e.LowerTensionCheck = 1;
    e.WebSameStiffening = 1;
    e.UpperForceMode = 0;
    e.LowerForceMode = 1;
    e.LowerFlangeInReaction = 0;
    e.WebStressState = 1;
  }
  e.SectCheckData.resize(3, 5);
  if (version <= 6) {
    // One group per section and state serves both sides of the section.
    const SectCheckRecord groups[2][2] = {
        {Dimensions(version, 1, 0.02), Dimensions(version, 5, 0.022)},
        {Dimensions(version, 4, 0.025), Dimensions(version, 6, 0.028)}};
    for (std::size_t s = 0; s <= 1; ++s)
      for (std::size_t i = 0; i <= 1; ++i)
        e.SectCheckData(s, 2 * i) = e.SectCheckData(s, 2 * i + 1) = groups[s][i];
  } else {
    const Double tfu[] = {0.011, 0.012, 0.013, 0.014, 0.015, 0.016, 0.017, 0.018};
    for (std::size_t s = 0; s <= 1; ++s)
      for (std::size_t j = 0; j <= 3; ++j)
        e.SectCheckData(s, j) =
            Dimensions(version, static_cast<Byte>(1 + 4 * s + j), tfu[4 * s + j]);
  }
}

void RibsAndPanels(DataSet& e, int version) {
  e.LRibMaxUpper = e.LRibMaxLower = 1;
  e.LRibCountUpper = e.LRibCountLower = {1, 0, 0};
  e.LRibsUpper.resize(3, 2);
  e.LRibsUpper(0, 0) = {1, 1, 0, 3, 2, 0, 18, 2};
  e.LRibsLower.resize(3, 2);  // made for version 11 too, left empty
  if (version >= 12) e.LRibsLower(0, 0) = {2, 1, 0, 4, 0, 0, 20, 1};
  e.TRibMaxUpper = e.TRibMaxLower = 1;
  e.TRibCountUpper = e.TRibCountLower = {1, 0, 0};
  e.TRibsUpper.resize(3, 2);
  e.TRibsUpper(0, 0) = {
      .Divisions = 2, .Spacings = {0.5, 0.5}, .Hw = 0.2, .Tw = 0.01, .Bf = 0.15, .Tf = 0.012};
  e.TRibsLower.resize(3, 2);
  if (version >= 12) {
    e.TRibsUpper(0, 0).EndMember = 5;
    e.TRibsUpper(0, 0).Spacings[9] = 0.25;
    e.TRibsLower(0, 0) = {
        .EndMember = 4, .Divisions = 3, .Hw = 0.1, .Tw = 0.009, .Bf = 0.1, .Tf = 0.01};
  }
  e.WebPanelCount = 1;
  e.WebGroupMax = 1;
  e.WebSameCountInGroup = 0;
  e.WebPanels.resize(3, 2);
  for (std::size_t w = 0; w <= 1; ++w) {
    WebPanelPartRecord& up = e.WebPanels(w, 0).Upper;
    up.Label = w == 0 ? "L0" : "R0";
    up.Group = up.MemberNo = up.PanelNo = 1;
    up.UpperFlangeThick = 0.02;
    up.UpperEscape = 1;
    up.LowerFlangeThick = 0.03;
    up.LowerEscape = 1;
    up.WebHeight = 1.8;
    up.PanelWidth = 2;
    up.WebThick = 0.011;
    up.BearingWidth = 0.5;
    up.YieldStress = 235;
    up.Grade = 1;
    up.SigmaU = -120;
    up.SigmaL = 80;
    up.Tau = 40;
    up.Reaction = 900;
    up.HRowsUpper = {1, 2};
    up.VStiffCount = {2, 2};
    up.PosUpper1 = {0.2, 0.25};
    WebPanelPartRecord& low = e.WebPanels(w, 0).Lower;
    low.Group = low.MemberNo = low.PanelNo = 1;
    low.WebHeight = 1.8;
    low.PanelWidth = 2;
    low.WebThick = 0.011;
  }
}

void DisplayRead(DataSet& e, int version) {
  e.FigForceScaleM = {0, 0, 0, 0, -500, 500, 100};
  e.FigForceShowGirder = 1;
  e.FigForceShowSectDim = 0;
  e.FigForceShowResist = 1;
  e.FigForceRatioSpare = 1;
  e.FigForceRatioH = 1.5;
  if (version >= 10) {
    e.FigForceShowNode = 0;
    e.FigForceShowResistReinf = 1;
  }
}

void ReportRead(DataSet& e, int version) {
  for (std::size_t i = 0; i <= 2; ++i) {
    const std::string n = std::to_string(i + 1);
    e.TitleLines(i, 0) = {"宛先" + n, 14, "ＭＳ 明朝", "標準"};
    e.TitleLines(i, 1) = {"件名" + n, 16, "ＭＳ ゴシック", "太字"};
  }
  e.TitleDate = {"令和8年12月", 12, "ＭＳ 明朝", "標準"};
  e.TitleDateFormat = "ggge年m月";
  e.TitleAuthors[0] = {"設計者1", 11, "ＭＳ 明朝", "斜体"};
  e.TitleAuthors[1] = {"設計者2", 11, "ＭＳ 明朝", "斜体"};
  if (version >= 9) e.PrtFont = {"本文", 9, "ＭＳ 明朝", "標準"};
  if (version <= 10) {
    for (int k : version == 8 ? kItemsOfVersion8 : kItemsOfVersion9) {
      e.PrtItems[k].PrintFlag = 1;
      e.PrtItems[k].PaperSize = 8;
      e.PrtItems[k].Orientation = 1;
      e.PrtItems[k].Reserved = 0;
    }
    return;
  }
  for (int k = 1; k <= 49; ++k) {
    const std::string n = std::to_string(k);
    e.PrtItems[k] = {1, 9, 0, k, n, "章" + n, "図" + n};
  }
  e.PrtChapNo = 1;
  e.PrtChapHead = 0;
  e.PrtFigNo = 1;
}

// The status rows of a version: tree-group flags (from version 2, with the
// stiffener layout figure status from 4 and the print-item picture from 11,
// both 0 there), calculation-done flags (before the inputs up to version 10,
// after the outputs from 11), the inputs with the given stiffener status, the
// outputs (a tenth one from 11), the section-check inputs (items 0 to 2 up to
// version 5, items 0, 1, 2, 4, 5, 6 in versions 6 to 9, items 0 to 6 from
// 10), section and web outputs and inputs, web data readiness from 11.
std::vector<std::string> StatusRows(int version, char stiffeners) {
  std::vector<std::string> rows;
  if (version >= 2) {
    rows.push_back(version <= 3    ? "1,1,0,0,0,0"
                   : version <= 10 ? "1,1,0,0,0,0,3"
                                   : "1,1,0,0,0,0,0,0");
  }
  if (version >= 2 && version <= 10) rows.push_back("1,1,1,0,0,0");
  rows.push_back(std::string("1,1,1,3,1,1,") + stiffeners + ",3,3,1");
  rows.push_back(version <= 10 ? "1,1,0,0,0,0,0,0,0" : "1,1,0,0,0,0,0,0,0,1");
  rows.push_back(version <= 5 ? "1,2,1" : version <= 9 ? "0,1,2,3,4,5" : "1,2,1,2,1,2,1");
  rows.insert(rows.end(), {"1,0", "1,3", "1,0"});
  if (version >= 11) rows.insert(rows.end(), {"1,1,1,0,0,0", "1,0,0,0,0,0,0,0,0,0"});
  return rows;
}

// The status table that opening the rows above gives.
StatusTable StatusesOpened(int version, Byte stiffeners) {
  StatusTable s;
  if (version >= 2) {
    s.TreeGroupFlag = {1, 1, 0, 0, 0, 0};
    s.CalcDone = {1, 1, 1, 0, 0, 0, 0};
  }
  // Not held (up to version 3) or 0: the figure is marked not available.
  s.SectStructStatus = version >= 4 && version <= 10 ? 3 : 5;
  s.PrintNodeImage = 20;
  s.InputStatus = {1, 1, 1, 3, 1, 1, stiffeners, 3, 3, 1, 0};
  s.OutputStatus = {1, 1, 0, 0, 0, 0, 0, 0, 0, Byte(version >= 11 ? 1 : 0), 0};
  if (version <= 5)
    s.SectInputStatus = {1, 2, 1, 0, 0, 0, 0, 0, 0};
  else if (version <= 9)
    s.SectInputStatus = {0, 1, 2, 0, 3, 4, 5, 0, 0};
  else
    s.SectInputStatus = {1, 2, 1, 2, 1, 2, 1, 0, 0};
  s.SectOutputStatus = {1, 0, 0};
  s.WebInputStatus = {1, 3, 0};
  s.WebOutputStatus = {1, 0, 0};
  if (version >= 11) s.WebDataReady = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  if (version == 10 || version == 11) {
    // Confirmed inputs unconfirmed again: 1 -> 2, moving supports and
    // counterweights 3 -> 4, the web panel table 3 -> 2; the stage (3) and
    // confirmed stiffeners (1) stay.
    s.InputStatus = {2, 2, 2, 3, 2, 2, stiffeners, 4, 4, 2, 0};
    s.SectInputStatus = {2, 2, 2, 2, 1, 2, 1, 0, 0};
    s.WebInputStatus = {2, 2, 0};
  }
  return s;
}

// One small project per version; from version 8 the stiffener rows are in
// the file only when the stiffener input is confirmed (1).
struct Case {
  int version;
  Byte stiffeners;

  bool stiffenerRows() const { return version <= 7 || stiffeners == 1; }
  std::string bytes() const {
    return File(version, StatusRows(version, static_cast<char>('0' + stiffeners)), stiffenerRows())
        .bytes();
  }
};

const Case kCases[] = {{1, 1}, {2, 1}, {3, 1},  {4, 1},  {5, 1},  {6, 1},  {7, 2},
                       {8, 2}, {9, 1}, {10, 1}, {11, 2}, {12, 1}, {13, 1}, {14, 2}};

DataSet Expected(const Case& c) {
  DataSet e;
  static_cast<StatusTable&>(e) = StatusesOpened(c.version, c.stiffeners);
  SmallProject(e, c.version);
  if (c.stiffenerRows()) StiffenersRead(e);
  if (c.version >= 5) CheckConditions(e, c.version);
  if (c.version >= 11) RibsAndPanels(e, c.version);
  if (c.version >= 9) DisplayRead(e, c.version);
  if (c.version >= 8) ReportRead(e, c.version);
  return e;
}

DataSet Open(const std::string& bytes) {
  TempFolder folder;
  const std::string path = folder.file("old.gsv");
  writeAll(path, bytes);
  ScriptedUi ui;
  DataSet ds = populatedProject();
  EXPECT_TRUE(OpenProjectFile(ds, path, ui));
  EXPECT_EQ(ui.boxes().size(), 1u) << "the notice of the converted format";
  EXPECT_EQ(ds.DataFileVersion, CurrentDataFileVersion);
  return ds;
}

TEST(LegacyHandWrittenFile, EveryOlderVersionOpensToTheProjectWorkedOutByHand) {
  for (const Case& c : kCases) {
    SCOPED_TRACE("version " + std::to_string(c.version));
    const DataSet ds = Open(c.bytes());
    const DataSet expected = Expected(c);
    ExpectSameProject(ds, expected);
  }
}

// The values that opening derives, one by one, so that a wrong one names
// itself; the versions that hold a value read it from the file instead.
TEST(LegacyHandWrittenFile, DerivedValuesOfEveryOlderVersion) {
  for (const Case& c : kCases) {
    SCOPED_TRACE("version " + std::to_string(c.version));
    const DataSet ds = Open(c.bytes());
    ASSERT_EQ(ds.Members.size(), 5u);
    const Double memberStarts[] = {0, 6, 26, 0}, memberEnds[] = {6, 26, 50, 0};
    for (std::size_t m = 0; m < 4; ++m) {
      EXPECT_EQ(ds.Members[m].XStart, memberStarts[m]) << "member " << m;
      EXPECT_EQ(ds.Members[m].XEnd, memberEnds[m]) << "member " << m;
    }
    EXPECT_EQ(ds.MemberTotalLength, 50.0);
    EXPECT_EQ(ds.MemberTotalWeight, 232.0);
    EXPECT_EQ(ds.MemberTotalConcLoad, 42.0);
    EXPECT_EQ(ds.LengthBeforeMain, 6.0);
    EXPECT_EQ(ds.MainGirderLength, 20.0);
    EXPECT_EQ(ds.LengthAfterMain, 24.0);
    ASSERT_EQ(ds.Sections.size(), 3u);
    EXPECT_EQ(ds.Sections[1].XStart, 20.0);
    EXPECT_EQ(ds.Sections[1].XEnd, 50.0);
    EXPECT_EQ(ds.SectionTotalLength, 50.0);
    ASSERT_EQ(ds.Blocks.size(), 3u);
    EXPECT_EQ(ds.Blocks[1].XStart, 12.0);
    EXPECT_EQ(ds.Blocks[1].XEnd, 50.0);
    EXPECT_EQ(ds.Blocks[0].WeightPerLength, 50.0);
    EXPECT_EQ(ds.Blocks[1].WeightPerLength, 30.0);
    EXPECT_EQ(ds.BlockTotalLength, 50.0);
    EXPECT_EQ(ds.BlockTotalWeight, 1740.0);
    EXPECT_EQ(ds.GroupCount, 2);
    ASSERT_EQ(ds.StageData.size(), 3u);
    const StageRecord first = {32, 0.03125, 0, -32, 0, -1};
    const StageRecord second = {16, -0.015625, -32, -48, -1, -0.75};
    EXPECT_EQ(ds.StageData[0], first);
    EXPECT_EQ(ds.StageData[1], second);
  }
}

}  // namespace
}  // namespace girvane
