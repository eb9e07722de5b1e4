// The cells whose store gives an empty entry a meaning of its own: the close
// keeps such a cell empty, so its store must write the meaning, never the
// value the record held before. One case for every meaning the windows
// declare, the declared lists enumerated, each case with a record holding
// something other than the meaning.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/input/box_girder_input.h"
#include "app/input/general_section_input.h"
#include "app/input/input_frame.h"
#include "app/input/own_meanings.h"
#include "app/input/plate_girder_input.h"
#include "app/input/section_grid.h"
#include "app/input/step_assist_input.h"
#include "app/input/stiffeners_input.h"
#include "model/derive_girder.h"
#include "model/derive_sections.h"
#include "model/init.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::ScriptedUi;

// The user empties the cell; the close must take it as it stands.
void EmptyAsTheUserDoes(Sheet& sheet, int col, int row, OwnMeanings meanings) {
  ScriptedUi ui;
  sheet.enter(col, row, "", ui);
  EXPECT_EQ(sheet.text(col, row), "");
  const CheckedGrid grid{&sheet, meanings};
  EXPECT_FALSE(FindUnreadCell(std::span(&grid, 1)).has_value()) << "the close refuses it";
}

void Type(Sheet& sheet, int col, int row, const std::string& text) {
  ScriptedUi ui;
  sheet.enter(col, row, text, ui);
}

// A nose section S1 and the main-girder sections S2 and S3, of a variable
// height so that the R ends have rows of their own; 20 members.
DataSet Sections(Byte bridgeType) {
  DataSet ds;
  InitNewFile(ds);
  ds.BridgeType = bridgeType;
  ds.GirderHeightMode = 1.0;
  ds.WebHeightMode = 1;
  ds.MemberCount = 20;
  ds.Members.assign(22, MemberRecord{});
  ds.SectionCount = 3;
  ds.Sections.assign(4, SectionRecord{});
  const Byte kinds[] = {0, 2, 2};
  for (std::size_t i = 0; i < 3; ++i) {
    ds.Sections[i].Name = "S" + std::to_string(i + 1);
    ds.Sections[i].Kind = kinds[i];
    ds.Sections[i].Length = 10;
  }
  SizeSectCheckData(ds);
  return ds;
}

// Section S2's two ends in state 0.
SectCheckRecord& LeftEnd(DataSet& ds) {
  return ds.SectCheckData(0, 2);
}
SectCheckRecord& RightEnd(DataSet& ds) {
  return ds.SectCheckData(0, 3);
}
SectCheckRecord LeftEnd(const DataSet& ds) {
  return ds.SectCheckData(0, 2);
}
SectCheckRecord RightEnd(const DataSet& ds) {
  return ds.SectCheckData(0, 3);
}

// The plate-girder window on S2, with one cell emptied.
DataSet PlateGirderClosed(DataSet ds, int col, int row) {
  Sheet sheet;
  SetSpreadInSectIG(ds, sheet);
  ReadInSectIG(ds, sheet, 0);
  EmptyAsTheUserDoes(sheet, col, row, IGOwnMeanings);
  EXPECT_TRUE(WriteInSectIG(ds, sheet, 0));
  return ds;
}

DataSet GeneralSectionClosed(DataSet ds, int col, int row) {
  Sheet sheet;
  SetSpreadInSectOG(ds, sheet);
  ReadInSectOG(ds, sheet);
  EmptyAsTheUserDoes(sheet, col, row, OGOwnMeanings);
  EXPECT_TRUE(WriteInSectOG(ds, sheet));
  return ds;
}

