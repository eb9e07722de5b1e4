// The grid control under the offscreen platform: typing, toggling, lists,
// selection signals, the clipboard keys and frozen rows.
#include "platform/sheet_widget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <memory>

#include "gui/qt_messages.h"
#include "gui/save_picture.h"
#include "platform/count_box.h"
#include "platform/number_box.h"
#include "platform/sheet_model.h"
#include "scripted_ui.h"

namespace girvane::gui {
namespace {

using girvane::testing::ScriptedUi;

// Columns: 1 static number, 2 list, 3 number (2 decimals), 4 whole number
// 0..10, 5 text of 4 characters, 6 box, 7 plain edit. Rows 1 and 2 are
// headings, frozen.
Sheet MakeSheet(int rows) {
  Sheet sheet(7, rows + 2);
  sheet.setFrozenRows(2);
  sheet.setFormat(Block(1, 1, 7, 2), StaticCell());
  sheet.setBackground(Block(1, 1, 7, 2), RgbGrey);
  const char* headings[] = {"番号", "種別", "長さ", "個数", "名前", "横桁", "備考"};
  for (int c = 1; c <= 7; ++c) sheet.setText(c, 1, headings[c - 1]);
  sheet.setText(3, 2, "[m]");
  sheet.setAlignment(Block(1, 1, 7, 2), HAlign::Center);
  const int last = rows + 2;
  sheet.setFormat(Block(1, 3, 1, last), StaticCell());
  sheet.setBackground(Block(1, 3, 1, last), RgbGrey);
  sheet.setAlignment(Block(1, 3, 1, last), HAlign::Center);
  for (int r = 3; r <= last; ++r) sheet.setNumber(1, r, r - 2);
  sheet.setFormat(Block(2, 3, 2, last), ListCell("手延機\t連結構\t主桁"));
  sheet.setFormat(Block(3, 3, 3, last), NumberCell(2));
  sheet.setFormat(Block(4, 3, 4, last), IntegerCell(0, 10));
  sheet.setFormat(Block(5, 3, 5, last), TextCell(4));
  sheet.setFormat(Block(6, 3, 6, last), CheckCell());
  sheet.setColumnWidth(2, 8);
  sheet.setColumnWidth(7, 12);
  return sheet;
}

class SheetWidgetTest : public ::testing::Test {
 protected:
  void Show(int rows = 5) {
    sheet = MakeSheet(rows);
    grid = std::make_unique<SheetWidget>(sheet, ui);
    grid->resize(640, 300);
    grid->show();
    QApplication::setActiveWindow(grid.get());
    grid->setFocus();
    QApplication::processEvents();
    changed = std::make_unique<QSignalSpy>(grid.get(), &SheetWidget::cellChanged);
  }

  QPoint CellCentre(int col, int row) const {
    return grid->visualRect(grid->model()->index(row - 1, col - 1)).center();
  }

  void Click(int col, int row, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, CellCentre(col, row));
  }

  // Makes the cell current and types into it.
  void Type(int col, int row, const QString& keys) {
    grid->setActiveCell(col, row);
    QTest::keyClicks(grid.get(),
                     keys.left(1).toLatin1() == keys.left(1).toUtf8() ? keys.left(1) : "x");
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, grid.get()) << "no editor opened";
    // Typed as keys where the test keyboard has them, else as the input
    // method would hand the text over.
    if (keys.mid(1).toLatin1() == keys.mid(1).toUtf8())
      QTest::keyClicks(editor, keys.mid(1));
    else if (auto* line = qobject_cast<QLineEdit*>(editor))
      line->insert(keys.mid(1));
  }

  // A key to the focused widget; the editor takes Enter after the key.
  void Press(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
    QApplication::processEvents();
  }

  std::vector<CellPos> Changes() const {
    std::vector<CellPos> cells;
    for (const QList<QVariant>& args : *changed)
      cells.push_back({args[0].toInt(), args[1].toInt()});
    return cells;
  }

  Sheet sheet;
  ScriptedUi ui;
  std::unique_ptr<SheetWidget> grid;
  std::unique_ptr<QSignalSpy> changed;
};

