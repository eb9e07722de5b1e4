// The web panel window keeps what every one of its six tabs shows: counts
// lowered and raised digit by digit with tabs changed in between, every kind
// of cell of every grid edited in rows the count hides and shows again, rows
// raised after a close that lowered them, labels typed on any tab; closed by
// its close box or the navigation tree, opened again and after Save and
// Open, cell by cell on every tab. The panels of the web not shown stay.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTest>
#include <map>
#include <string>
#include <vector>

#include "files/data_file_writer.h"
#include "files/open_project.h"
#include "gui/input/grid_keys.h"
#include "gui/main_window_fixture.h"
#include "input/web_panels_window.h"
#include "model/init.h"
#include "platform/sheet_widget.h"
#include "scripted_ui.h"
#include "shell/main_window.h"
#include "shell/navigation_tree_widget.h"

namespace girvane::gui {
namespace {

// A box girder with unequal webs and a table of `rows` panels, each field
// of each panel of each web its own value, so that a panel shown in
// another's row, or another web's, shows.
DataSet TableOf(Long rows) {
  DataSet ds;
  InitNewFile(ds);
  ds.BridgeType = 2;
  ds.WebHeightMode = 1;
  ds.WebPanelCount = rows;
  ds.WebPanels = Array2<WebPanelRecord>(3, static_cast<std::size_t>(rows) + 1);
  for (std::size_t web = 0; web < 2; ++web) {
    for (Long k = 0; k < rows; ++k) {
      const double n = static_cast<double>(k + 1) + 100.0 * static_cast<double>(web);
      WebPanelRecord& r = ds.WebPanels(web, static_cast<std::size_t>(k));
      for (WebPanelPartRecord* p : {&r.Upper, &r.Lower}) {
        p->Label = (web == 0 ? "L" : "R") + std::to_string(k + 1);
        p->Group = static_cast<Long>(k % 3 + 1);
        p->MemberNo = static_cast<Long>(k);
        p->PanelNo = static_cast<Long>(k + 1);
        p->UpperFlangeThick = 0.02;
        p->LowerFlangeThick = 0.025;
        p->PanelWidth = 1.0 + n / 1000;
        p->WebHeight = 2.0 + n / 1000;
        p->WebThick = 0.012;
        p->BearingWidth = 0.5;
        p->Grade = 1;
        p->YieldStress = 235000;
        p->SigmaU = 1000 * n;
        p->SigmaL = -1000 * n;
        p->Tau = 500 * n;
        p->Reaction = 10 * n;
        p->HRowsUpper = {1, 1};
        p->PosUpper1 = {0.4, 0.4};
      }
      r.Upper.Reaction = 7 * n;  // a field no grid shows
    }
  }
  ds.WebInputStatus = {1, 1, 0};
  ds.WebDataReady[0] = 1;
  return ds;
}

// Every shown cell of every tab, by tab, row and column, and the count box.
using ShownTabs = std::map<std::string, std::string>;

ShownTabs ReadTabs(const WebPanelsWindow& w) {
  ShownTabs shown;
  shown["count"] = w.countBox()->text().toStdString();
  for (int tab = 0; tab < WebPanelTabs; ++tab) {
    const Sheet& sheet = w.grid(tab)->sheet();
    for (int row = 1; row <= sheet.rowCount(); ++row) {
      if (sheet.rowHidden(row)) continue;
      for (int col = 1; col <= sheet.columnCount(); ++col)
        if (!sheet.columnHidden(col))
          shown["tab " + std::to_string(tab) + " R" + std::to_string(row) + "C" +
                std::to_string(col)] = sheet.text(col, row);
    }
  }
  return shown;
}

// The cells that differ, as "where: at the close / now".
std::vector<std::string> Differences(const ShownTabs& atClose, const ShownTabs& now) {
  std::vector<std::string> out;
  for (const auto& [key, text] : atClose) {
    auto it = now.find(key);
    if (it == now.end())
      out.push_back(key + ": \"" + text + "\" / not shown");
    else if (it->second != text)
      out.push_back(key + ": \"" + text + "\" / \"" + it->second + "\"");
  }
  for (const auto& [key, text] : now)
    if (!atClose.contains(key)) out.push_back(key + ": not shown / \"" + text + "\"");
  if (out.size() > 12) out.resize(12);
  return out;
}

enum class CloseBy { CloseBox, Tree };

class WebPanelCountsTest : public gui::testing::MainWindowTest {
 protected:
  void SetUp() override { StartWindow(QSize(1300, 900), true); }

