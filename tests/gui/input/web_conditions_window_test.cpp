// The basic web-check conditions window and the dialog before the web check
// after reinforcement, on the main window: typing, option clicks, the close
// box, the tree and calculation commands refused by an invalid value, and the
// check after reinforcement on the sample project.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/app/fake_project_files.h"
#include "gui/main_window_fixture.h"
#include "gui/save_picture.h"
#include "input/web_conditions_window.h"
#include "input/web_pictures.h"
#include "model/init.h"
#include "platform/twips.h"
#include "quiet_ui.h"
#include "sample_project.h"
#include "scripted_ui.h"
#include "shell/main_window.h"
#include "shell/navigation_tree_widget.h"

namespace girvane::gui {
namespace {

// Builds a project as a new file would start, returned by value so each test can set fields before
// passing it to OpenProject.
DataSet NewProject() {
  DataSet ds;
  InitNewFile(ds);
  return ds;
}

// Drives the web-check conditions window through the main window the fixture starts, and checks
// the stored project, the app state and the message boxes that the scripted ui records.
class WebConditionsWindowTest : public gui::testing::MainWindowTest {
 protected:
  void SetUp() override { StartWindow(QSize(1200, 980), true); }

  // Returns nullptr when the menu command opened no "frmInWebCond" subwindow, so callers can
  // ASSERT_NE on it; processEvents lets the new window's queued events run before the test touches
  // it.
  WebConditionsWindow* Open() {
    window->menuAction("mnuInWebCond1")->trigger();
    QMdiSubWindow* child = window->childWindow("frmInWebCond");
    if (child == nullptr) return nullptr;
    QApplication::processEvents();
    return qobject_cast<WebConditionsWindow*>(child->widget());
  }

  // QMdiSubWindow::close returns false when the window refuses to close, which the tests use to
  // see an invalid value being turned down.
  bool Close() { return window->childWindow("frmInWebCond")->close(); }

  // On the button's circle: a button wider than its caption takes no click
  // at its centre.
  static void Click(QAbstractButton* button) {
    // The click lands 8 pixels in from the left edge, halfway down.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
  }
  static void Click(QButtonGroup* group, int id) { Click(group->button(id)); }

  // Runs `act` on the modal dialog the next command shows.
  static void OnDialog(std::function<void(WebReinforceDialog&)> act) {
    // A zero-delay timer runs once the next event loop turns, which is the loop the modal dialog
    // starts. So OnDialog must be called before the command is triggered, and the ASSERT only
    // returns from the lambda.
    QTimer::singleShot(0, [act] {
      auto* dialog = qobject_cast<WebReinforceDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      act(*dialog);
    });
  }

  // Keeps the order in which the boxes were shown, so a test can compare the whole sequence of
  // messages.
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : ui.boxes()) texts.push_back(box.text);
    return texts;
  }
};

// Opening a plate girder project sets the open flag for the form. Closing it stores the factors
// shown with three decimals, lowers the input status from 2 to 1, clears the flag and shows no
// message.
TEST_F(WebConditionsWindowTest, ShowsThePlateGirderDefaultsAndStoresThemOnClosing) {
  DataSet project = NewProject();
  project.BridgeType = 1;
  project.WebInputStatus[0] = 2;
  OpenProject(project);
  WebConditionsWindow* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "腹板座屈照査－基本条件");
  EXPECT_EQ(app.WebInputFormOpen[0], 1);
  EXPECT_EQ(w->box("Text1")->text(), "500");
  EXPECT_EQ(w->box("Text3_0")->text(), "1.100");
  EXPECT_EQ(w->box("Text3_1")->text(), "1.200");
  EXPECT_EQ(w->box("Text3_2")->text(), "1.200");
  EXPECT_FALSE(w->group("Option9")->button(1)->isEnabled());
  EXPECT_FALSE(w->group("Option8")->button(0)->isEnabled());
  EXPECT_FALSE(w->group("Option3")->button(0)->isEnabled());
  EXPECT_FALSE(w->group("Option3")->button(2)->isEnabled());
  ASSERT_TRUE(Close());
  EXPECT_EQ(ds->UnevenFactorM, 1.1);
  EXPECT_EQ(ds->UnevenFactorS, 1.2);
  EXPECT_EQ(ds->UnevenFactorR, 1.2);
  EXPECT_EQ(ds->WebInputStatus[0], 1);
  EXPECT_EQ(app.WebInputFormOpen[0], 0);
  EXPECT_TRUE(ui.boxes().empty());
}

