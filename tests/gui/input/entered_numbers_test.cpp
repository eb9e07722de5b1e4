// Numbers as engineers enter them: pasted from a spreadsheet (quoted cells
// with line breaks, texts a cell cannot read, more than the grid holds) and
// typed with the Japanese input method on (full-width digits). Every input
// grid shows what was pasted, stores full-width numbers as their half-width
// twins, and stores nothing while a cell it reads as a number shows a
// pasted text it cannot read: the close names the cell until it is typed
// over.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/input/blocks_input.h"
#include "app/input/box_girder_input.h"
#include "app/input/general_section_input.h"
#include "app/input/input_frame.h"
#include "app/input/members_input.h"
#include "app/input/node_loads_input.h"
#include "app/input/number_entry_refusal.h"
#include "app/input/plate_girder_input.h"
#include "app/input/section_grid.h"
#include "app/input/step_table_input.h"
#include "app/input/stiffeners_input.h"
#include "app/item_openers.h"
#include "app/item_windows.h"
#include "app/navigation_tree.h"
#include "files/data_file_writer.h"
#include "files/open_project.h"
#include "gui/input/grid_keys.h"
#include "gui/main_window_fixture.h"
#include "input/input_window.h"
#include "input/modal_input_dialog.h"
#include "input/step_control_window.h"
#include "input/step_table_window.h"
#include "input/stiffeners_window.h"
#include "model/derive_girder.h"
#include "model/init.h"
#include "platform/count_box.h"
#include "platform/number_box.h"
#include "platform/sheet_widget.h"
#include "sample_project.h"
#include "shell/main_window.h"

namespace girvane::gui {
namespace {

using Texts = std::vector<std::vector<std::string>>;

// Members of 10 m each, confirmed, nose first and main girder after.
DataSet TenMetreMembers(int count) {
  DataSet ds;
  InitNewFile(ds);
  ds.MemberCount = count;
  SizeMemberArrays(ds);
  for (int i = 0; i < count; ++i)
    ds.Members[static_cast<std::size_t>(i)] = {
        .Kind = 2, .Length = 10, .NodeName = "N" + std::to_string(i + 1)};
  SetMemberPositions(ds);
  SetMainGirderRange(ds);
  SumFrameLength(ds);
  ds.InputStatus[1] = 1;
  return ds;
}

Texts ShownTexts(const Sheet& sheet) {
  Texts texts;
  for (int r = 1; r <= sheet.rowCount(); ++r) {
    std::vector<std::string> row;
    for (int c = 1; c <= sheet.columnCount(); ++c) row.push_back(sheet.text(c, r));
    texts.push_back(std::move(row));
  }
  return texts;
}

bool IsNumberCell(const Sheet& sheet, int col, int row) {
  const CellType t = sheet.type(col, row);
  return t == CellType::Number || t == CellType::Integer;
}

// Where the block goes: the first cell, row by row, that takes a typed
// number; in a grid without one (the step input assist, whose cells hold
// "1" or nothing) the first that takes an entry.
std::optional<CellPos> FirstEntryCell(const Sheet& sheet) {
  std::optional<CellPos> entry;
  for (int r = 1; r <= sheet.rowCount(); ++r) {
    for (int c = 1; c <= sheet.columnCount(); ++c) {
      if (!sheet.takesEntries(c, r) || sheet.columnHidden(c) || sheet.rowHidden(r)) continue;
      if (IsNumberCell(sheet, c, r)) return CellPos{c, r};
      if (!entry) entry = CellPos{c, r};
    }
  }
  return entry;
}

// The shown columns from col on and the shown rows from row on: where the
// fields of a paste at (col, row) land.
std::vector<int> ShownColumnsFrom(const Sheet& sheet, int col) {
  std::vector<int> cols;
  for (int c = col; c <= sheet.columnCount(); ++c)
    if (!sheet.columnHidden(c)) cols.push_back(c);
  return cols;
}
std::vector<int> ShownRowsFrom(const Sheet& sheet, int row) {
  std::vector<int> rows;
  for (int r = row; r <= sheet.rowCount(); ++r)
    if (!sheet.rowHidden(r)) rows.push_back(r);
  return rows;
}

// The block every grid is given: more rows and columns than any grid shows
// from its first number cell, its fields in turn a number, the same number
// full-width, a text no number cell can read (a spreadsheet's thousands
// separator), and an empty cell.
constexpr int kBlockRows = 400;
constexpr int kBlockColumns = 40;
enum class Field { Number, FullWidth, Text, Empty };
Field FieldAt(int i, int j) {
  return static_cast<Field>((i + j) % 4);
}
const char* FieldText(Field f) {
  switch (f) {
    case Field::Number: return "2";
    case Field::FullWidth: return "２";
    case Field::Text: return "1,234.5";
    case Field::Empty: return "";
  }
  return "";
}
// The number the engineer meant by the text, typed when the close names it.
constexpr const char* kMeant = "3";

// The block's text, each field given by field(i, j).
QString BlockText(const std::function<std::string(int, int)>& field) {
  std::string text;
  for (int i = 0; i < kBlockRows; ++i) {
    for (int j = 0; j < kBlockColumns; ++j) {
      if (j > 0) text += '\t';
      text += field(i, j);
    }
    text += "\r\n";
  }
  return QString::fromStdString(text);
}

// The tab page that holds the grid brought to the front, so that the grid
// can take the focus.
void ShowTabOf(QWidget* grid) {
  ShowTabsOf(grid);
  QApplication::processEvents();
}

// A cell whose store reads a number: a number cell, or a text cell the
// window reads as one (a panel count, a state of the step input assist).
bool ReadsNumber(const Sheet& sheet, int col, int row) {
  return IsNumberCell(sheet, col, row) || sheet.format(col, row).readsNumber;
}

bool IsPasteRefusal(const std::string& message) {
  return message.ends_with("が貼り付けられています。数値を入力し直して下さい。");
}

bool IsNoNumberRefusal(const std::string& message) {
  return message.ends_with("に数値が入力されていません。数値を入力して下さい。");
}

// A cell a close names: a pasted text its store cannot read, or a number
// cell emptied where its store gives an empty one no meaning.
bool IsNamedForItsEntry(const Sheet& sheet, int col, int row) {
  return sheet.holdsUnreadPaste(col, row) || sheet.emptiedByEntry(col, row);
}

// A grid before and after one way of filling it, what its window said and
// what the data set holds after the close.
struct Outcome {
  std::optional<CellPos> first;  // where the block goes
  Texts before;
  Texts after;
  std::vector<std::vector<int>> took;  // 0 takes no entry, 1 another cell, 2 read as a number
  std::vector<int> shownRows;          // from `first` on
  std::vector<int> shownCols;
  std::vector<std::string> messages;
  int refusals = 0;  // closes refused for a pasted text or an emptied cell
  bool closed = false;
  DataSet stored;
  Texts reopened;  // the grid when the window opens again after the close
};

// A cell that showed nothing before the filling: a new row's, unless filled.
bool BlankBefore(const Outcome& out, int col, int row) {
  const auto r = static_cast<std::size_t>(row - 1);
  const auto c = static_cast<std::size_t>(col - 1);
  return r < out.before.size() && c < out.before[r].size() && out.before[r][c].empty();
}

class EnteredNumbersTest : public testing::MainWindowTest {
 protected:
  void SetUp() override { StartWindow(QSize(1200, 900), true); }

  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& box : ui.boxes()) texts.push_back(box.text);
    return texts;
  }
};