  WebPanelsWindow* Open() {
    window->menuAction("mnuInWebCons2")->trigger();
    QApplication::processEvents();
    QMdiSubWindow* child = window->childWindow("frmInWebCond2");
    return child == nullptr ? nullptr : qobject_cast<WebPanelsWindow*>(child->widget());
  }

  // True when the window closed.
  bool Close(CloseBy by) {
    QMdiSubWindow* child = window->childWindow("frmInWebCond2");
    if (by == CloseBy::CloseBox) {
      child->close();
    } else {
      QApplication::setActiveWindow(window.get());
      window->tree()->setFocus(Qt::MouseFocusReason);
    }
    QApplication::processEvents();
    return window->childWindow("frmInWebCond2") == nullptr || child->isHidden();
  }

  // The count typed over the one shown, digit by digit; the box not left.
  static void Count(WebPanelsWindow* w, const char* count) {
    QLineEdit* box = w->countBox();
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, count);
  }

  // Every cell of the row that takes an entry, on the tab, changed as a
  // user changes a cell of its kind: a label typed, a number or whole number
  // typed, another entry of a list chosen.
  void EditRow(WebPanelsWindow* w, int tab, int row, const std::string& mark) {
    w->tabs()->setCurrentIndex(tab);
    SheetWidget* grid = w->grid(tab);
    const Sheet& sheet = grid->sheet();
    for (int col = 2; col <= sheet.columnCount(); ++col) {
      if (sheet.columnHidden(col) || !sheet.takesEntries(col, row)) continue;
      switch (sheet.type(col, row)) {
        case CellType::Text:
          gui::testing::TypeIntoCell(grid, col, row, QString::fromStdString(mark));
          break;
        case CellType::List: {
          const auto& entries = *sheet.format(col, row).entries;
          const std::string& other = entries[sheet.listIndex(col, row) == 0 ? 1 : 0];
          gui::testing::PasteAtCell(*window, grid, col, row, QString::fromStdString(other + "\n"));
          break;
        }
        case CellType::Integer: gui::testing::TypeIntoCell(grid, col, row, "2"); break;
        default: gui::testing::TypeIntoCell(grid, col, row, "12.5"); break;
      }
      ASSERT_TRUE(ui.boxes().empty())
          << "tab " << tab << " C" << col << ": " << ui.boxes().back().text;
    }
  }

  // The window opened again, and after Save and Open, shows every tab as
  // at the close.
  void ExpectReopenedAsAtClose(const ShownTabs& atClose) {
    WebPanelsWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Differences(atClose, ReadTabs(*w)), std::vector<std::string>{}) << "reopened";
    ASSERT_TRUE(Close(CloseBy::CloseBox));

    DataSet saved;
    girvane::testing::ScriptedUi openUi;
    ASSERT_TRUE(OpenProjectBytes(saved, DataFileBytes(*ds), openUi));
    OpenProject(std::move(saved));
    w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Differences(atClose, ReadTabs(*w)), std::vector<std::string>{})
        << "after Save and Open";
    ASSERT_TRUE(Close(CloseBy::CloseBox));
  }
};

