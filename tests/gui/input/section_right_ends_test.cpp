// The R-end cells of the section-dimension grids (a variable girder height
// shows each main-girder section in an L and an R row): whatever is typed
// into them, or into the L end beside them, the close either stores what
// the grid shows, cell by cell as the window opened again shows it, or is
// refused naming the cell, with that cell current and nothing stored. The
// windows are those of the section-check table whose grid has R rows that
// take entries; the cells every R cell of the first main-girder section that
// takes an entry.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiSubWindow>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/input/girder_kinds.h"
#include "app/input/input_frame.h"
#include "app/input/number_entry_refusal.h"
#include "app/input/section_grid.h"
#include "app/item_openers.h"
#include "gui/input/grid_keys.h"
#include "gui/main_window_fixture.h"
#include "input/input_window.h"
#include "model/number_parse.h"
#include "platform/sheet_widget.h"
#include "sample_project.h"
#include "shell/main_window.h"

namespace girvane::gui {
namespace {

// The sample with a variable girder height and webs of different heights,
// so that every R cell and "Hwr" are shown.
DataSet VariableHeightSample() {
  DataSet ds = girvane::testing::MakeSampleProject();
  ds.GirderHeightMode = 1.0;
  ds.WebHeightMode = 1;
  return ds;
}

// How the R end is edited: typed equal to its L end; the L end typed equal
// to what the R end was typed; typed 0 or less.
enum class Edit { RightEqualsLeft, LeftEqualsRight, RightAtMostZero };
const char* EditName(Edit edit) {
  switch (edit) {
    case Edit::RightEqualsLeft: return "R typed equal to L";
    case Edit::LeftEqualsRight: return "L typed equal to R";
    case Edit::RightAtMostZero: return "R typed 0 or less";
  }
  return "";
}

// A number other than the one a cell shows, inside its range.
std::string OtherNumber(const std::string& shown) {
  const std::optional<double> v = parseEnteredNumber(shown);
  if (!v) return "2";
  return std::to_string(static_cast<long>(*v >= 2 ? *v - 1 : *v + 1));
}

// A cell of a grid as (row, col), in the order the grid reads.
using Place = std::pair<int, int>;

class SectionRightEndsTest : public gui::testing::MainWindowTest {
 protected:
  void SetUp() override { StartWindow(QSize(1200, 860), true); }

  InputWindow* Open(const InputWindowDef& def) {
    OpenItem(window->context(), {def.statusGroup, def.statusItem});
    QApplication::processEvents();
    QMdiSubWindow* child = window->childWindow(def.windowId);
    return child == nullptr ? nullptr : qobject_cast<InputWindow*>(child->widget());
  }

  // The section grid of the window: "SpreadInSect" and the window's own
  // suffix ("frmInSectIG": "SpreadInSectIG").
  static SheetWidget* MainGrid(InputWindow* w, const InputWindowDef& def) {
    const std::string suffix = std::string(def.windowId).substr(std::string("frmInSect").size());
    return w->findChild<SheetWidget*>(QString::fromStdString("SpreadInSect" + suffix));
  }