// The engineer's column of member lengths, one written with a decimal comma
// and one typed full-width: what the grid cannot read stays in sight, the
// full-width length is a length, and the close names the unreadable row and
// stores nothing until the length is typed over.
TEST_F(EnteredNumbersTest, PastedMemberLengthsShowWhatTheGridCannotRead) {
  OpenProject(TenMetreMembers(4));
  ASSERT_NE(OpenChild<QWidget>("mnuInFrame", "frmInFrame"), nullptr);
  auto* grid = window->childWindow("frmInFrame")->widget()->findChild<SheetWidget*>();
  testing::PasteAtCell(*window, grid, FrameColLength, 3,
                       QString::fromUtf8("12.5\r\n12,5\r\n１２．５\r\n12.5\r\n"));
  const Sheet& sheet = grid->sheet();
  EXPECT_EQ(sheet.text(FrameColLength, 3), "12.5000");
  EXPECT_EQ(sheet.text(FrameColLength, 4), "12,5");
  EXPECT_EQ(sheet.text(FrameColLength, 5), "12.5000");
  EXPECT_EQ(sheet.text(FrameColLength, 6), "12.5000");
  ASSERT_FALSE(CloseChild("frmInFrame"));
  EXPECT_EQ(Messages(),
            std::vector<std::string>{"格点間番号=2の「格点間距離[m]」に数値として読めない値"
                                     "（12,5）が貼り付けられています。数値を入力し直して"
                                     "下さい。"});
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ds->Members[static_cast<std::size_t>(i)].Length, 10);
  EXPECT_EQ(ds->MemberTotalLength, 40);
  EXPECT_EQ(grid->activeCell(), (CellPos{FrameColLength, 4}));

  testing::TypeIntoCell(grid, FrameColLength, 4, "12.5");
  ASSERT_TRUE(CloseChild("frmInFrame"));
  EXPECT_EQ(ui.boxes().size(), 1u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ds->Members[static_cast<std::size_t>(i)].Length, 12.5);
  EXPECT_EQ(ds->MemberTotalLength, 50);
}

// A member's distributed load deleted: the close names the member and the
// column, stores nothing and leaves the window open on the cell; the load
// typed in its place is stored, and stands after Save and Open.
TEST_F(EnteredNumbersTest, AnEmptiedDistributedLoadIsNamedUntilANumberIsTyped) {
  DataSet project = TenMetreMembers(4);
  project.WeightPerMember = 1;
  for (MemberRecord& m : project.Members) m.Weight = 17;
  OpenProject(project);
  ASSERT_NE(OpenChild<QWidget>("mnuInFrame", "frmInFrame"), nullptr);
  auto* grid = window->childWindow("frmInFrame")->widget()->findChild<SheetWidget*>();
  const int row = FrameHeadingRows + 3;  // member 3
  ASSERT_EQ(grid->sheet().text(FrameColWeight, row), "17.0000");
  const DataSet held = *ds;
  testing::DeleteCell(grid, FrameColWeight, row);
  EXPECT_EQ(grid->sheet().text(FrameColWeight, row), "");
  ASSERT_FALSE(CloseChild("frmInFrame"));
  EXPECT_EQ(Messages(), std::vector<std::string>{"格点間番号=3の「分布荷重[kN/m]」に数値が入力"
                                                 "されていません。数値を入力して下さい。"});
  EXPECT_EQ(ui.boxes()[0].title, "入力エラー");
  EXPECT_EQ(ui.boxes()[0].icon, Icon::Error);
  EXPECT_TRUE(*ds == held);
  EXPECT_TRUE(window->childWindow("frmInFrame")->isVisible());
  EXPECT_EQ(grid->activeCell(), (CellPos{FrameColWeight, row}));

  testing::TypeIntoCell(grid, FrameColWeight, row, "12.5");
  ASSERT_TRUE(CloseChild("frmInFrame"));
  EXPECT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ds->Members[2].Weight, 12.5);
  EXPECT_EQ(ds->Members[1].Weight, 17);

  DataSet reopened;
  girvane::testing::ScriptedUi openUi;
  ASSERT_TRUE(OpenProjectBytes(reopened, DataFileBytes(*ds), openUi));
  OpenProject(std::move(reopened));
  ASSERT_NE(OpenChild<QWidget>("mnuInFrame", "frmInFrame"), nullptr);
  grid = window->childWindow("frmInFrame")->widget()->findChild<SheetWidget*>();
  EXPECT_EQ(grid->sheet().text(FrameColWeight, row), "12.5000");
  EXPECT_EQ(grid->sheet().text(FrameColWeight, row - 1), "17.0000");
}

// Two step rows copied from a spreadsheet whose first remark holds a line
// break: the remark is refused by the text cells' rule and the second row
// lands in the second row.
TEST_F(EnteredNumbersTest, AQuotedMultiLineRemarkLeavesTheLaterStepRowsInPlace) {
  DataSet project;
  InitNewFile(project);
  project.StepAutoMode = 0;
  project.StepInCount = 4;
  project.StepInData.assign(5, StepInRecord{});
  project.StepInData[1].Remark = "元";
  OpenProject(std::move(project));
  auto* control = OpenChild<StepControlWindow>("mnuInStep", "frmInStep");
  ASSERT_NE(control, nullptr);
  control->setModalRunner([this](QDialog& dialog) {
    dialog.show();
    QApplication::processEvents();
    auto* table =
        qobject_cast<StepTableWindow*>(qobject_cast<ModalInputDialog*>(&dialog)->inputWindow());
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->grid()->sheet().columnHidden(StepColBlockList));
    testing::PasteAtCell(*window, table->grid(), StepColFeed, StepTableHeadingRows + 2,
                         QString::fromUtf8("5\t\"一行目\n二行目\"\r\n6\t備考\r\n"));
    dialog.reject();
  });
  QTest::mouseClick(control->setButton(), Qt::LeftButton);
  ASSERT_TRUE(CloseChild("frmInStep"));
  const double feeds[] = {0, 5, 6, 0};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ds->StepInData[static_cast<std::size_t>(i)].Feed, feeds[i]);
  EXPECT_EQ(ds->StepInData[1].Remark, "元");
  EXPECT_EQ(ds->StepInData[2].Remark, "備考");
  EXPECT_EQ(ds->StepInData[3].Remark, "");
  EXPECT_EQ(Messages(),
            std::vector<std::string>{"STEP=2の「説明」に入力できない文字（\n）が含まれています。"});
}

