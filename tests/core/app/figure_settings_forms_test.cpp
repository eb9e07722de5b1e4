/*
 * Tests the form functions of the figure settings dialogs. Each Read*Set turns data set fields
 * into form texts and flags. Each Write*Set parses the form: on the first bad entry it shows one
 * error box through the Ui and returns false, and in the cases checked it then stores nothing;
 * otherwise it stores the whole form and returns true. The ScaleDialog table runs the same scale
 * grid checks over the force, reaction and tip height dialogs. Other tests cover the paper block,
 * where A2 becomes A4 without an A2 printer, the ratio and count bounds, the support columns, and
 * switches that are kept as loaded.
 */
#include "app/figure_settings_forms.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/input/number_entry_refusal.h"
#include "model/init.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::ScriptedUi;

// Gives each dialog with two scale rows a common shape. write puts the rows into a form read fresh
// from the data set and writes it. read returns the rows the dialog would show. records points at
// the two stored scale records in row order. The two messages are the box texts expected when the
// first or the second row fails. rowNames prefix the cell headings in number errors.
struct ScaleDialog {
  const char* name;
  std::function<bool(DataSet&, const std::array<ScaleRowForm, 2>&, Ui&)> write;
  std::function<std::array<ScaleRowForm, 2>(DataSet&)> read;
  std::function<std::array<AxisScaleRecord*, 2>(DataSet&)> records;
  const char* firstMessage;
  const char* secondMessage;
  std::array<std::string, 2> rowNames;
};

std::vector<ScaleDialog> ScaleDialogs() {
  return {
      {"force",
       [](DataSet& ds, const std::array<ScaleRowForm, 2>& rows, Ui& ui) {
         // Reading first fills every other field from the data set, so only the scale rows differ
         // from what is stored.
         FigForceSetForm form = ReadFigForceSet(ds, true);
         form.scales = rows;
         return WriteFigForceSet(ds, form, ui);
       },
       [](DataSet& ds) { return ReadFigForceSet(ds, true).scales; },
       [](DataSet& ds) {
         // Row 0 is the moment record and row 1 the shear record, matching the order of the two
         // messages.
         return std::array<AxisScaleRecord*, 2>{&ds.FigForceScaleM, &ds.FigForceScaleS};
       },
       "モーメントの目盛の設定が間違っています",
       "せん断力の目盛の設定が間違っています",
       {"曲げモーメント", "せん断力"}},
      {"reaction",
       [](DataSet& ds, const std::array<ScaleRowForm, 2>& rows, Ui& ui) {
         FigReactSetForm form = ReadFigReactSet(ds, true);
         form.scales = rows;
         return WriteFigReactSet(ds, form, ui);
       },
       [](DataSet& ds) { return ReadFigReactSet(ds, true).scales; },
       [](DataSet& ds) {
         // Here the Y record is row 0 and the X record row 1, so the messages and row names follow
         // that order.
         return std::array<AxisScaleRecord*, 2>{&ds.FigReactScaleY, &ds.FigReactScaleX};
       },
       "縦軸の設定が間違っています",
       "横軸の目盛の設定が間違っています",
       {"縦軸", "横軸"}},
      {"tip height",
       [](DataSet& ds, const std::array<ScaleRowForm, 2>& rows, Ui& ui) {
         FigDispSetForm form = ReadFigDispSet(ds, true);
         form.scales = rows;
         return WriteFigDispSet(ds, form, ui);
       },
       [](DataSet& ds) { return ReadFigDispSet(ds, true).scales; },
       [](DataSet& ds) {
         return std::array<AxisScaleRecord*, 2>{&ds.FigDispScaleY, &ds.FigDispScaleX};
       },
       "縦軸の設定が間違っています",
       "横軸の目盛の設定が間違っています",
       {"縦軸", "横軸"}},
  };
}

// The fields are max, min, step and automatic: 100 is above -50, and the step is 25, not zero.
// This row fills the row not under test, so any refusal comes from the case row.
const ScaleRowForm GoodRow{"100", "-50", "25", false};

