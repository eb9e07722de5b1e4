/*
 * Checks the list window of web buckling results on a sample that has been through the section
 * check and the web check, and, with the `after` flag, also through the check after reinforcement.
 * prepare builds that sample through a scripted UI. Each test then opens the list from a menu, the
 * tree or the web check command and reads its option buttons, sheet, buttons and print settings. A
 * modal dialog blocks the click that opens it, so a test queues a zero-delay timer before the
 * click and answers or closes the dialog from inside the modal loop.
 */
#include "views/web_look_window.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>

#include "gui/save_picture.h"
#include "gui/views/table_window_fixture.h"
#include "platform/sheet_widget.h"
#include "tables/web_look_table.h"
#include "web/web_check.h"

namespace girvane::gui {
namespace {

using testing::SavePicture;
using testing::TableWindowTest;

// The sample after the section check and the web check before
// reinforcement; with `after` also after reinforcement (automatic).
class WebLookWindowTest : public TableWindowTest {
 protected:
  // Runs the two checks through a scripted UI so that no dialog waits for input. If the commands
  // did not leave CalcDone[4] at 1, the assertion ends the test before any window opens. With
  // `after` set, the third check must succeed and CalcDone[5] is set by hand.
  void prepare(DataSet& sample) override {
    girvane::testing::ScriptedUi quiet;
    girvane::testing::RunSampleCommands(sample, quiet,
                                        {CalcCommand::SectCheck, CalcCommand::WebCheck});
    ASSERT_EQ(sample.CalcDone[4], 1);
    if (after) {
      ASSERT_TRUE(CalcWebCheck(sample, quiet, 1));
      sample.CalcDone[5] = 1;
    }
  }

  // Returns null when no child window with that id appears and also when its widget is not a
  // WebLookWindow, so each caller asserts on the result.
  WebLookWindow* Open() {
    TriggerMenu("mnuOutTabWebList");
    QMdiSubWindow* sub = Child("frmOutTabWebLook");
    return sub == nullptr ? nullptr : qobject_cast<WebLookWindow*>(sub->widget());
  }

  // Answers the settings dialog with `answer`, then closes it.
  void OnSettings(std::function<void(QDialog&)> answer) {
    // The timer fires inside the dialog's modal loop, where activeModalWidget is the settings
    // dialog. Closing the dialog ends that loop, so the click that opened it returns. A failed
    // ASSERT_NE only leaves this lambda.
    QTimer::singleShot(0, [answer] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->windowTitle(), "腹板座屈照査－結果（一覧）の設定");
      answer(*dialog);
      dialog->close();
    });
  }

  bool after = false;
};

class WebLookAfterTest : public WebLookWindowTest {
 protected:
  // after is set ahead of the base SetUp, so the flag is already true for whatever that setup does
  // with the sample.
  void SetUp() override {
    after = true;
    WebLookWindowTest::SetUp();
  }
};