// Counts lowered and raised digit by digit in one opening, tabs changed in
// between in several orders, every cell of two rows edited on every tab,
// one of the rows hidden by the lowered count and shown again.
TEST_F(WebPanelCountsTest, EveryTabKeepsWhatItShowsThroughCountsAndTabChanges) {
  struct Case {
    const char* what;
    std::vector<int> tabs;             // the order the rows are edited in
    std::vector<const char*> counts;   // typed in turn, a tab changed after each
    std::vector<int> tabsAfterCounts;  // the tab shown after each count
    CloseBy by;
    int shownRows;  // the count at the close
  };
  const Case cases[] = {
      {"down to 3 and up to 12", {0, 1, 2, 3, 4, 5}, {"3", "12"}, {4, 1}, CloseBy::CloseBox, 12},
      {"tabs backwards, down to 0 and up to 11",
       {5, 4, 3, 2, 1, 0},
       {"0", "11"},
       {2, 3},
       CloseBy::Tree,
       11},
      {"tabs crossing sides, up to 14, down to 9",
       {3, 0, 4, 1, 5, 2},
       {"14", "9"},
       {5, 0},
       CloseBy::CloseBox,
       9},
      {"down by one, by two, and back",
       {1, 4, 2, 5, 0, 3},
       {"11", "9", "12"},
       {3, 1, 4},
       CloseBy::Tree,
       12},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const DataSet project = TableOf(12);
    OpenProject(project);
    WebPanelsWindow* w = Open();
    ASSERT_NE(w, nullptr);
    for (int tab : k.tabs) {
      EditRow(w, tab, 5, "E" + std::to_string(tab));
      EditRow(w, tab, 13, "F" + std::to_string(tab));
    }
    for (std::size_t i = 0; i < k.counts.size(); ++i) {
      Count(w, k.counts[i]);
      // Every grid shows the rows of the count at once, the box not left.
      for (int tab = 0; tab < WebPanelTabs; ++tab) {
        const Sheet& sheet = w->grid(tab)->sheet();
        int shown = 0;
        for (int row = WebPanelHeadingRows + 1; row <= sheet.rowCount(); ++row)
          shown += !sheet.rowHidden(row);
        EXPECT_EQ(shown, std::stoi(k.counts[i])) << "tab " << tab << " count " << k.counts[i];
      }
      // The tab changed and its grid clicked: the box is left.
      w->tabs()->setCurrentIndex(k.tabsAfterCounts[i]);
      w->grid(k.tabsAfterCounts[i])->setFocus(Qt::MouseFocusReason);
      QApplication::processEvents();
    }
    const ShownTabs atClose = ReadTabs(*w);
    // The label typed last on each side shows on each of its tabs.
    for (int tab = 0; tab < WebPanelTabs; ++tab)
      EXPECT_EQ(w->grid(tab)->sheet().text(WebColLabel, 5),
                w->grid(tab < 3 ? 0 : 3)->sheet().text(WebColLabel, 5))
          << "tab " << tab;
    // Row 13 shown again holds what was typed into it before it was hidden.
    int lastUpper = 0;
    for (int tab : k.tabs)
      if (tab < 3) lastUpper = tab;
    if (k.shownRows >= 10) {
      EXPECT_EQ(atClose.at("tab 0 R13C2"), "F" + std::to_string(lastUpper));
    }
    ASSERT_TRUE(Close(k.by));
    EXPECT_EQ(ds->WebPanelCount, k.shownRows);
    // The other web keeps its panels up to the count.
    for (Long p = 0; p < std::min<Long>(k.shownRows, 12); ++p)
      EXPECT_TRUE(ds->WebPanels(1, static_cast<std::size_t>(p)) ==
                  project.WebPanels(1, static_cast<std::size_t>(p)))
          << "right web, panel " << p + 1;
    ExpectReopenedAsAtClose(atClose);
  }
}

