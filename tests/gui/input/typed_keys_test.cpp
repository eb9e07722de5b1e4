// Keys as a user types them into the input windows, with every message a
// real message box over the main window, answered with OK: a number typed
// key by key reads as the same text pasted (a comma refused by the close
// naming the cell, an exponent read), a count box that shows no count is
// refused by the close naming it although its first key already set the
// count, and no message box an input window shows closes it: the box takes
// the focus for a while, and the entry it names has it back afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "app/input/fixed_supports_input.h"
#include "app/input/input_frame.h"
#include "app/input/members_input.h"
#include "app/input/number_entry_refusal.h"
#include "app/item_openers.h"
#include "app/item_windows.h"
#include "app/navigation_tree.h"
#include "gui/input/grid_keys.h"
#include "gui/main_window_fixture.h"
#include "input/fixed_supports_window.h"
#include "input/input_window.h"
#include "input/members_window.h"
#include "platform/count_box.h"
#include "platform/sheet_widget.h"
#include "sample_project.h"

namespace girvane::gui {
namespace {

constexpr int kFrameHeadingRows = 2;
constexpr int kFixHeadingRows = 2;

// The scripted user, who also sees every message as a real modal message
// box over the window that was active and answers it with OK. The box takes
// the activation and the focus while it stands; once it is gone the desktop
// gives the activation back to the window, after what the program does
// straight after the box.
class BoxShowingUi : public girvane::testing::ScriptedUi {
 public:
  void message(std::string_view text, std::string_view title, Icon icon) override {
    ScriptedUi::message(text, title, icon);
    QWidget* owner = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(title.data(), title.size()),
                    QString::fromUtf8(text.data(), text.size()), QMessageBox::Ok, owner);
    QTimer::singleShot(0, &box, [&box] {
      QApplication::setActiveWindow(&box);
      box.button(QMessageBox::Ok)->click();
    });
    box.exec();
    if (owner != nullptr) {
      QPointer<QWidget> back = owner;
      QTimer::singleShot(0, owner, [back] {
        if (back != nullptr) QApplication::setActiveWindow(back);
      });
    }
  }
};

class TypedKeysTest : public gui::testing::MainWindowTest {
 protected:
  void SetUp() override {
    app.AppPath = programFolder.path().toStdString();
    window = std::make_unique<MainWindow>(*ds, app, files, &boxes);
    window->start();
    window->resize(1200, 900);
    window->show();
    QApplication::setActiveWindow(window.get());
  }

  void OpenSample() {
    files.dataFiles["/p/a.gsv"] = girvane::testing::MakeSampleProject();
    boxes.files.push_back("/p/a.gsv");
    window->menuAction("mnuFileOpen")->trigger();
    Settle();
    boxes.events.clear();
  }

  // The events of the boxes and the activation given back, handled.
  static void Settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  }

  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& box : boxes.boxes()) texts.push_back(box.text);
    return texts;
  }

  // The window `id` is open, its item's open flag set.
  void ExpectOpen(const char* id, int item) {
    EXPECT_NE(window->childWindow(id), nullptr) << id << " closed";
    EXPECT_EQ(app.InputFormOpen[static_cast<std::size_t>(item)], 1);
  }

  // The grid has the focus with the cell current.
  static void ExpectCurrent(SheetWidget* grid, CellPos cell) {
    EXPECT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(grid->activeCell(), cell);
  }

  BoxShowingUi boxes;
};

