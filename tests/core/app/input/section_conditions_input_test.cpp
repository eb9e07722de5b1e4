/*
 * Tests for the section-conditions window. Each test builds an OpenWindow, which starts from a
 * fresh data set and fills the SectCondControls with ReadInSectCond. The test then types into the
 * controls or calls the change handlers, and calls WriteInSectCond to store the controls back.
 * Afterwards it checks the DataSet fields, the menus, the host calls and the message boxes that
 * the ScriptedUi recorded. Reopen reads the stored data into fresh controls, so a test can see
 * what the next opening would show; a refused store is checked on the controls as the refusal left
 * them.
 */
#include "app/input/section_conditions_input.h"

#include <gtest/gtest.h>

#include "app/input/input_frame.h"
#include "core/app/fake_project_files.h"
#include "model/init.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::FakeProjectFiles;
using testing::ScriptedHost;
using testing::ScriptedUi;

// InitNewFile sets every field; only the girder type differs between projects. Types 1 and 2 are
// the plate and box girders of the cases below, and 0 is the third type.
DataSet NewProject(Byte type = 1) {
  DataSet ds;
  InitNewFile(ds);
  ds.BridgeType = type;
  return ds;
}

// The window opened on a data set: the controls as the reading leaves them.
struct OpenWindow {
  // The reading runs in the body, after every member below has been built, so the controls show
  // the data set as an opening would.
  explicit OpenWindow(DataSet start) : ds(std::move(start)) { ReadInSectCond(ctx, c); }
  OpenWindow() : OpenWindow(NewProject()) {}
  // Returns false when a box is refused; the refusal message lands in ui, and the fields checked
  // before the refusal may already be stored.
  bool Close() { return WriteInSectCond(ds, c, ui); }
  void Reopen() {
    // The controls are reset first, so no text from the earlier opening can survive into the new
    // reading.
    c = SectCondControls{};
    ReadInSectCond(ctx, c);
  }
  DataSet ds;
  AppState app;
  ShellState shell;
  ScriptedUi ui;
  ScriptedHost host;
  FakeProjectFiles files;
  // ctx holds references to the members declared above it, so those members must stay declared
  // first; otherwise it would bind to objects not yet constructed.
  ShellContext ctx{ds, app, shell, ui, host, files};
  SectCondControls c;
};

TEST(SectionConditionsInput, UnsetFactorsShowTheDefaultsOfTheGirderTypeAndAreStoredOnClosing) {
  struct Case {
    Byte type;
    const char* shear;
    double storedShear;
  };
  // The shear default follows the type: 1 gives 1.20, 2 gives 1.50 and 0 gives 1.00. The allowance
  // and moment defaults are the same for every type.
  for (const Case& k : {Case{1, "1.20", 1.2}, Case{2, "1.50", 1.5}, Case{0, "1.00", 1.0}}) {
    SCOPED_TRACE(k.type);
    OpenWindow w(NewProject(k.type));
    EXPECT_EQ(w.c.allowIncFactor.text, "1.250");
    EXPECT_EQ(w.c.unevenFactors[0].text, "1.00");
    EXPECT_EQ(w.c.unevenFactors[1].text, k.shear);
    ASSERT_TRUE(w.Close());
    EXPECT_EQ(w.ds.AllowIncFactor, 1.25);
    EXPECT_EQ(w.ds.UnevenFactorM, 1.0);
    EXPECT_EQ(w.ds.UnevenFactorS, k.storedShear);
    EXPECT_TRUE(w.ui.boxes().empty());
  }
}