// The box-girder window: main grid and the rib grids of both flanges.
struct BoxWindow {
  explicit BoxWindow(DataSet start) : ds(std::move(start)) {
    SetSpreadInSectBG(ds, main);
    ResetSpreadInSectBGRib(ds, grids, 0);
    ReadInSectBG(ds, grids, counts, 0);
  }
  void Count(bool longitudinal, int count) {
    (longitudinal ? counts.lribs : counts.tribs)[0] = std::to_string(count);
    if (longitudinal)
      SetLRibCount(ds, lribs[0], 0, 0, count);
    else
      SetTRibCount(ds, tribs[0], 0, 0, count);
  }
  void TypeTRib(int col, const std::string& text) {
    Type(tribs[0], col, TRibRow(0), text);
    BGDivisionsChanged(tribs[0], col, TRibRow(0));
  }
  bool Close() { return WriteInSectBG(ds, grids, counts, 0); }
  DataSet ds;
  Sheet main;
  std::array<Sheet, 2> lribs, tribs;
  BoxGirderGrids grids{&main, {&lribs[0], &lribs[1]}, {&tribs[0], &tribs[1]}};
  BoxGirderCounts counts;
};

DataSet BoxMainClosed(DataSet ds, int col, int row) {
  BoxWindow w(std::move(ds));
  EmptyAsTheUserDoes(w.main, col, row, BGOwnMeanings);
  EXPECT_TRUE(w.Close());
  return w.ds;
}

// One upper longitudinal run 5 / 2 / 3 stored, then one of its cells emptied.
LRibRecord LRibEmptied(int col) {
  BoxWindow typed(Sections(2));
  typed.Count(true, 1);
  Type(typed.lribs[0], LRibColEndNode, LRibRow(0), "5");
  Type(typed.lribs[0], LRibColEndPanel, LRibRow(0), "2");
  Type(typed.lribs[0], LRibColRibCount, LRibRow(0), "3");
  EXPECT_TRUE(typed.Close());
  BoxWindow w(typed.ds);
  EmptyAsTheUserDoes(w.lribs[0], col, LRibRow(0), LRibOwnMeanings);
  EXPECT_TRUE(w.Close());
  return w.ds.LRibsUpper(0, 0);
}

// One upper transverse registration: end member 4, 9 divisions of 0.5 m,
// sizes of 100 mm, then one of its cells emptied.
TRibRecord TRibEmptied(int col) {
  BoxWindow typed(Sections(2));
  typed.Count(false, 1);
  typed.TypeTRib(TRibColEndMember, "4");
  typed.TypeTRib(TRibColDivisions, "9");
  for (int c = TRibColHw; c <= TRibColTf; ++c) typed.TypeTRib(c, "100");
  for (int j = 0; j < 9; ++j) typed.TypeTRib(TRibColSpacing1 + j, "0.5");
  EXPECT_TRUE(typed.Close());
  EXPECT_EQ(typed.ds.TRibsUpper(0, 0).Spacings[8], 0.5);
  BoxWindow w(typed.ds);
  EmptyAsTheUserDoes(w.tribs[0], col, TRibRow(0), TRibOwnMeanings);
  BGDivisionsChanged(w.tribs[0], col, TRibRow(0));
  EXPECT_TRUE(w.Close());
  return w.ds.TRibsUpper(0, 0);
}

// A nose of 5 m and one main-girder member of 10 m, members confirmed.
DataSet Girder() {
  DataSet ds;
  InitNewFile(ds);
  ds.MemberCount = 2;
  SizeMemberArrays(ds);
  for (int i = 0; i < 2; ++i) {
    MemberRecord& m = ds.Members[static_cast<std::size_t>(i)];
    m.Kind = i == 0 ? 0 : 2;
    m.Length = i == 0 ? 5 : 10;
  }
  SetMemberPositions(ds);
  SetMainGirderRange(ds);
  SumFrameLength(ds);
  ds.InputStatus[1] = 1;
  return ds;
}

struct StiffWindow {
  explicit StiffWindow(DataSet start) : ds(std::move(start)) {
    PrepareStiffArrays(ds);
    SetSpreadInStiff(ds, widths, rows);
    ReadInStiff(ds, widths, rows);
  }
  void Width(int col, const std::string& text) {
    Type(widths, col, StiffHeadingRows + 1, text);
    StiffWidthsCellChanged(widths, rows, col, StiffHeadingRows + 1);
  }
  bool Close() {
    ScriptedUi ui;
    return WriteInStiff(ds, widths, rows, ui);
  }
  DataSet ds;
  Sheet widths, rows;
};

