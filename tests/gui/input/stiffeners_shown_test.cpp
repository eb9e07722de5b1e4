// The stiffener window keeps what it shows. Every kind of cell its grids
// take (the panel count, the nine spacings, the upper and the lower rows of
// the nine panels), given an entry its store keeps as typed or rewrites,
// shows what the store keeps once the entry is left; the window opened
// again after the close, and after Save and Open, shows every cell as it
// was at the close. Spacings left empty, some of them typed, or typed as equal
// shares show as the store keeps them too. An entry the store cannot take
// is refused naming its cell, and the cells beyond a member's panel count
// take no entry.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <cctype>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/disk_project_files.h"
#include "app/input/stiffeners_input.h"
#include "disk_shell.h"
#include "files/sub_file_name.h"
#include "gui/input/grid_keys.h"
#include "gui/input/shown_entries.h"
#include "input/stiffeners_window.h"
#include "model/derive_girder.h"
#include "model/init.h"
#include "platform/sheet_widget.h"
#include "scripted_ui.h"
#include "shell/main_window.h"

namespace girvane::gui {
namespace {

using girvane::gui::testing::ReadShown;
using girvane::gui::testing::ShownDifferences;
using girvane::gui::testing::ShownEntries;

// Record k's row in SpreadInStiff1, and its upper and lower rows in
// SpreadInStiff2.
constexpr int WidthsRow(int k) {
  return StiffHeadingRows + 1 + k;
}
constexpr int UpperRow(int k) {
  return StiffHeadingRows + 1 + 2 * k;
}
constexpr int LowerRow(int k) {
  return UpperRow(k) + 1;
}

// A nose of 5 m, then two main-girder members of 10 m, stiffeners
// confirmed: the first member with nine unequal spacings (1 m eight times,
// then 2 m), one upper row in panel 1 and two lower rows in panel 9; the
// second with two equal spacings, shown empty.
DataSet Girder() {
  DataSet ds;
  InitNewFile(ds);
  ds.MemberCount = 3;
  SizeMemberArrays(ds);
  ds.Members[0] = {.Kind = 0, .Length = 5, .NodeName = "N1"};
  ds.Members[1] = {.Kind = 2, .Length = 10, .NodeName = "N2"};
  ds.Members[2] = {.Kind = 2, .Length = 10, .NodeName = "N3"};
  ds.Members[3].NodeName = "N4";
  SetMemberPositions(ds);
  SetMainGirderRange(ds);
  SumFrameLength(ds);
  ds.InputStatus[1] = 1;
  ds.InputStatus[6] = 1;
  ds.StiffPanels[0].PanelCount = 9;
  ds.StiffPanels[0].Widths = {1, 1, 1, 1, 1, 1, 1, 1, 2};
  ds.HorizStiffs(0, 0).UpperRows = 1;
  ds.HorizStiffs(8, 0).LowerRows = 2;
  ds.StiffPanels[1].PanelCount = 2;
  ds.StiffPanels[1].Widths = {5, 5};
  return ds;
}

class StiffenersShownTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.AppPath = folder.path().toStdString();
    window = std::make_unique<MainWindow>(*ds, app, files, &ui);
    window->start();
    window->resize(1200, 860);
    window->show();
    QApplication::setActiveWindow(window.get());
    path = folder.path().toStdString() + "/stiff.gsv";
    try {
      files.writeProjectFiles(path, GetSubFileName(path), Girder());
    } catch (...) {
      // A results file that cannot be written leaves the data file standing.
    }
    ASSERT_TRUE(OpenFile());
  }

  void TearDown() override {
    if (QMdiSubWindow* child = window->childWindow("frmInStiff"))
      if (!child->close()) delete child;
    QApplication::processEvents();
    window.reset();
  }

  bool OpenFile() {
    ui.files.push_back(path);
    window->menuAction("mnuFileOpen")->trigger();
    QApplication::processEvents();
    return app.DataFilePath == path;
  }

  StiffenersWindow* Open() {
    window->menuAction("mnuInStiff")->trigger();
    QApplication::processEvents();
    QMdiSubWindow* child = window->childWindow("frmInStiff");
    return child == nullptr ? nullptr : qobject_cast<StiffenersWindow*>(child->widget());
  }

  bool Close() {
    const bool closed = window->childWindow("frmInStiff")->close();
    QApplication::processEvents();
    return closed;
  }

  // The entry left, as a user leaves it: what the window shows then.
  static ShownEntries Left(StiffenersWindow* w) {
    w->setFocus();
    QApplication::processEvents();
    return ReadShown(w);
  }