TEST(SectionConditionsInput, FactorEntriesRoundToTwoDecimalsAndRefuseWhatCannotBeUsed) {
  struct Case {
    const char* allow;
    const char* moment;
    const char* shear;
    bool stored;
    const char* message;
    double allowStored, momentStored, shearStored;
    const char* allowShown;  // after the store (refusals) or the next opening
    const char* shearShown;
  };
  // Range checks run in order: allowance, then moment, then shear. The first value out of range
  // has its replacement stored and shown, and the store stops there. For example, moment -0.01
  // stores 0.0 after the allowance 1.2 is stored, while the shear keeps -0.1. An empty or
  // unreadable box (such as "1,5") is refused before any field is written, so the allowance stays
  // at 1.4 in those rows.
  const Case cases[] = {
      {"1.234", "1", "0", true, "", 1.23, 1.0, 0.0, "1.230", "0.000"},
      // Nothing, or no number, is refused before anything is stored.
      {"", "1.005", "2", false,
       "「②許容応力度割増係数」に数値が入力されていません。数値を入力して下さい。", 1.4, -0.1, -0.1,
       "", "2"},
      {"0", "1", "1", false, "許容応力度割増係数の値が間違っています。値を1.25に変更します", 1.25,
       -0.1, -0.1, "1.25", "1"},
      {"1.2", "-0.01", "1", false,
       "不均等係数（曲げモーメント）の値が間違っています。値を0.0に変更します", 1.2, 0.0, -0.1,
       "1.2", "1"},
      {"1.2", "1", "-0.5", false, "不均等係数（せん断力）の値が間違っています。値を0.0に変更します",
       1.2, 1.0, 0.0, "1.2", "0.00"},
      {"x", "1", "1", false,
       "「②許容応力度割増係数」に数値として読めない値（x）が入力されています。数値を入力し直して下"
       "さい。",
       1.4, -0.1, -0.1, "x", "1"},
      {"1.2", "1", "1,5", false,
       "「③不均等係数（せん断力）」に数値として読めない値（1,"
       "5）が入力されています。数値を入力し直して下さい。",
       1.4, -0.1, -0.1, "1.2", "1,5"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.allow) + " " + k.moment + " " + k.shear);
    DataSet start = NewProject();
    // A start allowance of 1.4 that no default gives shows whether a refusal left the field
    // untouched.
    start.AllowIncFactor = 1.4;
    OpenWindow w(std::move(start));
    w.c.allowIncFactor.take(k.allow);
    w.c.unevenFactors[0].take(k.moment);
    w.c.unevenFactors[1].take(k.shear);
    ASSERT_EQ(w.Close(), k.stored);
    EXPECT_EQ(w.ds.AllowIncFactor, k.allowStored);
    EXPECT_EQ(w.ds.UnevenFactorM, k.momentStored);
    EXPECT_EQ(w.ds.UnevenFactorS, k.shearStored);
    // Only a stored closing is followed by a reopening, so allowShown is the re-read text there.
    // After a refusal it is the box as the refusal left it, such as "1.25" or "0.00".
    if (k.stored) {
      EXPECT_TRUE(w.ui.boxes().empty());
      w.Reopen();
    } else {
      ASSERT_EQ(w.ui.boxes().size(), 1u);
      EXPECT_EQ(w.ui.boxes()[0].text, k.message);
      EXPECT_EQ(w.ui.boxes()[0].title, "入力エラー");
      EXPECT_EQ(w.ui.boxes()[0].icon, Icon::Error);
    }
    EXPECT_EQ(w.c.allowIncFactor.text, k.allowShown);
    EXPECT_EQ(w.c.unevenFactors[1].text, k.shearShown);
  }
}

// Text that is read and never typed keeps every digit. 1.2345 shows as "1.2345", not the
// three-decimal "1.250" of a default, and closing stores the exact double back without rounding.
TEST(SectionConditionsInput, UntouchedBoxesKeepTheStoredValuesExactly) {
  DataSet start = NewProject();
  start.AllowIncFactor = 1.2345;
  start.UnevenFactorM = 0.1234567;
  start.GirderHeightIG = 1.23456;
  start.MaxThickIG = 0.0125;
  OpenWindow w(start);
  EXPECT_EQ(w.c.girderHeights[0].text, "1234.56");
  EXPECT_EQ(w.c.allowIncFactor.text, "1.2345");
  EXPECT_EQ(w.c.unevenFactors[0].text, "0.1234567");
  EXPECT_EQ(w.c.maxThickIG.text, "12.5");
  ASSERT_TRUE(w.Close());
  EXPECT_EQ(w.ds.AllowIncFactor, 1.2345);
  EXPECT_EQ(w.ds.UnevenFactorM, 0.1234567);
  EXPECT_EQ(w.ds.GirderHeightIG, 1.23456);
  EXPECT_EQ(w.ds.MaxThickIG, 0.0125);
}

