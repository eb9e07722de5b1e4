/*
 * Tests check which menu items, toolbar buttons and keys a CommandStates enables as a project
 * moves from idle, through a new project, to calculated and output. Each test builds states with
 * InitialCommandStates or IdleStates, applies one or more SetMenu* functions against a DataSet,
 * and reads the result by name or by button number. A parameterised table drives SetMenuCalc
 * through calculation progress. The Results tests show that SetMenuOut enables an item only when
 * that item's own status code is 1. Names missing from the table throw std::out_of_range rather
 * than reading as off.
 */
#include "app/command_states.h"

#include <gtest/gtest.h>

#include "app/calc_commands.h"
#include "model/init.h"

using namespace girvane;

namespace {

// These commands need an open project: the idle test expects every one off, and the new-project
// test expects every menu on.
const char* const kProjectMenus[] = {
    "mnuFileClose", "mnuFileSave", "mnuFileNewSave", "mnuFilePrint", "mnuFilePrintSet",
    "mnuEdit",      "mnuCalc",     "mnuIn",          "mnuOut",       "mnuWindow"};
// Buttons 3 to 9 are project commands and 12 to 20 are calculation buttons, which is why the
// new-project test checks the two groups apart.
const int kProjectButtons[] = {3, 5, 7, 8, 9, 12, 14, 16, 17, 19, 20};

// SetMenuOut runs first so the Results items follow a default DataSet. SetMenuFileInit then
// applies the no-project file menu.
CommandStates IdleStates() {
  CommandStates states = InitialCommandStates();
  DataSet ds;
  SetMenuOut(ds, states);
  SetMenuFileInit(states);
  return states;
}

}  // namespace

TEST(CommandStates, IdleStateLeavesOnlyNewOpenExitHelpAndAbout) {
  CommandStates states = IdleStates();
  for (const char* name : {"mnuFile", "mnuFileNew", "mnuFileOpen", "mnuFileEnd", "mnuHelp",
                           "mnuHelpHelp", "mnuHelpVersion"})
    EXPECT_TRUE(states.menu(name)) << name;
  for (const char* name : kProjectMenus) EXPECT_FALSE(states.menu(name)) << name;
  for (int number : kProjectButtons) EXPECT_FALSE(states.button(number)) << number;
  EXPECT_TRUE(states.key("NEW"));
  EXPECT_TRUE(states.key("OPEN"));
  EXPECT_TRUE(states.key("HELP"));
}

// Items of the Window menu and mnuInCalc are off in the initial table, and opening a file does not
// turn them on.
TEST(CommandStates, WindowItemsAndHiddenCalcConditionStartDisabled) {
  CommandStates states = InitialCommandStates();
  for (const char* name :
       {"mnuWindowTileVertical", "mnuWindowTileHorizontal", "mnuWindowCascade", "mnuInCalc"})
    EXPECT_FALSE(states.menu(name)) << name;
  // Opening a project enables the Window menu, never its items.
  SetMenuFileOpen(states);
  EXPECT_TRUE(states.menu("mnuWindow"));
  EXPECT_FALSE(states.menu("mnuWindowCascade"));
}

// All three ways of reaching the table refuse an unknown name: reading a menu, setting a menu and
// reading a key.
TEST(CommandStates, UnknownNamesAreRefused) {
  CommandStates states = InitialCommandStates();
  EXPECT_THROW(states.menu("mnuFileSaveAll"), std::out_of_range);
  EXPECT_THROW(states.setMenu("mnuNothing", true), std::out_of_range);
  EXPECT_THROW(states.key("VIEW9"), std::out_of_range);
}

// The calls follow the order used for a new file: calculation items, Results items, close, open,
// then the file menu from the DataSet.
TEST(CommandStates, NewProjectEnablesProjectCommandsAndCalculationsByProgress) {
  DataSet ds;
  InitNewFile(ds);
  CommandStates states = IdleStates();
  SetMenuCalc(ds, states);
  SetMenuOut(ds, states);
  SetMenuFileClose(states);
  SetMenuFileOpen(states);
  SetMenuFile(ds, states);
  for (const char* name : kProjectMenus) EXPECT_TRUE(states.menu(name)) << name;
  for (int number : {3, 5, 7, 8, 9}) EXPECT_TRUE(states.button(number)) << number;
  // Nothing is calculated and the steps are not confirmed.
  for (int number : {12, 14, 16, 17, 19, 20}) EXPECT_FALSE(states.button(number)) << number;
  for (const char* name : {"mnuCalcStep", "mnuCalcForce", "mnuCalcSectCheck",
                           "mnuCalcSectReinForce", "mnuCalcWebCheck", "mnuCalcWebReinForce"})
    EXPECT_FALSE(states.menu(name)) << name;
  // The model figure of a new project is at 2: its Results item stays off.
  EXPECT_FALSE(states.menu("mnuOutFigModel"));
}

// In the table, STEP follows stepsStatus being 1 and FORCE follows calcDone[0]. SECT0 follows
// calcDone[1], and WEB0 follows calcDone[2]. SECT1 also needs calcDone[2], but only when
// bridgeType is not 0. WEB1 follows calcDone[4].
struct CalcCase {
  const char* name;
  std::array<Byte, 7> calcDone;
  Byte stepsStatus;
  Byte bridgeType;
  std::array<bool, 6> enabled;  // STEP, FORCE, SECT0, SECT1, WEB0, WEB1
};