// Full-width digits as the input method commits them, in a grid cell, a
// count box, a number box and a window's text box: each means its
// half-width number.
TEST_F(EnteredNumbersTest, FullWidthDigitsTypedWithTheInputMethodAreTheirNumbers) {
  OpenProject(TenMetreMembers(2));
  ASSERT_NE(OpenChild<QWidget>("mnuInFrame", "frmInFrame"), nullptr);
  QWidget* members = window->childWindow("frmInFrame")->widget();
  testing::CommitIntoBox(members->findChild<CountBox*>(), QString::fromUtf8("３"));
  EXPECT_EQ(ds->MemberCount, 3);
  auto* grid = members->findChild<SheetWidget*>();
  testing::CommitIntoCell(grid, FrameColLength, 5, QString::fromUtf8("１２．５"));
  EXPECT_EQ(grid->sheet().text(FrameColLength, 5), "12.5000");
  ASSERT_TRUE(CloseChild("frmInFrame"));
  EXPECT_EQ(ds->Members[2].Length, 12.5);

  ASSERT_NE(OpenChild<QWidget>("mnuInCond", "frmInCond"), nullptr);
  testing::CommitIntoBox(
      window->childWindow("frmInCond")->widget()->findChild<QLineEdit*>("Text15"),
      QString::fromUtf8("１．５"));
  ASSERT_TRUE(CloseChild("frmInCond"));
  EXPECT_EQ(ds->TurnSafetyFactor, 1.5);

  auto* control = OpenChild<StepControlWindow>("mnuInStep", "frmInStep");
  ASSERT_NE(control, nullptr);
  testing::CommitIntoBox(control->box("Text1"), QString::fromUtf8("２．５"));
  EXPECT_EQ(control->box("Text1")->value(), 2.5);
  ASSERT_TRUE(CloseChild("frmInStep"));
  EXPECT_TRUE(ui.boxes().empty());
}

// ---- The same block pasted into every input grid --------------------------

class EveryInputGridTest : public EnteredNumbersTest {
 protected:
  // Closes the window as a user does; false when it stays open.
  using Close = std::function<bool()>;
  // Given the window's grid and its close, once the window is shown.
  using Body = std::function<void(SheetWidget*, const Close&)>;
  // Opens a window and hands its grid to body; a window body left open is
  // closed as a user does, and dropped when it refuses.
  using Opener = std::function<void(const Body&)>;

  Opener TreeItem(int node, std::string id, int gridIndex) {
    return [this, node, id, gridIndex](const Body& body) {
      TreeNodeClicked(window->context(), node);
      QApplication::processEvents();
      QPointer<QMdiSubWindow> child = window->childWindow(id);
      if (child == nullptr) {
        ADD_FAILURE() << id << " did not open";
        return;
      }
      const auto grids = child->widget()->findChildren<SheetWidget*>();
      const auto shown = [&child] { return child != nullptr && !child->isHidden(); };
      body(grids.value(gridIndex), [&] { return child->close(); });
      if (shown() && !child->close()) delete child;
      QApplication::processEvents();
    };
  }

  // The manual step table through "設定", and the step input assist over it
  // through a list cell's pop-up.
  Opener StepDialog(bool assist) {
    return [this, assist](const Body& body) {
      auto* control = OpenChild<StepControlWindow>("mnuInStep", "frmInStep");
      if (control == nullptr) {
        ADD_FAILURE() << "frmInStep did not open";
        return;
      }
      control->setModalRunner([this, assist, &body](QDialog& dialog) {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QApplication::processEvents();
        const Close close = [&dialog] {
          dialog.reject();
          return dialog.isHidden();
        };
        QWidget* input = qobject_cast<ModalInputDialog*>(&dialog)->inputWindow();
        if (auto* table = qobject_cast<StepTableWindow*>(input)) {
          if (!assist) {
            body(table->grid(), close);
          } else {
            window->setEditPopupChooser([](QMenu& menu) -> QAction* {
              for (QAction* action : menu.actions())
                if (action->objectName() == "mnuEditStepManu") return action;
              return nullptr;
            });
            const QRect cell = table->grid()->visualRect(
                table->grid()->model()->index(StepTableHeadingRows, StepColFixList - 1));
            QTest::mouseClick(table->grid()->viewport(), Qt::RightButton, {}, cell.center());
            QApplication::processEvents();
          }
        } else if (auto* helper = qobject_cast<StepAssistWindow*>(input)) {
          body(helper->grid(), close);
        }
        // A dialog still open after a refusal goes with its runner.
        if (!dialog.isHidden()) close();
      });
      QTest::mouseClick(control->setButton(), Qt::LeftButton);
      EXPECT_TRUE(CloseChild("frmInStep"));
    };
  }

  // Closes the window as a user does. A close refused for a pasted text, or
  // for a number cell the block emptied, names the cell, makes it the
  // current cell and stores nothing; the user types the number meant into
  // it, by its keys, and closes again. After three, the rest are typed at
  // once. True when the window closed; a close refused for something else
  // ends the trying.
  bool CloseTypingWhatIsMeant(SheetWidget* grid, const Close& close, Outcome& out) {
    for (;;) {
      const DataSet held = *ds;
      const std::size_t told = ui.boxes().size();
      if (close()) return true;
      const auto boxes = ui.boxes();
      if (boxes.size() != told + 1) return false;
      const bool pasted = IsPasteRefusal(boxes.back().text);
      if (!pasted && !IsNoNumberRefusal(boxes.back().text)) return false;
      EXPECT_EQ(boxes.back().title, "入力エラー");
      EXPECT_TRUE(*ds == held) << "a refused close stored something";
      const Sheet& sheet = grid->sheet();
      const CellPos at = grid->activeCell();
      SCOPED_TRACE("named " + std::to_string(at.col) + "," + std::to_string(at.row));
      if (pasted) {
        EXPECT_TRUE(sheet.holdsUnreadPaste(at.col, at.row));
        EXPECT_EQ(sheet.text(at.col, at.row), FieldText(Field::Text));
        EXPECT_TRUE(boxes.back().text.find("（1,234.5）") != std::string::npos)
            << boxes.back().text;
      } else {
        // Emptied by the block, or a number cell of the new row that no
        // entry filled.
        EXPECT_TRUE(sheet.emptiedByEntry(at.col, at.row) || BlankBefore(out, at.col, at.row));
        EXPECT_EQ(sheet.text(at.col, at.row), "");
      }
      QWidget* focus = QApplication::focusWidget();
      EXPECT_TRUE(focus == grid || grid->isAncestorOf(focus));
      if (++out.refusals == 1) {
        testing::TypeIntoCell(grid, at.col, at.row, kMeant);
      } else if (out.refusals < 3) {
        grid->model()->setData(grid->model()->index(at.row - 1, at.col - 1), kMeant);
      } else {
        for (int r = 1; r <= sheet.rowCount(); ++r)
          for (int c = 1; c <= sheet.columnCount(); ++c)
            if (IsNamedForItsEntry(sheet, c, r) ||
                (BlankBefore(out, c, r) && !sheet.rowHidden(r) && !sheet.columnHidden(c) &&
                 sheet.takesEntries(c, r) && sheet.text(c, r).empty()))
              grid->model()->setData(grid->model()->index(r - 1, c - 1), kMeant);
      }
      if (out.refusals > 4) {
        ADD_FAILURE() << "still refused after every text was typed over";
        return false;
      }
    }
  }