TEST_F(SheetWidgetTest, TypingIntoEachTypeAndEnter) {
  Show();
  struct Case {
    int col;
    const char* keys;
    std::string shown;
  };
  const Case cases[] = {
      {3, "1.23456", "1.23"},  // rounded to the cell's decimals
      {3, "-a1x.5", "-1.50"},  // letters never reach a number editor
      {4, "2.5", "2"},         // a whole number rounds, a half to the even one
      {5, "ABCDEFG", "ABCD"},  // text cut at its length
      {7, "A自由な文", "A自由な文"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    changed->clear();
    Type(c.col, 3, QString::fromUtf8(c.keys));
    Press(Qt::Key_Return);
    EXPECT_EQ(sheet.text(c.col, 3), c.shown);
    EXPECT_EQ(Changes(), (std::vector<CellPos>{{c.col, 3}}));
  }
  EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(SheetWidgetTest, EscapeLeavesTheCellAndARefusedCharacterIsReported) {
  Show();
  sheet.setNumber(3, 3, 7.123456789);
  grid->refresh();
  Type(3, 3, "99");
  Press(Qt::Key_Escape);
  EXPECT_EQ(sheet.number(3, 3), 7.123456789);

  // Opening the editor and leaving it unchanged keeps the full precision.
  grid->setActiveCell(3, 3);
  QTest::keyClick(grid.get(), Qt::Key_F2);
  Press(Qt::Key_Return);
  EXPECT_EQ(sheet.number(3, 3), 7.123456789);

  sheet.setText(5, 3, "元");
  grid->refresh();
  Type(5, 3, "A\"B");
  Press(Qt::Key_Return);
  EXPECT_EQ(sheet.text(5, 3), "元");
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].text, "番号=1の「名前」に入力できない文字（\"）が含まれています。");
  EXPECT_EQ(ui.boxes()[0].title, "入力エラー");
  EXPECT_TRUE(Changes().empty());
}

