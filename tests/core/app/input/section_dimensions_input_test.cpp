// The general-section, plate-girder and simplified section grids: layout,
// reading and storing with their unit factors, replacements and the R ends.
#include <gtest/gtest.h>

#include "app/input/general_section_input.h"
#include "app/input/plate_girder_input.h"
#include "app/input/section_grid.h"
#include "app/input/section_placeholders_input.h"
#include "model/derive_sections.h"
#include "model/init.h"
#include "sample_project.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::ScriptedUi;

// A nose section S1, then the main-girder sections S2 and S3.
DataSet ThreeSections(double heightMode = 0.0) {
  // Four records for a count of three leave one record beyond the count. Kinds 0, 2, 2 make S1 the
  // nose. A height mode of 0 gives a constant height, and 1 a variable one.
  DataSet ds;
  InitNewFile(ds);
  ds.GirderHeightMode = heightMode;
  ds.SectionCount = 3;
  ds.Sections.assign(4, SectionRecord{});
  const Byte kinds[] = {0, 2, 2};
  for (std::size_t i = 0; i < 3; ++i) {
    ds.Sections[i].Name = "S" + std::to_string(i + 1);
    ds.Sections[i].Kind = kinds[i];
    ds.Sections[i].Length = 10;
  }
  return ds;
}

void Type(Sheet& sheet, int col, int row, const char* text) {
  // Each entry gets its own ScriptedUi, so any box the entry raises is dropped and never checked.
  ScriptedUi ui;
  sheet.enter(col, row, text, ui);
}

// ---------------------------------------------------------------- general

TEST(GeneralSectionInput, LayoutShowsOnlyMainGirderRowsAndTheRRowsOfAVariableHeight) {
  // Nine rows are three heading rows plus an L row and an R row for each section, so rows 4 and 5
  // belong to S1 and rows 6 and 7 to S2. The nose rows are hidden in both modes. The R row of a
  // main girder is hidden and unmarked only for a constant height.
  for (double mode : {0.0, 1.0}) {
    DataSet ds = ThreeSections(mode);
    Sheet sheet;
    SetSpreadInSectOG(ds, sheet);
    EXPECT_EQ(sheet.rowCount(), 9);
    EXPECT_EQ(sheet.columnCount(), OGColumnCount);
    EXPECT_EQ(sheet.frozenRows(), 3);
    EXPECT_EQ(sheet.frozenColumns(), 1);
    EXPECT_EQ(sheet.text(4, 1), "断面2次");
    EXPECT_EQ(sheet.text(17, 3), "(＞0)");
    EXPECT_TRUE(sheet.rowHidden(4));  // the nose, both rows
    EXPECT_TRUE(sheet.rowHidden(5));
    EXPECT_FALSE(sheet.rowHidden(6));
    EXPECT_EQ(sheet.rowHidden(7), mode == 0.0);
    EXPECT_EQ(sheet.text(SectColPosition, 7), mode == 0.0 ? "" : "R");
    EXPECT_EQ(sheet.background(OGColI, 6), OGYellow);
    EXPECT_EQ(sheet.background(OGColAs, 7), OGCyan);
    EXPECT_EQ(sheet.background(OGColI, 4), RgbWhite);
    EXPECT_EQ(sheet.borders(5, 7) & BorderBottom, BorderBottom);
  }
  // With no sections there are only the heading rows, and storing them succeeds.
  DataSet none;
  InitNewFile(none);
  Sheet sheet;
  SetSpreadInSectOG(none, sheet);
  EXPECT_EQ(sheet.rowCount(), 3);
  EXPECT_TRUE(WriteInSectOG(none, sheet));
}

