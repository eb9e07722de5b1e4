// Numbers as engineers enter them: pasted from a spreadsheet (quoted cells
// with line breaks, texts a cell cannot read, more than the grid holds) and
// typed with the Japanese input method on (full-width digits). Every input
// grid shows what was pasted, stores full-width numbers as their half-width
// twins, and keeps what a cell held when it was given a text it cannot read.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/input/blocks_input.h"
#include "app/input/input_frame.h"
#include "app/input/members_input.h"
#include "app/input/step_table_input.h"
#include "app/item_openers.h"
#include "app/item_windows.h"
#include "app/navigation_tree.h"
#include "gui/input/grid_keys.h"
#include "gui/main_window_fixture.h"
#include "input/input_window.h"
#include "input/modal_input_dialog.h"
#include "input/step_control_window.h"
#include "input/step_table_window.h"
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
// full-width, a text no number cell can read, and an empty cell.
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
    case Field::Text: return "12,5";
    case Field::Empty: return "";
  }
  return "";
}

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
  for (QWidget* w = grid; w != nullptr && w->parentWidget() != nullptr; w = w->parentWidget()) {
    auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
    if (stack == nullptr) continue;
    if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) tabs->setCurrentWidget(w);
  }
  QApplication::processEvents();
}

// A grid before and after one way of filling it, what its window said and
// what the data set holds after the close.
struct Outcome {
  std::optional<CellPos> first;  // where the block goes
  Texts before;
  Texts after;
  std::vector<std::vector<int>> took;  // 0 takes no entry, 1 another cell, 2 a number cell
  std::vector<int> shownRows;          // from `first` on
  std::vector<int> shownCols;
  std::vector<std::string> messages;
  bool closed = false;
  DataSet stored;
  Texts reopened;  // the grid when the window opens again after the close
};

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
// full-width length is a length, and the close keeps the length it had for
// the unreadable row.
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
  ASSERT_TRUE(CloseChild("frmInFrame"));
  EXPECT_TRUE(ui.boxes().empty());
  const double lengths[] = {12.5, 10, 12.5, 12.5};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(ds->Members[static_cast<std::size_t>(i)].Length, lengths[i]);
  EXPECT_EQ(ds->MemberTotalLength, 47.5);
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
  EXPECT_EQ(Messages(), std::vector<std::string>{"入力できない文字（\n）が含まれています。"});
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
  // Opens a window, hands its grid to body once it is shown, and closes the
  // window as a user does (a refused close leaves it to be dropped); true
  // when the window closed.
  using Body = std::function<void(SheetWidget*)>;
  using Opener = std::function<bool(const Body&)>;

  Opener TreeItem(int node, std::string id, int gridIndex) {
    return [this, node, id, gridIndex](const Body& body) {
      TreeNodeClicked(window->context(), node);
      QApplication::processEvents();
      QMdiSubWindow* child = window->childWindow(id);
      if (child == nullptr) {
        ADD_FAILURE() << id << " did not open";
        return false;
      }
      const auto grids = child->widget()->findChildren<SheetWidget*>();
      body(grids.value(gridIndex));
      const bool closed = child->close();
      if (!closed) delete child;
      QApplication::processEvents();
      return closed;
    };
  }

  // The manual step table through "設定", and the step input assist over it
  // through a list cell's pop-up.
  Opener StepDialog(bool assist) {
    return [this, assist](const Body& body) {
      auto* control = OpenChild<StepControlWindow>("mnuInStep", "frmInStep");
      if (control == nullptr) {
        ADD_FAILURE() << "frmInStep did not open";
        return false;
      }
      control->setModalRunner([this, assist, &body](QDialog& dialog) {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QApplication::processEvents();
        QWidget* input = qobject_cast<ModalInputDialog*>(&dialog)->inputWindow();
        if (auto* table = qobject_cast<StepTableWindow*>(input)) {
          if (!assist) {
            body(table->grid());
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
          body(helper->grid());
        }
        dialog.reject();
      });
      QTest::mouseClick(control->setButton(), Qt::LeftButton);
      return CloseChild("frmInStep");
    };
  }

  // One way of filling: the project opened, the window's empty counts made
  // 2 so that every grid has rows, fill run on the grid.
  Outcome Run(const DataSet& project, const Opener& open,
              const std::function<void(SheetWidget*)>& fill) {
    OpenProject(project);
    Outcome out;
    out.closed = open([&](SheetWidget* grid) {
      ASSERT_NE(grid, nullptr);
      for (QWidget* w = grid; w != nullptr; w = w->parentWidget()) {
        if (auto* input = qobject_cast<InputWindow*>(w)) {
          for (CountBox* count : input->findChildren<CountBox*>())
            if (count->isEnabled() && count->text().toInt() < 2) TypeCount(count, "2");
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
              !sheet.takesEntries(c, r)   ? 0
              : IsNumberCell(sheet, c, r) ? 2
                                          : 1;
      out.first = FirstEntryCell(sheet);
      if (!out.first) return;
      out.shownRows = ShownRowsFrom(sheet, out.first->row);
      out.shownCols = ShownColumnsFrom(sheet, out.first->col);
      ui.events.clear();
      fill(grid);
      out.after = ShownTexts(grid->sheet());
    });
    out.messages = Messages();
    out.stored = *ds;
    if (out.closed && out.first)
      open([&](SheetWidget* grid) {
        ShowTabOf(grid);
        out.reopened = ShownTexts(grid->sheet());
      });
    return out;
  }

  // The block pasted at the first number cell. Half-width, the fields that
  // land in number cells are given as half-width numbers and "x" for the
  // text: what that gives is what the block must give.
  void PasteBlock(SheetWidget* grid, bool halfWidth) {
    const Sheet& sheet = grid->sheet();
    const CellPos at = *FirstEntryCell(sheet);
    const std::vector<int> cols = ShownColumnsFrom(sheet, at.col);
    const std::vector<int> rows = ShownRowsFrom(sheet, at.row);
    const auto field = [&](int i, int j) -> std::string {
      const Field f = FieldAt(i, j);
      const auto ui = static_cast<std::size_t>(i);
      const auto uj = static_cast<std::size_t>(j);
      if (!halfWidth || ui >= rows.size() || uj >= cols.size() ||
          !IsNumberCell(sheet, cols[uj], rows[ui]))
        return FieldText(f);
      return f == Field::FullWidth ? "2" : f == Field::Text ? "x" : FieldText(f);
    };
    testing::PasteAtCell(*window, grid, at.col, at.row, BlockText(field));
  }

  // The block and its half-width twin compared in one grid: the cells show
  // the same but for the number cells given a text, which show it as
  // pasted; the window says the same and stores the same; and what it
  // stored for such a cell is what it held before.
  void Compare(const std::string& name, const DataSet& project, const Opener& open) {
    SCOPED_TRACE(name);
    const Outcome pasted = Run(project, open, [this](SheetWidget* g) { PasteBlock(g, false); });
    const Outcome readable = Run(project, open, [this](SheetWidget* g) { PasteBlock(g, true); });
    ASSERT_TRUE(pasted.first.has_value()) << "no cell takes an entry";
    ASSERT_EQ(pasted.before, readable.before);
    ASSERT_LT(pasted.shownRows.size(), static_cast<std::size_t>(kBlockRows));
    ASSERT_LT(pasted.shownCols.size(), static_cast<std::size_t>(kBlockColumns));
    const auto indexOf = [](const std::vector<int>& shown, int n) {
      const auto at = std::find(shown.begin(), shown.end(), n);
      return at == shown.end() ? -1 : static_cast<int>(at - shown.begin());
    };
    int textsShown = 0;
    for (std::size_t ri = 0; ri < pasted.before.size(); ++ri) {
      for (std::size_t ci = 0; ci < pasted.before[ri].size(); ++ci) {
        const int r = static_cast<int>(ri) + 1;
        const int c = static_cast<int>(ci) + 1;
        SCOPED_TRACE("cell " + std::to_string(c) + "," + std::to_string(r));
        const int i = indexOf(pasted.shownRows, r);
        const int j = indexOf(pasted.shownCols, c);
        const std::string& shown = pasted.after[ri][ci];
        if (pasted.took[ri][ci] == 0) {
          // Headings and locked cells keep what they showed; cells the window
          // computes show what they show after the half-width twin.
          EXPECT_TRUE(shown == pasted.before[ri][ci] || shown == readable.after[ri][ci]) << shown;
        } else if (i < 0 || j < 0) {
          EXPECT_EQ(shown, pasted.before[ri][ci]) << "a cell the block does not reach";
        } else if (FieldAt(i, j) == Field::Text && readable.after[ri][ci] == "x") {
          EXPECT_EQ(shown, "12,5");  // a number cell shows the text as pasted
          ++textsShown;
          // The close left the stored value, which the window shows again;
          // a block's group is the one field that a cell without a number
          // gives a value of its own (1). A cell that showed nothing may
          // stand for a value the window does not show.
          if (ri < pasted.reopened.size() && !pasted.before[ri][ci].empty()) {
            const bool group = name.starts_with("frmInBlock") && c == BlockColGroup;
            EXPECT_EQ(pasted.reopened[ri][ci], group ? "1" : pasted.before[ri][ci]);
          }
        } else {
          EXPECT_EQ(shown, readable.after[ri][ci]);
          if (FieldAt(i, j) == Field::Text && shown == "12,5") ++textsShown;
        }
      }
    }
    EXPECT_GT(textsShown, 0);
    EXPECT_EQ(pasted.closed, readable.closed);
    EXPECT_EQ(pasted.messages, readable.messages);
    EXPECT_TRUE(pasted.stored == readable.stored);
  }
};

// Every grid of every input window that the tree opens, on the sample
// (plate girder, web panels built) and on the sample as a box girder, and
// the manual step table and the step input assist.
TEST_F(EveryInputGridTest, TakesTheSameBlockAsItStands) {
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

}  // namespace
}  // namespace girvane::gui
