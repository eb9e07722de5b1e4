/*
 * Tests the web-conditions window as a cycle of reading, editing and closing. ReadInWebCond fills
 * WebCondControls from a DataSet, and the tests stand in for the user by calling take() on number
 * boxes or by setting choice fields. WriteInWebCond then checks the controls, stores them back and
 * reports each refusal through a ScriptedUi message box. WebCondEnabled works out which controls
 * are active, and ShowWebCondAsStored rounds a left unevenness box the way the close would store
 * it. WebCondOptionClicked marks the table through a ScriptedHost. OpenWindow bundles the data
 * set, the controls and both scripted objects, so each test starts from a fresh project unless it
 * passes its own.
 */
#include "app/input/web_conditions_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "model/init.h"
#include "model/number_parse.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::ScriptedHost;
using testing::ScriptedUi;

// InitNewFile supplies the defaults that every argument-less OpenWindow starts from, such as the
// 1.25 increase factor that a refused letter entry leaves stored.
DataSet NewProject() {
  DataSet ds;
  InitNewFile(ds);
  return ds;
}

// The window opened on a data set: the controls as the reading leaves them.
struct OpenWindow {
  // The data set is moved in and the controls are read at once, so tests inspect w.ds rather than
  // the caller's copy, which the window never changes.
  explicit OpenWindow(DataSet start) : ds(std::move(start)) { ReadInWebCond(ds, c); }
  OpenWindow() : OpenWindow(NewProject()) {}
  // Returns false when a check refuses; each refusal adds a box to ui, so tests can count the
  // messages across repeated closes.
  bool Close() { return WriteInWebCond(ds, c, ui); }
  // Texts come back in the order the boxes were shown, including those from earlier closes of the
  // same window.
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& box : ui.boxes()) texts.push_back(box.text);
    return texts;
  }
  DataSet ds;
  WebCondControls c;
  ScriptedUi ui;
  ScriptedHost host;
};

TEST(WebConditionsInput, UnsetFactorsShowTheGirderTypesDefaultsAndAreStoredAsShown) {
  struct Case {
    Byte type;
    const char* m;
    const char* s;
    const char* r;
    double stored[3];
  };
  // Type 5 falls outside the known types, so the two-decimal texts the window starts with are what
  // is shown and stored.
  const Case cases[] = {
      {0, "1.000", "1.000", "1.000", {1.0, 1.0, 1.0}},
      {1, "1.100", "1.200", "1.200", {1.1, 1.2, 1.2}},
      {2, "1.100", "1.500", "1.500", {1.1, 1.5, 1.5}},
      // Other girder types keep the window's own texts.
      {5, "1.00", "1.50", "1.50", {1.0, 1.5, 1.5}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.type));
    DataSet ds = NewProject();
    ds.BridgeType = k.type;
    ds.UnevenFactorM = ds.UnevenFactorS = ds.UnevenFactorR = -0.1;
    OpenWindow w(ds);
    EXPECT_EQ(w.c.unevenFactors[0].text, k.m);
    EXPECT_EQ(w.c.unevenFactors[1].text, k.s);
    EXPECT_EQ(w.c.unevenFactors[2].text, k.r);
    EXPECT_EQ(w.ds.UnevenFactorM, -0.1);  // until the window stores
    ASSERT_TRUE(w.Close());
    EXPECT_EQ(w.ds.UnevenFactorM, k.stored[0]);
    EXPECT_EQ(w.ds.UnevenFactorS, k.stored[1]);
    EXPECT_EQ(w.ds.UnevenFactorR, k.stored[2]);
  }
}