TEST(GeneralSectionInput, EnteredConstantsAreStoredInTheirUnitsWithTheirReplacements) {
  DataSet ds = ThreeSections();
  Sheet sheet;
  SetSpreadInSectOG(ds, sheet);
  ReadInSectOG(ds, sheet);
  const int row = SectRowL(1);
  Type(sheet, OGColI, row, "12345678");
  Type(sheet, OGColAs, row, "150");
  Type(sheet, OGColYfu, row, "75.5");
  Type(sheet, OGColSigmaTua + 1, row, "140");  // σcua, σtua left empty
  Type(sheet, OGColGrade, row, "0");
  Type(sheet, OGColTw, row, "6");
  ASSERT_TRUE(WriteInSectOG(ds, sheet));
  // SectCheckData(state, side) holds L at side 2i and R at 2i+1 for section i, so side 2 is the L
  // end of S2. The stored values scale the entries as follows. 12345678 times 1e-8 gives
  // 0.12345678. 150 times 1e-4 gives 0.015. 75.5 times 0.01 gives 0.755. 140 times 1000 gives
  // 140000. The web thickness 6 is raised to 0.009. The grade 0 becomes 1, and the empty
  // correction becomes 1.0.
  const SectCheckRecord& r = ds.SectCheckData(0, 2);
  EXPECT_DOUBLE_EQ(r.I, 0.12345678);
  EXPECT_DOUBLE_EQ(r.As, 0.015);
  EXPECT_DOUBLE_EQ(r.Yfu, 0.755);
  EXPECT_EQ(r.SigmaCua, 140000);
  EXPECT_EQ(r.SigmaTua, 0);
  EXPECT_EQ(r.GradeWeb, 1);
  EXPECT_EQ(r.Tw, 0.009);
  EXPECT_EQ(r.HeightCorrection, 1.0);
  // Constant height: R copies L; state 1 copies state 0, the nose too.
  EXPECT_EQ(ds.SectCheckData(0, 3), r);
  for (std::size_t side = 0; side < 6; ++side)
    EXPECT_EQ(ds.SectCheckData(1, side), ds.SectCheckData(0, side)) << side;

  // On a re-read the area shows two decimals, the stress one decimal and the correction four
  // decimals. An empty stress stays empty, and the grade of the copied R row is not shown.
  Sheet again;
  SetSpreadInSectOG(ds, again);
  ReadInSectOG(ds, again);
  EXPECT_EQ(again.text(OGColI, row), "12345678");
  EXPECT_EQ(again.text(OGColAs, row), "150.00");
  EXPECT_EQ(again.text(OGColSigmaTua, row), "");
  EXPECT_EQ(again.text(OGColSigmaTua + 1, row), "140.0");
  EXPECT_EQ(again.text(OGColTw, row), "9");
  EXPECT_EQ(again.text(OGColHeightCorrection, row), "1.0000");
  EXPECT_EQ(again.text(OGColGrade, SectRowR(1)), "");
}

TEST(GeneralSectionInput, VariableHeightRRowsTakeTheLValuesWhereTheyHoldNone) {
  DataSet ds = ThreeSections(1.0);
  Sheet sheet;
  SetSpreadInSectOG(ds, sheet);
  ReadInSectOG(ds, sheet);
  Type(sheet, OGColI, SectRowL(1), "100000");
  Type(sheet, OGColAs, SectRowL(1), "80");
  Type(sheet, OGColTw, SectRowL(1), "12");
  Type(sheet, OGColHeightCorrection, SectRowL(1), "1.1");
  Type(sheet, OGColI, SectRowR(1), "200000");
  ASSERT_TRUE(WriteInSectOG(ds, sheet));
  // In a variable-height R row, a typed cell is stored by itself: 200000 gives 0.002. The empty
  // area and thickness take the L values. An empty correction becomes 1.0, not the L row's 1.1.
  // State 1 again copies state 0.
  const SectCheckRecord& l = ds.SectCheckData(0, 2);
  const SectCheckRecord& r = ds.SectCheckData(0, 3);
  EXPECT_DOUBLE_EQ(r.I, 0.002);
  EXPECT_EQ(r.As, l.As);
  EXPECT_EQ(r.Tw, 0.012);
  EXPECT_EQ(r.HeightCorrection, 1.0);  // an empty R cell gives 1.0
  EXPECT_EQ(ds.SectCheckData(1, 3), r);
}