// Rows raised after a close that lowered the count show the new panels the
// close stores; a number emptied in one is refused naming the cell, and
// typed again it is stored.
TEST_F(WebPanelCountsTest, RowsRaisedAfterACloseShowTheNewPanelsStored) {
  for (CloseBy by : {CloseBy::CloseBox, CloseBy::Tree}) {
    SCOPED_TRACE(by == CloseBy::CloseBox ? "close box" : "tree");
    OpenProject(TableOf(6));
    WebPanelsWindow* w = Open();
    ASSERT_NE(w, nullptr);
    Count(w, "2");
    ASSERT_TRUE(Close(by));
    w = Open();
    ASSERT_NE(w, nullptr);
    Count(w, "5");
    w->tabs()->setCurrentIndex(4);
    ShownTabs atClose = ReadTabs(*w);
    for (int tab = 0; tab < WebPanelTabs; ++tab) {
      const Sheet& sheet = w->grid(tab)->sheet();
      ASSERT_EQ(sheet.rowCount(), 8) << "tab " << tab;
      for (int row = 6; row <= 8; ++row) {
        EXPECT_EQ(sheet.text(1, row), std::to_string(row - 3));
        EXPECT_EQ(sheet.text(WebColLabel, row), "") << "tab " << tab << " R" << row;
      }
    }
    EXPECT_EQ(w->grid(0)->sheet().text(11, 7), "0.0");  // a new panel's web height
    EXPECT_EQ(w->grid(4)->sheet().text(WebColGrade, 7), "なし");

    // An emptied number of a raised row: the close names it.
    gui::testing::DeleteCell(w->grid(1), 4, 7);
    ui.events.clear();
    EXPECT_FALSE(Close(CloseBy::CloseBox));
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].text,
              "No=4の「上側照査時の応力度[N/mm2]垂直応力度下端σl」に数値が入力されていません。"
              "数値を入力して下さい。");
    EXPECT_EQ(w->tabs()->currentIndex(), 1);
    EXPECT_EQ(w->grid(1)->activeCell(), (CellPos{4, 7}));
    gui::testing::TypeIntoCell(w->grid(1), 4, 7, "-3.25");
    atClose = ReadTabs(*w);
    ASSERT_TRUE(Close(by));
    EXPECT_EQ(ds->WebPanelCount, 5);
    EXPECT_EQ(ds->WebPanels(0, 3).Upper.SigmaL, -3250);
    EXPECT_EQ(ds->WebPanels(0, 4).Upper.WebHeight, 0);
    ExpectReopenedAsAtClose(atClose);
  }
}

// A label typed, pasted or deleted on any tab shows at once on every tab of
// its side, and nowhere on the other side.
TEST_F(WebPanelCountsTest, ALabelShowsOnEveryTabOfItsSideAtOnce) {
  enum class How { Typed, Pasted, Deleted };
  for (int tab = 0; tab < WebPanelTabs; ++tab) {
    for (How how : {How::Typed, How::Pasted, How::Deleted}) {
      SCOPED_TRACE("tab " + std::to_string(tab) + " " +
                   (how == How::Typed    ? "typed"
                    : how == How::Pasted ? "pasted"
                                         : "deleted"));
      OpenProject(TableOf(3));
      WebPanelsWindow* w = Open();
      ASSERT_NE(w, nullptr);
      w->tabs()->setCurrentIndex(tab);
      const std::string label = how == How::Deleted ? "" : "X" + std::to_string(tab);
      switch (how) {
        case How::Typed:
          gui::testing::TypeIntoCell(w->grid(tab), WebColLabel, 5, QString::fromStdString(label));
          break;
        case How::Pasted:
          gui::testing::PasteAtCell(*window, w->grid(tab), WebColLabel, 5,
                                    QString::fromStdString(label));
          break;
        case How::Deleted: gui::testing::DeleteCell(w->grid(tab), WebColLabel, 5); break;
      }
      const int first = tab < 3 ? 0 : 3;
      for (int other = 0; other < WebPanelTabs; ++other) {
        const bool side = other >= first && other < first + 3;
        EXPECT_EQ(w->grid(other)->sheet().text(WebColLabel, 5), side ? label : "L2")
            << "tab " << other;
      }
      const ShownTabs atClose = ReadTabs(*w);
      ASSERT_TRUE(Close(CloseBy::CloseBox));
      const WebPanelRecord& stored = ds->WebPanels(0, 1);
      EXPECT_EQ(first == 0 ? stored.Upper.Label : stored.Lower.Label, label);
      EXPECT_EQ(first == 0 ? stored.Lower.Label : stored.Upper.Label, "L2");
      ExpectReopenedAsAtClose(atClose);
    }
  }
}

}  // namespace
}  // namespace girvane::gui