// A name typed with a character the file cannot hold, ended by Enter: the
// message names the cell as the grid shows it; after OK the window is still
// open, nothing of it stored, the cell current; the name retyped is stored.
TEST_F(TypedKeysTest, ARefusedCharacterNamesTheCellAndTheWindowStaysOpen) {
  struct Case {
    const char* menu;
    const char* id;
    int item;
    int col;
    int row;
    const char* typed;
    const char* message;
    const char* retyped;
  };
  const Case cases[] = {
      {"mnuInFrame", "frmInFrame", 1, FrameColName, kFrameHeadingRows + 6, "N\"6",
       "格点間番号=6の「格点名」に入力できない文字（\"）が含まれています。", "N6a"},
      {"mnuInFix", "frmInFix", 2, FixColName, kFixHeadingRows + 3, "A\"1",
       "No=3の「支点名」に入力できない文字（\"）が含まれています。", "A1a"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    OpenSample();
    auto* w = OpenChild<InputWindow>(k.menu, k.id);
    ASSERT_NE(w, nullptr);
    SheetWidget* grid = w->findChild<SheetWidget*>();
    ASSERT_NE(grid, nullptr);
    const DataSet held = *ds;
    gui::testing::TypeIntoCell(grid, k.col, k.row, QString::fromUtf8(k.typed));
    Settle();
    EXPECT_EQ(Messages(), std::vector<std::string>{k.message});
    ExpectOpen(k.id, k.item);
    ExpectCurrent(grid, {k.col, k.row});
    EXPECT_TRUE(*ds == held) << "the window stored";

    gui::testing::TypeIntoCell(grid, k.col, k.row, QString::fromUtf8(k.retyped));
    ASSERT_TRUE(CloseChild(k.id));
    EXPECT_EQ(Messages().size(), 1u);
    if (k.item == 1)
      EXPECT_EQ(ds->Members[5].NodeName, k.retyped);
    else
      EXPECT_EQ(ds->FixedSupports[2].Name, k.retyped);
  }
}

// Every text cell of every input grid the tree opens: a refused character
// typed and ended by Enter is named with its cell, and the window stays
// open with the cell current.
TEST_F(TypedKeysTest, EveryTextCellNamesARefusedCharacterAndKeepsItsWindow) {
  std::vector<std::string> tried;
  for (const TreeNodeDef& node : TreeNodes()) {
    if (node.kind != TreeNodeKind::Item) continue;
    const std::string id = ItemWindowOf(*node.item).windowId;
    const InputWindowDef* def = FindInputWindowDef(id);
    if (def == nullptr) continue;
    OpenSample();
    TreeNodeClicked(window->context(), node.index);
    Settle();
    QMdiSubWindow* child = window->childWindow(id);
    if (child == nullptr) continue;
    for (SheetWidget* grid : child->widget()->findChildren<SheetWidget*>()) {
      const Sheet& sheet = grid->sheet();
      std::optional<CellPos> cell;
      for (int r = sheet.frozenRows() + 1; r <= sheet.rowCount() && !cell; ++r)
        for (int c = 1; c <= sheet.columnCount() && !cell; ++c) {
          const CellType type = sheet.type(c, r);
          const bool text =
              type == CellType::Text || (type == CellType::Edit && !sheet.format(c, r).readsNumber);
          if (text && sheet.takesEntries(c, r) && !sheet.columnHidden(c) && !sheet.rowHidden(r))
            cell = CellPos{c, r};
        }
      if (!cell) continue;
      const std::string name = id + " " + grid->objectName().toStdString();
      SCOPED_TRACE(name);
      tried.push_back(name);
      ShowTabsOf(grid);
      boxes.events.clear();
      const std::string before = sheet.text(cell->col, cell->row);
      gui::testing::TypeIntoCell(grid, cell->col, cell->row, QString::fromUtf8("X\"1"));
      Settle();
      EXPECT_EQ(Messages(), std::vector<std::string>{CellEntryName(sheet, *cell) +
                                                     "に入力できない文字（\"）が含まれています。"});
      ASSERT_NE(window->childWindow(id), nullptr) << "the window closed";
      ExpectCurrent(grid, *cell);
      EXPECT_EQ(sheet.text(cell->col, cell->row), before);
    }
    child->close();
    Settle();
  }
  // The windows with names and remarks, among those tried.
  for (const char* name : {"frmInFrame SpreadInFrame", "frmInFix SpreadInFix",
                           "frmInSect SpreadInSect", "frmInMove SpreadInMove"})
    EXPECT_NE(std::find(tried.begin(), tried.end(), name), tried.end()) << name;
}

// The refusals of the close itself, shown as message boxes: a number cell
// typed key by key with a decimal comma, a count box, a number box. After
// OK the window is open, nothing of the close stored, the named entry has
// the focus.
TEST_F(TypedKeysTest, ARefusedCloseLeavesTheNamedEntryCurrent) {
  OpenSample();
  auto* members = OpenChild<MembersWindow>("mnuInFrame", "frmInFrame");
  ASSERT_NE(members, nullptr);
  const DataSet held = *ds;
  const int row = kFrameHeadingRows + 2;
  gui::testing::TypeIntoCell(members->grid(), FrameColLength, row, "2,5");
  EXPECT_EQ(members->grid()->sheet().text(FrameColLength, row), "2,5");
  EXPECT_FALSE(CloseChild("frmInFrame"));
  Settle();
  EXPECT_EQ(Messages(), std::vector<std::string>{
                            "格点間番号=2の「格点間距離[m]」に数値として読めない値（2,5）が"
                            "入力されています。数値を入力し直して下さい。"});
  ExpectOpen("frmInFrame", 1);
  ExpectCurrent(members->grid(), {FrameColLength, row});
  EXPECT_TRUE(ds->Members == held.Members);
  EXPECT_EQ(ds->InputStatus, held.InputStatus);
  // "1e3" typed key by key is read as 1000, as when pasted.
  gui::testing::TypeIntoCell(members->grid(), FrameColLength, row, "1e3");
  ASSERT_TRUE(CloseChild("frmInFrame"));
  EXPECT_EQ(ds->Members[1].Length, 1000.0);
  members = OpenChild<MembersWindow>("mnuInFrame", "frmInFrame");
  ASSERT_NE(members, nullptr);
  EXPECT_EQ(members->grid()->sheet().text(FrameColLength, row), "1000.0000");
  ASSERT_TRUE(CloseChild("frmInFrame"));

  auto* fix = OpenChild<FixedSupportsWindow>("mnuInFix", "frmInFix");
  ASSERT_NE(fix, nullptr);
  boxes.events.clear();
  TypeInto(fix->firstSupportBox(), "2,5");
  fix->grid()->setFocus();
  EXPECT_FALSE(CloseChild("frmInFix"));
  Settle();
  EXPECT_EQ(Messages(), std::vector<std::string>{
                            "「基準点から１番目の支点の位置[m]」に数値として読めない値（2,5）が"
                            "入力されています。数値を入力し直して下さい。"});
  ExpectOpen("frmInFix", 2);
  EXPECT_EQ(QApplication::focusWidget(), fix->firstSupportBox());
  TypeInto(fix->firstSupportBox(), "0");
  boxes.events.clear();
  TypeCount(fix->countBox(), "6,");
  fix->grid()->setFocus();
  EXPECT_FALSE(CloseChild("frmInFix"));
  Settle();
  EXPECT_EQ(Messages(), std::vector<std::string>{"「支点数ｎ」に数値として読めない値（6,）が"
                                                 "入力されています。数値を入力し直して下さい。"});
  ExpectOpen("frmInFix", 2);
  EXPECT_EQ(QApplication::focusWidget(), fix->countBox());
  TypeCount(fix->countBox(), "6");
  EXPECT_TRUE(CloseChild("frmInFix"));
}

// 支点数 typed key by key: "2,500" sets the count to 2 at its first key, as
// every count box acts at once, and stands as typed; the close is refused
// naming the box. Counts that are counts close and are what the window
// shows when it opens again.
TEST_F(TypedKeysTest, ASupportCountTypedWithACommaIsRefusedAtTheClose) {
  OpenSample();
  ASSERT_EQ(ds->SupportCount, 6);
  const std::vector<std::string> names = {"ベント1", "ベント2", "A1", "P1", "P2", "A2"};
  auto* fix = OpenChild<FixedSupportsWindow>("mnuInFix", "frmInFix");
  ASSERT_NE(fix, nullptr);
  fix->countBox()->setFocus();
  fix->countBox()->selectAll();
  QTest::keyClick(fix->countBox(), Qt::Key_2);
  EXPECT_EQ(ds->SupportCount, 2);
  QTest::keyClicks(fix->countBox(), ",500");
  EXPECT_EQ(ds->SupportCount, 2);
  QTest::keyClick(fix->countBox(), Qt::Key_Tab);  // left, it stays as typed
  EXPECT_EQ(fix->countBox()->text(), "2,500");
  EXPECT_FALSE(CloseChild("frmInFix"));
  Settle();
  EXPECT_EQ(Messages(), std::vector<std::string>{"「支点数ｎ」に数値として読めない値（2,500）が"
                                                 "入力されています。数値を入力し直して下さい。"});
  ExpectOpen("frmInFix", 2);
  EXPECT_EQ(QApplication::focusWidget(), fix->countBox());
  ASSERT_GE(ds->FixedSupports.size(), 6u);
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(ds->FixedSupports[i].Name, names[i]);

  // Counts as users type them, each closed and opened again.
  struct Step {
    const char* typed;
    int count;
  };
  const Step steps[] = {{"6", 6}, {"5", 5}, {"2.5", 2}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.typed);
    boxes.events.clear();
    TypeCount(fix->countBox(), step.typed);
    QTest::keyClick(fix->countBox(), Qt::Key_Tab);
    EXPECT_EQ(fix->countBox()->text(), QString::number(step.count));
    ASSERT_TRUE(CloseChild("frmInFix"));
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(ds->SupportCount, step.count);
    fix = OpenChild<FixedSupportsWindow>("mnuInFix", "frmInFix");
    ASSERT_NE(fix, nullptr);
    EXPECT_EQ(fix->countBox()->text(), QString::number(step.count));
    for (int i = 0; i < std::min(step.count, 2); ++i)
      EXPECT_EQ(fix->grid()->sheet().text(FixColName, kFixHeadingRows + 1 + i),
                names[static_cast<std::size_t>(i)]);
  }
  ASSERT_TRUE(CloseChild("frmInFix"));
}

}  // namespace
}  // namespace girvane::gui