  // One way of filling: the project opened, each count of the window one
  // more (and at least 2), so that every grid shows rows it held and a new
  // one, fill run on the grid, then the close.
  Outcome Run(const DataSet& project, const Opener& open,
              const std::function<void(SheetWidget*)>& fill) {
    OpenProject(project);
    Outcome out;
    open([&](SheetWidget* grid, const Close& close) {
      ASSERT_NE(grid, nullptr);
      for (QWidget* w = grid; w != nullptr; w = w->parentWidget()) {
        if (auto* input = qobject_cast<InputWindow*>(w)) {
          for (CountBox* count : input->findChildren<CountBox*>())
            if (count->isEnabled())
              TypeCount(count, std::to_string(std::max(count->text().toInt() + 1, 2)).c_str());
          break;
        }
      }
      ShowTabOf(grid);
      const Sheet& sheet = grid->sheet();
      out.before = ShownTexts(sheet);
      out.took.assign(static_cast<std::size_t>(sheet.rowCount()),
                      std::vector<int>(static_cast<std::size_t>(sheet.columnCount())));
      for (int r = 1; r <= sheet.rowCount(); ++r)
        for (int c = 1; c <= sheet.columnCount(); ++c)
          out.took[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] =
              !sheet.takesEntries(c, r)  ? 0
              : ReadsNumber(sheet, c, r) ? 2
                                         : 1;
      out.first = FirstEntryCell(sheet);
      if (!out.first) return;
      out.shownRows = ShownRowsFrom(sheet, out.first->row);
      out.shownCols = ShownColumnsFrom(sheet, out.first->col);
      ui.events.clear();
      fill(grid);
      out.after = ShownTexts(grid->sheet());
      out.closed = CloseTypingWhatIsMeant(grid, close, out);
    });
    out.messages = Messages();
    out.stored = *ds;
    if (out.closed && out.first)
      open([&](SheetWidget* grid, const Close&) {
        ShowTabOf(grid);
        out.reopened = ShownTexts(grid->sheet());
      });
    return out;
  }

  // The block pasted at the first number cell. Half-width, the fields that
  // land in number cells are given as half-width numbers: what that gives
  // is what the block must give. (A plain cell keeps a full-width number as
  // it is written, and reads it as its number.)
  void PasteBlock(SheetWidget* grid, bool halfWidth) {
    const Sheet& sheet = grid->sheet();
    const CellPos at = *FirstEntryCell(sheet);
    const std::vector<int> cols = ShownColumnsFrom(sheet, at.col);
    const std::vector<int> rows = ShownRowsFrom(sheet, at.row);
    const auto field = [&](int i, int j) -> std::string {
      const Field f = FieldAt(i, j);
      const auto ui = static_cast<std::size_t>(i);
      const auto uj = static_cast<std::size_t>(j);
      if (halfWidth && f == Field::FullWidth && ui < rows.size() && uj < cols.size() &&
          IsNumberCell(sheet, cols[uj], rows[ui]))
        return "2";
      return FieldText(f);
    };
    testing::PasteAtCell(*window, grid, at.col, at.row, BlockText(field));
  }

  // The block and its half-width twin in one grid: the cells show the same,
  // the texts in cells read as numbers as pasted; the close is refused for
  // each such text, storing nothing, until it is typed over; then the
  // window says, stores and shows again the same.
  void Compare(const std::string& name, const DataSet& project, const Opener& open) {
    SCOPED_TRACE(name);
    const Outcome pasted = Run(project, open, [this](SheetWidget* g) { PasteBlock(g, false); });
    const Outcome twin = Run(project, open, [this](SheetWidget* g) { PasteBlock(g, true); });
    ASSERT_TRUE(pasted.first.has_value()) << "no cell takes an entry";
    ASSERT_EQ(pasted.before, twin.before);
    ASSERT_LT(pasted.shownRows.size(), static_cast<std::size_t>(kBlockRows));
    ASSERT_LT(pasted.shownCols.size(), static_cast<std::size_t>(kBlockColumns));
    EXPECT_EQ(pasted.after, twin.after);
    const auto indexOf = [](const std::vector<int>& shown, int n) {
      const auto at = std::find(shown.begin(), shown.end(), n);
      return at == shown.end() ? -1 : static_cast<int>(at - shown.begin());
    };
    // The texts that stand as pasted where a number is read; a window's
    // rule may replace one from a cell beside it (a mirrored outstand).
    int textsShown = 0;
    for (std::size_t ri = 0; ri < pasted.before.size(); ++ri) {
      for (std::size_t ci = 0; ci < pasted.before[ri].size(); ++ci) {
        const int i = indexOf(pasted.shownRows, static_cast<int>(ri) + 1);
        const int j = indexOf(pasted.shownCols, static_cast<int>(ci) + 1);
        if (i >= 0 && j >= 0 && FieldAt(i, j) == Field::Text && pasted.took[ri][ci] == 2 &&
            pasted.after[ri][ci] == FieldText(Field::Text))
          ++textsShown;
      }
    }
    EXPECT_GT(textsShown, 0);
    EXPECT_GT(pasted.refusals, 0);
    EXPECT_EQ(pasted.refusals, twin.refusals);
    EXPECT_EQ(pasted.closed, twin.closed);
    EXPECT_EQ(pasted.messages, twin.messages);
    EXPECT_TRUE(pasted.stored == twin.stored);
    EXPECT_EQ(pasted.reopened, twin.reopened);
  }
};