  // Closed, opened again, saved, opened from the file and opened again:
  // each time every cell shows what it showed at the close.
  void ExpectKeptAfterCloseAndSaveAndOpen(const ShownEntries& atClose) {
    ASSERT_TRUE(Close()) << ui.lastStatus();
    StiffenersWindow* w = Open();
    ASSERT_NE(w, nullptr);
    for (const auto& d : ShownDifferences(atClose, ReadShown(w)))
      ADD_FAILURE() << "reopened: " << d.name << ": \"" << d.atClose << "\" at the close, \""
                    << d.now << "\" reopened";
    ASSERT_TRUE(Close());
    window->menuAction("mnuFileSave")->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(OpenFile()) << ui.lastStatus();
    w = Open();
    ASSERT_NE(w, nullptr);
    for (const auto& d : ShownDifferences(atClose, ReadShown(w)))
      ADD_FAILURE() << "after Save and Open: " << d.name << ": \"" << d.atClose
                    << "\" at the close, \"" << d.now << "\" reopened";
  }

  static void Enter(SheetWidget* grid, int col, int row, const std::string& text) {
    if (text.empty())
      girvane::gui::testing::TypeEmptyIntoCell(grid, col, row);
    else
      girvane::gui::testing::TypeIntoCell(grid, col, row, QString::fromStdString(text));
  }

  QTemporaryDir folder;
  girvane::testing::NoSettings settings;
  DiskProjectFiles files{settings};
  std::unique_ptr<DataSet> ds = std::make_unique<DataSet>();
  AppState app;
  girvane::testing::ScriptedUi ui;
  std::unique_ptr<MainWindow> window;
  std::string path;
};

// ---- One entry into each kind of cell ---------------------------------------------

struct EntryCase {
  bool rowsGrid = false;  // SpreadInStiff2, else SpreadInStiff1
  int col = 0;
  int row = 0;
  std::string typed;
  std::string shown;  // once the entry is left, and opened again
};

void PrintTo(const EntryCase& c, std::ostream* os) {
  *os << (c.rowsGrid ? "SpreadInStiff2" : "SpreadInStiff1") << " R" << c.row << "C" << c.col
      << " typed \"" << c.typed << "\"";
}

std::string CaseName(const EntryCase& c) {
  std::string name = (c.rowsGrid ? "Rows_R" : "Widths_R") + std::to_string(c.row) + "C" +
                     std::to_string(c.col) + "_";
  for (char ch : c.typed) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name + (c.typed.empty() ? "empty" : "");
}

// The cells the grids take entries in, from the window's columns: the
// second member's panel count (its two equal spacings share the length
// whatever the count), the first member's spacings (an entry the store
// takes as not given shows the share the others leave it, here the width
// it had) and its rows.
std::vector<EntryCase> EntryCases() {
  std::vector<EntryCase> cases;
  const struct {
    const char* typed;
    const char* shown;
  } counts[] = {{"2.5", "2"}, {"3.5", "4"}, {"12", "9"},         {"0", "1"},
                {"-4", "1"},  {"", "1"},    {"3000000000", "9"}, {"x", "1"}};
  for (const auto& k : counts)
    cases.push_back({false, Stiff1ColPanels, WidthsRow(1), k.typed, k.shown});
  for (int p = 0; p < StiffMaxPanels; ++p) {
    const int col = Stiff1ColFirstWidth + p;
    const std::string width = p == StiffMaxPanels - 1 ? "2.0000" : "1.0000";
    for (const char* typed : {"0", ""}) cases.push_back({false, col, WidthsRow(0), typed, width});
    if (p == 0 || p == StiffMaxPanels - 1)
      for (const char* typed : {"-5", "1e-9"})
        cases.push_back({false, col, WidthsRow(0), typed, width});
  }
  for (int p = 0; p < StiffMaxPanels; ++p) {
    const int col = Stiff2ColFirstPanel + p;
    for (int row : {UpperRow(0), LowerRow(0)}) cases.push_back({true, col, row, "0", ""});
    if (p == 0)
      for (const auto& k : {std::pair{"5", "2"}, {"2.5", "2"}, {"-1", ""}, {"1", "1"}, {"0.5", ""}})
        cases.push_back({true, col, UpperRow(0), k.first, k.second});
  }
  return cases;
}

class StiffenersEntryTest : public StiffenersShownTest,
                            public ::testing::WithParamInterface<EntryCase> {};

TEST_P(StiffenersEntryTest, ShowsWhatItsStoreKeepsAndKeepsItOpenedAgain) {
  const EntryCase& c = GetParam();
  StiffenersWindow* w = Open();
  ASSERT_NE(w, nullptr);
  SheetWidget* grid = c.rowsGrid ? w->rowsGrid() : w->widthsGrid();
  ASSERT_TRUE(grid->sheet().takesEntries(c.col, c.row));
  Enter(grid, c.col, c.row, c.typed);
  const ShownEntries atClose = Left(w);
  EXPECT_EQ(grid->sheet().text(c.col, c.row), c.shown);
  ExpectKeptAfterCloseAndSaveAndOpen(atClose);
  EXPECT_TRUE(ui.boxes().empty()) << ui.boxes().front().text;
}