TEST(FigureScaleGrids, ManualRowsNeedMaxAboveMinAndAStep) {
  struct Case {
    ScaleRowForm row;
    bool accepted;
    // When unread is null, a refused case fails the range check rather than the parsing.
    const char* unread = nullptr;  // the heading of the cell refused for its text
  };
  // A manual row needs max strictly above min and a nonzero step, and the sign of the step is not
  // checked. For example, 40 against 50 is refused. An automatic row with 50/50/0 passes the range
  // check, but its cells must still parse.
  const Case cases[] = {
      {{"100", "-50", "25", false}, true},
      {{"100", "-50", "-25", false}, true},  // a negative step is accepted
      {{"50", "50", "10", false}, false},    // equal ends
      {{"40", "50", "10", false}, false},    //
      {{"100", "0", "0", false}, false},     // step 0
      {{"50", "50", "0", true}, true},       // "自動" rows are not checked
      // but their cells are stored all the same, so they must hold numbers
      {{"50", "x", "abc", true}, false, "最小"},
  };
  for (const ScaleDialog& dialog : ScaleDialogs()) {
    for (const Case& c : cases) {
      // Each case is placed first in row 0 and then in row 1, so both row messages are checked.
      for (int row = 0; row < 2; ++row) {
        DataSet ds;
        ScriptedUi ui;
        std::array<ScaleRowForm, 2> rows{GoodRow, GoodRow};
        rows[static_cast<std::size_t>(row)] = c.row;
        EXPECT_EQ(dialog.write(ds, rows, ui), c.accepted)
            << dialog.name << " row " << row << " " << c.row.max << "/" << c.row.min;
        if (c.accepted) {
          EXPECT_TRUE(ui.boxes().empty());
          continue;
        }
        // Exactly one box: the write stops at the first refusal.
        ASSERT_EQ(ui.boxes().size(), 1u);
        // The unread cell is named by the row name, the joining particle and the heading as
        // BoxEntryName renders it. The name is not used when the case fails the range check.
        const std::string name = dialog.rowNames[static_cast<std::size_t>(row)] + "の" +
                                 BoxEntryName(c.unread ? c.unread : "");
        // In the last case the box quotes "x", not "abc", so the min cell is parsed before the
        // step cell.
        EXPECT_EQ(ui.boxes()[0].text, c.unread   ? NotANumberMessage(name, "x")
                                      : row == 0 ? dialog.firstMessage
                                                 : dialog.secondMessage);
        EXPECT_EQ(ui.boxes()[0].title, "入力エラー");
        EXPECT_EQ(ui.boxes()[0].icon, Icon::Error);
      }
    }
  }
}

TEST(FigureScaleGrids, StoredValuesReadBackAndAutoRowsKeepTheirCells) {
  for (const ScaleDialog& dialog : ScaleDialogs()) {
    DataSet ds;
    ScriptedUi ui;
    // "-1E-05" parses to -1e-5. The automatic second row still stores its cells, 7 and 0, together
    // with Auto set to 1.
    ASSERT_TRUE(dialog.write(
        ds, {ScaleRowForm{"0.1", "-1E-05", "0.025", false}, ScaleRowForm{"7", "7", "0", true}},
        ui));
    std::array<AxisScaleRecord*, 2> records = dialog.records(ds);
    EXPECT_EQ(*records[0], (AxisScaleRecord{.Auto = 0, .Min = -1e-5, .Max = 0.1, .Step = 0.025}))
        << dialog.name;
    EXPECT_EQ(records[1]->Auto, 1);
    EXPECT_EQ(records[1]->Max, 7);
    EXPECT_EQ(records[1]->Step, 0);
    // Shortest texts that give the same values back.
    std::array<ScaleRowForm, 2> read = dialog.read(ds);
    // -1e-5 is shown as "-1E-05", so a read reproduces the texts written.
    EXPECT_EQ(read[0], (ScaleRowForm{"0.1", "-1E-05", "0.025", false})) << dialog.name;
    EXPECT_EQ(read[1], (ScaleRowForm{"7", "7", "0", true})) << dialog.name;
  }
}