TEST(GeneralSectionInput, OpeningAndClosingKeepsOddValuesExactly) {
  DataSet ds = ThreeSections(1.0);
  SectCheckRecord odd;
  odd.I = 0.0123456789012;
  odd.As = 0.00731;
  odd.Yfu = 0.3333333;
  odd.Ywl = -0.27;
  odd.SigmaTua = 123456.789;
  odd.TauA = 77777.7;
  odd.GradeWeb = 3;
  odd.Tw = 0.0125;
  odd.HeightCorrection = 1.03125;
  // The records are sized before they are indexed. Sides 2 to 5 give S2 and S3 values that no
  // formatted cell would yield, including an R end that differs from its L end.
  SizeSectCheckData(ds);
  ds.SectCheckData(0, 2) = ds.SectCheckData(1, 2) = odd;
  odd.I = 0.0234567;
  ds.SectCheckData(0, 3) = ds.SectCheckData(1, 3) = odd;
  odd.HeightCorrection = 1;
  ds.SectCheckData(0, 4) = ds.SectCheckData(1, 4) = odd;
  ds.SectCheckData(0, 5) = ds.SectCheckData(1, 5) = odd;
  const DataSet before = ds;
  Sheet sheet;
  SetSpreadInSectOG(ds, sheet);
  ReadInSectOG(ds, sheet);
  ASSERT_TRUE(WriteInSectOG(ds, sheet));
  EXPECT_TRUE(ds.SectCheckData == before.SectCheckData);
}

// ----------------------------------------------------------- plate girder

TEST(PlateGirderInput, LayoutByKindAndSteelSpecification) {
  // The steel specification changes only the highest web grade, 4 for specification 0 and 8 for 1.
  // The resistance columns stay hidden, and the colours set main-girder cells apart from nose
  // cells.
  for (Byte spec : {0, 1}) {
    DataSet ds = ThreeSections(1.0);
    ds.SteelSpec = spec;
    Sheet sheet;
    SetSpreadInSectIG(ds, sheet);
    EXPECT_EQ(sheet.rowCount(), 9);
    EXPECT_EQ(sheet.text(IGColBfu, 1), "U-");
    EXPECT_EQ(sheet.hAlign(IGColBfu, 1), HAlign::Right);
    EXPECT_EQ(sheet.hAlign(IGColTfu, 1), HAlign::Left);
    EXPECT_EQ(sheet.text(IGColLu, 1), "固定間");
    EXPECT_EQ(sheet.columnWidth(IGColLu), 7);
    EXPECT_EQ(sheet.format(IGColGradeWeb, 6).max, spec == 0 ? 4 : 8);
    EXPECT_EQ(sheet.format(IGColHw, 6).decimals, 1);
    EXPECT_EQ(sheet.format(IGColTw, 6).decimals, 0);
    for (int col = IGColMrMax; col <= IGColRrMax; ++col) EXPECT_TRUE(sheet.columnHidden(col));
    EXPECT_TRUE(sheet.rowHidden(4));
    EXPECT_FALSE(sheet.rowHidden(7));
    EXPECT_EQ(sheet.background(IGColGradeUpper, 6), IGGradeColour);
    EXPECT_EQ(sheet.background(IGColBfl, 7), IGWidthColour);
    EXPECT_EQ(sheet.background(IGColTw, 6), IGThickColour);
    EXPECT_EQ(sheet.background(IGColMrMax, 6), IGOtherKindColour);
    EXPECT_EQ(sheet.background(IGColTw, 4), IGOtherKindColour);
    EXPECT_EQ(sheet.background(IGColMrMax, 4), IGMaxColour);
    EXPECT_EQ(sheet.background(IGColMrMax + 1, 5), IGMinColour);
  }
}