INSTANTIATE_TEST_SUITE_P(EveryCellKind, StiffenersEntryTest, ::testing::ValuesIn(EntryCases()),
                         [](const ::testing::TestParamInfo<EntryCase>& info) {
                           return CaseName(info.param) + "_" + std::to_string(info.index);
                         });

// ---- A member's spacings as a user types them --------------------------------------

struct SpacingsCase {
  const char* count;
  std::vector<const char*> typed;  // panels 1, 2, …; the rest left empty
  std::vector<const char*> shown;  // every panel of the count
  const char* total;
};

// The second member, 10 m long.
const SpacingsCase kSpacings[] = {
    // Empty spacings are equal shares and stay empty, also where the last
    // share takes what the rounding of the others leaves (1.4286 six times,
    // then 1.4284; 1.1111 eight times, then 1.1112).
    {"3", {}, {"", "", ""}, ""},
    {"7", {}, {"", "", "", "", "", "", ""}, ""},
    {"9", {}, {"", "", "", "", "", "", "", "", ""}, ""},
    // Spacings left empty beside a typed one that makes them unequal are
    // stored as the share of what it leaves, and show it.
    {"3", {"2"}, {"2.0000", "4.0000", "4.0000"}, "10.0000"},
    {"3", {"", "", "4"}, {"3.0000", "3.0000", "4.0000"}, "10.0000"},
    // While the window is open a spacing showing its share stays a share:
    // typing the next spacing shares out again what is left.
    {"4", {"1", "2"}, {"1.0000", "2.0000", "3.5000", "3.5000"}, "10.0000"},
    // What the rounding of the shares leaves goes to the last share, not to
    // a spacing typed after it.
    {"4", {"", "", "", "6.5"}, {"1.1667", "1.1667", "1.1666", "6.5000"}, "10.0000"},
    {"3", {"2", "3"}, {"2.0000", "3.0000", "5.0000"}, "10.0000"},
    // Typed equal shares are the empty ones, and show as those.
    {"4", {"2.5"}, {"", "", "", ""}, ""},
    {"2", {"5", "5"}, {"", ""}, ""},
    {"3", {"0", "0", "0"}, {"", "", ""}, ""},
    // Every spacing typed, unequal: kept as typed.
    {"2", {"3", "7"}, {"3.0000", "7.0000"}, "10.0000"},
    {"3", {"1.5", "2", "6.5"}, {"1.5000", "2.0000", "6.5000"}, "10.0000"},
};

void PrintTo(const SpacingsCase& c, std::ostream* os) {
  *os << "count " << c.count << ", spacings";
  for (const char* typed : c.typed) *os << " \"" << typed << "\"";
}

class StiffenersSpacingsTest : public StiffenersShownTest,
                               public ::testing::WithParamInterface<SpacingsCase> {};

TEST_P(StiffenersSpacingsTest, ShowWhatTheStoreKeepsAndKeepItOpenedAgain) {
  const SpacingsCase& c = GetParam();
  StiffenersWindow* w = Open();
  ASSERT_NE(w, nullptr);
  SheetWidget* grid = w->widthsGrid();
  const int row = WidthsRow(1);
  Enter(grid, Stiff1ColPanels, row, c.count);
  for (std::size_t p = 0; p < c.typed.size(); ++p)
    Enter(grid, Stiff1ColFirstWidth + static_cast<int>(p), row, c.typed[p]);
  const ShownEntries atClose = Left(w);
  const Sheet& sheet = grid->sheet();
  for (std::size_t p = 0; p < c.shown.size(); ++p)
    EXPECT_EQ(sheet.text(Stiff1ColFirstWidth + static_cast<int>(p), row), c.shown[p])
        << "panel " << p + 1;
  EXPECT_EQ(sheet.text(Stiff1ColTotal, row), c.total);
  ExpectKeptAfterCloseAndSaveAndOpen(atClose);
  EXPECT_TRUE(ui.boxes().empty()) << ui.boxes().front().text;
}

INSTANTIATE_TEST_SUITE_P(SecondMember, StiffenersSpacingsTest, ::testing::ValuesIn(kSpacings));

// ---- Refused closes ------------------------------------------------------------------

struct RefusedCase {
  bool rowsGrid = false;
  int col = 0;
  int row = 0;
  const char* typed;  // typed key by key; the panel count's is pasted
  const char* told;   // words the message holds
};