// Every grid of every input window that the tree opens, on the sample
// (plate girder, web panels built) and on the sample as a box girder, and
// the manual step table and the step input assist.
TEST_F(EveryInputGridTest, RefusesToStoreAPastedTextUntilItIsTypedOver) {
  DataSet plate = girvane::testing::WebCheckedSample();
  plate.StepAutoMode = 0;
  plate.InputStatus[3] = 4;  // the stage open to input
  DataSet general = girvane::testing::MakeSampleProject();
  general.BridgeType = 0;
  general.SectInputStatus[1] = 2;
  DataSet box = girvane::testing::MakeSampleProject();
  box.BridgeType = 2;
  box.SectInputStatus[3] = 2;
  for (SectCheckRecord& r : box.SectCheckData.storage()) r.Hwr = r.Hwl;
  std::vector<std::string> compared;
  std::vector<std::string> unopened;
  for (const TreeNodeDef& node : TreeNodes()) {
    if (node.kind != TreeNodeKind::Item) continue;
    const std::string id = ItemWindowOf(*node.item).windowId;
    if (FindInputWindowDef(id) == nullptr) continue;
    const DataSet& project = id == "frmInSectBG" ? box : id == "frmInSectOG" ? general : plate;
    OpenProject(project);
    TreeNodeClicked(window->context(), node.index);
    QApplication::processEvents();
    QMdiSubWindow* child = window->childWindow(id);
    if (child == nullptr) {
      unopened.push_back(id);
      continue;
    }
    const auto count = child->widget()->findChildren<SheetWidget*>().size();
    ASSERT_TRUE(child->close()) << id;
    for (qsizetype k = 0; k < count; ++k) {
      const std::string name = id + " grid " + std::to_string(k);
      Compare(name, project, TreeItem(node.index, id, static_cast<int>(k)));
      compared.push_back(name);
    }
  }
  Compare("frmInStepManual", plate, StepDialog(false));
  Compare("frmInStepManual2", plate, StepDialog(true));
  // The dimension windows of the girder types that cannot be chosen do not
  // open; every other input window with a grid was given the block.
  EXPECT_EQ(unopened, (std::vector<std::string>{"frmInSectDIG", "frmInSectDBG", "frmInSectOBG",
                                                "frmInSectALLG"}));
  const std::vector<std::string> expected = {
      "frmInFrame grid 0",    "frmInFix grid 0",      "frmInStage grid 0",
      "frmInSect grid 0",     "frmInBlock grid 0",    "frmInStiff grid 0",
      "frmInStiff grid 1",    "frmInMove grid 0",     "frmInWeight grid 0",
      "frmInSectOG grid 0",   "frmInSectIG grid 0",   "frmInSectBG grid 0",
      "frmInSectBG grid 1",   "frmInSectBG grid 2",   "frmInSectBG grid 3",
      "frmInSectBG grid 4",   "frmInWebCond2 grid 0", "frmInWebCond2 grid 1",
      "frmInWebCond2 grid 2", "frmInWebCond2 grid 3", "frmInWebCond2 grid 4",
      "frmInWebCond2 grid 5"};
  EXPECT_EQ(compared, expected);
}

// ---- Every number column of every input grid -----------------------------

// The number cells the Parts give a meaning when they are left empty (and
// the plain cells read as numbers whose typed text they give one): the close
// takes them as they stand. Written from the Parts, not from the windows'
// declarations, so that a window that takes more, or less, shows here.
enum class EndRows { Every, Left, Right };
struct KeptColumn {
  const char* window;
  const char* grid;  // the grid's object name
  int col;           // 0: every column of the grid
  EndRows rows;
};
const KeptColumn kKeptColumns[] = {
    // Panel count rewritten at once; empty widths an equal share.
    {"frmInStiff", "SpreadInStiff1", Stiff1ColPanels, EndRows::Every},
    {"frmInStiff", "SpreadInStiff1", Stiff1ColFirstWidth, EndRows::Every},
    {"frmInStiff", "SpreadInStiff1", Stiff1ColFirstWidth + 1, EndRows::Every},
    {"frmInStiff", "SpreadInStiff1", Stiff1ColFirstWidth + 2, EndRows::Every},
    {"frmInStiff", "SpreadInStiff1", Stiff1ColFirstWidth + 3, EndRows::Every},
    {"frmInStiff", "SpreadInStiff1", Stiff1ColFirstWidth + 4, EndRows::Every},
    {"frmInStiff", "SpreadInStiff1", Stiff1ColFirstWidth + 5, EndRows::Every},
    {"frmInStiff", "SpreadInStiff1", Stiff1ColFirstWidth + 6, EndRows::Every},
    {"frmInStiff", "SpreadInStiff1", Stiff1ColFirstWidth + 7, EndRows::Every},
    {"frmInStiff", "SpreadInStiff1", Stiff1ColFirstWidth + 8, EndRows::Every},
    // Rows of horizontal stiffeners: empty is 0.
    {"frmInStiff", "SpreadInStiff2", 0, EndRows::Every},
    // The states of the step input assist: anything but a number from 1 is
    // absent.
    {"frmInStepManual2", "SpreadInStepManual2", 0, EndRows::Every},
    // Plate girder: web height and fixed distances "not given"; the R end
    // the L end's.
    {"frmInSectIG", "SpreadInSectIG", IGColHw, EndRows::Left},
    {"frmInSectIG", "SpreadInSectIG", IGColLu, EndRows::Left},
    {"frmInSectIG", "SpreadInSectIG", IGColLl, EndRows::Left},
    {"frmInSectIG", "SpreadInSectIG", 0, EndRows::Right},
    // Box girder: effective widths the whole width. (The R end's grades are
    // the L end's and take no entry.)
    {"frmInSectBG", "SpreadInSectBG", BGColEfu, EndRows::Left},
    {"frmInSectBG", "SpreadInSectBG", BGColEfl, EndRows::Left},
    // Longitudinal-rib runs and transverse-rib registrations of both
    // flanges: end node, end panel and rib count; end member, divisions,
    // sizes and spacings (equal division).
    {"frmInSectBG", "SpreadInSectBGLRib_0", 0, EndRows::Every},
    {"frmInSectBG", "SpreadInSectBGTRib_0", 0, EndRows::Every},
    {"frmInSectBG", "SpreadInSectBGLRib_1", 0, EndRows::Every},
    {"frmInSectBG", "SpreadInSectBGTRib_1", 0, EndRows::Every},
    // General section: the web's grade and thickness are the L end's.
    {"frmInSectOG", "SpreadInSectOG", OGColGrade, EndRows::Right},
    {"frmInSectOG", "SpreadInSectOG", OGColTw, EndRows::Right},
};

bool IsSectionGrid(const std::string& grid) {
  return grid == "SpreadInSectIG" || grid == "SpreadInSectBG" || grid == "SpreadInSectOG";
}

// The entry of kKeptColumns the cell falls under; -1 for none.
int KeptIndex(const std::string& window, const std::string& grid, CellPos cell) {
  const bool right = IsSectionGrid(grid) && (cell.row - SectRowR(0)) % 2 == 0;
  int index = 0;
  for (const KeptColumn& k : kKeptColumns) {
    const bool here = window == k.window && grid == k.grid && (k.col == 0 || k.col == cell.col);
    if (here && (k.rows == EndRows::Every || (k.rows == EndRows::Right) == right)) return index;
    ++index;
  }
  return -1;
}