TEST(PlateGirderInput, LRowEntriesWithTheirLimits) {
  struct Case {
    int col;
    const char* typed;  // nullptr: the cell emptied
    double before, stored;
    const char* shown;
  };
  // Each row is one cell of the L row. A thickness of 6 is raised to 9. The web height 1500.25 is
  // kept to one decimal of a millimetre, so 1.5003 is stored. A cleared fixed distance stores 0,
  // while a cleared width keeps its 0.3.
  const Case cases[] = {
      {IGColTfu, "6", 0.02, 0.009, "9"},           {IGColBfu, "420", 0.3, 0.42, "420"},
      {IGColHw, "1500.25", 1.2, 1.5003, "1500.3"}, {IGColLu, nullptr, 5.0, 0.0, ""},
      {IGColBfu, nullptr, 0.3, 0.3, "300"},  // a width cannot be cleared
      {IGColTw, "12", 0.0, 0.012, "12"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.col) + (k.typed ? k.typed : "(empty)"));
    DataSet ds = ThreeSections();
    SizeSectCheckData(ds);
    SectCheckRecord& l = ds.SectCheckData(0, 2);
    // Every other listed field is set to 0.05, so only the cell under test starts from its own
    // value.
    for (auto f : {&SectCheckRecord::Bfu, &SectCheckRecord::Tfu, &SectCheckRecord::Hwl,
                   &SectCheckRecord::Lu, &SectCheckRecord::Tw})
      l.*f = 0.05;
    // The table is indexed by column number, so each IGCol constant used here must stay below 20.
    Double SectCheckRecord::*fields[20] = {};
    fields[IGColTfu] = &SectCheckRecord::Tfu;
    fields[IGColBfu] = &SectCheckRecord::Bfu;
    fields[IGColHw] = &SectCheckRecord::Hwl;
    fields[IGColLu] = &SectCheckRecord::Lu;
    fields[IGColTw] = &SectCheckRecord::Tw;
    l.*fields[k.col] = k.before;
    Sheet sheet;
    SetSpreadInSectIG(ds, sheet);
    ReadInSectIG(ds, sheet, 0);
    if (k.typed)
      Type(sheet, k.col, SectRowL(1), k.typed);
    else
      sheet.clear(Block(k.col, SectRowL(1)));
    ASSERT_TRUE(WriteInSectIG(ds, sheet, 0));
    EXPECT_DOUBLE_EQ(ds.SectCheckData(0, 2).*fields[k.col], k.stored);
    Sheet again;
    SetSpreadInSectIG(ds, again);
    ReadInSectIG(ds, again, 0);
    EXPECT_EQ(again.text(k.col, SectRowL(1)), k.shown);
  }
}

// An empty web height or fixed distance means "not given" (0); a pasted
// text the cell cannot read is no empty cell and leaves the field, in the L
// row and in the R row of a variable height alike.
TEST(PlateGirderInput, APastedTextIsNoEmptyCell) {
  struct Case {
    int col;
    Double SectCheckRecord::*field;
  };
  const Case cases[] = {{IGColHw, &SectCheckRecord::Hwl},
                        {IGColLu, &SectCheckRecord::Lu},
                        {IGColLl, &SectCheckRecord::Ll},
                        {IGColTw, &SectCheckRecord::Tw}};
  for (const Case& k : cases) {
    for (bool rightEnd : {false, true}) {
      for (bool emptied : {false, true}) {
        SCOPED_TRACE(std::to_string(k.col) + (rightEnd ? " R" : " L") +
                     (emptied ? " emptied" : " pasted text"));
        DataSet ds = ThreeSections(1.0);
        SizeSectCheckData(ds);
        ds.SectCheckData(0, 2).*k.field = 1.5;
        ds.SectCheckData(0, 3).*k.field = 1.2;
        Sheet sheet;
        SetSpreadInSectIG(ds, sheet);
        ReadInSectIG(ds, sheet, 0);
        const int row = rightEnd ? SectRowR(1) : SectRowL(1);
        ScriptedUi ui;
        if (emptied)
          sheet.clear(Block(k.col, row));
        else
          sheet.paste(Block(k.col, row), "1,2", ui);
        ASSERT_TRUE(WriteInSectIG(ds, sheet, 0));
        // Rule traced: an emptied L cell stores 0, except the web thickness, which keeps its 1.5.
        // An emptied R cell takes the L value. Pasted "1,2" changes nothing. So an emptied R fixed
        // distance leaves L at 1.5 and also stores 1.5 at R, in place of 1.2.
        const bool zeroWhenEmpty = k.col != IGColTw || rightEnd;
        const double left = !rightEnd && emptied && zeroWhenEmpty ? 0.0 : 1.5;
        // An R end of 0 takes the L end's.
        const double right = rightEnd && emptied ? left : 1.2;
        EXPECT_EQ(ds.SectCheckData(0, 2).*k.field, left);
        EXPECT_EQ(ds.SectCheckData(0, 3).*k.field, right);
      }
    }
  }
}

