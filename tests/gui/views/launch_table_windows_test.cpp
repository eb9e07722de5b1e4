/*
 * Drives the output table windows of the loaded sample through their menu commands and checks what
 * each shows: the tip-height table's rows, the overturning table's variants, picture and layout,
 * how its settings dialog takes the safety factor, the maximum-force table's kinds and format, and
 * a saved picture of each. Each window is opened by triggering its menu and found again as the
 * child window with its id. A dialog is answered by a zero-delay timer queued before the button
 * that opens it, which finds the dialog as the active modal widget once the dialog's loop runs.
 */
#include "views/launch_table_windows.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "gui/save_picture.h"
#include "gui/views/table_window_fixture.h"
#include "platform/sheet_widget.h"
#include "platform/twips.h"
#include "tables/table_cells.h"

namespace girvane::gui {
namespace {

using testing::SavePicture;
using testing::TableWindowTest;

class LaunchTableWindowsTest : public TableWindowTest {
 protected:
  // Triggers the menu, then looks up the child by id; null when no child of that id exists or its
  // widget is not a W, so each test asserts on the result before using it.
  template <typename W>
  W* Open(const char* menu, const char* id) {
    TriggerMenu(menu);
    QMdiSubWindow* sub = Child(id);
    return sub == nullptr ? nullptr : qobject_cast<W*>(sub->widget());
  }
  TurnTableWindow* OpenTurn() { return Open<TurnTableWindow>("mnuOutTabTurn", "frmOutTabTurn"); }
};

TEST_F(LaunchTableWindowsTest, TipHeightTable) {
  auto* table = Open<DispTableWindow>("mnuOutTabTip", "frmOutTabDisp");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->windowTitle(), "先端高さ表");
  // One row a step plus two more: with n steps in the sample, the sheet has n + 2 rows.
  EXPECT_EQ(table->sheet().rowCount(), ds->StepCount + 2);
  EXPECT_EQ(table->sheet().text(4, 1), "橋脚手前の先端高さと");
}

TEST_F(LaunchTableWindowsTest, OverturningVariantsAndThePicture) {
  TurnTableWindow* table = OpenTurn();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->windowTitle(), "転倒安全率表");
  EXPECT_TRUE(table->variantOption(0)->isChecked());
  EXPECT_TRUE(table->variantOption(1)->isEnabled());
  EXPECT_TRUE(table->picture()->isVisible());
  QMdiSubWindow* sub = Child("frmOutTabTurn");
  sub->resize(800, 600);
  // The grid takes what the picture, a 630-twip band and the frame margin leave of the 600-pixel
  // height; the picture sits a quarter of the margin below the grid's bottom.
  const int margin = TwipsToPixelsY(app.FormFrameMargin, table);
  EXPECT_EQ(table->grid()->height(),
            600 - table->picture()->height() - TwipsToPixelsY(630, table) - margin);
  EXPECT_EQ(table->picture()->y(), table->grid()->y() + table->grid()->height() + margin / 4);

  const std::string ratioWithout = table->sheet().text(5, 3);
  // Choosing the second variant rebuilds the table at once; its ratio cell then shows the first
  // overturning record's ratio in the table's format.
  table->variantOption(1)->click();
  EXPECT_EQ(table->turnVariant(), 1);
  EXPECT_TRUE(table->tableBuilt());
  const Byte shown = table->turnVariant();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(table->sheet().text(5, 3),
            FormatValue(ds->TurnForceData[0].Ratio, ds->TabTurnFmtFactor));
  (void)ratioWithout;
}