const RefusedCase kRefused[] = {
    {false, Stiff1ColFirstWidth, WidthsRow(0), "1-2", "読めない値（1-2）が入力されています"},
    {false, Stiff1ColFirstWidth + 8, WidthsRow(0), "2,5", "読めない値（2,5）が入力されています"},
    {true, Stiff2ColFirstPanel + 4, LowerRow(0), "2,5", "読めない値（2,5）が入力されています"},
    {false, Stiff1ColPanels, WidthsRow(0), "abc", "読めない値（abc）が貼り付けられています"},
    // The spacings typed add up to more than the member: the last of them
    // is named.
    {false, Stiff1ColFirstWidth + 3, WidthsRow(0), "2",
     "部材N2の部材長と間隔合計の長さが違います！"},
    // Spacings left empty with nothing left to share: the first is named.
    {false, Stiff1ColPanels, WidthsRow(1), "3", "部材N3の補剛材間隔に０以下の値があります！"},
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
  *os << (c.rowsGrid ? "SpreadInStiff2" : "SpreadInStiff1") << " R" << c.row << "C" << c.col
      << " typed \"" << c.typed << "\"";
}

class StiffenersRefusedTest : public StiffenersShownTest,
                              public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(StiffenersRefusedTest, NamesTheCellAndStoresNothing) {
  const RefusedCase& c = GetParam();
  StiffenersWindow* w = Open();
  ASSERT_NE(w, nullptr);
  SheetWidget* grid = c.rowsGrid ? w->rowsGrid() : w->widthsGrid();
  // Another entry first, which the refused close must not store either.
  Enter(w->rowsGrid(), Stiff2ColFirstPanel + 1, UpperRow(1), "2");
  CellPos named{c.col, c.row};
  if (c.row == WidthsRow(1)) {
    // The second member's count raised with its spacings typed full.
    Enter(grid, c.col, c.row, c.typed);
    Enter(grid, Stiff1ColFirstWidth, c.row, "6");
    Enter(grid, Stiff1ColFirstWidth + 1, c.row, "4");
    named = {Stiff1ColFirstWidth + 2, c.row};
  } else if (c.col == Stiff1ColPanels) {
    girvane::gui::testing::PasteAtCell(*window, grid, c.col, c.row, c.typed);
  } else {
    Enter(grid, c.col, c.row, c.typed);
    if (c.col == Stiff1ColFirstWidth + 3) named = {Stiff1ColFirstWidth + 8, c.row};
  }
  const ShownEntries shown = Left(w);
  const DataSet before = *ds;
  EXPECT_FALSE(Close());
  ASSERT_FALSE(ui.boxes().empty());
  EXPECT_NE(ui.boxes().back().text.find(c.told), std::string::npos) << ui.boxes().back().text;
  EXPECT_EQ(ui.boxes().back().title, "入力エラー");
  EXPECT_TRUE(*ds == before);
  EXPECT_EQ(grid->activeCell(), named);
  EXPECT_TRUE(ShownDifferences(shown, ReadShown(w)).empty());
}

INSTANTIATE_TEST_SUITE_P(UnreadAndUnequal, StiffenersRefusedTest, ::testing::ValuesIn(kRefused));

// ---- Cells the store never reads ------------------------------------------------------

TEST_F(StiffenersShownTest, CellsBeyondThePanelCountTakeNoEntryAndStayEmpty) {
  StiffenersWindow* w = Open();
  ASSERT_NE(w, nullptr);
  const int row = WidthsRow(0);
  Enter(w->widthsGrid(), Stiff1ColPanels, row, "3");
  Enter(w->widthsGrid(), Stiff1ColFirstWidth + 2, row, "8");
  const ShownEntries atClose = Left(w);
  const Sheet& widths = w->widthsGrid()->sheet();
  const Sheet& rows = w->rowsGrid()->sheet();
  for (int p = 3; p < StiffMaxPanels; ++p) {
    SCOPED_TRACE("panel " + std::to_string(p + 1));
    EXPECT_FALSE(widths.takesEntries(Stiff1ColFirstWidth + p, row));
    EXPECT_EQ(widths.text(Stiff1ColFirstWidth + p, row), "");
    for (int r : {UpperRow(0), LowerRow(0)}) {
      EXPECT_FALSE(rows.takesEntries(Stiff2ColFirstPanel + p, r));
      EXPECT_EQ(rows.text(Stiff2ColFirstPanel + p, r), "");
    }
  }
  // Typing into one changes nothing.
  Enter(w->widthsGrid(), Stiff1ColFirstWidth + 5, row, "4");
  EXPECT_TRUE(ShownDifferences(atClose, Left(w)).empty());
  ExpectKeptAfterCloseAndSaveAndOpen(atClose);
  EXPECT_TRUE(ui.boxes().empty()) << ui.boxes().front().text;
  EXPECT_EQ(ds->StiffPanels[0].PanelCount, 3);
  EXPECT_EQ(ds->StiffPanels[0].Widths[2], 8.0);
}

}  // namespace
}  // namespace girvane::gui