// Cleared cells are refused before anything is stored; both rows failing
// give the first row's message, then the second's.
TEST(FigureScaleGrids, ClearedCellsRefusedAndRowsFailOneCloseAtATime) {
  for (const ScaleDialog& dialog : ScaleDialogs()) {
    DataSet ds;
    // Both records start at min 5, max 5 and step 0, which parse but fail the manual range check.
    std::array<AxisScaleRecord*, 2> records = dialog.records(ds);
    *records[0] = {.Auto = 0, .Min = 5, .Max = 5, .Step = 0};  // a range the scale routine left
    *records[1] = {.Auto = 0, .Min = 5, .Max = 5, .Step = 0};
    DataSet before = ds;
    ScriptedUi ui;
    std::array<ScaleRowForm, 2> rows{ScaleRowForm{"", "", "", false},
                                     ScaleRowForm{"", "", "", false}};
    EXPECT_FALSE(dialog.write(ds, rows, ui));
    // With every cell empty, the box names the first row's max cell, so max is read before the
    // other cells, and nothing reaches the data set.
    EXPECT_EQ(ui.boxes().back().text, NoNumberMessage(dialog.rowNames[0] + "の「最大」"));
    EXPECT_EQ(ds, before) << dialog.name;  // nothing stored before the form passes
    // Reading back now gives the texts of 5, 5 and 0. They parse, so the refusal turns into the
    // first row's range message.
    rows = dialog.read(ds);
    EXPECT_FALSE(dialog.write(ds, rows, ui));
    EXPECT_EQ(ui.boxes().back().text, dialog.firstMessage);
    EXPECT_EQ(ds, before) << dialog.name;
    rows[0].min = "1";  // Max 5 > Min 1, Step still 0
    // The step is still 0, so the first row fails again with its own message.
    EXPECT_FALSE(dialog.write(ds, rows, ui));
    rows[0].step = "2";
    // Row 0 now passes, since 5 is above 1 with a step of 2, and row 1, still 5/5/0, is refused
    // with the second message.
    EXPECT_FALSE(dialog.write(ds, rows, ui));
    EXPECT_EQ(ui.boxes().back().text, dialog.secondMessage);
    rows[1].automatic = true;
    // An automatic row skips the range check; its cells are stored as they are, with only Auto
    // set.
    EXPECT_TRUE(dialog.write(ds, rows, ui));
    EXPECT_EQ(*records[0], (AxisScaleRecord{.Auto = 0, .Min = 1, .Max = 5, .Step = 2}));
    EXPECT_EQ(*records[1], (AxisScaleRecord{.Auto = 1, .Min = 5, .Max = 5, .Step = 0}));
    // Four boxes, one for each refused write above.
    EXPECT_EQ(ui.boxes().size(), 4u);
  }
}

TEST(FigurePaperBlock, ReadsChoicesAndTurnsA2IntoA4WithoutAnA2Printer) {
  struct Case {
    Long paper;
    Byte orientation;
    bool offersA2;
    PaperForm form;
    // The item's paper size right after ReadPaperBlock, since the read itself may rewrite it.
    Long storedAtOnce;
  };
  // The form holds whether A2 is offered, an index into the sizes (A4 0, A3 1, A2 2) and the
  // orientation. An unknown size such as 7, or an orientation of 5, reads as -1. A2 with no A2
  // printer reads as index 0, and the item is rewritten to A4 during the read.
  const Case cases[] = {
      {PaperA4, 1, true, {true, 0, 1}, PaperA4},
      {PaperA3, 0, true, {true, 1, 0}, PaperA3},
      {PaperA2, 1, true, {true, 2, 1}, PaperA2},
      {PaperA2, 1, false, {false, 0, 1}, PaperA4},
      {7, 1, true, {true, -1, 1}, 7},
      {PaperA3, 5, false, {false, 1, -1}, PaperA3},
  };
  for (const Case& c : cases) {
    PrtItemRecord item{.PaperSize = c.paper, .Orientation = c.orientation};
    EXPECT_EQ(ReadPaperBlock(item, c.offersA2), c.form) << c.paper << " " << c.offersA2;
    EXPECT_EQ(item.PaperSize, c.storedAtOnce);
    // No choice made: the item keeps what it holds.
    PrtItemRecord kept = item;
    // Writing back the form just read, including its -1 entries, leaves the item as it was.
    WritePaperBlock(c.form, kept);
    EXPECT_EQ(kept, item);
  }
  PrtItemRecord item{.PaperSize = 7, .Orientation = 0};
  // Index 2 stores A2 even over an unknown size, and the orientation is set from the form.
  WritePaperBlock({true, 2, 1}, item);
  EXPECT_EQ(item.PaperSize, PaperA2);
  EXPECT_EQ(item.Orientation, 1);
}