// The main-girder member of 10 m in nine panels of 1 m but the last of 2 m;
// the width of panel p emptied and the one after it typed 0.5 m wider: the
// emptied panel takes what the others leave, 0.5 m less than it held.
StiffPanelRecord StiffWidthEmptied(int p) {
  StiffWindow typed(Girder());
  typed.Width(Stiff1ColPanels, "9");
  for (int q = 0; q < 9; ++q) typed.Width(Stiff1ColFirstWidth + q, q == 8 ? "2" : "1");
  EXPECT_TRUE(typed.Close());
  StiffWindow w(typed.ds);
  EmptyAsTheUserDoes(w.widths, Stiff1ColFirstWidth + p, StiffHeadingRows + 1,
                     StiffWidthsOwnMeanings);
  StiffWidthsCellChanged(w.widths, w.rows, Stiff1ColFirstWidth + p, StiffHeadingRows + 1);
  const int q = (p + 1) % 9;
  w.Width(Stiff1ColFirstWidth + q, q == 8 ? "2.5" : "1.5");
  EXPECT_TRUE(w.Close());
  return w.ds.StiffPanels[0];
}

// One case: what a window stores for the emptied cell, and the meaning.
struct KeptEmpty {
  const char* name;
  OwnMeanings list;  // the declared meanings it covers
  int col;
  MeaningRows rows;
  std::function<double()> stored;
  double meaning;
};