// The texts an engineer writes for a number the cell cannot read: a
// thousands separator, a decimal comma, a word.
const char* const kUnreadTexts[] = {"2,500", "1,5", "abc"};

// Written only with keys a number is written with (a word is not).
bool WrittenWithNumberKeys(std::string_view text) {
  return text.find_first_not_of("0123456789+-.,eE ") == std::string_view::npos;
}

class EveryNumberColumnTest : public EveryInputGridTest {
 protected:
  // The cells to try: in every shown column, the first shown cell that takes
  // an entry and is read as a number, in a section grid one at each end.
  static std::vector<CellPos> NumberCells(const std::string& grid, const Sheet& sheet) {
    std::vector<CellPos> cells;
    for (int c = 1; c <= sheet.columnCount(); ++c) {
      if (sheet.columnHidden(c)) continue;
      bool left = false, right = false;
      for (int r = sheet.frozenRows() + 1; r <= sheet.rowCount(); ++r) {
        if (sheet.rowHidden(r) || !sheet.takesEntries(c, r) || !ReadsNumber(sheet, c, r)) continue;
        const bool isRight = IsSectionGrid(grid) && (r - SectRowR(0)) % 2 == 0;
        bool& seen = isRight ? right : left;
        if (seen) continue;
        seen = true;
        cells.push_back({c, r});
      }
    }
    return cells;
  }

  // What the close says must be what it refuses for.
  void ExpectRefused(SheetWidget* grid, const Close& close, CellPos cell,
                     const std::string& message) {
    const DataSet held = *ds;
    const std::size_t told = ui.boxes().size();
    ASSERT_FALSE(close()) << "the close took what the cell shows";
    ASSERT_EQ(ui.boxes().size(), told + 1);
    EXPECT_EQ(ui.boxes().back().text, message);
    EXPECT_EQ(ui.boxes().back().title, "入力エラー");
    EXPECT_EQ(ui.boxes().back().icon, Icon::Error);
    EXPECT_TRUE(*ds == held) << "a refused close stored something";
    EXPECT_TRUE(grid->isVisible());
    EXPECT_EQ(grid->activeCell(), cell);
  }

  // One cell: each unreadable text pasted and typed, then the cell emptied
  // by Delete and by typing nothing; refused and named, or taken where the
  // Parts give it a meaning; then a number typed and stored. The window's
  // grids, as they open after the last close, are returned.
  void TryCell(const std::string& id, int index, const Opener& open, CellPos cell,
               std::vector<bool>& keptTried) {
    SCOPED_TRACE(id + " grid " + std::to_string(index) + " cell " + std::to_string(cell.col) + "," +
                 std::to_string(cell.row));
    std::string number;
    std::string heading;
    open([&](SheetWidget* grid, const Close& close) {
      ASSERT_NE(grid, nullptr);
      ShowTabOf(grid);
      const Sheet& sheet = grid->sheet();
      const int keptIndex = KeptIndex(id, grid->objectName().toStdString(), cell);
      const bool keeps = keptIndex >= 0;
      if (keeps) keptTried[static_cast<std::size_t>(keptIndex)] = true;
      heading = CellEntryName(sheet, cell);
      const bool plain = !IsNumberCell(sheet, cell.col, cell.row);
      number = sheet.text(cell.col, cell.row);
      if (!sheet.holdsNumber(cell.col, cell.row) || number.empty()) number = "1";
      for (const char* text : kUnreadTexts) {
        SCOPED_TRACE(text);
        testing::PasteAtCell(*window, grid, cell.col, cell.row, QString::fromUtf8(text));
        EXPECT_EQ(sheet.text(cell.col, cell.row), text);
        ExpectRefused(grid, close, cell, PastedNotANumberMessage(heading, text));
        // Typed: a number cell takes every key a number is written with, so
        // the text stands as typed and the close names it, whatever an
        // empty cell means; a letter is no such key and leaves the cell as
        // it was. A plain cell shows the text for its store to read.
        testing::TypeIntoCell(grid, cell.col, cell.row, QString::fromUtf8(number.c_str()));
        const std::string before = sheet.text(cell.col, cell.row);
        testing::TypeIntoCell(grid, cell.col, cell.row, QString::fromUtf8(text));
        if (!plain && WrittenWithNumberKeys(text)) {
          EXPECT_EQ(sheet.text(cell.col, cell.row), text);
          ExpectRefused(grid, close, cell, NotANumberMessage(heading, text));
        } else if (!plain) {
          EXPECT_EQ(sheet.text(cell.col, cell.row), before);
        } else if (!keeps) {
          ExpectRefused(grid, close, cell, NotANumberMessage(heading, text));
        }
      }
      // An exponent typed key by key reads as the same text pasted.
      testing::PasteAtCell(*window, grid, cell.col, cell.row, "1e3");
      const std::string pasted = sheet.text(cell.col, cell.row);
      testing::TypeIntoCell(grid, cell.col, cell.row, QString::fromUtf8(number.c_str()));
      testing::TypeIntoCell(grid, cell.col, cell.row, "1e3");
      // Shown as stored once the editor has closed, as the paste is.
      QApplication::processEvents();
      EXPECT_EQ(sheet.text(cell.col, cell.row), pasted);
      // Emptied: by Delete, then by typing nothing over a number.
      testing::TypeIntoCell(grid, cell.col, cell.row, QString::fromUtf8(number.c_str()));
      testing::DeleteCell(grid, cell.col, cell.row);
      if (!plain && !keeps) {
        EXPECT_EQ(sheet.text(cell.col, cell.row), "");
        ExpectRefused(grid, close, cell, NoNumberMessage(heading));
        testing::TypeIntoCell(grid, cell.col, cell.row, QString::fromUtf8(number.c_str()));
        testing::TypeEmptyIntoCell(grid, cell.col, cell.row);
        ExpectRefused(grid, close, cell, NoNumberMessage(heading));
      }
      if (keeps) {
        // Taken as it stands: the close says nothing of the cell's number
        // (a window's own check of what the meaning gives may still speak).
        const std::size_t told = ui.boxes().size();
        if (close()) return;
        for (std::size_t b = told; b < ui.boxes().size(); ++b)
          EXPECT_EQ(ui.boxes()[b].text.find(heading), std::string::npos) << ui.boxes()[b].text;
      }
      // Typed over with a number, the close stores it.
      testing::TypeIntoCell(grid, cell.col, cell.row, QString::fromUtf8(number.c_str()));
      const std::size_t told = ui.boxes().size();
      EXPECT_TRUE(close());
      EXPECT_EQ(ui.boxes().size(), told);
    });
  }
};