// Each dialog's read with false rewrites only its own item from A2 to A4.
TEST(FigurePaperBlock, EveryDialogEditsItsOwnItemAndA2TurnsA4OnOpening) {
  struct Case {
    const char* name;
    int item;
    std::function<void(DataSet&, AppState&)> open;
  };
  const Case cases[] = {
      {"model", ItemFigModel, [](DataSet& d, AppState& a) { ReadFigModelSet(d, a, false); }},
      {"step", ItemFigStep, [](DataSet& d, AppState&) { ReadFigStepSet(d, false); }},
      {"force", ItemFigForce, [](DataSet& d, AppState&) { ReadFigForceSet(d, false); }},
      {"reaction", ItemFigReact, [](DataSet& d, AppState&) { ReadFigReactSet(d, false); }},
      {"tip", ItemFigDisp, [](DataSet& d, AppState&) { ReadFigDispSet(d, false); }},
      {"layout", ItemFigSectStruct,
       [](DataSet& d, AppState& a) { ReadFigSectStructSet(d, a, false); }},
  };
  for (const Case& c : cases) {
    DataSet ds;
    AppState app;
    // Every item is set to A2, so a conversion that reaches any other item shows up.
    for (PrtItemRecord& item : ds.PrtItems) item.PaperSize = PaperA2;
    c.open(ds, app);
    for (int i = 0; i < PrtItemCount; ++i)
      EXPECT_EQ(ds.PrtItems[static_cast<std::size_t>(i)].PaperSize, i == c.item ? PaperA4 : PaperA2)
          << c.name << " item " << i;
  }
}

TEST(FigureForceSettings, PaperIsStoredOnlyWhenTheScalesPass) {
  DataSet ds;
  ScriptedUi ui;
  FigForceSetForm form = ReadFigForceSet(ds, true);
  // A fresh force form offers A2 and shows A4 (index 0) with orientation 1.
  EXPECT_EQ(form.paper, (PaperForm{true, 0, 1}));
  form.paper = {true, 1, 0};
  form.scales[0] = {"1", "1", "1", false};
  form.scales[1].automatic = true;  // a fresh shear scale is manual and empty
  form.showNode = false;
  // Row 0 has max equal to min, so the write fails; neither the paper change nor showNode is
  // stored.
  ASSERT_FALSE(WriteFigForceSet(ds, form, ui));
  EXPECT_EQ(ds.PrtItems[ItemFigForce].PaperSize, PaperA4);
  EXPECT_EQ(ds.FigForceShowNode, 1);
  form.scales[0].automatic = true;
  ASSERT_TRUE(WriteFigForceSet(ds, form, ui));
  EXPECT_EQ(ds.PrtItems[ItemFigForce].PaperSize, PaperA3);
  EXPECT_EQ(ds.PrtItems[ItemFigForce].Orientation, 0);
  EXPECT_EQ(ds.FigForceShowNode, 0);
}

// The resist box is enabled by CalcDone[2], and the reinforcement box needs CalcDone[3] as well. A
// box shows the stored flag only while it is enabled, and a write stores 0 for a disabled box even
// when it was ticked.
TEST(FigureForceSettings, ResistingBoxesFollowTheSectionChecks) {
  struct Case {
    Byte before, after;
    bool enabled, reinfEnabled;
  };
  const Case cases[] = {{0, 0, false, false}, {1, 0, true, false}, {1, 1, true, true}};
  for (const Case& c : cases) {
    DataSet ds;
    ScriptedUi ui;
    ds.CalcDone[0] = ds.CalcDone[1] = 1;  // the steps and forces the check stands on
    ds.CalcDone[2] = c.before;
    ds.CalcDone[3] = c.after;
    ds.FigForceShowResist = 1;
    ds.FigForceShowResistReinf = 1;
    FigForceSetForm form = ReadFigForceSet(ds, true);
    EXPECT_EQ(form.resistEnabled, c.enabled);
    EXPECT_EQ(form.resistReinfEnabled, c.reinfEnabled);
    EXPECT_EQ(form.showResist, c.enabled);  // a disabled box shows unchecked
    EXPECT_EQ(form.showResistReinf, c.reinfEnabled);
    form.showResist = true;  // a disabled box cannot be ticked: it stores 0
    form.showResistReinf = true;
    // Both scales are set to automatic so that the scale checks cannot refuse this write.
    form.scales[0].automatic = form.scales[1].automatic = true;
    ASSERT_TRUE(WriteFigForceSet(ds, form, ui));
    EXPECT_EQ(ds.FigForceShowResist, c.enabled ? 1 : 0);
    EXPECT_EQ(ds.FigForceShowResistReinf, c.reinfEnabled ? 1 : 0);
  }
}