// The boxes show fewer digits than the stored values, for example 0.51234 m shown as "512.34" mm.
// Options with no matching choice (method 7, mode 3.0, load case 9) show as -1. Yet a close with
// nothing edited leaves the data set equal to before.
TEST(WebConditionsInput, OpeningAndClosingKeepsEveryStoredValueExactly) {
  DataSet ds = NewProject();
  ds.BearingWidth = 0.51234;
  ds.AllowIncFactor = 1.125;
  ds.GuideSafetyFactor = 1.3456;
  ds.UnevenFactorM = 1.125;
  ds.UnevenFactorS = 1.0;
  ds.UnevenFactorR = 0.0;
  ds.HStiffPos1 = 0.21234;
  ds.LowerTensionCheck = 2;
  ds.LowerCheckMethod = 7;  // from a file: no option
  ds.WebReinforceMode = 3.0;
  ds.AllowLoadCase = 9;
  OpenWindow w(ds);
  EXPECT_EQ(w.c.bearingWidth.text, "512.34");
  EXPECT_EQ(w.c.allowIncFactor.text, "1.125");
  EXPECT_EQ(w.c.unevenFactors[0].text, "1.125");
  EXPECT_EQ(w.c.unevenFactors[2].text, "0.000");
  EXPECT_EQ(w.c.tensionCheck, 2);
  EXPECT_EQ(w.c.lowerMethod, -1);
  EXPECT_EQ(w.c.reinforceMode, -1);
  EXPECT_EQ(w.c.loadCase, -1);
  const DataSet before = w.ds;
  ASSERT_TRUE(w.Close());
  EXPECT_TRUE(w.ds == before);
  EXPECT_TRUE(w.ui.boxes().empty());
}

// BearingWidth is stored in metres and shown in millimetres, so 0.5 shows as "500"; HStiffPos22
// appears in stiffenerHeights[2] with three decimals.
TEST(WebConditionsInput, ShowingFollowsTheStoredValues) {
  DataSet ds = NewProject();
  ds.BearingWidth = 0.5;
  ds.WebReinforceMode = 0.0;
  ds.LowerAutoSequence = 7;
  ds.HStiffPos22 = 0.36;
  ds.DastAllowInc = 1;
  OpenWindow w(ds);
  EXPECT_EQ(w.c.bearingWidth.text, "500");
  EXPECT_EQ(w.c.stiffenerHeights[2].text, "0.360");
  EXPECT_EQ(w.c.reinforceMode, 0);
  EXPECT_EQ(w.c.lowerAutoSequence, 7);
  EXPECT_TRUE(w.c.dastAllowInc);
}

// A zero factor is replaced with 1.35 in the data set itself at reading, before any close. A
// negative value is neither replaced nor rejected when the window opens.
TEST(WebConditionsInput, TheGuidelineSafetyFactorOfZeroBecomesTheDefaultAtOnce) {
  DataSet ds = NewProject();
  ds.GuideSafetyFactor = 0;
  OpenWindow w(ds);
  EXPECT_EQ(w.ds.GuideSafetyFactor, 1.35);
  EXPECT_EQ(w.c.guideSafetyFactor.text, "1.350");

  ds.GuideSafetyFactor = -2;  // shown as it is
  OpenWindow negative(ds);
  EXPECT_EQ(negative.ds.GuideSafetyFactor, -2);
  EXPECT_EQ(negative.c.guideSafetyFactor.text, "-2.000");
}

// Among these cases, same-stiffening is enabled only for BridgeType 2 with WebHeightMode 1.
TEST(WebConditionsInput, EnablingFollowsTheProjectAndTheShownChoices) {
  struct Case {
    Byte type;
    Byte heightMode;
    bool sameStiffening;
  };
  for (const Case& k :
       {Case{2, 1, true}, Case{2, 0, false}, Case{1, 1, false}, Case{0, 1, false}}) {
    DataSet ds = NewProject();
    ds.BridgeType = k.type;
    ds.WebHeightMode = k.heightMode;
    OpenWindow w(ds);
    EXPECT_EQ(WebCondEnabled(w.ds, w.c).sameStiffening, k.sameStiffening);
  }

  struct Method {
    int method;
    bool guide;
    bool dast;
  };
  // One window is reused because WebCondEnabled reads the shown choice in w.c, not the stored
  // method.
  OpenWindow w;
  for (const Method& m : {Method{0, false, true}, Method{1, true, false}, Method{2, true, false},
                          Method{3, false, false}}) {
    w.c.lowerMethod = m.method;
    EXPECT_EQ(WebCondEnabled(w.ds, w.c).guideFactor, m.guide) << m.method;
    EXPECT_EQ(WebCondEnabled(w.ds, w.c).dastControls, m.dast) << m.method;
  }
  w.c.reinforceMode = 0;
  EXPECT_FALSE(WebCondEnabled(w.ds, w.c).sequences);
  w.c.reinforceMode = 1;
  EXPECT_TRUE(WebCondEnabled(w.ds, w.c).sequences);
}