// Every number column of every input grid the tree opens, the manual step
// table and the step input assist, on projects whose grids show every kind
// of row (both section ends, rib runs and registrations): typed, pasted and
// emptied as engineers do. After the last number typed in each window the
// project is saved and opened again, and the window shows the same.
TEST_F(EveryNumberColumnTest, TakesANumberAndNamesAnythingElseUnlessItsPartGivesItAMeaning) {
  DataSet plate = girvane::testing::WebCheckedSample();
  plate.StepAutoMode = 0;
  plate.InputStatus[3] = 4;  // the stage open to input
  plate.GirderHeightMode = 1;
  plate.WeightPerMember = 1;
  plate.ConsiderHeight = 1;
  plate.ConcLoadInput = 1;
  plate.WeightCount = 1;
  plate.CounterWeights.resize(2);
  plate.CounterWeights[0].Name = "W1";
  plate.CounterWeights[0].Weight = 100;
  plate.CounterWeights[0].NodeNo = 2;
  {
    // The first member of the run in nine equal panels: every spacing
    // column takes entries.
    StiffPanelRecord& panels = plate.StiffPanels[0];
    panels.PanelCount = StiffMaxPanels;
    const double length = plate.Members[static_cast<std::size_t>(plate.MainGirderFirst)].Length;
    for (int p = 0; p < StiffMaxPanels; ++p)
      panels.Widths[static_cast<std::size_t>(p)] = length / StiffMaxPanels;
  }
  DataSet general = girvane::testing::MakeSampleProject();
  general.BridgeType = 0;
  general.SectInputStatus[1] = 2;
  general.GirderHeightMode = 1;
  DataSet box = girvane::testing::MakeSampleProject();
  box.BridgeType = 2;
  box.SectInputStatus[3] = 2;
  box.GirderHeightMode = 1;
  for (SectCheckRecord& r : box.SectCheckData.storage()) r.Hwr = r.Hwl;
  for (auto* lists : {&box.LRibsUpper, &box.LRibsLower}) {
    lists->resize(3, 2);
    (*lists)(0, 0) = {.EndNode = 3, .EndPanel = 2, .RibCount = 2};
  }
  box.LRibMaxUpper = box.LRibMaxLower = 1;
  box.LRibCountUpper = box.LRibCountLower = {1, 0, 0};
  for (auto* lists : {&box.TRibsUpper, &box.TRibsLower}) {
    lists->resize(3, 2);
    (*lists)(0, 0) = {.EndMember = 2,
                      .Divisions = 2,
                      .Spacings = {1.5, 2.5},
                      .Hw = 200,
                      .Tw = 9,
                      .Bf = 100,
                      .Tf = 10};
  }
  box.TRibMaxUpper = box.TRibMaxLower = 1;
  box.TRibCountUpper = box.TRibCountLower = {1, 0, 0};

  struct Window {
    std::string id;
    const DataSet* project;
    std::function<Opener(int)> opener;
    int grids;
  };
  std::vector<Window> windows;
  for (const TreeNodeDef& node : TreeNodes()) {
    if (node.kind != TreeNodeKind::Item) continue;
    const std::string id = ItemWindowOf(*node.item).windowId;
    if (FindInputWindowDef(id) == nullptr) continue;
    const DataSet* project = id == "frmInSectBG" ? &box : id == "frmInSectOG" ? &general : &plate;
    OpenProject(*project);
    TreeNodeClicked(window->context(), node.index);
    QApplication::processEvents();
    QMdiSubWindow* child = window->childWindow(id);
    if (child == nullptr) continue;
    const auto grids = child->widget()->findChildren<SheetWidget*>().size();
    ASSERT_TRUE(child->close()) << id;
    if (grids == 0) continue;
    windows.push_back({id, project,
                       [this, index = node.index, id](int k) { return TreeItem(index, id, k); },
                       static_cast<int>(grids)});
  }
  windows.push_back({"frmInStepManual", &plate, [this](int) { return StepDialog(false); }, 1});
  windows.push_back({"frmInStepManual2", &plate, [this](int) { return StepDialog(true); }, 1});

  std::vector<bool> keptTried(std::size(kKeptColumns));
  for (const Window& w : windows) {
    for (int k = 0; k < w.grids; ++k) {
      OpenProject(*w.project);
      std::vector<CellPos> cells;
      w.opener(k)([&](SheetWidget* grid, const Close&) {
        ASSERT_NE(grid, nullptr);
        cells = NumberCells(grid->objectName().toStdString(), grid->sheet());
      });
      EXPECT_FALSE(cells.empty()) << w.id << " grid " << k;
      // The panel counts and rib divisions last: one emptied is stored as 1,
      // and the spacings beyond it then take no entry.
      std::stable_partition(cells.begin(), cells.end(), [&w](CellPos c) {
        const std::string id = w.id;
        return !(id == "frmInStiff" && c.col == Stiff1ColPanels) &&
               !(id == "frmInSectBG" && c.col == TRibColDivisions);
      });
      ui.events.clear();
      for (const CellPos cell : cells) {
        TryCell(w.id, k, w.opener(k), cell, keptTried);
      }
      // What the closes stored round-trips through the data file.
      Texts shown;
      w.opener(k)([&](SheetWidget* grid, const Close&) { shown = ShownTexts(grid->sheet()); });
      DataSet reopened;
      girvane::testing::ScriptedUi openUi;
      ASSERT_TRUE(OpenProjectBytes(reopened, DataFileBytes(*ds), openUi));
      OpenProject(std::move(reopened));
      w.opener(k)([&](SheetWidget* grid, const Close&) {
        EXPECT_EQ(ShownTexts(grid->sheet()), shown) << w.id << " grid " << k << " after Open";
      });
    }
  }
  // Every column the Parts give a meaning was among the cells tried.
  for (std::size_t i = 0; i < keptTried.size(); ++i)
    EXPECT_TRUE(keptTried[i]) << kKeptColumns[i].window << " " << kKeptColumns[i].grid << " column "
                              << kKeptColumns[i].col;
}

// The tree node that opens the window `id`.
int TreeNodeOf(const std::string& id) {
  for (const TreeNodeDef& node : TreeNodes())
    if (node.kind == TreeNodeKind::Item && ItemWindowOf(*node.item).windowId == id)
      return node.index;
  return -1;
}