TEST(FigureSettings, HorizontalRatiosAreAtLeastOneAndRefusedWithoutANumber) {
  struct Case {
    const char* text;
    double stored;
    bool refused = false;
  };
  // Parsed values below 1 are stored as 1, and full-width digits parse like ASCII digits. Letters,
  // a comma decimal, empty text and a lone full-width space are refused and leave 1.75 in place.
  const Case cases[] = {{"2.5", 2.5},     {"1", 1.0},          {"0.5", 1.0},
                        {"-3", 1.0},      {"２．５", 2.5},     {"abc", 1.75, true},
                        {"", 1.75, true}, {"2,5", 1.75, true}, {"　", 1.75, true}};
  for (const Case& c : cases) {
    DataSet ds;
    AppState app;
    ScriptedUi ui;
    // A value that no case stores, so any case that keeps the old value shows it.
    ds.FigModelRatioH = ds.FigForceRatioH = ds.FigSectStructRatioH = 1.75;
    FigModelSetForm model = ReadFigModelSet(ds, app, true);
    model.ratioH = c.text;
    EXPECT_EQ(WriteFigModelSet(ds, app, model, ui), !c.refused) << c.text;
    EXPECT_EQ(ds.FigModelRatioH, c.stored) << c.text;
    FigForceSetForm force = ReadFigForceSet(ds, true);
    force.ratioH = c.text;
    force.scales[0].automatic = force.scales[1].automatic = true;
    EXPECT_EQ(WriteFigForceSet(ds, force, ui), !c.refused) << c.text;
    EXPECT_EQ(ds.FigForceRatioH, c.stored) << c.text;
    FigSectStructSetForm layout = ReadFigSectStructSet(ds, app, true);
    layout.ratioH = c.text;
    EXPECT_EQ(WriteFigSectStructSet(ds, app, layout, ui), !c.refused) << c.text;
    EXPECT_EQ(ds.FigSectStructRatioH, c.stored) << c.text;
    if (!c.refused) {
      EXPECT_TRUE(ui.boxes().empty()) << c.text;
      continue;
    }
    // A text of only a full-width space is treated as empty and gets the no-number message.
    const std::string message = *c.text == '\0' || std::string(c.text) == "　"
                                    ? NoNumberMessage("「③横の倍率」")
                                    : NotANumberMessage("「③横の倍率」", c.text);
    // One box for each of the three dialogs, and all carry the same heading.
    ASSERT_EQ(ui.boxes().size(), 3u) << c.text;
    for (const auto& box : ui.boxes()) {
      EXPECT_EQ(box.text, message);
      EXPECT_EQ(box.title, "入力エラー");
      EXPECT_EQ(box.icon, Icon::Error);
    }
  }
}

TEST(FigureModelSettings, FormatsOnlyWhenUsableAndTwoRowsInTheProgramState) {
  DataSet ds;
  AppState app;
  FigModelSetForm form = ReadFigModelSet(ds, app, true);
  // Defaults of a fresh data set: four and three decimals, and a horizontal ratio of 1.
  EXPECT_EQ(form.fmtDim, "0.0000");
  EXPECT_EQ(form.fmtWeight, "0.000");
  EXPECT_EQ(form.ratioH, "1");
  EXPECT_TRUE(form.showCarriage && form.showWeight && form.showName);
  EXPECT_FALSE(form.nodeTwoRows);
  form.fmtDim = "0.00";
  form.fmtWeight = "0.0 kN";  // reads back as no number: refused silently
  form.showCarriage = false;
  form.nodeTwoRows = true;
  ScriptedUi ui;
  ASSERT_TRUE(WriteFigModelSet(ds, app, form, ui));
  EXPECT_EQ(ds.FigModelFmtDim, "0.00");
  EXPECT_EQ(ds.FigModelFmtWeight, "0.000");
  EXPECT_EQ(ds.FigModelShowCarriage, 0);
  // The two-row switch is stored in the program state, not in the data set, and it reads back from
  // there.
  EXPECT_EQ(app.FigModelNodeTwoRows, 1);
  EXPECT_TRUE(ReadFigModelSet(ds, app, true).nodeTwoRows);
}