// With CalcDone[3] at 0 the after-state choice is disabled, yet its stored 1 is still shown and
// stored again. Enabling is worked out on each call, so changing the flag needs no reopening.
TEST(WebConditionsInput, AfterStateIsOffBeforeTheReinforcedSectionCheckAndAStoredOneIsKept) {
  DataSet ds = NewProject();
  ds.CalcDone[3] = 0;
  ds.WebStressState = 1;
  OpenWindow w(ds);
  EXPECT_FALSE(WebCondEnabled(w.ds, w.c).afterState);
  EXPECT_EQ(w.c.stressState, 1);
  ASSERT_TRUE(w.Close());
  EXPECT_EQ(w.ds.WebStressState, 1);

  w.ds.CalcDone[3] = 1;
  EXPECT_TRUE(WebCondEnabled(w.ds, w.c).afterState);
}

// The failed close already resets both the box ("500") and the stored 0.5 m, so the next close
// passes without a second box.
TEST(WebConditionsInput, ZeroBearingWidthIsToldResetAndTheNextCloseSucceeds) {
  OpenWindow w;
  w.ds.WebInputStatus[0] = 2;
  w.c.bearingWidth.take("0");
  EXPECT_FALSE(w.Close());
  ASSERT_EQ(w.ui.boxes().size(), 1u);
  EXPECT_EQ(w.ui.boxes()[0].text, "支圧幅の値が間違っています。値を500mmに変更します");
  EXPECT_EQ(w.ui.boxes()[0].title, "入力エラー");
  EXPECT_EQ(w.ui.boxes()[0].icon, Icon::Error);
  EXPECT_EQ(w.c.bearingWidth.text, "500");
  EXPECT_EQ(w.ds.BearingWidth, 0.5);
  EXPECT_TRUE(w.Close());
  EXPECT_EQ(w.ds.BearingWidth, 0.5);
  EXPECT_EQ(w.ui.boxes().size(), 1u);
}

// Each close stops at the first failing check and resets only that value. Three bad boxes
// therefore take three refused closes, in the order bearing width, increase factor, shear
// unevenness, and the fourth close succeeds. Reset texts use two decimals.
TEST(WebConditionsInput, EachCloseTellsOnlyTheFirstFailedCheck) {
  OpenWindow w;
  w.c.bearingWidth.take("0");
  w.c.allowIncFactor.take("0");
  w.c.unevenFactors[1].take("-1");
  EXPECT_FALSE(w.Close());
  EXPECT_FALSE(w.Close());
  EXPECT_FALSE(w.Close());
  EXPECT_TRUE(w.Close());
  EXPECT_EQ(w.Messages(), (std::vector<std::string>{
                              "支圧幅の値が間違っています。値を500mmに変更します",
                              "許容応力度割増係数の値が間違っています。値を1.25に変更します",
                              "不均等係数（せん断力）の値が間違っています。値を0.0に変更します"}));
  EXPECT_EQ(w.ds.AllowIncFactor, 1.25);
  EXPECT_EQ(w.c.allowIncFactor.text, "1.25");
  EXPECT_EQ(w.ds.UnevenFactorS, 0.0);
  EXPECT_EQ(w.c.unevenFactors[1].text, "0.00");
}