// Each refused close reports and resets one value only. The first close resets Text1 to 500 and
// leaves Text2 at "0". The second resets Text2, and the third succeeds. The 1.234 typed is stored
// as 1.23 and shown on reopening as 1.230.
TEST_F(WebConditionsWindowTest, ZeroWidthIsToldResetAndTheNextCloseSucceeds) {
  OpenProject(NewProject());
  WebConditionsWindow* w = Open();
  ASSERT_NE(w, nullptr);
  TypeInto(w->box("Text1"), "0");
  TypeInto(w->box("Text2"), "0");
  TypeInto(w->box("Text3_0"), "1.234");
  EXPECT_FALSE(Close());
  EXPECT_EQ(w->box("Text1")->text(), "500");
  EXPECT_EQ(w->box("Text2")->text(), "0");
  // The stored width stays 0.5, matching the 500 mm shown.
  EXPECT_EQ(ds->BearingWidth, 0.5);
  EXPECT_FALSE(Close());
  // The default told, in the box's own format once the focus has moved on,
  // as the window opened again shows it.
  EXPECT_EQ(w->box("Text2")->text(), "1.250");
  ASSERT_TRUE(Close());
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{
                            "支圧幅の値が間違っています。値を500mmに変更します",
                            "許容応力度割増係数の値が間違っています。値を1.25に変更します"}));
  // Only the first box's title and icon are checked; both boxes are of the same input-error kind.
  EXPECT_EQ(ui.boxes()[0].title, "入力エラー");
  EXPECT_EQ(ui.boxes()[0].icon, Icon::Error);
  EXPECT_EQ(ds->UnevenFactorM, 1.23);
  w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->box("Text3_0")->text(), "1.230");
}

// Each factor box, once left, shows the two decimals its close stores; the
// window opened again shows the same.
TEST_F(WebConditionsWindowTest, AFactorBoxLeftShowsWhatItsCloseStores) {
  // Each box gets a freshly opened new project, so one box's edits cannot carry into the next
  // pass. For example, 0.0125 rounds to 0.01 and shows as "0.010". 1.005 becomes 1.01 even though
  // the double nearest 1.005 lies just below it.
  for (const char* name : {"Text3_0", "Text3_1", "Text3_2"}) {
    SCOPED_TRACE(name);
    OpenProject(NewProject());
    WebConditionsWindow* w = Open();
    ASSERT_NE(w, nullptr);
    TypeInto(w->box(name), "0.0125");
    QTest::keyClick(w->box(name), Qt::Key_Tab);
    EXPECT_EQ(w->box(name)->text(), "0.010");
    TypeInto(w->box(name), "-1");  // refused by the close, so left as typed
    QTest::keyClick(w->box(name), Qt::Key_Tab);
    EXPECT_EQ(w->box(name)->text(), "-1");
    TypeInto(w->box(name), "1.005");
    QTest::keyClick(w->box(name), Qt::Key_Tab);
    EXPECT_EQ(w->box(name)->text(), "1.010");
    ASSERT_TRUE(Close());
    w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->box(name)->text(), "1.010");
    ASSERT_TRUE(Close());
  }
}

// The project starts with the table marked ready and LowerCheckMethod 0. The Option5, Option4 and
// Option6 clicks only enable or disable controls. Clicking Option1 away and back clears the ready
// mark and sets status 2 even though the value ends where it began. The close stores 3 from the
// last Option5 click.
TEST_F(WebConditionsWindowTest, ClicksEnableByMethodAndReinforcementAndMarkTheTable) {
  DataSet project = NewProject();
  project.WebInputStatus = {1, 1, 0};
  project.WebDataReady[0] = 1;
  project.LowerCheckMethod = 0;
  project.WebReinforceMode = 1.0;
  OpenProject(project);
  WebConditionsWindow* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->box("Text4")->isEnabled());
  EXPECT_TRUE(w->dastBox()->isEnabled());
  EXPECT_TRUE(w->group("Option4")->button(0)->isEnabled());
  EXPECT_TRUE(w->group("Option3")->button(1)->isEnabled());
  EXPECT_TRUE(w->group("Option72")->button(3)->isEnabled());

  Click(w->group("Option5"), 2);
  EXPECT_TRUE(w->box("Text4")->isEnabled());
  EXPECT_FALSE(w->dastBox()->isEnabled());
  EXPECT_FALSE(w->group("Option3")->button(1)->isEnabled());
  Click(w->group("Option5"), 3);
  EXPECT_FALSE(w->box("Text4")->isEnabled());
  EXPECT_FALSE(w->group("Option4")->button(2)->isEnabled());

  Click(w->group("Option6"), 0);  // "手動"
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(w->group("Option71")->button(i)->isEnabled());
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(w->group("Option72")->button(i)->isEnabled());
  Click(w->group("Option6"), 1);
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(w->group("Option72")->button(i)->isEnabled());
  EXPECT_EQ(ds->WebDataReady[0], 1);  // none of these marks the table

  // Assumes UpperForceMode is 0 or 1, so 1 - stored picks the other choice and the net stored
  // value does not change.
  const int stored = ds->UpperForceMode;
  Click(w->group("Option1"), 1 - stored);
  Click(w->group("Option1"), stored);
  EXPECT_EQ(ds->WebDataReady[0], 0);
  EXPECT_EQ(ds->WebInputStatus[1], 2);
  ASSERT_TRUE(Close());
  EXPECT_EQ(ds->LowerCheckMethod, 3);
  EXPECT_EQ(ds->UpperForceMode, stored);
}

