// Every window of the tables with a count box (the manual step table, a
// dialog of the step window, left to the core's table of counted grids),
// its count lowered by one, by two and to 0 and raised one beyond where it
// was, in one opening or with a close and an opening between: rows raised
// again and a row never held before. The close types every entry it refuses
// (a new row's length, height or node) and is tried again; once taken, the
// window opened again shows cell by cell what it showed at the close, and so
// after Save and Open. Twice over: with the columns the basic conditions
// show for the members (stiffness, weights, loads, cambers) and with those
// they show for the sections and blocks instead.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiSubWindow>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/input/input_frame.h"
#include "app/item_openers.h"
#include "files/data_file_writer.h"
#include "files/open_project.h"
#include "gui/input/grid_keys.h"
#include "gui/input/shown_entries.h"
#include "gui/main_window_fixture.h"
#include "input/input_window.h"
#include "platform/count_box.h"
#include "platform/sheet_widget.h"
#include "sample_project.h"
#include "scripted_ui.h"

namespace girvane::gui {
namespace {

using girvane::gui::testing::ShownEntries;

// The windows with a count box, from the program's table; the modal ones
// open only from the step window. The web panel table's count is lowered
// and raised on a web-checked girder of its own (web_panel_counts_test).
std::vector<std::string> CountedWindowIds() {
  std::vector<std::string> ids;
  for (const InputWindowDef& def : InputWindowDefs())
    if (def.countCaption != nullptr && !def.modal &&
        std::string_view(def.windowId) != "frmInWebCond2")
      ids.emplace_back(def.windowId);
  return ids;
}

enum class Columns { Members, SectionsAndBlocks };

struct RaiseCase {
  std::string windowId;
  int lowerBy;  // 0: to 0
  bool closeBetween;
  Columns columns;
};

void PrintTo(const RaiseCase& c, std::ostream* os) {
  *os << c.windowId << (c.lowerBy == 0 ? " lowered to 0" : " lowered by ") << c.lowerBy
      << (c.closeBetween ? ", closed between" : ", in one opening")
      << (c.columns == Columns::Members ? ", member columns" : ", section and block columns");
}

std::vector<RaiseCase> Cases() {
  std::vector<RaiseCase> cases;
  for (const std::string& id : CountedWindowIds())
    for (Columns columns : {Columns::Members, Columns::SectionsAndBlocks})
      for (int lowerBy : {1, 2, 0})
        for (bool closeBetween : {false, true})
          cases.push_back({id, lowerBy, closeBetween, columns});
  return cases;
}

// The sample with at least four records in every counted grid, each holding
// something other than a new record's zeros, and every column of the grids
// of `columns` shown.
DataSet Project(Columns columns) {
  DataSet ds = girvane::testing::MakeSampleProject();
  ds.ConsiderHeight = 1;  // the stage and the cambers
  ds.ConcLoadInput = 1;
  const bool members = columns == Columns::Members;
  ds.StiffnessInput = members ? 0 : 1;  // the members' column, or the sections'
  ds.WeightPerMember = members ? 1 : 0;
  ds.WeightPerBlock = members ? 0 : 1;
  // The records in use; the spares stay new, as Open makes them.
  for (int i = 0; i <= ds.MemberCount; ++i) {
    MemberRecord& m = ds.Members.at(static_cast<std::size_t>(i));
    if (i < ds.MemberCount) {
      m.Stiffness = 0.02;
      m.Weight = 15;
    }
    m.Camber = 0.012;
    m.ConcLoad = 3;
  }
  for (int i = 0; i < ds.SectionCount; ++i)
    ds.Sections.at(static_cast<std::size_t>(i)).Stiffness = 0.03;
  for (int i = 0; i < ds.BlockCount; ++i) ds.Blocks.at(static_cast<std::size_t>(i)).Weight = 120;
  ds.StageCount = 4;
  ds.StageData.assign(5, StageRecord{});
  for (std::size_t i = 0; i < 4; ++i) ds.StageData[i] = {.Interval = 60, .Gradient = 0.02};
  ds.WeightCount = 4;
  ds.CounterWeights.assign(5, CounterWeightRecord{});
  for (std::size_t i = 0; i < 4; ++i)
    ds.CounterWeights[i] = {.Name = "W" + std::to_string(i + 1), .Weight = 100, .NodeNo = 4};
  for (CarriageRecord& c : ds.Carriages) {
    c.NodeNo = 1;
    c.Height = 0.25;
  }
  for (FixedSupportRecord& s : ds.FixedSupports) s.Height = 0.5;
  // Every item open to its window.
  for (Byte& status : ds.InputStatus)
    if (status == 0 || status >= 5) status = 1;
  return ds;
}

class RaisedCountRowsTest : public girvane::gui::testing::MainWindowTest,
                            public ::testing::WithParamInterface<RaiseCase> {
 protected:
  void SetUp() override {
    StartWindow({1200, 860}, true);
    def = FindInputWindowDef(GetParam().windowId);
    ASSERT_NE(def, nullptr);
  }

  InputWindow* Open() {
    OpenItem(window->context(), {def->statusGroup, def->statusItem});
    QApplication::processEvents();
    QMdiSubWindow* child = window->childWindow(def->windowId);
    return child == nullptr ? nullptr : qobject_cast<InputWindow*>(child->widget());
  }

  static ShownEntries Shown(InputWindow* w) {
    for (SheetWidget* grid : w->findChildren<SheetWidget*>()) grid->commitEdit();
    QApplication::processEvents();
    return girvane::gui::testing::ReadShown(w);
  }

  // Closed by its close box; each entry the close refuses typed with 7 and
  // the close tried again. What the window showed at the close it took.
  std::optional<ShownEntries> Close(InputWindow* w) {
    for (int tries = 0; tries < 60; ++tries) {
      const ShownEntries atClose = Shown(w);
      if (window->childWindow(def->windowId)->close()) {
        QApplication::processEvents();
        return atClose;
      }
      QApplication::processEvents();
      ++refusals;
      SheetWidget* refused = nullptr;
      for (SheetWidget* grid : w->findChildren<SheetWidget*>())
        if (grid == QApplication::focusWidget() || grid->isAncestorOf(QApplication::focusWidget()))
          refused = grid;
      if (refused == nullptr) {
        ADD_FAILURE() << "refused without a cell current: "
                      << (ui.boxes().empty() ? "" : ui.boxes().back().text);
        return std::nullopt;
      }
      const CellPos at = refused->activeCell();
      girvane::gui::testing::TypeIntoCell(refused, at.col, at.row, "7");
    }
    ADD_FAILURE() << "the close is still refused: "
                  << (ui.boxes().empty() ? "" : ui.boxes().back().text);
    return std::nullopt;
  }

  void ExpectShows(const ShownEntries& atClose, const char* after) {
    InputWindow* w = Open();
    ASSERT_NE(w, nullptr) << after;
    const auto differences = girvane::gui::testing::ShownDifferences(atClose, Shown(w));
    for (const auto& d : differences)
      ADD_FAILURE() << "opened again after " << after << ", " << d.name << ": \"" << d.atClose
                    << "\" at the close, \"" << d.now << "\" reopened";
    ASSERT_TRUE(window->childWindow(def->windowId)->close()) << after;
    QApplication::processEvents();
  }

  const InputWindowDef* def = nullptr;
  int refusals = 0;
};

TEST_P(RaisedCountRowsTest, ReopenedTheWindowShowsWhatItShowedAtTheClose) {
  const RaiseCase& c = GetParam();
  OpenProject(Project(c.columns));
  InputWindow* w = Open();
  ASSERT_NE(w, nullptr);
  CountBox* box = w->findChild<CountBox*>();
  ASSERT_NE(box, nullptr);
  const int count = box->count().value_or(0);
  ASSERT_GE(count, 2);
  const int lowered = c.lowerBy == 0 ? 0 : count - c.lowerBy;
  TypeCount(box, std::to_string(lowered).c_str());
  QApplication::processEvents();
  if (c.closeBetween) {
    ASSERT_TRUE(Close(w).has_value());
    w = Open();
    ASSERT_NE(w, nullptr);
    box = w->findChild<CountBox*>();
  }
  // The rows lowered raised again, and one more never held.
  TypeCount(box, std::to_string(count + 1).c_str());
  QApplication::processEvents();
  const std::optional<ShownEntries> atClose = Close(w);
  ASSERT_TRUE(atClose.has_value());
  ExpectShows(*atClose, "the close");

  // Save and Open: the project through its data file.
  DataSet reopened;
  girvane::testing::ScriptedUi quiet;
  ASSERT_TRUE(OpenProjectBytes(reopened, DataFileBytes(*ds), quiet));
  OpenProject(reopened);
  ExpectShows(*atClose, "Save and Open");
}

INSTANTIATE_TEST_SUITE_P(EveryCountedWindow, RaisedCountRowsTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<RaiseCase>& info) {
                           const RaiseCase& c = info.param;
                           return c.windowId +
                                  (c.lowerBy == 0 ? "_To0" : "_By" + std::to_string(c.lowerBy)) +
                                  (c.closeBetween ? "_Closed" : "_Open") +
                                  (c.columns == Columns::Members ? "_MemberColumns"
                                                                 : "_SectionColumns");
                         });

}  // namespace
}  // namespace girvane::gui