class SetMenuCalcTable : public ::testing::TestWithParam<CalcCase> {};

TEST_P(SetMenuCalcTable, MenuItemAndButtonFollowTheProgress) {
  const CalcCase& c = GetParam();
  DataSet ds;
  ds.CalcDone = c.calcDone;
  ds.InputStatus[9] = c.stepsStatus;
  ds.BridgeType = c.bridgeType;
  CommandStates states = InitialCommandStates();
  SetMenuCalc(ds, states);
  const char* menus[] = {"mnuCalcStep",          "mnuCalcForce",    "mnuCalcSectCheck",
                         "mnuCalcSectReinForce", "mnuCalcWebCheck", "mnuCalcWebReinForce"};
  const int buttons[] = {12, 14, 16, 17, 19, 20};
  const CalcCommand commands[] = {CalcCommand::Step,      CalcCommand::Force,
                                  CalcCommand::SectCheck, CalcCommand::SectReinforce,
                                  CalcCommand::WebCheck,  CalcCommand::WebReinforce};
  // The menu item and the button at the same index must agree, since both are compared with one
  // expected value.
  for (int i = 0; i < 6; ++i) {
    // A calculation that is not part of the program stays off whatever the progress.
    const bool expected = c.enabled[i] && CalcCommandBuilt(commands[i]);
    EXPECT_EQ(states.menu(menus[i]), expected) << menus[i];
    EXPECT_EQ(states.button(buttons[i]), expected) << buttons[i];
  }
}

// The lambda turns each case's name into the test's name, so a failure reports the case, for
// example "webDoneButForcesRedone".
INSTANTIATE_TEST_SUITE_P(
    Progress, SetMenuCalcTable,
    ::testing::Values(
        CalcCase{"nothing", {}, 2, 1, {false, false, false, false, false, false}},
        CalcCase{"stepsConfirmed", {}, 1, 1, {true, false, false, false, false, false}},
        CalcCase{"stepsOptionalNotEnough", {}, 3, 1, {false, false, false, false, false, false}},
        CalcCase{
            "stepsDone", {1, 0, 0, 0, 0, 0, 0}, 1, 1, {true, true, false, false, false, false}},
        CalcCase{
            "forcesDone", {1, 1, 0, 0, 0, 0, 0}, 1, 1, {true, true, true, false, false, false}},
        CalcCase{"sectionCheckPlateGirder",
                 {1, 1, 1, 0, 0, 0, 0},
                 1,
                 1,
                 {true, true, true, true, true, false}},
        CalcCase{"sectionCheckGeneralGirder",
                 {1, 1, 1, 0, 0, 0, 0},
                 1,
                 0,
                 {true, true, true, false, true, false}},
        CalcCase{"webCheckDone", {1, 1, 1, 1, 1, 0, 0}, 1, 2, {true, true, true, true, true, true}},
        CalcCase{"webDoneButForcesRedone",
                 {1, 0, 0, 0, 1, 0, 0},
                 0,
                 2,
                 {false, true, false, false, false, true}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every status array and SectStructStatus get the same code, so only the code varies. At code 1
// all 14 items under mnuOut in MainMenus must be on, and at any other code none of them.
TEST(CommandStates, ResultsItemsAreEnabledOnlyAtStatusOne) {
  for (Byte code : {Byte{0}, Byte{1}, Byte{2}, Byte{3}, Byte{4}, Byte{5}}) {
    DataSet ds;
    ds.OutputStatus.fill(code);
    ds.SectOutputStatus.fill(code);
    ds.WebOutputStatus.fill(code);
    ds.SectStructStatus = code;
    ds.CalcDone = {1, 1, 1, 1, 1, 1, 0};
    CommandStates states = InitialCommandStates();
    // mnuOut is switched off before the call to show that SetMenuOut changes only the items under
    // it.
    states.setMenu("mnuOut", false);
    SetMenuOut(ds, states);
    int enabled = 0;
    for (const auto& menu : MainMenus())
      if (std::string_view(menu.name) == "mnuOut")
        for (const auto& item : menu.items) enabled += states.menu(item.name) ? 1 : 0;
    EXPECT_EQ(enabled, code == 1 ? 14 : 0) << int(code);
    // The Results menu itself is left as it was.
    EXPECT_FALSE(states.menu("mnuOut"));
  }
}

TEST(CommandStates, EachResultsItemReadsItsOwnStatus) {
  DataSet ds;
  ds.OutputStatus[4] = 1;      // tip-height figure
  ds.SectOutputStatus[1] = 1;  // stresses
  ds.SectStructStatus = 1;     // stiffener layout
  ds.OutputStatus[9] = 1;      // overturning with deformation has no item
  ds.CalcDone = {1, 1, 1, 1, 1, 1, 0};
  CommandStates states = InitialCommandStates();
  SetMenuOut(ds, states);
  EXPECT_TRUE(states.menu("mnuOutFigTip"));
  EXPECT_TRUE(states.menu("mnuOutTabSectCheck"));
  EXPECT_TRUE(states.menu("mnuOutFigSectForm"));
  EXPECT_FALSE(states.menu("mnuOutTabTurn"));
  EXPECT_FALSE(states.menu("mnuOutTabResist"));
  // The model figure's slot was left untouched, so its item stays off even though other slots are
  // at 1.
  EXPECT_FALSE(states.menu("mnuOutFigModel"));
}