TEST_F(WebLookWindowTest, OpensFromMenuAndTreeOnTheStateBefore) {
  WebLookWindow* list = Open();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(ui.boxes().empty());
  EXPECT_EQ(list->windowTitle(), "腹板座屈照査－結果（一覧）");
  EXPECT_TRUE(list->stateOption(0)->isChecked());
  // With no result after reinforcement, only the state before can be chosen.
  EXPECT_FALSE(list->stateOption(1)->isEnabled());
  // A plate girder: the left web, the web choice disabled.
  EXPECT_TRUE(list->webOption(0)->isChecked());
  EXPECT_FALSE(list->webFrame()->isEnabled());
  EXPECT_FALSE(list->webOption(1)->isEnabled());
  // The order button follows the reinforcement mode: it is enabled only when the mode is 1.0.
  EXPECT_EQ(list->orderButton()->isEnabled(), ds->WebReinforceMode == 1.0);
  EXPECT_EQ(list->layoutButton()->toolTip(), "補剛材の配置図を表示する");
  const Sheet& s = list->sheet();
  // Three rows per panel plus three more: with 4 panels the sheet has 15 rows.
  EXPECT_EQ(s.rowCount(), 3 * ds->WebPanelCount + 3);
  EXPECT_EQ(s.text(1, 4), ds->WebPanels(0, 0).Upper.Label);
  EXPECT_EQ(s.text(2, 4), ds->WebResultSum(0, 0, 0).UpperStiffText);
  // The NG button is enabled exactly when the sheet holds an NG result.
  EXPECT_EQ(list->ngButton()->isEnabled(), WebLookHoldsNg(s));

  window->childWindow("frmOutTabWebLook")->close();
  // Lets the close take effect, so the window found next is the one the tree item opened.
  QApplication::processEvents();
  ClickTreeItem({StatusGroup::WebOutput, 0});
  EXPECT_NE(Child("frmOutTabWebLook"), nullptr);
  EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(WebLookWindowTest, TheWebCheckCommandOpensTheListOnTheStateBefore) {
  // The web check command resets a state of 1 to 0 and shows the list on the state before.
  app.WebViewState = 1;
  TriggerMenu("mnuCalcWebCheck");
  QMdiSubWindow* sub = Child("frmOutTabWebLook");
  ASSERT_NE(sub, nullptr);
  auto* list = qobject_cast<WebLookWindow*>(sub->widget());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(app.WebViewState, 0);
  EXPECT_TRUE(list->stateOption(0)->isChecked());
}

TEST_F(WebLookAfterTest, FollowsAndWritesTheViewState) {
  app.WebViewState = 1;
  WebLookWindow* list = Open();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->stateOption(1)->isEnabled());
  EXPECT_TRUE(list->stateOption(1)->isChecked());
  // Each click writes the chosen state back to the application and rebuilds the print header,
  // which gains （補強後） for the state after.
  list->stateOption(0)->click();
  EXPECT_EQ(app.WebViewState, 0);
  EXPECT_EQ(list->state(), 0);
  EXPECT_EQ(list->printSettings().header, "/l腹板座屈照査一覧(腹板左)/n");
  list->stateOption(1)->click();
  EXPECT_EQ(app.WebViewState, 1);
  EXPECT_EQ(list->printSettings().header, "/l腹板座屈照査一覧(腹板左)（補強後）/n");
  EXPECT_EQ(list->printSettings().marginLeft, 1134);
  EXPECT_EQ(list->printSettings().marginRight, 284);
  EXPECT_TRUE(list->printSettings().outerFrame);
  EXPECT_EQ(list->printSettings().jobName, "腹板座屈照査");
}

TEST_F(WebLookWindowTest, SettingsSwitchWorstOnlyAndRefuseBadFormats) {
  WebLookWindow* list = Open();
  ASSERT_NE(list, nullptr);
  const int rows = list->sheet().rowCount();
  OnSettings([](QDialog& dialog) {
    dialog.findChild<QLineEdit*>("Text1")->setText("0.0");
    dialog.findChild<QLineEdit*>("Text2")->setText("0.0 x");
    dialog.findChild<QCheckBox*>("Check1")->setChecked(true);
    dialog.findChild<QLineEdit*>("Text4")->setText("変更");
  });
  list->settingsButton()->click();
  EXPECT_EQ(ds->TabWebLookFmtFactor, "0.0");
  EXPECT_EQ(ds->TabWebLookFmtStress, "0.00");  // refused: kept
  EXPECT_EQ(ds->TabWebLookWorstOnly, 1);
  EXPECT_EQ(ds->TabWebLookChangedText, "変更");
  // With the worst only set, one block of rows remains per three panels: with 4 panels, (4 + 2) /
  // 3 = 2 gives 9 rows instead of 15.
  EXPECT_EQ(list->sheet().rowCount(), 3 * ((ds->WebPanelCount + 2) / 3) + 3);
  EXPECT_LT(list->sheet().rowCount(), rows);
  EXPECT_EQ(list->ngButton()->isEnabled(), WebLookHoldsNg(list->sheet()));
  // Every shown factor has one decimal.
  for (int row = 4; row <= list->sheet().rowCount(); ++row) {
    const std::string t = list->sheet().text(4, row);
    if (!t.empty()) {
      // One decimal puts the point second from the end: "0.5" has it at index 1, which is its size
      // 3 minus 2.
      EXPECT_EQ(t.find('.'), t.size() - 2) << t;
    }
  }
  // The refused stress format raises no message box.
  EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(WebLookWindowTest, NgJumpAndCopyOfABlock) {
  // One sub-panel fails before reinforcement.
  WebSumRecord& sum = ds->WebResultSum(0, 0, 1);
  // Marks the first upper result of sub-panel 1 as computed and not OK, so the list shows NG at
  // column 8, row 7.
  sum.AnyComputed = 1;
  sum.UpperComputed[0] = 1;
  sum.UpperOK[0] = 0;
  WebLookWindow* list = Open();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->sheet().text(8, 7), "NG");
  EXPECT_TRUE(list->ngButton()->isEnabled());
  EXPECT_TRUE(list->ngButton()->styleSheet().contains("255, 0, 0"));
  list->grid()->setActiveCell(3, 7);
  list->ngButton()->click();
  EXPECT_EQ(list->grid()->activeCell(), (CellPos{8, 7}));

  // The chooser picks the copy action straight from the popup menu, so the right click copies
  // without running a menu loop.
  window->setEditPopupChooser([](QMenu& menu) -> QAction* {
    for (QAction* action : menu.actions())
      if (action->objectName() == "mnuEditCopy") return action;
    return nullptr;
  });
  list->grid()->setSelectedBlock(Block(1, 4, 8, 6));
  QTest::mouseClick(list->grid()->viewport(), Qt::RightButton, {}, QPoint(40, 60));
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), list->sheet().copy(Block(1, 4, 8, 6)));
}