TEST(PlateGirderInput, GradesFromTheStoreAndEmptyGradeCellsOfANewSection) {
  DataSet ds = ThreeSections(1.0);
  Sheet sheet;
  SetSpreadInSectIG(ds, sheet);
  ReadInSectIG(ds, sheet, 0);
  EXPECT_EQ(sheet.text(IGColGradeUpper, SectRowL(1)), "");
  // Numbers set directly still pass the storing limits: both 0 and 9 are stored as grade 1, while
  // the web grade left empty stays 0.
  sheet.setNumber(IGColGradeUpper, SectRowL(1), 0);  // 0 reaching the store
  sheet.setNumber(IGColGradeLower, SectRowL(1), 9);
  ASSERT_TRUE(WriteInSectIG(ds, sheet, 0));
  EXPECT_EQ(ds.SectCheckData(0, 2).GradeUpper, 1);
  EXPECT_EQ(ds.SectCheckData(0, 2).GradeLower, 1);
  EXPECT_EQ(ds.SectCheckData(0, 2).GradeWeb, 0);  // left empty
  EXPECT_EQ(ds.SectCheckData(0, 4).GradeWeb, 0);

  // With a variable height the R end follows a later change of the L grade.
  Type(sheet, IGColGradeUpper, SectRowL(1), "3");
  ASSERT_TRUE(WriteInSectIG(ds, sheet, 0));
  EXPECT_EQ(ds.SectCheckData(0, 3).GradeUpper, 3);
}

TEST(PlateGirderInput, VariableHeightRRowsShowAndStoreOnlyWhatDiffers) {
  DataSet ds = ThreeSections(1.0);
  Sheet sheet;
  SetSpreadInSectIG(ds, sheet);
  ReadInSectIG(ds, sheet, 0);
  const int l = SectRowL(1), r = SectRowR(1);
  Type(sheet, IGColBfu, l, "400");
  Type(sheet, IGColTfu, l, "20");
  Type(sheet, IGColHw, l, "1500");
  // Typed R cells are stored as they are: 6 is not raised, as it is in the L row, and 500 is
  // stored with no L value. Cells left empty in the R row take the L values.
  Type(sheet, IGColTfu, r, "6");  // no lower limit in the R row
  Type(sheet, IGColBfl, r, "500");
  ASSERT_TRUE(WriteInSectIG(ds, sheet, 0));
  const SectCheckRecord& right = ds.SectCheckData(0, 3);
  EXPECT_EQ(right.Tfu, 0.006);
  EXPECT_EQ(right.Bfu, 0.4);
  EXPECT_EQ(right.Hwl, 1.5);
  EXPECT_EQ(right.Bfl, 0.5);
  Type(sheet, IGColTfu, r, "22");
  ASSERT_TRUE(WriteInSectIG(ds, sheet, 0));
  EXPECT_EQ(right.Tfu, 0.022);

  // On a re-read the R row shows only the values that differ from L. The L-row Bfl, never typed,
  // stays empty.
  Sheet again;
  SetSpreadInSectIG(ds, again);
  ReadInSectIG(ds, again, 0);
  EXPECT_EQ(again.text(IGColTfu, r), "22");
  EXPECT_EQ(again.text(IGColBfu, r), "");  // equal to L
  EXPECT_EQ(again.text(IGColBfl, l), "");
  EXPECT_EQ(again.text(IGColBfl, r), "500");

  // Constant height: the R end is a copy of the L end.
  ds.GirderHeightMode = 0.0;
  ASSERT_TRUE(WriteInSectIG(ds, again, 0));
  EXPECT_EQ(ds.SectCheckData(0, 3), ds.SectCheckData(0, 2));
}

