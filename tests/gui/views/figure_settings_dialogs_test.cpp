/*
 * Tests the figures' settings dialogs by driving their widgets as a user does: retyping line
 * edits, clicking buttons, and pasting or typing into sheet grids. Each test then closes the
 * dialog and checks what reached the DataSet or AppState it was built over. Each dialog works on a
 * fresh DataSet and a ScriptedUi, whose recorded message boxes show why a close was refused. A
 * refused close returns false, leaves the dialog open and stores nothing. Most dialogs are also
 * saved as pictures once shown.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

#include "gui/save_picture.h"
#include "platform/sheet_widget.h"
#include "scripted_ui.h"
#include "views/model_settings_dialog.h"
#include "views/scale_settings_dialogs.h"
#include "views/sect_struct_settings_dialog.h"
#include "views/step_settings_dialog.h"

namespace girvane::gui {
namespace {

using girvane::testing::ScriptedUi;

// Selects everything first so the typed text replaces the old content. An empty text is entered as
// Delete on that selection, since typing an empty string would leave the old text in place.
void Retype(QWidget* dialog, const char* name, const char* text) {
  auto* edit = dialog->findChild<QLineEdit*>(name);
  ASSERT_NE(edit, nullptr) << name;
  edit->selectAll();
  if (*text == '\0')
    QTest::keyClick(edit, Qt::Key_Delete);
  else
    QTest::keyClicks(edit, text);
}

// Finds any QAbstractButton, so check boxes and radio buttons are clicked alike. A failed ASSERT
// only returns from this helper, and the test goes on.
void Click(QWidget* dialog, const char* name) {
  auto* button = dialog->findChild<QAbstractButton*>(name);
  ASSERT_NE(button, nullptr) << name;
  button->click();
}

// The edit must exist: unlike the helpers above, the result of findChild is used unchecked.
QString Text(QWidget* dialog, const char* name) {
  return dialog->findChild<QLineEdit*>(name)->text();
}

// Pastes tab-separated text at a cell, as Ctrl+V does.
void PasteAt(SheetWidget* grid, int col, int row, const QString& text) {
  // The one-cell block is where the paste starts; tabs and newlines in the text spread it over the
  // next columns and rows. For example, "0\t1\n" at column 2 fills columns 2 and 3 of that row.
  grid->setSelectedBlock(Block(col, row));
  QApplication::clipboard()->setText(text);
  grid->pasteBlock();
}

// Types into a cell as the user does: select it, type, Enter.
void TypeAt(SheetWidget* grid, int col, int row, const QString& text) {
  // The window is made active and the grid focused so that key clicks reach it. The first
  // character goes to the grid and starts editing the cell; the rest goes to whatever has focus
  // then, which is the cell's editor.
  QApplication::setActiveWindow(grid->window());
  grid->setFocus();
  grid->setActiveCell(col, row);
  QTest::keyClicks(grid, text.left(1));
  QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QApplication::processEvents();
}

void SavePicture(QWidget* dialog, const char* file) {
  // chopped(4) drops the four-character ".png" ending, so the helper is given the name without it.
  EXPECT_TRUE(gui::testing::SavePicture(*dialog, QString::fromUtf8(file).chopped(4)));
}

TEST(FigureSettingsDialogs, ModelDialogStoresOnClose) {
  DataSet ds;
  AppState app;
  ScriptedUi ui;
  ModelSettingsDialog dialog(ds, app, ui, true);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "モデル図の設定");
  EXPECT_EQ(Text(&dialog, "Text1"), "0.0000");
  EXPECT_EQ(Text(&dialog, "Text3"), "1");
  EXPECT_TRUE(dialog.findChild<QRadioButton*>("PaperA4")->isChecked());
  EXPECT_TRUE(dialog.findChild<QRadioButton*>("Landscape")->isChecked());
  SavePicture(&dialog, "settings_model.png");
  Retype(&dialog, "Text1", "0.00");
  Retype(&dialog, "Text2", "kN");  // not a usable format: the old one stays
  Retype(&dialog, "Text3", "0.5");
  Click(&dialog, "Check1");
  Click(&dialog, "Check4");
  Click(&dialog, "PaperA3");
  Click(&dialog, "Portrait");
  EXPECT_TRUE(dialog.close());
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(ds.FigModelFmtDim, "0.00");
  EXPECT_EQ(ds.FigModelFmtWeight, "0.000");
  EXPECT_EQ(ds.FigModelRatioH, 1.0);
  EXPECT_EQ(ds.FigModelShowCarriage, 0);
  EXPECT_EQ(app.FigModelNodeTwoRows, 1);
  EXPECT_EQ(ds.PrtItems[ItemFigModel].PaperSize, PaperA3);
  EXPECT_EQ(ds.PrtItems[ItemFigModel].Orientation, 0);
}

TEST(FigureSettingsDialogs, PrinterWithoutA2DisablesItAndTurnsTheItemA4) {
  DataSet ds;
  AppState app;
  ds.PrtItems[ItemFigModel].PaperSize = PaperA2;
  ScriptedUi ui;
  // With false as the last argument the printer lacks A2, as the test's name has it. The
  // constructor alone turns the stored A2 into A4.
  ModelSettingsDialog dialog(ds, app, ui, false);
  EXPECT_EQ(ds.PrtItems[ItemFigModel].PaperSize, PaperA4);  // at once
  EXPECT_FALSE(dialog.findChild<QRadioButton*>("PaperA2")->isEnabled());
  EXPECT_TRUE(dialog.findChild<QRadioButton*>("PaperA4")->isChecked());
}

TEST(FigureSettingsDialogs, StepDialogShowsSixSwitchesAndBoundsStepsPerScreen) {
  DataSet ds;
  ds.StepCount = 10;
  ds.FigStepShowTurn = 1;
  ScriptedUi ui;
  StepSettingsDialog dialog(ds, ui, true);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "ステップ図の設定");
  int visible = 0;
  // Only six of the twelve switches are expected to be visible for this data set.
  for (int i = 1; i <= 12; ++i)
    if (dialog.findChild<QCheckBox*>(QStringLiteral("Check%1").arg(i))->isVisible()) ++visible;
  EXPECT_EQ(visible, 6);
  SavePicture(&dialog, "settings_step.png");
  Retype(&dialog, "Text1", "2.6");
  Click(&dialog, "Check7");
  dialog.close();
  // The typed 2.6 is stored as 3, and the second dialog shows that -3 is stored as 0.
  EXPECT_EQ(ds.FigStepPerPage, 3);
  EXPECT_EQ(ds.FigStepShowReact, 0);
  EXPECT_EQ(ds.FigStepShowTurn, 1);
  StepSettingsDialog again(ds, ui, true);
  again.show();
  Retype(&again, "Text1", "-3");
  again.close();
  EXPECT_EQ(ds.FigStepPerPage, 0);
}

TEST(FigureSettingsDialogs, LayoutDialogBoxHoldsOnlyZero) {
  DataSet ds;
  AppState app;
  ScriptedUi ui;
  SectStructSettingsDialog dialog(ds, app, ui, true);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "断面構成図の設定");
  auto* perPage = dialog.findChild<QLineEdit*>("Text3");
  perPage->setFocus();
  // The box takes keys one at a time, and typing "57" still leaves "0", so no other value gets in.
  QTest::keyClicks(perPage, "57");
  EXPECT_EQ(perPage->text(), "0");
  Retype(&dialog, "Text2", "-2");
  Retype(&dialog, "Text1", "3.5");
  SavePicture(&dialog, "settings_sect_struct.png");
  dialog.close();
  EXPECT_EQ(ds.FigSectStructRatioHeight, 1.0);
  EXPECT_EQ(ds.FigSectStructRatioH, 3.5);
  EXPECT_EQ(ds.FigSectStructPerPage, 0);
}

TEST(FigureSettingsDialogs, ForceDialogRefusesAnInvalidScaleAndKeepsWhatWasTyped) {
  DataSet ds;
  ScriptedUi ui;
  ds.FigForceScaleM = {.Auto = 1,
                       .AutoMin = -5000,
                       .AutoMax = 3000,
                       .AutoStep = 1000,
                       .Min = -5000,
                       .Max = 3000,
                       .Step = 1000};
  ds.FigForceScaleS = {.Auto = 0, .Min = 5, .Max = 5, .Step = 0};  // a range of no extent
  ForceSettingsDialog dialog(ds, ui, true);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "断面力図の設定");
  Sheet& sheet = dialog.scaleGrid()->sheet();
  EXPECT_EQ(sheet.text(2, 1), "最大");
  EXPECT_EQ(sheet.text(1, 3), "せん断力");
  EXPECT_EQ(sheet.text(2, 2), "3000");
  // Column 5 is the "自動" box, row 2 the moment scale, checked because FigForceScaleM.Auto is 1.
  EXPECT_TRUE(sheet.checked(5, 2));
  // Resisting boxes greyed without a section check.
  EXPECT_FALSE(dialog.findChild<QCheckBox*>("Check4")->isEnabled());
  SavePicture(&dialog, "settings_force.png");
  Retype(&dialog, "Text1", "2");
  Click(&dialog, "PaperA3");
  // The shear scale has Min equal to Max and a Step of 0, so close is refused with one message
  // box, and neither the ratio nor A3 is stored.
  EXPECT_FALSE(dialog.close());
  EXPECT_TRUE(dialog.isVisible());
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].text, "せん断力の目盛の設定が間違っています");
  EXPECT_EQ(ui.boxes()[0].title, "入力エラー");
  EXPECT_EQ(ds.FigForceRatioH, 1.0);  // nothing stored
  EXPECT_EQ(ds.PrtItems[ItemFigForce].PaperSize, PaperA4);
  EXPECT_EQ(Text(&dialog, "Text1"), "2");
  // The user enters a scale by pasting a row and typing its step.
  PasteAt(dialog.scaleGrid(), 2, 3, "400\t-400\t0\n");
  TypeAt(dialog.scaleGrid(), 4, 3, "100");
  EXPECT_EQ(sheet.text(4, 3), "100");
  EXPECT_TRUE(dialog.close());
  EXPECT_EQ(ds.FigForceScaleS, (AxisScaleRecord{.Auto = 0, .Min = -400, .Max = 400, .Step = 100}));
  EXPECT_EQ(ds.FigForceScaleM.Auto, 1);
  EXPECT_EQ(ds.FigForceRatioH, 2.0);
  EXPECT_EQ(ds.PrtItems[ItemFigForce].PaperSize, PaperA3);
}

TEST(FigureSettingsDialogs, ReactDialogSupportGrids) {
  DataSet ds;
  ScriptedUi ui;
  ds.SupportCount = 2;
  ds.CarriageCount = 1;
  ds.FixSupportNames = {{"A1"}, {"P1"}, {}};
  ds.MoveSupportNames = {{"M1"}, {}};
  ds.ReactShowFlags = {{1, 1}, {1, 1}, {1, 1}, {1, 1}};
  ds.FigReactScaleY = {.Auto = 1};
  ds.FigReactScaleX = {.Auto = 1};
  ReactSettingsDialog dialog(ds, ui, true);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "反力図の設定");
  // Column 1 holds the labels, and columns 2 and 3 hold the two supports A1 and P1.
  EXPECT_EQ(dialog.fixedGrid()->sheet().columnCount(), 3);
  EXPECT_EQ(dialog.fixedGrid()->sheet().text(1, 1), "固定支点");
  EXPECT_EQ(dialog.fixedGrid()->sheet().text(3, 1), "P1");
  EXPECT_EQ(dialog.movingGrid()->sheet().text(1, 2), "表示");
  SavePicture(&dialog, "settings_react.png");
  // The fixed grid's columns 2 and 3 map to ReactShowFlags[0] and [1]. The moving grid's column 2
  // maps to index 2, right after the SupportCount fixed supports.
  PasteAt(dialog.fixedGrid(), 2, 2, "0\t1\n");
  PasteAt(dialog.movingGrid(), 2, 2, "0\n");
  EXPECT_TRUE(dialog.close());
  EXPECT_EQ(ds.ReactShowFlags[0][0], 0);
  EXPECT_EQ(ds.ReactShowFlags[1][0], 1);
  EXPECT_EQ(ds.ReactShowFlags[2][0], 0);
}

// Whether every box of row 2 of the grid can be reached: shown in the
// grid as it opens, or brought into view by a scroll bar the user sees.
std::vector<int> UnreachableBoxes(SheetWidget* grid) {
  // Row 2 and column col of the sheet are row 1 and column col-1 of the model, since the sheet
  // counts from 1.
  std::vector<int> out;
  const QScrollBar* bar = grid->horizontalScrollBar();
  for (int col = 2; col <= grid->sheet().columnCount(); ++col) {
    const QRect box = grid->visualRect(grid->model()->index(1, col - 1));
    const bool shown = grid->viewport()->rect().contains(box);
    // The box's right edge lies box.right() - viewport width past the view; it is reachable only
    // if that much scroll range is left.
    const bool scrolled = bar->isVisible() &&
                          box.right() - grid->viewport()->width() <= bar->maximum() - bar->value();
    if (!shown && !scrolled) out.push_back(col);
  }
  return out;
}

// Supports and carriages with names of 12 and of 40 full-width characters:
// every "表示" box within reach, every name whole in its column or, where
// the grid shows the column in part, in its tooltip, and the dialog on the
// screen.
TEST(FigureSettingsDialogs, ReactDialogShowsEveryBoxWithLongNames) {
  for (const char* name :
       {"仮支点ベント第二（後方）",
        "仮支点ベント第二（後方）仮支点ベント第二（後方）仮支点ベント第二（後方）仮支点"}) {
    SCOPED_TRACE(name);
    DataSet ds;
    ScriptedUi ui;
    ds.SupportCount = 6;
    ds.CarriageCount = 5;
    ds.FixSupportNames.clear();
    ds.MoveSupportNames.clear();
    // Names are numbered 1 to 6, then 1 to 5, each list ending in an empty entry as in
    // ReactDialogSupportGrids. The 11 flag pairs cover 6 supports plus 5 carriages.
    for (int j = 0; j < 6; ++j) ds.FixSupportNames.push_back({name + std::to_string(j + 1)});
    ds.FixSupportNames.emplace_back();
    for (int j = 0; j < 5; ++j) ds.MoveSupportNames.push_back({name + std::to_string(j + 1)});
    ds.MoveSupportNames.emplace_back();
    ds.ReactShowFlags.assign(11, {1, 1});
    ds.FigReactScaleY = {.Auto = 1};
    ds.FigReactScaleX = {.Auto = 1};
    ReactSettingsDialog dialog(ds, ui, true);
    dialog.show();
    QApplication::processEvents();
    EXPECT_TRUE(gui::testing::SavePicture(
        dialog, QStringLiteral("settings_react_long_%1").arg(QString::fromUtf8(name).size())));
    // The whole frame must fit the screen's available width.
    EXPECT_LE(dialog.frameGeometry().width(), dialog.screen()->availableGeometry().width());
    for (SheetWidget* grid : {dialog.fixedGrid(), dialog.movingGrid()}) {
      EXPECT_EQ(UnreachableBoxes(grid), std::vector<int>{}) << grid->objectName().toStdString();
      for (int col = 2; col <= grid->sheet().columnCount(); ++col) {
        const QModelIndex cell = grid->model()->index(0, col - 1);
        const QString text = QString::fromStdString(grid->sheet().text(col, 1));
        const int need = grid->fontMetrics().horizontalAdvance(text);
        // A name counts as whole when the visible part of its cell is at least as wide as its text
        // advance; otherwise its tooltip is checked.
        if (grid->viewport()->rect().intersected(grid->visualRect(cell)).width() >= need) continue;
        // Shown in part: hovering over it tells it whole.
        grid->setActiveCell(col, 1);
        const QPoint at = grid->visualRect(cell).center();
        // A ToolTip help event sent to the viewport stands in for the mouse resting over the cell.
        QHelpEvent hover(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid->viewport(), &hover);
        EXPECT_EQ(QToolTip::text(), text) << col;
      }
    }
    // The boxes still work: hide the last carriage's curve.
    PasteAt(dialog.movingGrid(), 6, 2, "0\n");
    EXPECT_TRUE(dialog.close());
    EXPECT_EQ(ds.ReactShowFlags[10][0], 0);
    EXPECT_EQ(ds.ReactShowFlags[9][0], 1);
  }
}

TEST(FigureSettingsDialogs, DispDialogHorizontalRowMessage) {
  DataSet ds;
  ScriptedUi ui;
  ds.FigDispScaleY = {.Auto = 1};
  DispSettingsDialog dialog(ds, ui, true);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "先端高さ図の設定");
  SavePicture(&dialog, "settings_disp.png");
  Click(&dialog, "Check1");
  // Close is refused with the horizontal-axis message while row 3's scale is not automatic.
  EXPECT_FALSE(dialog.close());
  EXPECT_EQ(ui.boxes().back().text, "横軸の目盛の設定が間違っています");
  // Pasting 1 into column 5 of row 3 sets FigDispScaleX.Auto to 1, after which close succeeds.
  PasteAt(dialog.scaleGrid(), 5, 3, "1\n");  // "自動"
  EXPECT_TRUE(dialog.close());
  EXPECT_EQ(ds.FigDispScaleX.Auto, 1);
  EXPECT_EQ(ds.FigDispShowNote, 0);
}

}  // namespace
}  // namespace girvane::gui