TEST(FigureStepSettings, StepsPerScreenRoundedAndBounded) {
  struct Case {
    const char* text;
    Long stored;
    const char* message = nullptr;
  };
  // Texts are rounded to the nearest whole number, and 2.5 gives 2, so a half is not rounded up.
  // Values above 10, zero, negatives and 1E+300 are accepted but stored as 0. Texts that do not
  // parse keep 6 and show a box.
  const Case cases[] = {
      {"4", 4},
      {"2.6", 3},
      {"2.5", 2},
      {"10", 10},
      {"11", 0},
      {"-3", 0},
      {"0", 0},
      {"1E+300", 0},
      {"", 6, "「①１画面に表示するステップ数」に数値が入力されていません。数値を入力して下さい。"},
      {"abc", 6,
       "「①１画面に表示するステップ数」に数値として読めない値（abc）が入力されています。"
       "数値を入力し直して下さい。"},
      {"1,0", 6,
       "「①１画面に表示するステップ数」に数値として読めない値（1,0）が入力されています。"
       "数値を入力し直して下さい。"},
  };
  for (const Case& c : cases) {
    DataSet ds;
    ScriptedUi ui;
    ds.StepCount = 10;
    ds.FigStepPerPage = 6;
    FigStepSetForm form = ReadFigStepSet(ds, true);
    EXPECT_EQ(form.perPage, "6");
    form.perPage = c.text;
    // A switch is cleared so that a refused write can be seen to store no switch either.
    form.show[0] = false;
    const DataSet before = ds;
    EXPECT_EQ(WriteFigStepSet(ds, form, ui), c.message == nullptr) << c.text;
    EXPECT_EQ(ds.FigStepPerPage, c.stored) << c.text;
    if (c.message == nullptr) continue;
    EXPECT_EQ(ds, before) << c.text;  // no switch stored either
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].text, c.message);
    EXPECT_EQ(ui.boxes()[0].title, "入力エラー");
  }
}

TEST(FigureStepSettings, InvisibleSwitchesKeepWhatWasLoaded) {
  DataSet ds;
  ds.FigStepShowHeightAdjust = 1;
  ds.FigStepShowShearValue = 1;
  ds.FigStepShowTurn = 0;
  // show[5] and show[11] come up true from the loaded data. The write stores the two cleared
  // switches and leaves HeightAdjust, ShearValue and Turn as they were loaded.
  FigStepSetForm form = ReadFigStepSet(ds, true);
  EXPECT_TRUE(form.show[5]);
  EXPECT_TRUE(form.show[11]);
  form.show[0] = false;  // "ステップ名"
  form.show[6] = false;  // "反力"
  ScriptedUi ui;
  ASSERT_TRUE(WriteFigStepSet(ds, form, ui));
  EXPECT_EQ(ds.FigStepShowName, 0);
  EXPECT_EQ(ds.FigStepShowReact, 0);
  EXPECT_EQ(ds.FigStepShowHeightAdjust, 1);
  EXPECT_EQ(ds.FigStepShowShearValue, 1);
  EXPECT_EQ(ds.FigStepShowTurn, 0);
  EXPECT_EQ(ds.FigStepShowAmount, 1);
}