// Uses the sample project that has already been web-checked. Moving focus to the tree with a zero
// width keeps the window open and shows the message. The calculation command with a negative
// factor is stopped the same way, and its done flag stays 0.
TEST_F(WebConditionsWindowTest, AnInvalidValueKeepsTheWindowOnATreeClickAndStopsACommand) {
  DataSet project = girvane::testing::WebCheckedSample();
  OpenProject(project);
  WebConditionsWindow* w = Open();
  ASSERT_NE(w, nullptr);
  TypeInto(w->box("Text1"), "0");
  window->tree()->setFocus();
  QApplication::processEvents();
  EXPECT_NE(window->childWindow("frmInWebCond"), nullptr);
  EXPECT_EQ(BoxTexts(),
            std::vector<std::string>{"支圧幅の値が間違っています。値を500mmに変更します"});

  // Clears the first message so BoxTexts holds only the one from the command. Text1 was already
  // reset to 500, so only Text2 is reported.
  ui.events.clear();
  TypeInto(w->box("Text2"), "-1");
  window->menuAction("mnuCalcWebReinForce")->trigger();
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                            "許容応力度割増係数の値が間違っています。値を1.25に変更します"});
  EXPECT_NE(window->childWindow("frmInWebCond"), nullptr);
  EXPECT_EQ(ds->CalcDone[5], 0);
}

// The dialog preselects the stored sequence 3. A choice clicked and then dismissed by the close
// box is still stored as 7. The calculation does not run and no message appears. The conditions
// window then shows that same choice under its own caption, which differs from the dialog's.
TEST_F(WebConditionsWindowTest, TheDialogStoresItsChoicesWhenClosedByItsCloseBox) {
  DataSet project = girvane::testing::WebCheckedSample();
  project.LowerAutoSequence = 3;
  OpenProject(project);
  ASSERT_TRUE(window->menuAction("mnuCalcWebReinForce")->isEnabled());
  // Set inside the queued lambda, so the EXPECT below proves the dialog appeared during the
  // trigger call.
  bool opened = false;
  OnDialog([&](WebReinforceDialog& dialog) {
    opened = true;
    EXPECT_EQ(dialog.windowTitle(), "腹板座屈照査－補強計算－計算前確認");
    QButtonGroup* lower = dialog.group("Option72");
    EXPECT_EQ(lower->checkedId(), 3);
    EXPECT_EQ(lower->button(3)->text(), "[4] 0H→1H→1H1V→1H2V→1H3V→2H→2H1V→2H2V→2H3V");
    Click(lower->button(7));
    EXPECT_EQ(lower->button(7)->text(), "[8] 0H→1H→2H （垂直補剛材は入力通り）");
    // Closing ends the modal loop, which lets trigger return.
    dialog.close();
  });
  window->menuAction("mnuCalcWebReinForce")->trigger();
  EXPECT_TRUE(opened);
  EXPECT_EQ(ds->LowerAutoSequence, 7);
  EXPECT_EQ(ds->CalcDone[5], 0);
  EXPECT_TRUE(ui.boxes().empty());

  WebConditionsWindow* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->group("Option72")->checkedButton()->text(), "[8] ０Ｈ → １Ｈ → ２Ｈ");
}