TEST(WebConditionsInput, TypedTextsRoundAsTheirBoxesAndLettersAreRefused) {
  struct Case {
    const char* text;
    NumberEntry WebCondControls::*box;
    Double DataSet::*variable;
    double stored;
    const char* refusal;  // "" when stored
  };
  const Case cases[] = {
      {"abc", &WebCondControls::bearingWidth, &DataSet::BearingWidth, 0.5,
       "「②支圧幅」に数値として読めない値（abc）が入力されています。数値を入力し直して下さい。"},
      {"612.36", &WebCondControls::bearingWidth, &DataSet::BearingWidth, 0.6124, ""},
      {"1.2346", &WebCondControls::allowIncFactor, &DataSet::AllowIncFactor, 1.235, ""},
      {"x1", &WebCondControls::allowIncFactor, &DataSet::AllowIncFactor, 1.25,
       "「③許容応力度割増係数」に数値として読めない値（x1）が入力されています。"
       "数値を入力し直して下さい。"},
      {"1.4444", &WebCondControls::guideSafetyFactor, &DataSet::GuideSafetyFactor, 1.444, ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    OpenWindow w;
    (w.c.*k.box).take(k.text);
    const bool refused = std::string(k.refusal) != "";
    ASSERT_EQ(w.Close(), !refused);
    EXPECT_DOUBLE_EQ(w.ds.*k.variable, k.stored);
    if (refused) {
      ASSERT_EQ(w.ui.boxes().size(), 1u);
      EXPECT_EQ(w.ui.boxes()[0].text, k.refusal);
    } else {
      EXPECT_TRUE(w.ui.boxes().empty());
    }
  }
}

// Unevenness factors keep two decimals, so 1.234 is stored as 1.23 and reopens as "1.230".
TEST(WebConditionsInput, ABendingFactorOf1234IsStoredAs123AndShownSo) {
  OpenWindow w;
  w.c.unevenFactors[0].take("1.234");
  w.c.stiffenerHeights[0].take("0.6");  // outside the hint: stored
  ASSERT_TRUE(w.Close());
  EXPECT_EQ(w.ds.UnevenFactorM, 1.23);
  EXPECT_EQ(w.ds.HStiffPos1, 0.6);
  OpenWindow again(w.ds);
  EXPECT_EQ(again.c.unevenFactors[0].text, "1.230");
  EXPECT_EQ(again.c.stiffenerHeights[0].text, "0.600");
}

// Each unevenness factor, once its box is left, shows what the close stores
// as the window opened again shows it (two decimals kept, shown with
// three); what the close refuses, or cannot read, stands as typed for the
// close to name.
TEST(WebConditionsInput, AFactorLeftShowsTheValueItsCloseStores) {
  struct Case {
    const char* typed;
    const char* shown;
    double stored;  // NaN: the close is refused
  };
  // NaN marks a typed value that the close must refuse.
  const double refused = std::numeric_limits<double>::quiet_NaN();
  // Rounding to two decimals gives 0.0125 to 0.01 and 1.235 to 1.24. The value -0.004 becomes 0
  // and is stored, while -0.006 stays as typed and the close refuses it.
  const Case cases[] = {
      {"0.0125", "0.010", 0.01},     {"1.234", "1.230", 1.23}, {"1.235", "1.240", 1.24},
      {"0.004", "0.000", 0.0},       {"-0.004", "0.000", 0.0}, {"1.5", "1.500", 1.5},
      {"2", "2.000", 2.0},           {"1e-9", "0.000", 0.0},   {"-1", "-1", refused},
      {"-0.006", "-0.006", refused}, {"abc", "abc", refused},  {"1,5", "1,5", refused},
  };
  for (int box = 0; box < 3; ++box) {
    for (const Case& k : cases) {
      SCOPED_TRACE(std::to_string(box) + " \"" + k.typed + "\"");
      OpenWindow w;
      NumberEntry& e = w.c.unevenFactors[static_cast<std::size_t>(box)];
      e.take(k.typed);
      ShowWebCondAsStored(w.ds, w.c);
      EXPECT_EQ(e.text, k.shown);
      // The other boxes, untouched, stay as read.
      for (int other = 0; other < 3; ++other) {
        if (other == box) continue;
        EXPECT_TRUE(w.c.unevenFactors[static_cast<std::size_t>(other)].untouched());
      }
      const bool closed = w.Close();
      EXPECT_EQ(closed, !std::isnan(k.stored));
      if (!closed) continue;
      const Double stored[] = {w.ds.UnevenFactorM, w.ds.UnevenFactorS, w.ds.UnevenFactorR};
      EXPECT_EQ(stored[box], k.stored);
      OpenWindow again(w.ds);
      // Compared as numbers, so the check rests on the value shown rather than on its exact text.
      EXPECT_EQ(parseEnteredNumber(again.c.unevenFactors[static_cast<std::size_t>(box)].text),
                parseEnteredNumber(k.shown));
    }
  }
}

// A zero guideline factor is refused only for methods 1 and 2, where it is reset to 1.35. Methods
// 0 and 3 store 0.0 without a message, and WebGuideOn is 0 only for method 0.
TEST(WebConditionsInput, TheGuidelineFactorIsCheckedOnlyWithTheGuidelineMethods) {
  for (int method : {0, 1, 2, 3}) {
    SCOPED_TRACE(method);
    OpenWindow w;
    w.c.lowerMethod = method;
    w.c.guideSafetyFactor.take("0");
    const bool checked = method == 1 || method == 2;
    EXPECT_EQ(w.Close(), !checked);
    EXPECT_EQ(w.ds.LowerCheckMethod, method);
    EXPECT_EQ(w.ds.WebGuideOn, method == 0 ? 0 : 1);
    if (checked) {
      ASSERT_EQ(w.ui.boxes().size(), 1u);
      EXPECT_EQ(w.ui.boxes()[0].text,
                "鋼構造架設設計施工指針使用時の所要座屈安全率の値が間違っています。"
                "値を1.35に変更します");
      EXPECT_EQ(w.ds.GuideSafetyFactor, 1.35);
      EXPECT_EQ(w.c.guideSafetyFactor.text, "1.35");
    } else {
      EXPECT_TRUE(w.ui.boxes().empty());
      EXPECT_EQ(w.ds.GuideSafetyFactor, 0.0);
    }
  }
}

// Every choice is stored as set. LowerTensionCheck takes 0 and 1 only, so after it is set to 1 the
// shown value 2 leaves it at 1. reinforceMode 1 is stored as the double 1.0.
TEST(WebConditionsInput, ChoicesAreStoredAndTheTensionGroupTakesOnlyItsFirstTwo) {
  OpenWindow w;
  w.c.stressState = 0;
  w.c.upperForce = 1;
  w.c.lowerForce = 0;
  w.c.loadCase = 1;
  w.c.flangeInReaction = 1;
  w.c.sameStiffening = 0;
  w.c.reinforceMode = 0;
  w.c.upperAutoLevels = 2;
  w.c.lowerAutoSequence = 7;
  w.c.dastAllowInc = true;
  w.c.tensionCheck = 0;
  ASSERT_TRUE(w.Close());
  EXPECT_EQ(w.ds.UpperForceMode, 1);
  EXPECT_EQ(w.ds.LowerForceMode, 0);
  EXPECT_EQ(w.ds.AllowLoadCase, 1);
  EXPECT_EQ(w.ds.LowerFlangeInReaction, 1);
  EXPECT_EQ(w.ds.WebSameStiffening, 0);
  EXPECT_EQ(w.ds.WebReinforceMode, 0.0);
  EXPECT_EQ(w.ds.UpperAutoLevels, 2);
  EXPECT_EQ(w.ds.LowerAutoSequence, 7);
  EXPECT_EQ(w.ds.DastAllowInc, 1);
  EXPECT_EQ(w.ds.LowerTensionCheck, 0);

  w.ds.LowerTensionCheck = 1;
  w.c.tensionCheck = 2;
  w.c.reinforceMode = 1;
  ASSERT_TRUE(w.Close());
  EXPECT_EQ(w.ds.LowerTensionCheck, 1);
  EXPECT_EQ(w.ds.WebReinforceMode, 1.0);
}

// Clicking the stored value changes nothing. Clicking away clears WebDataReady[0] and sets
// WebInputStatus[1] to 2, and clicking back does not undo either mark.
TEST(WebConditionsInput, OptionClicksAwayFromTheStoredValueMarkTheTableAndStayMarked) {
  struct Case {
    WebCondTableGroup group;
    Byte DataSet::*variable;
  };
  const Case cases[] = {{WebCondTableGroup::UpperForce, &DataSet::UpperForceMode},
                        {WebCondTableGroup::LowerForce, &DataSet::LowerForceMode},
                        {WebCondTableGroup::SameStiffening, &DataSet::WebSameStiffening},
                        {WebCondTableGroup::StressState, &DataSet::WebStressState}};
  for (const Case& k : cases) {
    OpenWindow w;
    w.ds.WebInputStatus[1] = 1;
    w.ds.WebDataReady[0] = 1;
    // 1 - stored is the other option only while the stored value is 0 or 1, which the project
    // defaults give for these four groups.
    const int stored = w.ds.*k.variable;
    WebCondOptionClicked(w.ds, k.group, stored, w.host);  // the stored value: nothing
    EXPECT_EQ(w.ds.WebDataReady[0], 1);
    EXPECT_EQ(w.ds.WebInputStatus[1], 1);
    WebCondOptionClicked(w.ds, k.group, 1 - stored, w.host);
    WebCondOptionClicked(w.ds, k.group, stored, w.host);  // back: the marks stay
    EXPECT_EQ(w.ds.WebDataReady[0], 0);
    EXPECT_EQ(w.ds.WebInputStatus[1], 2);
    // Exactly one refresh over the three clicks: only the click away from the stored value reaches
    // the host.
    EXPECT_EQ(w.host.calls, std::vector<std::string>{"refresh"});
  }
}

}  // namespace
}  // namespace girvane