// Heights are shown in millimetres and stored in metres. "1250.04" rounds to 1250.0 mm and stores
// 1.25. An empty box stores 0, and a stored 0 reads back as an empty box.
TEST(SectionConditionsInput, GirderHeightsInMillimetresWithOneDecimal) {
  OpenWindow w;
  w.c.girderHeights[0].take("1250.04");
  ASSERT_TRUE(w.Close());
  EXPECT_EQ(w.ds.GirderHeightIG, 1.25);
  w.Reopen();
  EXPECT_EQ(w.c.girderHeights[0].text, "1250.0");
  w.c.girderHeights[0].take("");
  ASSERT_TRUE(w.Close());
  EXPECT_EQ(w.ds.GirderHeightIG, 0.0);
  w.Reopen();
  EXPECT_EQ(w.c.girderHeights[0].text, "");
}

TEST(SectionConditionsInput, EqualWebHeightsCopyBetweenTheBoxGirderBoxes) {
  // While the user types.
  for (int heights : {0, 1}) {
    // girderHeights[0] is the plate-girder height, and [1] and [2] are the left and right
    // box-girder heights; webHeights 0 means equal webs.
    OpenWindow w(NewProject(2));
    w.c.webHeights = heights;
    // With equal webs, typing in the left box copies the text to the right one. Typing in the
    // plate-girder box copies nothing.
    SectCondHeightChanged(w.c, 1, "1500");
    EXPECT_EQ(w.c.girderHeights[2].text, heights == 0 ? "1500" : "");
    SectCondHeightChanged(w.c, 0, "900");
    EXPECT_EQ(w.c.girderHeights[1].text, "1500");
    ASSERT_TRUE(w.Close());
    EXPECT_EQ(w.ds.GirderHeightBGL, 1.5);
    EXPECT_EQ(w.ds.GirderHeightBGR, heights == 0 ? 1.5 : 0.0);
    EXPECT_EQ(w.ds.GirderHeightIG, 0.9);
  }
  // While the window fills its boxes: both show the right height.
  struct Case {
    Byte mode;
    double left, right;
    const char* leftShown;
    const char* rightShown;
    double leftStored, rightStored;
  };
  // In equal mode the right height fills both boxes when the window opens. 1.5 and 1.6 both show
  // "1600.0" and both store 1.6, and a right height of 0 empties both. Mode 1 shows each height as
  // stored.
  const Case cases[] = {
      {0, 1.5, 1.6, "1600.0", "1600.0", 1.6, 1.6},
      {0, 1.5, 0.0, "", "", 0.0, 0.0},
      {1, 1.5, 1.6, "1500.0", "1600.0", 1.5, 1.6},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.leftShown);
    DataSet start = NewProject(2);
    start.WebHeightMode = k.mode;
    start.GirderHeightBGL = k.left;
    start.GirderHeightBGR = k.right;
    OpenWindow w(start);
    EXPECT_EQ(w.c.girderHeights[1].text, k.leftShown);
    EXPECT_EQ(w.c.girderHeights[2].text, k.rightShown);
    ASSERT_TRUE(w.Close());
    EXPECT_EQ(w.ds.GirderHeightBGL, k.leftStored);
    EXPECT_EQ(w.ds.GirderHeightBGR, k.rightStored);
  }
}

