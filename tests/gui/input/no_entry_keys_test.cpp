// Characters typed on a cell that takes no entry (a heading, the number
// column, a grey cell that does not apply to its row, a cell beyond a count)
// change no cell of the window and leave the current cell where it is: the
// grid searches no row for the character, so the next one never starts an
// edit in another row. The navigation keys move from such a cell as from
// any other. The cells come from the sheets of every input window's grids.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiSubWindow>
#include <QTest>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/input/fixed_supports_input.h"
#include "app/input/input_frame.h"
#include "app/input/members_input.h"
#include "app/input/stiffeners_input.h"
#include "app/item_openers.h"
#include "gui/main_window_fixture.h"
#include "input/input_window.h"
#include "platform/sheet_widget.h"
#include "sample_project.h"

namespace girvane::gui {
namespace {

// Every cell of every grid of the window, as shown.
std::vector<std::vector<std::string>> Shown(const InputWindow& w) {
  std::vector<std::vector<std::string>> grids;
  for (const SheetWidget* grid : w.findChildren<SheetWidget*>()) {
    const Sheet& s = grid->sheet();
    std::vector<std::string>& texts = grids.emplace_back();
    for (int row = 1; row <= s.rowCount(); ++row)
      for (int col = 1; col <= s.columnCount(); ++col) texts.push_back(s.text(col, row));
  }
  return grids;
}

std::string Where(const SheetWidget* grid, CellPos at) {
  return grid->objectName().toStdString() + " (" + std::to_string(at.col) + ", " +
         std::to_string(at.row) + ")";
}

class NoEntryKeysTest : public gui::testing::MainWindowTest {
 protected:
  void SetUp() override { StartWindow(QSize(1200, 900), true); }

  void TearDown() override {
    CloseOpen();
    window.reset();
  }

  // The window of `def` opened on the project, its item available.
  InputWindow* Open(const InputWindowDef& def, DataSet project) {
    Status(project, def) = 1;
    OpenProject(std::move(project));
    OpenItem(window->context(), {def.statusGroup, def.statusItem});
    QApplication::processEvents();
    QMdiSubWindow* child = window->childWindow(def.windowId);
    open_ = def.windowId;
    return child == nullptr ? nullptr : qobject_cast<InputWindow*>(child->widget());
  }

  bool CloseOpen() {
    QMdiSubWindow* child = open_.empty() ? nullptr : window->childWindow(open_.c_str());
    open_.clear();
    if (child == nullptr) return true;
    const bool closed = child->close();
    if (!closed) delete child;
    QApplication::processEvents();
    return closed;
  }

  static Byte& Status(DataSet& ds, const InputWindowDef& def) {
    const auto item = static_cast<std::size_t>(def.statusItem);
    return def.statusGroup == StatusGroup::WebInput    ? ds.WebInputStatus.at(item)
           : def.statusGroup == StatusGroup::SectInput ? ds.SectInputStatus.at(item)
                                                       : ds.InputStatus.at(item);
  }

  // The keys typed one by one where the focus is, as the keyboard sends
  // them, the cell current first.
  static void TypeOn(SheetWidget* grid, CellPos at, const char* keys) {
    ShowTabsOf(grid);
    grid->setFocus();
    grid->setActiveCell(at.col, at.row);
    for (const char* k = keys; *k != '\0'; ++k)
      QTest::keyClicks(QApplication::focusWidget(), QString(QChar(*k)));
    QApplication::processEvents();
  }

  // Typed on a cell that takes no entry: nothing changes, the cell stays
  // current with no editor open, also after Return.
  static void ExpectTakesNothing(InputWindow& w, SheetWidget* grid, CellPos at, const char* keys) {
    SCOPED_TRACE(Where(grid, at) + " \"" + keys + "\"");
    ASSERT_FALSE(grid->sheet().takesEntries(at.col, at.row));
    // Its tab in front first: a tab brought forward may show its labels
    // anew.
    ShowTabsOf(grid);
    QApplication::processEvents();
    const auto before = Shown(w);
    TypeOn(grid, at, keys);
    const bool editing = QApplication::focusWidget() != grid;
    EXPECT_FALSE(editing) << "an editor opened";
    EXPECT_EQ(grid->activeCell(), at);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    if (editing) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(grid->activeCell(), at);
    EXPECT_EQ(QApplication::focusWidget(), grid);
    EXPECT_TRUE(Shown(w) == before) << "a cell changed";
  }