  static std::map<Place, std::string> Shown(const Sheet& sheet) {
    std::map<Place, std::string> shown;
    for (int row = 1; row <= sheet.rowCount(); ++row)
      for (int col = 1; col <= sheet.columnCount(); ++col)
        if (!sheet.rowHidden(row) && !sheet.columnHidden(col))
          shown[{row, col}] = sheet.text(col, row);
    return shown;
  }
};

TEST_F(SectionRightEndsTest, EveryRightEndShowsWhatTheWindowOpenedAgainShows) {
  int windowsReached = 0;
  for (const InputWindowDef& def : SectInputWindowDefs()) {
    for (Edit edit : {Edit::RightEqualsLeft, Edit::LeftEqualsRight, Edit::RightAtMostZero}) {
      SCOPED_TRACE(std::string(def.windowId) + ", " + EditName(edit));
      DataSet project = VariableHeightSample();
      project.SectInputStatus.at(static_cast<std::size_t>(def.statusItem)) = 1;
      app.SectState = 0;
      OpenProject(std::move(project));
      InputWindow* w = Open(def);
      if (w == nullptr) continue;
      SheetWidget* grid = MainGrid(w, def);
      if (grid == nullptr) {
        ASSERT_TRUE(window->childWindow(def.windowId)->close());
        continue;
      }
      const Sheet& sheet = grid->sheet();
      int section = 0;
      while (section < SectGridSections(*ds) &&
             ds->Sections[static_cast<std::size_t>(section)].Kind != KindMainGirder)
        ++section;
      const int l = SectRowL(section), r = SectRowR(section);
      std::vector<int> cols;
      for (int col = 1; col <= sheet.columnCount(); ++col)
        if (sheet.contains(col, r) && !sheet.rowHidden(r) && !sheet.columnHidden(col) &&
            sheet.takesEntries(col, r))
          cols.push_back(col);
      if (cols.empty()) {
        ASSERT_TRUE(window->childWindow(def.windowId)->close());
        continue;
      }
      if (edit == Edit::RightEqualsLeft) ++windowsReached;

      std::set<Place> typedAtMostZero;
      for (int col : cols) {
        const std::string left = sheet.text(col, l);
        switch (edit) {
          case Edit::RightEqualsLeft:
            if (left.empty()) continue;
            gui::testing::TypeIntoCell(grid, col, r, QString::fromStdString(left));
            break;
          case Edit::LeftEqualsRight: {
            const QString other = QString::fromStdString(OtherNumber(left));
            gui::testing::TypeIntoCell(grid, col, r, other);
            if (sheet.takesEntries(col, l)) gui::testing::TypeIntoCell(grid, col, l, other);
            break;
          }
          case Edit::RightAtMostZero:
            gui::testing::TypeIntoCell(grid, col, r, col % 2 == 0 ? "0" : "-5");
            typedAtMostZero.insert({r, col});
            break;
        }
      }
      QApplication::processEvents();

      // Closed until accepted: each refusal names a cell typed 0 or less,
      // current, and stores nothing; that cell is then typed again as its
      // L end.
      std::set<Place> refused;
      bool accepted = false;
      for (int attempt = 0; attempt <= static_cast<int>(cols.size()); ++attempt) {
        w->setFocus();
        grid->commitEdit();
        QApplication::processEvents();
        const DataSet before = *ds;
        const std::size_t told = ui.boxes().size();
        const std::map<Place, std::string> atClose = Shown(sheet);
        if (window->childWindow(def.windowId)->close()) {
          QApplication::processEvents();
          InputWindow* again = Open(def);
          ASSERT_NE(again, nullptr);
          const std::map<Place, std::string> reopened = Shown(MainGrid(again, def)->sheet());
          for (const auto& [at, text] : atClose) {
            const auto it = reopened.find(at);
            ASSERT_NE(it, reopened.end()) << "R" << at.first << "C" << at.second;
            EXPECT_EQ(it->second, text) << "R" << at.first << "C" << at.second << " ("
                                        << (at.first == r ? "R" : "L") << " end)";
          }
          ASSERT_TRUE(window->childWindow(def.windowId)->close());
          accepted = true;
          break;
        }
        ASSERT_EQ(ui.boxes().size(), told + 1) << "a close refused without a word";
        EXPECT_TRUE(ds->SectCheckData == before.SectCheckData);
        const CellPos current = grid->activeCell();
        EXPECT_TRUE(typedAtMostZero.contains({current.row, current.col}))
            << "refused at R" << current.row << "C" << current.col << ": "
            << ui.boxes().back().text;
        EXPECT_NE(ui.boxes().back().text.find(CellEntryName(sheet, current)), std::string::npos)
            << ui.boxes().back().text;
        EXPECT_TRUE(refused.insert({current.row, current.col}).second) << "refused twice";
        const std::optional<double> left = sheet.number(current.col, l);
        gui::testing::TypeIntoCell(
            grid, current.col, current.row,
            left && *left > 0 ? QString::fromStdString(sheet.text(current.col, l)) : "1");
      }
      EXPECT_TRUE(accepted) << "never accepted";
    }
  }
  // The general, plate-girder and box-girder windows.
  EXPECT_EQ(windowsReached, 3);
}

}  // namespace
}  // namespace girvane::gui