TEST(SectionConditionsInput, ChoosingAGirderTypeSetsTypeStatusesAndMenusAtOnce) {
  OpenWindow w;
  w.ds.CalcDone[2] = 1;
  w.ds.SectInputStatus = {1, 1, 1, 4, 4, 4, 4, 4, 0};
  SetMenuCalc(w.ds, w.shell.commands);
  ASSERT_TRUE(w.shell.commands.menu("mnuCalcSectReinForce"));
  // The earlier calls are cleared so that only what the choice sends is compared: a single
  // "refresh".
  w.host.calls.clear();
  SectCondTypeChosen(w.ctx, w.c, 0);
  EXPECT_EQ(w.ds.BridgeType, 0);
  // The choice rewrites the status array at once. Item 0 and the last item are kept, and the rest
  // follow the type, as {1, 5, 5, 2, ...} for type 2 shows. With type 0 the reinforcement menu
  // goes off, although CalcDone[2] had turned it on.
  EXPECT_EQ(w.ds.SectInputStatus, (std::array<Byte, 9>{1, 1, 5, 5, 5, 5, 5, 5, 0}));
  EXPECT_FALSE(w.shell.commands.menu("mnuCalcSectReinForce"));
  EXPECT_EQ(w.host.calls, std::vector<std::string>{"refresh"});
  // A refused close does not undo the choice.
  w.c.allowIncFactor.take("-1");
  EXPECT_FALSE(w.Close());
  EXPECT_EQ(w.ds.BridgeType, 0);

  SectCondTypeChosen(w.ctx, w.c, 2);
  EXPECT_EQ(w.ds.SectInputStatus, (std::array<Byte, 9>{1, 5, 5, 2, 5, 5, 5, 5, 0}));
  EXPECT_TRUE(w.shell.commands.menu("mnuCalcSectReinForce"));
}