  std::string open_;
};

// The shown column after (step 1) or before (step -1) `col`; 0 when none.
int ShownColumn(const Sheet& s, int col, int step) {
  for (int c = col + step; c >= 1 && c <= s.columnCount(); c += step)
    if (!s.columnHidden(c)) return c;
  return 0;
}

int ShownRow(const Sheet& s, int row, int step) {
  for (int r = row + step; r >= 1 && r <= s.rowCount(); r += step)
    if (!s.rowHidden(r)) return r;
  return 0;
}

// The arrows, Tab, Backtab, Home and End from the cell: to the next shown
// cell that way, as from any cell; at an edge the cell stays.
void ExpectNavigationFrom(SheetWidget* grid, CellPos at) {
  const Sheet& s = grid->sheet();
  const int right = ShownColumn(s, at.col, 1);
  const int left = ShownColumn(s, at.col, -1);
  const int down = ShownRow(s, at.row, 1);
  const int up = ShownRow(s, at.row, -1);
  int first = 0, last = 0;
  for (int c = 1; c <= s.columnCount(); ++c)
    if (!s.columnHidden(c)) {
      if (first == 0) first = c;
      last = c;
    }
  struct Move {
    Qt::Key key;
    CellPos to;
  };
  std::vector<Move> moves = {
      {Qt::Key_Right, {right != 0 ? right : at.col, at.row}},
      {Qt::Key_Left, {left != 0 ? left : at.col, at.row}},
      {Qt::Key_Down, {at.col, down != 0 ? down : at.row}},
      {Qt::Key_Up, {at.col, up != 0 ? up : at.row}},
      {Qt::Key_Home, {first, at.row}},
      {Qt::Key_End, {last, at.row}},
  };
  // Tab and Backtab wrap to the next row at an edge: only away from it.
  if (right != 0) moves.push_back({Qt::Key_Tab, {right, at.row}});
  if (left != 0) moves.push_back({Qt::Key_Backtab, {left, at.row}});
  for (const Move& m : moves) {
    SCOPED_TRACE(Where(grid, at) + " key " + std::to_string(m.key));
    grid->setFocus();
    grid->setActiveCell(at.col, at.row);
    QTest::keyClick(grid, m.key);
    QApplication::processEvents();
    EXPECT_EQ(grid->activeCell(), m.to);
    EXPECT_EQ(QApplication::focusWidget(), grid);
  }
  // The page keys move too, where there is a row to move to.
  grid->setActiveCell(at.col, at.row);
  QTest::keyClick(grid, Qt::Key_PageDown);
  if (down != 0) {
    EXPECT_GT(grid->activeCell().row, at.row) << Where(grid, at) << " PageDown";
  }
  grid->setActiveCell(at.col, at.row);
  QTest::keyClick(grid, Qt::Key_PageUp);
  if (up != 0) {
    EXPECT_LT(grid->activeCell().row, at.row) << Where(grid, at) << " PageUp";
  }
}

// The cells of the issue: each grey cell typed on with two digits, the first
// of which starts a row of the column (the end node's 格点間距離 under the
// first member's 10.0000, the last support's span under 25.0000, member 3's
// fifth panel under member 1's 2), and the static number columns.
TEST_F(NoEntryKeysTest, TwoDigitsOnAGreyCellChangeNoOtherRow) {
  struct Case {
    const char* windowId;
    const char* grid;
    std::function<CellPos(const DataSet&)> cell;
    const char* keys;
    std::function<double(const DataSet&)> stored;  // what the keys would have changed
  };
  const auto member1Length = [](const DataSet& ds) { return ds.Members[0].Length; };
  const auto support1Span = [](const DataSet& ds) { return ds.FixedSupports[0].Span; };
  const Case cases[] = {
      {"frmInFrame", "SpreadInFrame",
       [](const DataSet& ds) {
         return CellPos{FrameColLength, FrameHeadingRows + ds.MemberCount + 1};
       },
       "17", member1Length},
      {"frmInFrame", "SpreadInFrame",
       [](const DataSet&) {
         return CellPos{FrameColNumber, FrameHeadingRows + 2};
       },
       "17", member1Length},
      {"frmInFix", "SpreadInFix",
       [](const DataSet& ds) {
         return CellPos{FixColSpan, FixHeadingRows + ds.SupportCount};
       },
       "25", support1Span},
      {"frmInFix", "SpreadInFix",
       [](const DataSet&) {
         return CellPos{FixColNumber, FixHeadingRows + 3};
       },
       "25", support1Span},
      {"frmInStiff", "SpreadInStiff2",
       [](const DataSet&) {
         return CellPos{Stiff2ColFirstPanel + 4, StiffHeadingRows + 1 + 2 * 2};
       },
       "21", [](const DataSet& ds) { return double(ds.HorizStiffs(4, 0).UpperRows); }},
      {"frmInStiff", "SpreadInStiff1",
       [](const DataSet&) {
         return CellPos{Stiff1ColLength, StiffHeadingRows + 3};
       },
       "10", [](const DataSet& ds) { return double(ds.StiffPanels[0].PanelCount); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.windowId) + " " + k.grid);
    // Member 1 in six panels, two upper rows in its fifth.
    DataSet project = girvane::testing::MakeSampleProject();
    project.StiffPanels[0].PanelCount = 6;
    project.StiffPanels[0].Widths = {2, 2, 2, 2, 1, 1};
    project.HorizStiffs(4, 0).UpperRows = 2;
    const double held = k.stored(project);
    InputWindow* w = Open(*FindInputWindowDef(k.windowId), project);
    ASSERT_NE(w, nullptr);
    auto* grid = w->findChild<SheetWidget*>(k.grid);
    ASSERT_NE(grid, nullptr);
    ExpectTakesNothing(*w, grid, k.cell(*ds), k.keys);
    ASSERT_TRUE(CloseOpen());
    EXPECT_EQ(k.stored(*ds), held);
  }
}

// Every input window with grids, on the web-checked sample (the box girder's
// window on a box girder): in each grid, for each shown column, the first
// heading cell and the first and the last record cell that take no entry.
TEST_F(NoEntryKeysTest, KeysOnEveryKindOfCellThatTakesNoEntryInEveryGrid) {
  std::set<std::string> withGrids;
  for (const auto* table : {&InputWindowDefs(), &SectInputWindowDefs()}) {
    for (const InputWindowDef& def : *table) {
      if (def.modal || def.statusItem < 0) continue;
      SCOPED_TRACE(def.windowId);
      DataSet project = girvane::testing::WebCheckedSample();
      project.ConsiderHeight = 1;
      if (std::string(def.windowId) == "frmInSectBG") {
        project.BridgeType = 2;
        for (SectCheckRecord& r : project.SectCheckData.storage()) r.Hwr = r.Hwl;
      }
      InputWindow* w = Open(def, std::move(project));
      ASSERT_NE(w, nullptr);
      for (SheetWidget* grid : w->findChildren<SheetWidget*>()) {
        const Sheet& s = grid->sheet();
        withGrids.insert(def.windowId);
        for (int col = 1; col <= s.columnCount(); ++col) {
          if (s.columnHidden(col)) continue;
          std::vector<int> rows;
          const auto firstFrom = [&](int from, int to, int step) {
            for (int row = from; row != to + step; row += step)
              if (!s.rowHidden(row) && !s.takesEntries(col, row)) return row;
            return 0;
          };
          if (s.frozenRows() > 0)
            if (int r = firstFrom(1, s.frozenRows(), 1)) rows.push_back(r);
          if (s.rowCount() > s.frozenRows()) {
            const int first = firstFrom(s.frozenRows() + 1, s.rowCount(), 1);
            const int last = firstFrom(s.rowCount(), s.frozenRows() + 1, -1);
            if (first != 0) rows.push_back(first);
            if (last != 0 && last != first) rows.push_back(last);
          }
          for (int row : rows) {
            ExpectTakesNothing(*w, grid, {col, row}, "17");
            ExpectNavigationFrom(grid, {col, row});
            if (HasFatalFailure()) return;
          }
        }
      }
      ASSERT_TRUE(CloseOpen());
    }
  }
  const std::set<std::string> expected = {
      "frmInFrame",  "frmInFix",    "frmInStage",   "frmInSect",     "frmInBlock",
      "frmInStiff",  "frmInMove",   "frmInWeight",  "frmInWebCond2", "frmInSectOG",
      "frmInSectIG", "frmInSectBG", "frmInSectALLG"};
  EXPECT_EQ(withGrids, expected);
}

}  // namespace
}  // namespace girvane::gui