TEST_F(LaunchTableWindowsTest, OverturningFactorInTheDialog) {
  TurnTableWindow* table = OpenTurn();
  ASSERT_NE(table, nullptr);
  // Set before the dialog opens, so an untouched dialog must leave exactly this value.
  ds->TurnSafetyFactor = 1.234;
  // Each text typed in turn, the dialog closed after each; a text the close
  // refuses leaves the dialog open for the next.
  auto typeFactor = [&](std::vector<QString> texts) {
    QTimer::singleShot(0, [texts] {
      QWidget* dialog = QApplication::activeModalWidget();
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->windowTitle(), "転倒安全率表の設定");
      for (const QString& text : texts) {
        if (!text.isNull()) dialog->findChild<QLineEdit*>("Text1")->setText(text);
        dialog->close();
      }
    });
    table->settingsButton()->click();
  };
  typeFactor({QString()});  // untouched
  EXPECT_DOUBLE_EQ(ds->TurnSafetyFactor, 1.234);
  const std::size_t shown = ui.boxes().size();
  // The refused text adds exactly one message box and leaves the dialog open, so 1.5 is typed into
  // the same dialog and kept.
  typeFactor({"abc", "1.5"});
  ASSERT_EQ(ui.boxes().size(), shown + 1);
  EXPECT_EQ(ui.boxes().back().text,
            "「①許容安全率」に数値として読めない値（abc）が入力されています。"
            "数値を入力し直して下さい。");
  EXPECT_DOUBLE_EQ(ds->TurnSafetyFactor, 1.5);
  // A negative factor is not stored: the factor becomes 1.2, neither the earlier 1.5 nor -1.
  typeFactor({"-1"});
  EXPECT_DOUBLE_EQ(ds->TurnSafetyFactor, 1.2);
  typeFactor({"20"});
  EXPECT_DOUBLE_EQ(ds->TurnSafetyFactor, 20);
  // Column 6, row 2 shows the factor as >20.00.
  EXPECT_EQ(table->sheet().text(6, 2), ">20.00");
  // The smallest ratio of the sample, 16.05, no longer passes.
  bool ng = false;
  // Column 6 from row 3 to the last row, looking for any NG.
  for (int row = 3; row <= table->sheet().rowCount(); ++row)
    ng = ng || table->sheet().text(6, row) == "NG";
  EXPECT_TRUE(ng);
}

// The same fixture, the sample changed before the windows open so that the overturning window
// starts without the force-based variant.
class BeforeForcesTest : public LaunchTableWindowsTest {
 protected:
  void prepare(DataSet& sample) override {
    // Overturning checked with the steps only.
    sample.CalcDone[1] = 0;
    sample.OutputStatus[9] = 5;
  }
};

TEST_F(BeforeForcesTest, PictureHiddenAndVariantOffBeforeTheForces) {
  TurnTableWindow* table = OpenTurn();
  ASSERT_NE(table, nullptr);
  EXPECT_FALSE(table->variantOption(1)->isEnabled());
  EXPECT_FALSE(table->picture()->isVisible());
  Child("frmOutTabTurn")->resize(800, 600);
  // With the picture hidden, the grid runs from its top down to the 630-twip band alone, no
  // picture or margin taken off.
  EXPECT_EQ(table->grid()->height(), 600 - table->grid()->y() - TwipsToPixelsY(630, table));
}

TEST_F(LaunchTableWindowsTest, MaxForceKindsByClick) {
  auto* table = Open<MaxForceTableWindow>("mnuOutTabMaxSect", "frmOutTabMaxForce");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->windowTitle(), "最大断面力表");
  EXPECT_EQ(table->sheet().text(1, 1), "断面");
  // Two heading rows and then 15 rows a section; kind 2 gives 10 rows a member and kind 1 gives 10
  // rows a block, each with its own first heading.
  EXPECT_EQ(table->sheet().rowCount(), 2 + 15 * ds->SectionCount);
  table->kindOption(2)->click();
  EXPECT_EQ(table->sheet().text(1, 1), "格点");
  EXPECT_EQ(table->sheet().rowCount(), 2 + 10 * ds->MemberCount);
  table->kindOption(1)->click();
  EXPECT_EQ(table->sheet().rowCount(), 2 + 10 * ds->BlockCount);
  // An empty format is replaced when the dialog closes and stays replaced.
  QTimer::singleShot(0, [] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QLineEdit*>("Text2")->setText("");
    dialog->close();
  });
  table->settingsButton()->click();
  // The emptied force format is stored as 0.000 once the dialog closes.
  EXPECT_EQ(ds->TabMaxForceFmtForce, "0.000");
}

TEST_F(LaunchTableWindowsTest, Pictures) {
  struct Shot {
    const char* menu;
    const char* id;
    const char* file;
  };
  // Each shot opens its window, sizes it to 820 by 620 and lets the layout settle before the
  // picture is saved under its file name.
  for (const Shot& shot : {Shot{"mnuOutTabTip", "frmOutTabDisp", "disp_table"},
                           Shot{"mnuOutTabTurn", "frmOutTabTurn", "turn_table"},
                           Shot{"mnuOutTabMaxSect", "frmOutTabMaxForce", "max_force_table"}}) {
    TriggerMenu(shot.menu);
    QMdiSubWindow* sub = Child(shot.id);
    ASSERT_NE(sub, nullptr) << shot.id;
    sub->resize(820, 620);
    QApplication::processEvents();
    EXPECT_TRUE(SavePicture(*sub, shot.file));
  }
}

}  // namespace
}  // namespace girvane::gui