// Each pass reopens the sample project and clears the recorded events, so the status text and
// boxes belong to that pass only. WebViewState is zeroed so that the expected 1 shows the run set
// it. The mode picked in the dialog is stored as 1.0 or 0.0.
TEST_F(WebConditionsWindowTest, TheCheckAfterReinforcementRunsInBothModesAndShowsTheResults) {
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    ui.events.clear();
    OpenProject(girvane::testing::WebCheckedSample());
    app.WebViewState = 0;
    OnDialog([mode](WebReinforceDialog& dialog) {
      Click(dialog.group("Option6")->button(mode));
      // Command1 is clicked at its centre, unlike Click.
      QTest::mouseClick(dialog.findChild<QAbstractButton*>("Command1"), Qt::LeftButton);
    });
    window->menuAction("mnuCalcWebReinForce")->trigger();
    EXPECT_EQ(ds->WebReinforceMode, mode == 1 ? 1.0 : 0.0);
    EXPECT_EQ(ds->CalcDone[5], 1);
    EXPECT_EQ(ds->WebOutputStatus[0], 1);
    EXPECT_EQ(ds->WebOutputStatus[1], 1);
    EXPECT_EQ(ds->TreeGroupFlag[5], 1);
    EXPECT_EQ(app.WebViewState, 1);
    EXPECT_EQ(ui.lastStatus(), "腹板座屈照査完了");
    // The result list opens on the state after reinforcement.
    EXPECT_TRUE(ui.boxes().empty());
    EXPECT_NE(window->childWindow("frmOutTabWebLook"), nullptr);
  }
}

// Every window is resized to 900 by 940 before saving, so the pictures keep one size. Unlike the
// plate girder in the first test, a box girder with WebHeightMode 1 enables the second Option9
// choice.
TEST_F(WebConditionsWindowTest, Pictures) {
  DataSet plate = NewProject();
  plate.BridgeType = 1;
  OpenProject(plate);
  WebConditionsWindow* w = Open();
  ASSERT_NE(w, nullptr);
  window->childWindow("frmInWebCond")->resize(900, 940);
  QApplication::processEvents();
  EXPECT_TRUE(testing::SavePicture(*w, "web_conditions_plate"));
  ASSERT_TRUE(Close());

  DataSet box = NewProject();
  box.BridgeType = 2;
  box.WebHeightMode = 1;
  box.CalcDone[3] = 1;
  box.WebReinforceMode = 0.0;
  OpenProject(box);
  w = Open();
  ASSERT_NE(w, nullptr);
  window->childWindow("frmInWebCond")->resize(900, 940);
  QApplication::processEvents();
  EXPECT_TRUE(w->group("Option8")->button(1)->isEnabled());
  EXPECT_TRUE(w->group("Option9")->button(1)->isEnabled());
  EXPECT_TRUE(testing::SavePicture(*w, "web_conditions_box_unequal_webs"));

  // The dialog is built directly and shown without modality, so it needs no timer and is saved as
  // it first appears.
  WebReinforceDialog dialog(window->context(), window.get());
  dialog.show();
  QApplication::processEvents();
  EXPECT_TRUE(testing::SavePicture(dialog, "web_reinforce_dialog"));
  dialog.hide();

  // A factory for one explanation dialog, its expected title, its size in twips and the name of
  // the picture to save.
  struct Explanation {
    QDialog* (*make)(QWidget*);
    const char* title;
    long width;
    long height;
    const char* picture;
  };
  for (const Explanation& e : {Explanation{MakeSequenceExplanation, "自動補強手順の説明", 10875,
                                           8415, "web_sequence_explanation"},
                               Explanation{MakeStiffenerPositionExplanation, "水平補剛材の位置",
                                           6690, 5250, "web_stiffener_position_explanation"}}) {
    // The unique_ptr deletes each explanation at the end of its pass.
    std::unique_ptr<QDialog> explanation(e.make(w));
    EXPECT_EQ(explanation->windowTitle(), QString::fromUtf8(e.title));
    EXPECT_TRUE(explanation->isModal());
    explanation->show();
    QApplication::processEvents();
    // A twip is 1/1440 inch. At 96 dots per inch, 15 twips make a pixel, so a width of 10875 would
    // be 725 pixels.
    EXPECT_EQ(explanation->width(), TwipsToPixelsX(e.width, explanation.get()));
    EXPECT_EQ(explanation->height(), TwipsToPixelsY(e.height, explanation.get()));
    EXPECT_TRUE(testing::SavePicture(*explanation, e.picture));
    explanation->close();
  }
}

}  // namespace
}  // namespace girvane::gui