// Whether a box's webs are checked apart, and the girder type, decide the
// rows the web panel table holds: a change of either marks the table to be
// built again by the next web check (WebDataReady(0) 0, its item 2), the
// type at its click; the stored choice again marks nothing. The results stay.
TEST(SectionConditionsInput, WebLayoutChoicesMarkTheWebPanelTable) {
  struct Case {
    const char* what;
    Byte type, mode;  // stored
    int chosenType, chosenMode;
    bool marked;
  };
  const Case cases[] = {
      {"separate webs", 2, 0, 2, 1, true}, {"equal webs", 2, 1, 2, 0, true},
      {"box to plate", 2, 1, 1, 1, true},  {"plate to box", 1, 1, 2, 1, true},
      {"as stored", 2, 1, 2, 1, false},    {"plate, heights as stored", 1, 0, 1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DataSet start = NewProject(c.type);
    start.WebHeightMode = c.mode;
    // The web tables are set to ready and the results to done, so the test can tell a marked table
    // from an unmarked one and see that no result is touched.
    start.WebDataReady[0] = 1;
    start.WebInputStatus[0] = start.WebInputStatus[1] = 1;
    start.CalcDone = {1, 1, 1, 0, 1, 0, 0};
    start.WebOutputStatus[0] = start.WebOutputStatus[1] = 1;
    OpenWindow w(start);
    EXPECT_EQ(w.ds.WebDataReady[0], 1);  // reading marks nothing
    // A type choice marks the table on the click itself, before any closing.
    if (c.chosenType != c.type) {
      SectCondTypeChosen(w.ctx, w.c, c.chosenType);
      EXPECT_EQ(w.ds.WebDataReady[0], 0);
      EXPECT_EQ(w.ds.WebInputStatus[1], 2);
    }
    // Closing with the stored type and height mode, as in the last two rows, keeps the table
    // ready.
    w.c.webHeights = c.chosenMode;
    ASSERT_TRUE(w.Close());
    EXPECT_EQ(w.ds.WebDataReady[0], c.marked ? 0 : 1);
    EXPECT_EQ(w.ds.WebInputStatus[1], c.marked ? 2 : 1);
    EXPECT_EQ(w.ds.CalcDone, start.CalcDone);
    EXPECT_EQ(w.ds.WebOutputStatus, start.WebOutputStatus);
  }
}

TEST(SectionConditionsInput, ReadingAStoredTypeRunsTheChoiceOnlyWhenItDiffersFromTheDesign) {
  DataSet plate = NewProject(1);
  plate.SectInputStatus = {2, 4, 4, 4, 4, 4, 4, 4, 0};
  // The same status array is kept as read with type 1 and sends nothing to the host.
  OpenWindow same(plate);
  EXPECT_EQ(same.ds.SectInputStatus, plate.SectInputStatus);
  EXPECT_TRUE(same.host.calls.empty());

  DataSet box = NewProject(2);
  box.WebSpacingMode = 1;
  box.SectInputStatus = {2, 4, 4, 4, 4, 4, 4, 4, 0};
  OpenWindow w(box);
  // With type 2 the reading rewrites the array to the type-2 pattern of the type-choice test, and
  // resets the web spacing mode in the data and in the control to 0.
  EXPECT_EQ(w.ds.SectInputStatus, (std::array<Byte, 9>{2, 5, 5, 2, 5, 5, 5, 5, 0}));
  EXPECT_EQ(w.ds.WebSpacingMode, 0);  // inclined webs cannot be chosen for a box girder
  EXPECT_EQ(w.c.webSpacing, 0);
}

TEST(SectionConditionsInput, EnablingFollowsTheGirderTypeAndTheProcedure) {
  struct Case {
    Byte type;
    Byte mode;
    std::array<bool, 3> heights;
    bool webHeights, principal0, spacing0;
    bool maxIG, ribs, maxBG;
  };
  const Case cases[] = {
      {0, 0, {false, false, false}, false, false, false, false, false, false},
      {1, 0, {true, false, false}, false, false, false, false, false, false},
      {2, 0, {false, true, true}, true, true, true, false, false, false},
      {0, 1, {false, false, false}, false, false, false, false, false, false},
      {1, 1, {true, false, false}, false, false, false, true, false, false},
      {2, 1, {false, true, true}, true, true, true, false, true, true},
  };
  for (const Case& k : cases) {
    // The trace reads as type times ten plus mode, so 21 is type 2 with mode 1.
    SCOPED_TRACE(int(k.type) * 10 + k.mode);
    DataSet start = NewProject(k.type);
    start.ReinforceMode = k.mode;
    OpenWindow w(start);
    const SectCondEnabling& e = w.c.enabled;
    EXPECT_EQ(e.heights, k.heights);
    EXPECT_EQ(e.webHeights[0], k.webHeights);
    // The second entry of each pair of controls is off in every case.
    EXPECT_EQ(e.principalAxes, (std::array<bool, 2>{k.principal0, false}));
    EXPECT_EQ(e.webSpacing, (std::array<bool, 2>{k.spacing0, false}));
    EXPECT_EQ(e.upperFlangeAllow, (std::array<bool, 2>{false, false}));
    EXPECT_EQ(e.maxThickIG, k.maxIG);
    EXPECT_EQ(e.ribCounts, k.ribs);
    EXPECT_EQ(e.maxThickBG, k.maxBG);
  }
  OpenWindow w(NewProject(1));
  // Choosing the procedure enables or disables the plate maximum at once, without a reopening.
  SectCondReinforceChosen(w.c, 1);
  EXPECT_TRUE(w.c.enabled.maxThickIG);
  SectCondReinforceChosen(w.c, 0);
  EXPECT_FALSE(w.c.enabled.maxThickIG);
}

TEST(SectionConditionsInput, MaximumThicknessesAreCheckedOnlyForTheAutomaticProcedure) {
  struct Case {
    Byte type, mode;
    const char* ig;
    const char* bg;
    bool stored;
    const char* message;
    double igStored, bgStored;
  };
  // Only mode 1 checks the range, so mode 0 stores -5 as -0.005. "8.6" rounds to 9 before the
  // check and passes, while "8" is refused and 0.1 is stored in its place. A box girder checks
  // only its own maximum. An empty box-girder box is refused before anything is stored, even in
  // mode 0.
  const Case cases[] = {
      {1, 0, "-5", "3", true, "", -0.005, 0.003},
      {1, 1, "8", "3", false, "鈑桁時の最大板厚の値が間違っています。値を100mmに変更します", 0.1,
       0},
      {1, 1, "9", "3", true, "", 0.009, 0.003},
      {1, 1, "8.6", "3", true, "", 0.009, 0.003},  // a whole millimetre
      {2, 1, "3", "8", false, "箱桁時の最大板厚の値が間違っています。値を100mmに変更します", 0.003,
       0.1},
      // Nothing in a box is refused before anything is stored.
      {2, 0, "3", "", false,
       "「⑥箱桁の最大板厚」に数値が入力されていません。数値を入力して下さい。", 0.0, 0.0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.ig) + "/" + k.bg);
    DataSet start = NewProject(k.type);
    start.ReinforceMode = k.mode;
    OpenWindow w(start);
    w.c.maxThickIG.take(k.ig);
    w.c.maxThickBG.take(k.bg);
    ASSERT_EQ(w.Close(), k.stored);
    EXPECT_EQ(w.ds.MaxThickIG, k.igStored);
    EXPECT_EQ(w.ds.MaxThickBG, k.bgStored);
    if (!k.stored) {
      ASSERT_EQ(w.ui.boxes().size(), 1u);
      EXPECT_EQ(w.ui.boxes()[0].text, k.message);
      // A range refusal puts 100 mm into the box; a box refusal leaves it.
      if (!std::string(k.message).starts_with("「")) {
        EXPECT_EQ((k.type == 1 ? w.c.maxThickIG : w.c.maxThickBG).text, "100");
      }
    }
  }
}