// A new row filled from a spreadsheet: a counterweight whose weight has a
// thousands separator, a step whose feed has a decimal comma. The close
// names the cell and stores nothing; the window stays open with the cell
// current; the number typed over the text is what the close stores.
TEST_F(EveryInputGridTest, ANewRowsPastedTextIsNamedAndTheNumberTypedOverItIsStored) {
  struct Case {
    const char* what;
    DataSet project;
    Opener open;
    const char* count;
    CellPos at;  // where the row is pasted
    const char* row;
    CellPos text;  // the cell of the text
    std::string message;
    const char* typed;
    std::function<void(const DataSet&)> stored;
  };
  DataSet steps = girvane::testing::MakeSampleProject();
  steps.StepAutoMode = 0;
  steps.StepInCount = 2;
  steps.StepInData.assign(3, StepInRecord{});
  steps.StepInData[1].Feed = 5;
  const Case cases[] = {
      {"counterweights, count 0 to 1",
       girvane::testing::MakeSampleProject(),
       TreeItem(TreeNodeOf("frmInWeight"), "frmInWeight", 0),
       "1",
       {NodeLoadColName, NodeLoadHeadingRows + 1},
       "W-new\t1,234.5\t5",
       {NodeLoadColValue, NodeLoadHeadingRows + 1},
       "No=1の「ウェイト重量W[kN]」に数値として読めない値（1,234.5）が貼り付けられています。"
       "数値を入力し直して下さい。",
       "1234.5",
       [](const DataSet& d) {
         ASSERT_EQ(d.WeightCount, 1);
         EXPECT_EQ(d.CounterWeights[0].Name, "W-new");
         EXPECT_EQ(d.CounterWeights[0].Weight, 1234.5);
         EXPECT_EQ(d.CounterWeights[0].NodeNo, 5);
         EXPECT_EQ(d.InputStatus[8], 3);
       }},
      {"manual step table, count 2 to 3",
       steps,
       StepDialog(false),
       "3",
       {StepColFeed, StepTableHeadingRows + 3},
       "12,5",
       {StepColFeed, StepTableHeadingRows + 3},
       "STEP=3の「送り量[ｍ]」に数値として読めない値（12,5）が貼り付けられています。"
       "数値を入力し直して下さい。",
       "12.5",
       [](const DataSet& d) {
         ASSERT_EQ(d.StepInCount, 3);
         EXPECT_EQ(d.StepInData[1].Feed, 5);
         EXPECT_EQ(d.StepInData[2].Feed, 12.5);
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    OpenProject(k.project);
    bool refused = false;
    bool closed = false;
    k.open([&](SheetWidget* grid, const Close& close) {
      ASSERT_NE(grid, nullptr);
      QWidget* input = grid->parentWidget();
      while (qobject_cast<InputWindow*>(input) == nullptr) input = input->parentWidget();
      TypeCount(input->findChild<CountBox*>(), k.count);
      testing::PasteAtCell(*window, grid, k.at.col, k.at.row, QString::fromUtf8(k.row));
      EXPECT_TRUE(grid->sheet().holdsUnreadPaste(k.text.col, k.text.row));
      const DataSet held = *ds;
      refused = !close();
      ASSERT_TRUE(refused);
      EXPECT_EQ(Messages(), std::vector<std::string>{k.message});
      EXPECT_TRUE(*ds == held) << "a refused close stored something";
      EXPECT_TRUE(grid->isVisible());
      EXPECT_EQ(grid->activeCell(), k.text);
      EXPECT_TRUE(grid->hasFocus());
      testing::TypeIntoCell(grid, k.text.col, k.text.row, QString::fromUtf8(k.typed));
      closed = close();
    });
    EXPECT_TRUE(refused);
    EXPECT_TRUE(closed);
    EXPECT_EQ(ui.boxes().size(), 1u);
    k.stored(*ds);
  }
}

// The panel count is a text cell with a rule of its own: a typed text is a
// count (of 1), a pasted number runs the rule, but a pasted text stands as
// pasted, runs no rule and holds the close up until it is typed over.
TEST_F(EnteredNumbersTest, APanelCountRunsItsRuleOnTypedTextButNotOnAPastedOne) {
  struct Case {
    const char* what;
    bool pasted;
    const char* text;
    const char* shown;
    int panels;  // panels shown white in both grids; stored when the close stores
    bool refused;
  };
  const Case cases[] = {
      {"pasted text", true, "abc", "abc", 4, true},
      {"typed text", false, "abc", "1", 1, false},
      {"pasted number above nine", true, "12", "9", 9, false},
      {"pasted full-width zero", true, "０", "1", 1, false},
      {"typed number above nine", false, "12", "9", 9, false},
  };
  const int row = StiffHeadingRows + 1;  // member N1-N2, 4 panels, 10 m
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    OpenProject(girvane::testing::MakeSampleProject());
    ASSERT_EQ(ds->StiffPanels[0].PanelCount, 4);
    auto* w = OpenChild<StiffenersWindow>("mnuInStiff", "frmInStiff");
    ASSERT_NE(w, nullptr);
    SheetWidget* widths = w->widthsGrid();
    if (k.pasted)
      testing::PasteAtCell(*window, widths, Stiff1ColPanels, row, QString::fromUtf8(k.text));
    else
      testing::TypeIntoCell(widths, Stiff1ColPanels, row, QString::fromUtf8(k.text));
    const Sheet& sheet = widths->sheet();
    EXPECT_EQ(sheet.text(Stiff1ColPanels, row), k.shown);
    for (int p = 1; p <= StiffMaxPanels; ++p) {
      const Rgb colour = p <= k.panels ? RgbWhite : RgbGrey;
      EXPECT_EQ(sheet.background(Stiff1ColFirstWidth + p - 1, row), colour) << p;
      EXPECT_EQ(w->rowsGrid()->sheet().background(Stiff2ColFirstPanel + p - 1, row), colour) << p;
    }
    const StiffPanelRecord held = ds->StiffPanels[0];
    ASSERT_EQ(!CloseChild("frmInStiff"), k.refused);
    if (k.refused) {
      EXPECT_EQ(Messages(),
                std::vector<std::string>{"部材=1 N1-N2の「パネル数」に数値として読めない値"
                                         "（abc）が貼り付けられています。数値を入力し直"
                                         "して下さい。"});
      EXPECT_EQ(ds->StiffPanels[0].PanelCount, held.PanelCount);
      EXPECT_EQ(ds->StiffPanels[0].Widths, held.Widths);
      EXPECT_EQ(widths->activeCell(), (CellPos{Stiff1ColPanels, row}));
      // Typed over, the text is a count of 1 and the close stores it.
      testing::TypeIntoCell(widths, Stiff1ColPanels, row, "abc");
      EXPECT_EQ(sheet.text(Stiff1ColPanels, row), "1");
      ASSERT_TRUE(CloseChild("frmInStiff"));
      EXPECT_EQ(ds->StiffPanels[0].PanelCount, 1);
    } else {
      EXPECT_TRUE(ui.boxes().empty());
      EXPECT_EQ(ds->StiffPanels[0].PanelCount, k.panels);
    }
    // The member's panels add up to its length.
    double total = 0;
    for (int p = 0; p < ds->StiffPanels[0].PanelCount; ++p)
      total += ds->StiffPanels[0].Widths[static_cast<std::size_t>(p)];
    EXPECT_NEAR(total, 10, 1e-9);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace girvane::gui