TEST(PlateGirderInput, NoseResistancesPassThroughAndKeepAnEnteredRMinimum) {
  for (double mode : {0.0, 1.0}) {
    DataSet ds = ThreeSections(mode);
    SizeSectCheckData(ds);
    // The nose rows are hidden, yet their resistances and plates must pass through a store
    // unchanged.
    SectCheckRecord& l = ds.SectCheckData(0, 0);
    l.MrMax = 5000.5;
    l.MrMin = -4000;
    l.RrMax = 800;
    l.Tfu = 0.05;  // a plate of a section that became a nose stays
    SectCheckRecord& r = ds.SectCheckData(0, 1);
    r.MrMax = 6000;
    r.MrMin = -3000;
    const DataSet before = ds;
    Sheet sheet;
    SetSpreadInSectIG(ds, sheet);
    ReadInSectIG(ds, sheet, 0);
    ASSERT_TRUE(WriteInSectIG(ds, sheet, 0));
    const SectCheckRecord& left = ds.SectCheckData(0, 0);
    const SectCheckRecord& right = ds.SectCheckData(0, 1);
    EXPECT_EQ(left, before.SectCheckData(0, 0));
    // For a constant height R becomes a copy of L. For a variable height R keeps its own Mr values
    // and takes L's RrMax, because it held none.
    if (mode == 0.0) {
      EXPECT_EQ(right, left);
    } else {
      EXPECT_EQ(right.MrMax, 6000);
      EXPECT_EQ(right.MrMin, -3000);
      EXPECT_EQ(right.RrMax, 800);  // not given at R
    }
  }
}

TEST(PlateGirderInput, StateSwitchStoresTheShownStateAndFetchCopiesStateZero) {
  DataSet ds = ThreeSections();
  AppState app;
  Sheet sheet;
  SetSpreadInSectIG(ds, sheet);
  int shown = 0;
  ReadInSectIG(ds, sheet, shown);
  Type(sheet, IGColBfu, SectRowL(1), "400");
  // Switching first stores the shown state 0, so Bfu 0.4 lands in the data. It then shows state 1,
  // which is empty, and records the choice in shown and in the app state.
  SectIGStateChosen(ds, app, sheet, shown, 1);
  EXPECT_EQ(ds.SectCheckData(0, 2).Bfu, 0.4);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(app.SectState, 1);
  EXPECT_EQ(sheet.text(IGColBfu, SectRowL(1)), "");  // state 1 is empty

  ScriptedUi ui;
  ui.answers.push_back(Answer::No);
  // A No answer leaves the sheet as it is. A Yes answer puts the state-0 values into the sheet
  // only.
  EXPECT_FALSE(SectIGFetchBefore(ds, sheet, shown, ui));
  EXPECT_EQ(sheet.text(IGColBfu, SectRowL(1)), "");
  ui.answers.push_back(Answer::Yes);
  EXPECT_TRUE(SectIGFetchBefore(ds, sheet, shown, ui));
  ASSERT_EQ(ui.events.size(), 2u);
  EXPECT_EQ(ui.events[1].text, "補強なしのデータを取得しますか？");
  EXPECT_EQ(ui.events[1].title, "確認");
  EXPECT_EQ(sheet.text(IGColBfu, SectRowL(1)), "400");
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(ds.SectCheckData(1, 2).Bfu, 0);  // only the next store writes it
  ASSERT_TRUE(WriteInSectIG(ds, sheet, shown));
  EXPECT_EQ(ds.SectCheckData(1, 2), ds.SectCheckData(0, 2));
  // "取得" does nothing while state 0 is shown.
  EXPECT_FALSE(SectIGFetchBefore(ds, sheet, 0, ui));
  EXPECT_EQ(ui.events.size(), 2u);
}