TEST(FigureReactionSettings, SupportColumnsBoundedByTheResults) {
  DataSet ds;
  ScriptedUi ui;
  ds.SupportCount = 3;
  ds.CarriageCount = 2;
  ds.FixSupportNames = {{"A1"}, {"P1"}, {"A2"}, {}};
  ds.MoveSupportNames = {{"M1"}, {"M2"}, {}};
  // Fixed support i uses entry i. Moving support j uses entry SupportCount + j, here entries 3 and
  // 4, and only the first flag of each pair is edited.
  ds.ReactShowFlags = {{1, 1}, {0, 1}, {1, 1}, {1, 1}, {0, 1}, {1, 1}};
  FigReactSetForm form = ReadFigReactSet(ds, true);
  EXPECT_EQ(form.fixed, (std::vector<SupportShowForm>{{"A1", true}, {"P1", false}, {"A2", true}}));
  EXPECT_EQ(form.moving, (std::vector<SupportShowForm>{{"M1", true}, {"M2", false}}));
  form.fixed[0].shown = false;
  form.moving[1].shown = true;
  form.scales[0].automatic = form.scales[1].automatic = true;
  ASSERT_TRUE(WriteFigReactSet(ds, form, ui));
  // fixed[0] clears entry 0 and moving[1] sets entry 4. Entry 5 lies beyond both counts and is
  // untouched.
  EXPECT_EQ(ds.ReactShowFlags,
            (std::vector<ReactShowEntry>{{0, 1}, {0, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}));

  // Supports added after the calculation: only the entries the results hold.
  ds.SupportCount = 5;
  ds.CarriageCount = 4;
  // There are four fixed columns, since only four names are held. There is one moving column,
  // since six flags less five supports leave one.
  form = ReadFigReactSet(ds, true);
  EXPECT_EQ(form.fixed.size(), 4u);   // names of four
  EXPECT_EQ(form.moving.size(), 1u);  // flags left for one carriage
  for (auto& column : form.fixed) column.shown = true;
  for (auto& column : form.moving) column.shown = false;
  ASSERT_TRUE(WriteFigReactSet(ds, form, ui));
  EXPECT_EQ(ds.ReactShowFlags.size(), 6u);

  // A failing scale stores no switch.
  ds = DataSet{};
  ds.SupportCount = 1;
  ds.FixSupportNames = {{"A1"}, {}};
  ds.ReactShowFlags = {{1, 1}, {1, 1}};
  form = ReadFigReactSet(ds, true);
  form.fixed[0].shown = false;
  // The max of 1 is below the min of 2, so the write is refused before the support switch is
  // stored.
  form.scales[0] = {"1", "2", "1", false};
  EXPECT_FALSE(WriteFigReactSet(ds, form, ui));
  EXPECT_EQ(ds.ReactShowFlags[0][0], 1);
}

TEST(FigureDispSettings, NoteSwitch) {
  DataSet ds;
  ScriptedUi ui;
  FigDispSetForm form = ReadFigDispSet(ds, true);
  EXPECT_TRUE(form.showNote);
  form.showNote = false;
  form.scales[0].automatic = form.scales[1].automatic = true;
  ASSERT_TRUE(WriteFigDispSet(ds, form, ui));
  EXPECT_EQ(ds.FigDispShowNote, 0);
}

TEST(FigureLayoutSettings, SectionsPerScreenOnlyZeroAndGirderHeightAboveZero) {
  // Only 0 is allowed for sections per screen, so any text, even an empty one, becomes "0".
  EXPECT_EQ(SectStructPerPageText("5"), "0");
  EXPECT_EQ(SectStructPerPageText(""), "0");
  struct Case {
    const char* height;
    double stored;
    bool refused = false;
  };
  // Heights parsed at or below zero are stored as 1. Texts that do not parse keep the loaded 3.
  const Case cases[] = {{"2", 2.0},  {"0.5", 0.5},     {"0", 1.0},
                        {"-1", 1.0}, {"x", 3.0, true}, {"", 3.0, true}};
  for (const Case& c : cases) {
    DataSet ds;
    AppState app;
    ds.FigSectStructPerPage = 4;  // cannot come from the dialog, but a file may hold anything
    FigSectStructSetForm form = ReadFigSectStructSet(ds, app, true);
    EXPECT_EQ(form.ratioHeight, "3");
    // The default paper of the layout figure is A3, index 1, with orientation 1.
    EXPECT_EQ(form.paper, (PaperForm{true, 1, 1}));  // A3 landscape
    form.ratioHeight = c.height;
    form.perPage = "0";
    // showName and nodeTwoRows write the model figure's fields, FigModelShowName and the program
    // state flag, so the two dialogs share them.
    form.showName = false;
    form.nodeTwoRows = true;
    ScriptedUi ui;
    EXPECT_EQ(WriteFigSectStructSet(ds, app, form, ui), !c.refused) << c.height;
    EXPECT_EQ(ds.FigSectStructRatioHeight, c.stored) << c.height;
    if (c.refused) {
      // Nothing of the close is stored.
      EXPECT_EQ(ds.FigSectStructPerPage, 4);
      EXPECT_EQ(ds.FigModelShowName, 1);
      EXPECT_EQ(app.FigModelNodeTwoRows, 0);
      ASSERT_EQ(ui.boxes().size(), 1u);
      EXPECT_EQ(ui.boxes()[0].text, *c.height == '\0'
                                        ? NoNumberMessage("「桁高の倍率」")
                                        : NotANumberMessage("「桁高の倍率」", c.height));
      continue;
    }
    EXPECT_EQ(ds.FigSectStructPerPage, 0);
    EXPECT_EQ(ds.FigModelShowName, 0);
    EXPECT_EQ(app.FigModelNodeTwoRows, 1);
  }
}

}  // namespace
}  // namespace girvane
