/*
 * Tests the reinforcement dialog of the web buckling check. SetUp builds a one-row table, checks
 * it once at state 0 and reads the dialog's controls from the data set. The tests then edit the
 * controls, write them back, and drive the calculate action with either a stub or the real
 * CalcWebCheck. The stub records each state it is asked to check, so a test can tell whether the
 * check ran, for which state, and which flags in the data set and application state it left.
 */
#include "app/input/web_reinforce_dialog.h"

#include <gtest/gtest.h>

#include "app/input/web_conditions_input.h"
#include "core/web/web_fixture.h"
#include "scripted_ui.h"
#include "web/web_check.h"

namespace girvane {
namespace {

using testing::ScriptedUi;

// A one-row table checked before reinforcement, ready for the check after it.
struct Dialog : ::testing::Test {
  void SetUp() override {
    ds = testing::HandTable(testing::PlainHalf());
    ds.WebReinforceMode = 0.0;
    ds.LowerAutoSequence = 3;
    // This first check at state 0 must succeed; the refused case at 610 shows that changing
    // WebCheckCounts[0].WebPanelCount afterwards makes the calculate refuse.
    ASSERT_TRUE(CalcWebCheck(ds, ui, 0));
    ds.CalcDone = {1, 1, 1, 0, 1, 0, 0};
    ds.WebOutputStatus = {1, 1, 0};
    ReadCalcWebMsg(ds, c);
  }
  DataSet ds;
  AppState app;
  ScriptedUi ui;
  WebMsgControls c;
  std::vector<Byte> checked;  // the states the stub was asked to check
  // Returns a check that ignores the data set, appends the state it was asked for to checked, and
  // returns the fixed result.
  WebStateCheck Stub(bool result) {
    return [this, result](DataSet&, Ui&, Byte state) {
      checked.push_back(state);
      return result;
    };
  }
};

TEST_F(Dialog, OpensWithTheStoredChoicesAndAClosedDialogStoresThem) {
  EXPECT_EQ(c.lowerAutoSequence, 3);
  EXPECT_EQ(c.reinforceMode, 0);
  c.lowerAutoSequence = 7;
  c.reinforceMode = 1;
  c.upperAutoLevels = 0;
  // WebReinforceMode is a double, so the control's 1 is stored as 1.0.
  WriteCalcWebMsg(ds, c);
  EXPECT_EQ(ds.LowerAutoSequence, 7);
  EXPECT_EQ(ds.WebReinforceMode, 1.0);
  EXPECT_EQ(ds.UpperAutoLevels, 0);
  // The basic-conditions window then shows the eighth sequence.
  WebCondControls cond;
  ReadInWebCond(ds, cond);
  EXPECT_EQ(cond.lowerAutoSequence, 7);
}

TEST_F(Dialog, TheHiddenStressStateAndUnknownCodesAreWrittenBackUnchanged) {
  ds.WebStressState = 1;
  ds.WebReinforceMode = 2.0;
  ds.UpperAutoLevels = 9;
  WebMsgControls fresh;
  ReadCalcWebMsg(ds, fresh);
  // A mode of 2.0 and nine levels have no control choice, so both controls read -1; writing -1
  // back leaves each stored value unchanged.
  EXPECT_EQ(fresh.reinforceMode, -1);
  EXPECT_EQ(fresh.upperAutoLevels, -1);
  WriteCalcWebMsg(ds, fresh);
  EXPECT_EQ(ds.WebStressState, 1);
  EXPECT_EQ(ds.WebReinforceMode, 2.0);
  EXPECT_EQ(ds.UpperAutoLevels, 9);
}

TEST_F(Dialog, AFailingCheckKeepsTheDialogWithTheChoicesStored) {
  ds.CalcDone[5] = 1;
  c.lowerAutoSequence = 5;
  // The failing stub is asked only for state 1. CalcDone[5], set at 593, is cleared, while the
  // written sequence 5 and the view state stay as they were.
  EXPECT_FALSE(CalcWebMsgCalculate(ds, app, c, ui, Stub(false)));
  EXPECT_EQ(checked, std::vector<Byte>{1});
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].text, "腹板座屈照査の計算が失敗しました！");
  EXPECT_EQ(ui.boxes()[0].title, "腹板座屈照査エラー");
  EXPECT_EQ(ui.boxes()[0].icon, Icon::Error);
  EXPECT_EQ(ds.LowerAutoSequence, 5);
  EXPECT_EQ(ds.CalcDone[5], 0);
  EXPECT_EQ(ds.WebOutputStatus[0], 1);
  EXPECT_EQ(app.WebViewState, 0);
  EXPECT_FALSE(ui.busyNow());
  // "計算" may be pressed again.
  EXPECT_TRUE(CalcWebMsgCalculate(ds, app, c, ui, Stub(true)));
}

TEST_F(Dialog, ARefusedCheckIsToldAloneAndChangesNothing) {
  struct Case {
    const char* name;
    void (*spoil)(DataSet&);
    const char* message;
  };
  const Case cases[] = {
      {"factor", [](DataSet& d) { d.UnevenFactorS = 0; },
       "不均等係数（せん断力）の値が０以下です。腹板基本条件を確認して下さい！"},
      {"table changed", [](DataSet& d) { d.WebCheckCounts[0].WebPanelCount = 2; }, nullptr},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // SetUp runs again for each case, so each spoil starts from a freshly checked table with
    // cleared events.
    SetUp();
    ui.events.clear();
    checked.clear();
    ds.CalcDone[5] = 1;
    k.spoil(ds);
    EXPECT_FALSE(CalcWebMsgCalculate(ds, app, c, ui, Stub(true)));
    // A refused run never reaches the check and leaves CalcDone[5] at 1.
    EXPECT_TRUE(checked.empty());
    ASSERT_EQ(ui.boxes().size(), 1u);
    // The message for the changed table is not pinned; only its title is checked.
    if (k.message != nullptr) {
      EXPECT_EQ(ui.boxes()[0].text, k.message);
    }
    EXPECT_EQ(ui.boxes()[0].title, "計算エラー");
    EXPECT_EQ(ds.CalcDone[5], 1);
  }
}

TEST_F(Dialog, ASuccessfulCheckMarksTheResultsAndShowsTheStateAfterReinforcement) {
  for (Byte view : {0, 1}) {
    SetUp();
    app.WebViewState = view;
    ds.TreeGroupFlag[5] = 0;
    ds.WebOutputStatus = {5, 5, 0};
    ds.SectStructStatus = 0;  // as the step generation leaves it
    // The real check runs here, which is why WebCheckCounts[1] ends up holding the one panel.
    EXPECT_TRUE(CalcWebMsgCalculate(ds, app, c, ui, CalcWebCheck));
    EXPECT_EQ(ds.CalcDone[5], 1);
    EXPECT_EQ(ds.SectStructStatus, 1);
    EXPECT_EQ(ds.WebOutputStatus[0], 1);
    EXPECT_EQ(ds.WebOutputStatus[1], 1);
    EXPECT_EQ(ds.TreeGroupFlag[5], 1);
    // A success switches the view to 1, whether it started at 0 or 1.
    EXPECT_EQ(app.WebViewState, 1);
    EXPECT_EQ(ui.lastStatus(), "腹板座屈照査完了");
    EXPECT_FALSE(ui.busyNow());
    EXPECT_EQ(ds.WebCheckCounts[1].WebPanelCount, 1);
  }
}

}  // namespace
}  // namespace girvane