// Round trip for the sample project: reading and storing each state in each height mode must leave
// the whole DataSet unchanged.
TEST(PlateGirderInput, TheSampleOpensAndClosesUnchangedInBothStatesAndHeightModes) {
  for (double mode : {0.0, 1.0}) {
    DataSet ds = testing::MakeSampleProject();
    ds.GirderHeightMode = mode;
    // Odd millimetres that whole-millimetre cells would round.
    ds.SectCheckData(0, 4).Tfu = 0.0125;
    ds.SectCheckData(0, 5).Tfu = 0.0225;
    ds.SectCheckData(1, 4).Lu = ds.SectCheckData(1, 5).Lu = 4.12345;
    // For a constant height the R end is made equal to the L end beforehand, since a store would
    // copy it over anyway.
    if (mode == 0.0) ds.SectCheckData(0, 5) = ds.SectCheckData(0, 4);
    const DataSet before = ds;
    for (int state : {0, 1}) {
      Sheet sheet;
      SetSpreadInSectIG(ds, sheet);
      ReadInSectIG(ds, sheet, state);
      ASSERT_TRUE(WriteInSectIG(ds, sheet, state));
      EXPECT_TRUE(ds == before) << "state " << state << " mode " << mode;
    }
  }
}

// With no sections the grid holds only the headings, and storing changes nothing in the data set.
TEST(PlateGirderInput, WithoutSectionsOnlyTheHeadingsAndNothingStored) {
  DataSet ds;
  InitNewFile(ds);
  Sheet sheet;
  SetSpreadInSectIG(ds, sheet);
  ReadInSectIG(ds, sheet, 0);
  EXPECT_EQ(sheet.rowCount(), 3);
  const DataSet before = ds;
  EXPECT_TRUE(WriteInSectIG(ds, sheet, 0));
  EXPECT_TRUE(ds == before);
}

// ------------------------------------------------------------ simplified

TEST(SimplifiedSectionInput, LayoutOfTheGridAndTheStub) {
  // The simplified grid has 17 columns. The grade maximum follows specification 1 as 8. The stub
  // store always reports success here, and a project with no sections again gets only the three
  // heading rows.
  DataSet ds = ThreeSections();
  ds.SteelSpec = 1;
  Sheet sheet;
  SetSpreadInSectALLG(ds, sheet);
  EXPECT_EQ(sheet.rowCount(), 9);
  EXPECT_EQ(sheet.columnCount(), 17);
  EXPECT_EQ(sheet.text(4, 2), "Type");
  EXPECT_EQ(sheet.text(8, 3), "[cm4]");
  EXPECT_EQ(sheet.format(5, 4).max, 8);
  EXPECT_EQ(sheet.format(4, 4).max, 5);
  EXPECT_EQ(sheet.format(12, 4).max, 100);
  EXPECT_EQ(sheet.background(15, 5), (Rgb{192, 192, 192}));
  EXPECT_EQ(sheet.background(10, 5), (Rgb{128, 255, 255}));
  EXPECT_EQ(sheet.background(9, 5), (Rgb{255, 255, 128}));
  EXPECT_EQ(sheet.borders(1, 5) & BorderBottom, BorderBottom);
  EXPECT_FALSE(sheet.rowHidden(4));
  EXPECT_TRUE(WriteInSectStub());

  DataSet none;
  InitNewFile(none);
  Sheet empty;
  SetSpreadInSectALLG(none, empty);
  EXPECT_EQ(empty.rowCount(), 3);
}

}  // namespace
}  // namespace girvane