std::vector<KeptEmpty> Cases() {
  std::vector<KeptEmpty> cases;
  const MeaningRows every = MeaningRows::Every;
  const MeaningRows l = MeaningRows::SectionLeftEnds;
  const MeaningRows r = MeaningRows::SectionRightEnds;

  // Plate girder: a web height or fixed distance not given is 0; an R end
  // cell takes the L end's value.
  const std::pair<int, Double SectCheckRecord::*> igLeft[] = {
      {IGColHw, &SectCheckRecord::Hwl},
      {IGColLu, &SectCheckRecord::Lu},
      {IGColLl, &SectCheckRecord::Ll},
  };
  for (const auto& [col, field] : igLeft)
    cases.push_back({"plate girder, L end", IGOwnMeanings, col, l,
                     [col, field] {
                       DataSet ds = Sections(1);
                       LeftEnd(ds).*field = 1.5;
                       return LeftEnd(PlateGirderClosed(ds, col, SectRowL(1))).*field;
                     },
                     0.0});
  cases.push_back({"plate girder, R end", IGOwnMeanings, 0, r,
                   [] {
                     DataSet ds = Sections(1);
                     LeftEnd(ds).Hwl = 1.5;
                     RightEnd(ds).Hwl = 1.2;
                     return RightEnd(PlateGirderClosed(ds, IGColHw, SectRowR(1))).Hwl;
                   },
                   1.5});

  // General section: the R end's web grade and thickness are the L end's.
  cases.push_back({"general section, R grade", OGOwnMeanings, OGColGrade, r,
                   [] {
                     DataSet ds = Sections(0);
                     LeftEnd(ds).GradeWeb = 3;
                     RightEnd(ds).GradeWeb = 5;
                     return double(
                         RightEnd(GeneralSectionClosed(ds, OGColGrade, SectRowR(1))).GradeWeb);
                   },
                   3});
  cases.push_back({"general section, R web thickness", OGOwnMeanings, OGColTw, r,
                   [] {
                     DataSet ds = Sections(0);
                     LeftEnd(ds).Tw = 0.012;
                     RightEnd(ds).Tw = 0.02;
                     return RightEnd(GeneralSectionClosed(ds, OGColTw, SectRowR(1))).Tw;
                   },
                   0.012});

  // Box girder: an effective width not given is the whole width (0); the R
  // end's grades are the L end's.
  const std::pair<int, Double SectCheckRecord::*> widths[] = {
      {BGColEfu, &SectCheckRecord::Efu},
      {BGColEfl, &SectCheckRecord::Efl},
  };
  for (const auto& [col, field] : widths)
    cases.push_back({"box girder, effective width", BGOwnMeanings, col, l,
                     [col, field] {
                       DataSet ds = Sections(2);
                       LeftEnd(ds).*field = 0.3;
                       return LeftEnd(BoxMainClosed(ds, col, SectRowL(1))).*field;
                     },
                     0.0});
  const std::pair<int, Byte SectCheckRecord::*> grades[] = {
      {BGColGradeUpper, &SectCheckRecord::GradeUpper},
      {BGColGradeLower, &SectCheckRecord::GradeLower},
      {BGColGradeWeb, &SectCheckRecord::GradeWeb},
  };
  for (const auto& [col, field] : grades)
    cases.push_back({"box girder, R grade", BGOwnMeanings, col, r,
                     [col, field] {
                       DataSet ds = Sections(2);
                       LeftEnd(ds).*field = 3;
                       RightEnd(ds).*field = 5;
                       return double(RightEnd(BoxMainClosed(ds, col, SectRowR(1))).*field);
                     },
                     3});

  // Longitudinal ribs: an empty end node is node 1, end panel 0, rib count 1.
  cases.push_back({"longitudinal rib, end node", LRibOwnMeanings, LRibColEndNode, every,
                   [] { return double(LRibEmptied(LRibColEndNode).EndNode); }, 1});
  cases.push_back({"longitudinal rib, end panel", LRibOwnMeanings, LRibColEndPanel, every,
                   [] { return double(LRibEmptied(LRibColEndPanel).EndPanel); }, 0});
  cases.push_back({"longitudinal rib, rib count", LRibOwnMeanings, LRibColRibCount, every,
                   [] { return double(LRibEmptied(LRibColRibCount).RibCount); }, 1});

  // Transverse ribs: end member 1, one division, sizes 0, a spacing of an
  // equal division (0).
  cases.push_back({"transverse rib, end member", TRibOwnMeanings, TRibColEndMember, every,
                   [] { return double(TRibEmptied(TRibColEndMember).EndMember); }, 1});
  cases.push_back({"transverse rib, divisions", TRibOwnMeanings, TRibColDivisions, every,
                   [] { return double(TRibEmptied(TRibColDivisions).Divisions); }, 1});
  const std::pair<int, Double TRibRecord::*> sizes[] = {
      {TRibColHw, &TRibRecord::Hw},
      {TRibColTw, &TRibRecord::Tw},
      {TRibColBf, &TRibRecord::Bf},
      {TRibColTf, &TRibRecord::Tf},
  };
  for (const auto& [col, field] : sizes)
    cases.push_back({"transverse rib, size", TRibOwnMeanings, col, every,
                     [col, field] { return TRibEmptied(col).*field; }, 0.0});
  for (int j = 0; j < 9; ++j)
    cases.push_back(
        {"transverse rib, spacing", TRibOwnMeanings, TRibColSpacing1 + j, every,
         [j] { return TRibEmptied(TRibColSpacing1 + j).Spacings[static_cast<std::size_t>(j)]; },
         0.0});

  // Stiffeners: an emptied panel count is 1 at once; an empty width an
  // equal share of what the other widths leave of the member.
  cases.push_back({"stiffeners, panel count", StiffWidthsOwnMeanings, Stiff1ColPanels, every,
                   [] {
                     StiffWindow typed(Girder());
                     typed.Width(Stiff1ColPanels, "3");
                     EXPECT_TRUE(typed.Close());
                     StiffWindow w(typed.ds);
                     EmptyAsTheUserDoes(w.widths, Stiff1ColPanels, StiffHeadingRows + 1,
                                        StiffWidthsOwnMeanings);
                     StiffWidthsCellChanged(w.widths, w.rows, Stiff1ColPanels,
                                            StiffHeadingRows + 1);
                     EXPECT_TRUE(w.Close());
                     return double(w.ds.StiffPanels[0].PanelCount);
                   },
                   1});
  for (int p = 0; p < 9; ++p)
    cases.push_back({"stiffeners, panel width", StiffWidthsOwnMeanings, Stiff1ColFirstWidth + p,
                     every,
                     [p] { return StiffWidthEmptied(p).Widths[static_cast<std::size_t>(p)]; },
                     p == 8 ? 1.5 : 0.5});
  // An empty row count is no row.
  cases.push_back({"stiffeners, horizontal rows", StiffRowsOwnMeanings, 0, every,
                   [] {
                     StiffWindow typed(Girder());
                     // Rows are read only for the panels the count reaches.
                     typed.Width(Stiff1ColPanels, "3");
                     Type(typed.rows, Stiff2ColFirstPanel, StiffHeadingRows + 1, "2");
                     EXPECT_TRUE(typed.Close());
                     EXPECT_EQ(typed.ds.HorizStiffs(0, 0).UpperRows, 2);
                     StiffWindow w(typed.ds);
                     EmptyAsTheUserDoes(w.rows, Stiff2ColFirstPanel, StiffHeadingRows + 1,
                                        StiffRowsOwnMeanings);
                     EXPECT_TRUE(w.Close());
                     return double(w.ds.HorizStiffs(0, 0).UpperRows);
                   },
                   0});

  // Step assist: an empty state cell is an item absent from the row.
  cases.push_back({"step assist", StepAssistOwnMeanings, 0, every,
                   [] {
                     DataSet ds;
                     InitNewFile(ds);
                     ds.SupportCount = 2;
                     ds.FixedSupports.assign(3, FixedSupportRecord{});
                     ds.FixedSupports[0].Name = "A1";
                     ds.FixedSupports[1].Name = "P1";
                     ds.StepInCount = 2;
                     ds.StepInData.assign(3, StepInRecord{});
                     ds.StepInData[0].FixList = "A1,2";
                     Sheet sheet;
                     ScriptedUi ui;
                     std::string caption;
                     EXPECT_TRUE(ReadInStepManual2(ds, StepAssistFixed, sheet, ui, caption));
                     const int row = StepAssistHeadingRows + 1;
                     const int col = StepAssistFirstItemColumn + 1;  // P1
                     EXPECT_EQ(sheet.text(col, row), "1");
                     EmptyAsTheUserDoes(sheet, col, row, StepAssistOwnMeanings);
                     WriteInStepManual2(ds, StepAssistFixed, sheet);
                     // Opened again: P1 absent from the first row.
                     Sheet again;
                     EXPECT_TRUE(ReadInStepManual2(ds, StepAssistFixed, again, ui, caption));
                     return again.text(col, row) == "1" ? 1.0 : 0.0;
                   },
                   0});
  return cases;
}

TEST(KeptEmptyCells, EveryEmptyWithAMeaningIsStoredAsItsMeaning) {
  const std::vector<KeptEmpty> cases = Cases();
  for (const KeptEmpty& k : cases) {
    SCOPED_TRACE(std::string(k.name) + ", column " + std::to_string(k.col));
    EXPECT_DOUBLE_EQ(k.stored(), k.meaning);
  }

  // Every meaning a window declares has its case here.
  const OwnMeanings declared[] = {
      IGOwnMeanings,   OGOwnMeanings,          BGOwnMeanings,        LRibOwnMeanings,
      TRibOwnMeanings, StiffWidthsOwnMeanings, StiffRowsOwnMeanings, StepAssistOwnMeanings};
  for (const OwnMeanings list : declared)
    for (const OwnMeaning& m : list) {
      bool covered = false;
      for (const KeptEmpty& k : cases)
        covered = covered || (k.list.data() == list.data() && k.col == m.col && k.rows == m.rows);
      EXPECT_TRUE(covered) << "no case for column " << m.col << " of a declared list";
    }
}

}  // namespace
}  // namespace girvane
