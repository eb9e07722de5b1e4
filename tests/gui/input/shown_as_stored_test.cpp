// Where a window's store rewrites what it takes, the entry shows the
// rewritten value once it is left, and the window opened again shows the
// same: a table over the boxes and cells of the windows whose stores
// rewrite, each with a value its store changes. Cells that no store reads
// take no entry.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <string>
#include <vector>

#include "app/input/blocks_input.h"
#include "app/input/general_section_input.h"
#include "app/input/input_frame.h"
#include "app/input/plate_girder_input.h"
#include "app/input/section_grid.h"
#include "app/item_openers.h"
#include "gui/input/grid_keys.h"
#include "gui/main_window_fixture.h"
#include "input/input_window.h"
#include "platform/sheet_widget.h"
#include "sample_project.h"

namespace girvane::gui {
namespace {

struct ShownCase {
  const char* windowId;
  const char* box;  // a box by its name; null for a grid cell
  int col = 0;
  int row = 0;
  const char* typed;
  const char* shown;  // once the entry is left, and opened again
};

// SectRowL(0) is the first section's L end in the section grids.
const std::vector<ShownCase>& Cases() {
  static const std::vector<ShownCase> cases = {
      {"frmInCond", "Text7", 0, 0, "-5", "0"},
      {"frmInCond", "Text14", 0, 0, "-5", "2.00E+08"},
      {"frmInCond", "Text15", 0, 0, "0", "1.20"},
      {"frmInCond", "Text15", 0, 0, "1e-9", "1.20"},
      {"frmInCond", "Text3", 0, 0, "2.5", "2"},
      {"frmInCond", "Text3", 0, 0, "-5", "0"},
      {"frmInSectCond", "Text2", 0, 0, "0.0125", "0.010"},
      {"frmInSectCond", "Text3_1", 0, 0, "12.345", "12.350"},
      {"frmInSectCond", "Text4_0", 0, 0, "-5", ""},
      {"frmInSectCond", "Text4_0", 0, 0, "1e-9", ""},
      {"frmInSectOG", nullptr, OGColTw, SectRowL(0), "5", "9"},
      {"frmInSectIG", nullptr, IGColTfl, SectRowL(0), "7", "9"},
      {"frmInBlock", nullptr, BlockColGroup, BlockHeadingRows + 1, "0", "1"},
      {"frmInBlock", nullptr, BlockColGroup, BlockHeadingRows + 1, "-5", "1"},
  };
  return cases;
}

class ShownAsStoredTest : public girvane::gui::testing::MainWindowTest,
                          public ::testing::WithParamInterface<ShownCase> {
 protected:
  InputWindow* Open(const InputWindowDef& def) {
    OpenItem(window->context(), {def.statusGroup, def.statusItem});
    QApplication::processEvents();
    QMdiSubWindow* child = window->childWindow(def.windowId);
    return child == nullptr ? nullptr : qobject_cast<InputWindow*>(child->widget());
  }

  std::string Shown(InputWindow* w, const ShownCase& c) {
    if (c.box != nullptr) return w->findChild<QLineEdit*>(c.box)->text().toStdString();
    return w->findChild<SheetWidget*>()->sheet().text(c.col, c.row);
  }
};

TEST_P(ShownAsStoredTest, TheEntryShowsWhatItsStoreKeeps) {
  const ShownCase& c = GetParam();
  const InputWindowDef* def = FindInputWindowDef(c.windowId);
  ASSERT_NE(def, nullptr);
  StartWindow({1200, 860}, true);
  DataSet project = girvane::testing::WebCheckedSample();
  const auto item = static_cast<std::size_t>(def->statusItem);
  Byte& status = def->statusGroup == StatusGroup::SectInput ? project.SectInputStatus.at(item)
                                                            : project.InputStatus.at(item);
  if (status == 0 || status >= 5) status = 1;
  // The constant weight in force and heights considered, so that their
  // boxes take entries.
  project.WeightConstant = 1;
  project.ConstantWeight = 3;
  project.ConsiderHeight = 1;
  OpenProject(project);
  InputWindow* w = Open(*def);
  ASSERT_NE(w, nullptr);

  if (c.box != nullptr) {
    auto* box = w->findChild<QLineEdit*>(c.box);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isEnabled());
    TypeInto(box, c.typed);
  } else {
    auto* grid = w->findChild<SheetWidget*>();
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->sheet().takesEntries(c.col, c.row));
    girvane::gui::testing::TypeIntoCell(grid, c.col, c.row, QString::fromUtf8(c.typed));
  }
  // The entry left.
  w->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(Shown(w, c), c.shown);

  ASSERT_TRUE(window->childWindow(c.windowId)->close()) << ui.lastStatus();
  QApplication::processEvents();
  w = Open(*def);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Shown(w, c), c.shown);
}

INSTANTIATE_TEST_SUITE_P(RewritingStores, ShownAsStoredTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<ShownCase>& info) {
                           return std::string(info.param.windowId) + "_" +
                                  (info.param.box != nullptr
                                       ? std::string(info.param.box)
                                       : "C" + std::to_string(info.param.col)) +
                                  "_" + std::to_string(info.index);
                         });

// The simplified section grid is laid out but never read back: none of its
// cells takes an entry, so none shows what is not kept.
using SimplifiedSectionGridTest = girvane::gui::testing::MainWindowTest;

TEST_F(SimplifiedSectionGridTest, TakesNoEntry) {
  StartWindow({1200, 860}, true);
  DataSet project = girvane::testing::WebCheckedSample();
  project.SectInputStatus[7] = 1;
  OpenProject(project);
  OpenItem(window->context(), {StatusGroup::SectInput, 7});
  QApplication::processEvents();
  QMdiSubWindow* child = window->childWindow("frmInSectALLG");
  ASSERT_NE(child, nullptr);
  const Sheet& sheet = child->widget()->findChild<SheetWidget*>()->sheet();
  ASSERT_GT(sheet.rowCount(), SectGridHeadingRows);
  for (int row = 1; row <= sheet.rowCount(); ++row)
    for (int col = 1; col <= sheet.columnCount(); ++col)
      EXPECT_FALSE(sheet.takesEntries(col, row)) << "R" << row << "C" << col;
}

}  // namespace
}  // namespace girvane::gui