TEST(SectionConditionsInput, RibCountsStopAtTheFirstBoxWithoutANumber) {
  struct Case {
    const char* boxes[3];
    std::array<Long, 3> stored;
    const char* shown[3];
  };
  // The first box without a number stores 0 for itself and every box after it; "3", "", "5" gives
  // 3, 0, 0. Fractions round half to even (2.5 to 2, 3.5 to 4). A negative count stores 0, 40000
  // is capped at 32767, and the fourth step keeps its 7.
  const Case cases[] = {
      {{"3", "", "5"}, {3, 0, 0}, {"3", "", ""}},
      {{"2.5", "3.5", "-2"}, {2, 4, 0}, {"2", "4", ""}},
      {{"40000", "1", ""}, {32767, 1, 0}, {"32767", "1", ""}},
      {{"", "4", "4"}, {0, 0, 0}, {"", "", ""}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.boxes[0]);
    DataSet start = NewProject(2);
    start.RibCountSteps = {7, 7, 7, 7};
    OpenWindow w(start);
    for (std::size_t i = 0; i < 3; ++i) w.c.ribCountSteps[i].take(k.boxes[i]);
    ASSERT_TRUE(w.Close());
    EXPECT_EQ(
        (std::array<Long, 3>{w.ds.RibCountSteps[0], w.ds.RibCountSteps[1], w.ds.RibCountSteps[2]}),
        k.stored);
    EXPECT_EQ(w.ds.RibCountSteps[3], 7);
    w.Reopen();
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(w.c.ribCountSteps[i].text, k.shown[i]);
  }
}

TEST(SectionConditionsInput, AClosingConfirmsTheItemUnlessItIsAbsent) {
  for (Byte before : {2, 3, 4, 0}) {
    OpenWindow w;
    w.ds.SectInputStatus[0] = before;
    w.app.SectInputFormOpen[0] = 1;
    ASSERT_TRUE(w.Close());
    // After a stored closing, the confirm step sets statuses 2, 3 and 4 to 1 and leaves 0 alone.
    // It clears the form-open flag, and the project-wide statuses stay as a new project has them.
    ConfirmInputWindow(w.ctx, *FindInputWindowDef("frmInSectCond"));
    EXPECT_EQ(w.ds.SectInputStatus[0], before == 0 ? 0 : 1);
    EXPECT_EQ(w.app.SectInputFormOpen[0], 0);
    EXPECT_EQ(w.ds.InputStatus, NewProject().InputStatus);
  }
}

}  // namespace
}  // namespace girvane