TEST_F(WebLookWindowTest, TheTwoButtonsOpenTheirWindowsModally) {
  QStringList made;
  for (const char* id : {"frmOutFigSectStruct", "frmOutTabWebOrder"})
    window->registerDialog(id, [&made, id](ShellContext&, QWidget* parent) {
      made << id;
      auto* dialog = new QDialog(parent);
      QTimer::singleShot(0, dialog, &QDialog::reject);
      return dialog;
    });
  WebLookWindow* list = Open();
  ASSERT_NE(list, nullptr);
  list->layoutButton()->click();
  ds->WebReinforceMode = 1.0;
  // Sets the mode and enables the button directly, so that the order button can be clicked on this
  // sample.
  list->orderButton()->setEnabled(true);
  list->orderButton()->click();
  EXPECT_EQ(made, (QStringList{"frmOutFigSectStruct", "frmOutTabWebOrder"}));
}

// Returns what pdftotext writes to standard output within 30 seconds. The text is empty when the
// tool cannot run, and an empty text makes the checks that follow fail.
QString PdfText(const QString& pdf) {
  QProcess process;
  process.start("pdftotext", {"-layout", pdf, "-"});
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

TEST_F(WebLookAfterTest, PrintsWithTheHeaderOfStateAndWeb) {
  app.WebViewState = 1;
  WebLookWindow* list = Open();
  ASSERT_NE(list, nullptr);
  QTemporaryDir folder;
  const QString pdf = folder.filePath("list.pdf");
  // Sends the print to a PDF in the temporary folder; returning true lets the print go on.
  list->setPrinterChooser([&](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return true;
  });
  list->printButton()->click();
  const QString text = PdfText(pdf);
  EXPECT_TRUE(text.trimmed().startsWith("腹板座屈照査一覧(腹板左)（補強後）"))
      << text.left(80).toStdString();
  EXPECT_TRUE(text.contains(QString::fromStdString(ds->WebPanels(0, 0).Upper.Label)));
}

TEST_F(WebLookAfterTest, Picture) {
  WebLookWindow* list = Open();
  ASSERT_NE(list, nullptr);
  // Set before switching to the state after, so the list that the switch redraws uses it.
  ds->TabWebLookShowReaction = 1;
  list->stateOption(1)->click();
  Child("frmOutTabWebLook")->resize(1000, 620);
  // Lets the resize and the layout finish before the picture is taken.
  QApplication::processEvents();
  EXPECT_TRUE(SavePicture(*Child("frmOutTabWebLook"), "web_look_list"));
}

}  // namespace
}  // namespace girvane::gui