// Every key a number is written with reaches a number cell, so that a text
// typed key by key reads as the same text pasted: a number is taken as the
// cell takes it, anything else stands as typed, holds no number and runs no
// change rule, for the close to name. No key is dropped to leave another
// number ("2,5" as 25, "1e3" as 13, "2.5.3" as 2.53).
TEST_F(SheetWidgetTest, ATextTypedKeyByKeyReadsAsTheSameTextPasted) {
  Show(3);
  struct Case {
    int col;  // 3: two decimals; 4: whole number 0 to 10
    const char* keys;
    const char* shown;
    bool number;
  };
  const Case cases[] = {
      {3, "2,5", "2,5", false},       {3, "1,000", "1,000", false},   {3, "1e3", "1000.00", true},
      {3, "1E-2", "0.01", true},      {3, "-1e+1", "-10.00", true},   {3, "2.5.3", "2.5.3", false},
      {3, "1e", "1e", false},         {3, "1-2", "1-2", false},       {3, "2 5", "2 5", false},
      {3, "２，５", "２，５", false}, {3, "１ｅ３", "１ｅ３", false}, {4, "2.5", "2", true},
      {4, "1e1", "10", true},         {4, "1,0", "1,0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const QString keys = QString::fromUtf8(c.keys);
    sheet.clearCell(c.col, 3);
    sheet.clearCell(c.col, 4);
    grid->refresh();
    changed->clear();
    if (keys.toLatin1() == keys.toUtf8()) {
      Type(c.col, 3, keys);
    } else {
      // Full-width, as the input method hands the text over.
      grid->setActiveCell(c.col, 3);
      QTest::keyClick(grid.get(), Qt::Key_F2);
      auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      ASSERT_NE(editor, nullptr);
      editor->insert(keys);
    }
    Press(Qt::Key_Return);
    EXPECT_EQ(sheet.text(c.col, 3), c.shown);
    EXPECT_EQ(sheet.holdsNumber(c.col, 3), c.number);
    EXPECT_EQ(sheet.holdsUnreadTyping(c.col, 3), !c.number);
    EXPECT_EQ(Changes().size(), c.number ? 1u : 0u);
    // The same text pasted into the cell below shows the same.
    QApplication::clipboard()->setText(keys);
    grid->setSelectedBlock(Block(c.col, 4));
    grid->pasteBlock();
    EXPECT_EQ(sheet.text(c.col, 4), sheet.text(c.col, 3));
    EXPECT_EQ(sheet.number(c.col, 4), sheet.number(c.col, 3));
  }
  // Other keys are not taken: letters never reach a number cell.
  Type(3, 3, "-a1x.5");
  Press(Qt::Key_Return);
  EXPECT_EQ(sheet.text(3, 3), "-1.50");
  EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(SheetWidgetTest, ABoxTogglesByClickAndSpace) {
  Show();
  Click(6, 4);
  EXPECT_TRUE(sheet.checked(6, 4));
  grid->setActiveCell(6, 4);
  QTest::keyClick(grid.get(), Qt::Key_Space);
  EXPECT_FALSE(sheet.checked(6, 4));
  EXPECT_EQ(Changes(), (std::vector<CellPos>{{6, 4}, {6, 4}}));
  // Static cells take nothing.
  Click(1, 4);
  EXPECT_EQ(sheet.text(1, 4), "2");
}

TEST_F(SheetWidgetTest, AListChoiceChangesItsCellOnce) {
  Show();
  Click(2, 5);
  auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->currentIndex(), -1);  // no selection yet
  EXPECT_EQ(combo->count(), 3);
  QTest::keyClick(combo, Qt::Key_Down);
  QApplication::processEvents();
  EXPECT_EQ(sheet.listIndex(2, 5), 0);
  EXPECT_EQ(Changes(), (std::vector<CellPos>{{2, 5}}));
}

// A window that answers a typed entry by changing other cells and showing
// the sheet again, while the entry's editor is still being committed: the
// editor is closed by the view that opened it, and typing goes on.
TEST_F(SheetWidgetTest, ShowingTheSheetAgainFromAChangeKeepsTheEditorWithItsView) {
  Show();
  QObject::connect(grid.get(), &SheetWidget::cellChanged, grid.get(), [this](int col, int row) {
    if (col == 3) sheet.setText(7, row, sheet.text(3, row));
    if (col == 2) sheet.setText(7, row, "list " + std::to_string(sheet.listIndex(2, row)));
    grid->refresh();
  });
  {
    testing::QtMessages messages;
    Type(3, 4, "2.5");
    Press(Qt::Key_Return);
    EXPECT_EQ(sheet.text(7, 4), "2.50");
    EXPECT_EQ(grid->model()->index(3, 6).data().toString(), "2.50");
    Click(2, 5);
    auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_NE(combo, nullptr);
    QTest::keyClick(combo, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(sheet.text(7, 5), "list 0");
    // The editors are gone and the grid has the focus for the next entry.
    EXPECT_EQ(QApplication::focusWidget(), grid.get());
    Type(3, 6, "4");
    Press(Qt::Key_Return);
    EXPECT_EQ(sheet.text(7, 6), "4.00");
    grid.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(messages.containing(testing::ForeignEditor).join('\n').toStdString(), "");
  }
  EXPECT_EQ(Changes(), (std::vector<CellPos>{{3, 4}, {2, 5}, {3, 6}}));
}

// A character typed on a cell that takes no entry (a heading, the number
// column, a locked cell, any cell of a read-only sheet, a box) changes no
// cell and leaves the current cell where it is: the grid searches no row
// for it, so the next character starts no edit in another row.
TEST_F(SheetWidgetTest, ACharacterOnACellThatTakesNoEntryMovesNothing) {
  struct Case {
    const char* what;
    CellPos at;
    bool lock;
    bool readOnly;
  };
  const Case cases[] = {
      {"heading", {3, 1}, false, false},       {"heading, second row", {3, 2}, false, false},
      {"number column", {1, 4}, false, false}, {"locked number", {3, 5}, true, false},
      {"locked list", {2, 4}, true, false},    {"read-only sheet", {3, 4}, false, true},
      {"box", {6, 4}, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Show(6);
    // Rows whose texts start with the characters typed.
    for (int r = 3; r <= 8; ++r) {
      sheet.setNumber(3, r, r == 3 ? 17 : r);
      sheet.setListIndex(2, r, r % 3);
    }
    sheet.setText(3, 1, "1長さ");
    if (k.lock) sheet.setLocked(Block(k.at.col, k.at.row), true);
    sheet.setReadOnly(k.readOnly);
    grid->refresh();
    std::vector<std::string> before;
    for (int r = 1; r <= sheet.rowCount(); ++r)
      for (int c = 1; c <= sheet.columnCount(); ++c) before.push_back(sheet.text(c, r));
    grid->setActiveCell(k.at.col, k.at.row);
    for (const char* key : {"1", "7", "a", "2"}) {
      QTest::keyClicks(QApplication::focusWidget(), key);
      QApplication::processEvents();
    }
    EXPECT_EQ(QApplication::focusWidget(), grid.get()) << "an editor opened";
    EXPECT_EQ(grid->activeCell(), k.at);
    Press(Qt::Key_Return);
    std::vector<std::string> after;
    for (int r = 1; r <= sheet.rowCount(); ++r)
      for (int c = 1; c <= sheet.columnCount(); ++c) after.push_back(sheet.text(c, r));
    EXPECT_EQ(after, before);
    EXPECT_EQ(grid->activeCell(), k.at);
    EXPECT_TRUE(Changes().empty());
    // The arrows move from it as from any cell.
    grid->setActiveCell(k.at.col, k.at.row);
    Press(Qt::Key_Down);
    EXPECT_EQ(grid->activeCell(), (CellPos{k.at.col, k.at.row + 1}));
    Press(Qt::Key_Right);
    EXPECT_EQ(grid->activeCell(), (CellPos{k.at.col + 1, k.at.row + 1}));
    grid.reset();
  }
}

// Typing on a cell that takes entries still opens its editor with the key.
TEST_F(SheetWidgetTest, ACharacterOnACellThatTakesEntriesStartsItsEdit) {
  Show(6);
  sheet.setNumber(3, 3, 17);
  grid->refresh();
  grid->setActiveCell(3, 5);
  QTest::keyClicks(grid.get(), "1");
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(editor, grid.get());
  QTest::keyClicks(editor, "7");
  Press(Qt::Key_Return);
  EXPECT_EQ(sheet.text(3, 5), "17.00");
  EXPECT_EQ(sheet.text(3, 3), "17.00");
  EXPECT_EQ(Changes(), (std::vector<CellPos>{{3, 5}}));
}

TEST_F(SheetWidgetTest, BlockSelectionAndRightClickSignals) {
  Show();
  QSignalSpy blocks(grid.get(), &SheetWidget::blockSelected);
  QSignalSpy clicks(grid.get(), &SheetWidget::cellClicked);
  QSignalSpy rights(grid.get(), &SheetWidget::rightClicked);
  Click(3, 3);
  ASSERT_EQ(clicks.size(), 1);
  EXPECT_EQ(clicks[0][0].toInt(), 3);
  EXPECT_EQ(clicks[0][1].toInt(), 3);
  EXPECT_EQ(grid->selectedBlock(), Block(3, 3));
  Click(5, 6, Qt::ShiftModifier);
  ASSERT_FALSE(blocks.isEmpty());
  const QList<QVariant> last = blocks.last();
  EXPECT_EQ((Block(last[0].toInt(), last[1].toInt(), last[2].toInt(), last[3].toInt())),
            Block(3, 3, 5, 6));
  EXPECT_EQ(grid->selectedBlock(), Block(3, 3, 5, 6));

  QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, CellCentre(7, 4));
  ASSERT_EQ(rights.size(), 1);
  EXPECT_EQ(rights[0][0].toInt(), 7);
  EXPECT_EQ(rights[0][1].toInt(), 4);
  EXPECT_EQ(rights[0][2].toPoint(), grid->viewport()->mapToGlobal(CellCentre(7, 4)));
  EXPECT_EQ(grid->selectedBlock(), Block(3, 3, 5, 6));  // kept for the pop-up
}

TEST_F(SheetWidgetTest, CtrlCThenCtrlVElsewhereAndDeleteClears) {
  Show();
  sheet.setListIndex(2, 3, 2);
  sheet.setNumber(3, 3, 12.5);
  sheet.setText(5, 3, "P1");
  sheet.setChecked(6, 3, true);
  grid->refresh();
  Click(1, 3);
  Click(6, 3, Qt::ShiftModifier);
  EXPECT_TRUE(sheet.checked(6, 3));  // extending the block toggles nothing
  QTest::keyClick(grid.get(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("\t主桁\t12.50\t\tP1\t1\n"));
  Click(1, 6);
  changed->clear();
  QTest::keyClick(grid.get(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(sheet.copy(Block(2, 6, 6, 6)), "主桁\t12.50\t\tP1\t1\n");
  EXPECT_EQ(sheet.text(1, 6), "4");
  EXPECT_EQ(Changes(), (std::vector<CellPos>{{2, 6}, {3, 6}, {5, 6}, {6, 6}}));

  Click(3, 6);
  Click(5, 6, Qt::ShiftModifier);
  EXPECT_EQ(grid->selectedBlock(), Block(3, 6, 5, 6));
  changed->clear();
  QTest::keyClick(grid.get(), Qt::Key_Delete);
  EXPECT_EQ(sheet.copy(Block(2, 6, 6, 6)), "主桁\t\t\t\t1\n");
  EXPECT_EQ(Changes(), (std::vector<CellPos>{{3, 6}, {5, 6}}));
}

TEST_F(SheetWidgetTest, FrozenRowsStayInViewWhenScrolled) {
  Show(200);
  grid->setActiveCell(3, 150);
  QApplication::processEvents();
  EXPECT_GT(grid->verticalScrollBar()->value(), 0);
  // The headings are drawn at the top of the view, over the scrolled rows.
  QWidget* pane = grid->childAt(CellCentre(3, 1).x(), grid->viewport()->y() + 2);
  auto* top = pane != nullptr ? qobject_cast<QTableView*>(pane->parentWidget()) : nullptr;
  ASSERT_NE(top, nullptr);
  ASSERT_NE(top, grid.get());
  EXPECT_EQ(top->indexAt(QPoint(5, 2)).row(), 0);
  EXPECT_EQ(top->height(), grid->rowHeight(0) + grid->rowHeight(1));
  // The active row is below the headings, not under them.
  EXPECT_GE(grid->rowViewportPosition(149), top->height());
  EXPECT_EQ(grid->activeCell(), (CellPos{3, 150}));
}

// A column keeps its set width while its texts fit and grows to its widest
// shown text (bold included) where they do not; hidden rows and columns and
// boxes do not count.
TEST_F(SheetWidgetTest, ColumnsGrowToTheirWidestShownText) {
  Show();
  const int kept = grid->columnWidth(3);  // "個数" and small numbers
  EXPECT_EQ(kept, grid->columnPixels(sheet.columnWidth(4)));
  const std::string name = "支点部P1-L";
  const std::string longer = "支点部P1-Lの向こう側の長い名前";
  sheet.setColumnWidth(1, 4);
  sheet.setText(1, 3, name);
  sheet.setText(1, 4, longer);
  sheet.setRowHidden(4, true);
  sheet.setColumnWidth(7, 2);
  sheet.setText(7, 1, "備考の長い見出し");
  sheet.setBold(Block(7, 1, 7, 1), true);
  sheet.setColumnHidden(5, true);
  sheet.setText(5, 3, longer);
  grid->refresh();
  QFont bold = grid->font();
  bold.setBold(true);
  const int margin = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
  const int nameWidth = grid->fontMetrics().horizontalAdvance(QString::fromStdString(name));
  const int longerWidth = grid->fontMetrics().horizontalAdvance(QString::fromStdString(longer));
  EXPECT_GE(grid->columnWidth(0), nameWidth + margin);
  EXPECT_LT(grid->columnWidth(0), longerWidth);  // the hidden row's text does not count
  EXPECT_GE(grid->columnWidth(6),
            QFontMetrics(bold).horizontalAdvance(QStringLiteral("備考の長い見出し")) + margin);
  EXPECT_TRUE(grid->isColumnHidden(4));
  EXPECT_EQ(grid->columnWidth(3), kept);
  EXPECT_EQ(grid->columnWidth(5), grid->columnPixels(sheet.columnWidth(6)));  // boxes
  // The sheet itself keeps the widths it was given (a print measures its own).
  EXPECT_EQ(sheet.columnWidth(1), 4);
  int columns = 0;
  for (int c = 0; c < 7; ++c)
    if (!grid->isColumnHidden(c)) columns += grid->columnWidth(c);
  EXPECT_GT(grid->fullWidth(), columns);
}

TEST_F(SheetWidgetTest, PictureOfEveryTypeColourAndBorder) {
  sheet = MakeSheet(12);
  sheet.setListIndex(2, 3, 0);
  sheet.setListIndex(2, 4, 1);
  for (int r = 5; r <= 14; ++r) sheet.setListIndex(2, r, 2);
  for (int r = 3; r <= 14; ++r) {
    sheet.setNumber(3, r, 10.0 * r - 25.125);
    sheet.setNumber(4, r, r % 11);
    sheet.setChecked(6, r, r % 3 == 0);
  }
  sheet.setText(5, 3, "A1");
  sheet.setText(5, 14, "A2");
  sheet.setText(7, 3, "赤字・太字");
  sheet.setForeground(Block(7, 3), Rgb{255, 0, 0});
  sheet.setBold(Block(7, 3), true);
  sheet.setBackground(Block(3, 5, 4, 6), Rgb{128, 255, 255});
  sheet.setBackground(Block(5, 5, 5, 6), Rgb{255, 255, 128});
  sheet.setGridLines(Block(1, 1, 7, 2));
  sheet.setOutline(Block(2, 3, 6, 8));
  sheet.setLineUnder(10, 1, 7);
  sheet.setBackground(Block(1, 14, 5, 14), RgbGrey);  // the end-node row
  grid = std::make_unique<SheetWidget>(sheet, ui);
  grid->resize(560, 200);
  grid->show();
  grid->setActiveCell(3, 14);  // scrolled: the headings stay
  QApplication::processEvents();
  EXPECT_TRUE(testing::SavePicture(*grid, "sheet_widget"));
}

// The shown text, untouched or typed again (also after another text), gives
// the value put in bit for bit (a text of 15 digits for a value of 17); any
// other text its own number.
TEST(NumberBox, GivesBackTheExactValueWhileItShowsItsText) {
  const double held = 10.1 + 20.2;  // 30.299999999999997
  NumberBox box;
  NumberEntry entry;
  entry.put(held, "30.3000");
  box.setEntry(entry);
  EXPECT_EQ(box.text(), "30.3000");
  EXPECT_EQ(box.value(), held);
  box.selectAll();
  QTest::keyClicks(&box, "30.3000");
  EXPECT_EQ(box.value(), held);
  box.selectAll();
  QTest::keyClicks(&box, "30.3");
  EXPECT_EQ(box.value(), 30.3);
  box.selectAll();
  QTest::keyClicks(&box, "30.3000");
  EXPECT_EQ(box.value(), held);
  box.setText("abc");
  EXPECT_EQ(box.value(), std::nullopt);
  // An entry put anew is the one kept; one with no value put in gives its
  // text's number.
  entry.put(1.2345678901, "1.2");
  box.setEntry(entry);
  box.selectAll();
  QTest::keyClicks(&box, "1.2");
  EXPECT_EQ(box.value(), 1.2345678901);
  box.setEntry(NumberEntry{"2.5", std::nullopt});
  EXPECT_EQ(box.text(), "2.5");
  EXPECT_EQ(box.value(), 2.5);
}

TEST(CountBox, ReportsEveryTextThatGivesACount) {
  CountBox box;
  QSignalSpy counts(&box, &CountBox::countChanged);
  box.setCount(10);
  EXPECT_EQ(box.text(), "10");
  EXPECT_TRUE(counts.isEmpty());
  box.clear();
  QTest::keyClicks(&box, "-3");
  box.setText("4.5");
  box.setText("40000");
  box.setText("abc");
  std::vector<int> got;
  for (const auto& args : counts) got.push_back(args[0].toInt());
  EXPECT_EQ(got, (std::vector<int>{0, 4}));  // "" and "-" give none; "-3" gives 0
}

}  // namespace
}  // namespace girvane::gui
