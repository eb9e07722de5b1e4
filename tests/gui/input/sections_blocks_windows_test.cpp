// The section-lengths and blocks windows on the main window: typing and
// pasting, the running totals and their colours, the take-over from the
// sections, refusals, and the sample project opened and closed unchanged.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/input/blocks_input.h"
#include "app/input/sections_input.h"
#include "core/app/fake_project_files.h"
#include "gui/input/grid_keys.h"
#include "gui/main_window_fixture.h"
#include "gui/save_picture.h"
#include "input/blocks_window.h"
#include "input/sections_window.h"
#include "input/window_parts.h"
#include "model/init.h"
#include "platform/count_box.h"
#include "platform/sheet_widget.h"
#include "sample_project.h"
#include "scripted_ui.h"
#include "shell/main_window.h"

namespace girvane::gui {
namespace {

using girvane::testing::FakeProjectFiles;
using girvane::testing::ScriptedUi;

// A project as InitNewFile sets it up, returned by value so each test opens a project of its own.
DataSet NewProject() {
  DataSet ds;
  InitNewFile(ds);
  return ds;
}

class SectionsBlocksWindowTest : public gui::testing::MainWindowTest {
 protected:
  void SetUp() override { StartWindow(QSize(1100, 760), true); }

  // Triggers the menu action and then gives the grid focus, so that typed keys reach it. The cast
  // result is used at once, so W has to be the type of the window's widget.
  template <typename W>
  W* Open(const char* menu, const char* id) {
    window->menuAction(menu)->trigger();
    QMdiSubWindow* child = window->childWindow(id);
    if (child == nullptr) return nullptr;
    auto* w = qobject_cast<W*>(child->widget());
    w->grid()->setFocus();
    QApplication::processEvents();
    return w;
  }
  SectionsWindow* OpenSections() { return Open<SectionsWindow>("mnuInSect", "frmInSect"); }
  BlocksWindow* OpenBlocks() { return Open<BlocksWindow>("mnuInBlock", "frmInBlock"); }

  void Type(SheetWidget* grid, int col, int row, const QString& text) {
    gui::testing::TypeIntoCell(grid, col, row, text);
  }
};

TEST_F(SectionsBlocksWindowTest, SectionsTypedAndPastedGivePositionsAndConfirmTheItem) {
  for (bool paste : {false, true}) {
    SCOPED_TRACE(paste ? "pasted" : "typed");
    DataSet project = NewProject();
    project.MemberTotalLength = 35;
    OpenProject(std::move(project));
    SectionsWindow* w = OpenSections();
    ASSERT_NE(w, nullptr);
    // Typing 3 into the count box sets SectionCount at once, before any close.
    TypeCount(w->countBox(), "3");
    EXPECT_EQ(ds->SectionCount, 3);
    if (paste) {
      // Three CRLF-separated values pasted from row 3 down the length column, the same as typing
      // rows 3 to 5.
      QApplication::clipboard()->setText("10\r\n20\r\n4\r\n");
      w->grid()->setSelectedBlock(Block(SectColLength, 3));
      window->menuAction("mnuEditPaste")->trigger();
    } else {
      Type(w->grid(), SectColLength, 3, "10");
      Type(w->grid(), SectColLength, 4, "20");
      Type(w->grid(), SectColLength, 5, "4");
    }
    // 10+20+4 = 34 against MemberTotalLength 35, so the total is shown in the mismatch colour;
    // typing 5 gives 35 and black.
    EXPECT_EQ(w->totalBox(1)->text(), "34.0000");
    EXPECT_EQ(TotalColour(*w->totalBox(1)), RgbTotalMismatch);
    Type(w->grid(), SectColLength, 5, "5");
    EXPECT_EQ(w->totalBox(1)->text(), "35.0000");
    EXPECT_EQ(TotalColour(*w->totalBox(1)), RgbBlack);
    EXPECT_EQ(ds->SectionTotalLength, 0.0);  // stored only by the close
    if (!paste) {
      EXPECT_TRUE(testing::SavePicture(*window->childWindow("frmInSect"), "sections_window"));
    }
    ASSERT_TRUE(CloseChild("frmInSect"));
    // The positions follow from the lengths: section 1 starts at 10 and section 2 ends at 10+20+5
    // = 35. The close also resizes SectCheckData to 7 columns for three sections.
    EXPECT_EQ(ds->Sections[1].XStart, 10.0);
    EXPECT_EQ(ds->Sections[2].XEnd, 35.0);
    EXPECT_EQ(ds->SectionTotalLength, 35.0);
    EXPECT_EQ(ds->SectCheckData.cols(), 7u);
    EXPECT_EQ(ds->InputStatus[4], 1);
    EXPECT_EQ(app.InputFormOpen[4], 0);
    EXPECT_TRUE(ui.boxes().empty());
  }
}

TEST_F(SectionsBlocksWindowTest, SectionCountZeroClosesQuietlyAndARefusalKeepsTheWindowOpen) {
  OpenProject(NewProject());
  const Byte status = ds->InputStatus[4];
  // With a count of 0, the close raises no box and leaves the status as it was.
  OpenSections();
  ASSERT_TRUE(CloseChild("frmInSect"));
  EXPECT_TRUE(ui.boxes().empty());
  EXPECT_EQ(ds->InputStatus[4], status);

  SectionsWindow* w = OpenSections();
  TypeCount(w->countBox(), "2");
  Type(w->grid(), SectColLength, 3, "10");
  // The second length is left empty and counts as 0 or less, so the close is refused; typing 2
  // lets it through with a total of 10+2 = 12.
  EXPECT_FALSE(CloseChild("frmInSect"));
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].text, "断面長に０以下が入力されています。");
  ASSERT_NE(window->childWindow("frmInSect"), nullptr);
  EXPECT_EQ(ds->InputStatus[4], status);
  Type(w->grid(), SectColLength, 4, "2");
  ASSERT_TRUE(CloseChild("frmInSect"));
  EXPECT_EQ(ds->SectionTotalLength, 12.0);
  EXPECT_EQ(ds->InputStatus[4], 1);
}

// Four sections of 20+5+30+25 = 80 against six blocks of 3 each, totalling 18. InputStatus[5] at 2
// leaves the block table unconfirmed, so opening it offers to take over the sections.
DataSet FourSectionsOverSixBlocks() {
  DataSet ds = NewProject();
  ds.MemberTotalLength = 80;
  ds.SectionCount = 4;
  ds.Sections.resize(5);
  const Byte kinds[] = {0, 1, 2, 2};
  const double lengths[] = {20, 5, 30, 25};
  for (int i = 0; i < 4; ++i) ds.Sections[i] = {.Kind = kinds[i], .Length = lengths[i]};
  ds.SectionTotalLength = 80;
  ds.BlockCount = 6;
  ds.Blocks.resize(7);
  for (int i = 0; i < 6; ++i)
    ds.Blocks[i] = {.Name = "B" + std::to_string(i + 1), .Kind = 2, .Group = i + 1, .Length = 3};
  ds.BlockTotalLength = 18;
  ds.JointPosition = 0;
  ds.InputStatus[5] = 2;
  return ds;
}

TEST_F(SectionsBlocksWindowTest, OpeningAnUnconfirmedBlockTableOffersTheSections) {
  // No: the table as it was.
  OpenProject(FourSectionsOverSixBlocks());
  ui.answers.push_back(Answer::No);
  BlocksWindow* w = OpenBlocks();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].kind, girvane::testing::UiEvent::Kind::Ask);
  EXPECT_EQ(ui.boxes()[0].title, "確認メッセージ");
  EXPECT_EQ(w->countBox()->text(), "6");
  EXPECT_EQ(w->grid()->sheet().text(BlockColLength, 3), "3.0000");
  ASSERT_TRUE(CloseChild("frmInBlock"));
  EXPECT_EQ(ds->BlockCount, 6);
  EXPECT_EQ(ds->Blocks[0].Length, 3.0);
  EXPECT_EQ(ds->InputStatus[5], 1);

  // Yes: the sections' kinds and lengths; names and groups stay.
  ui.events.clear();
  // Setting the status back to 2 makes the next opening ask again.
  ds->InputStatus[5] = 2;
  ui.answers.push_back(Answer::Yes);
  w = OpenBlocks();
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(w->countBox()->text(), "4");
  EXPECT_EQ(w->grid()->sheet().text(BlockColLength, 3), "20.0000");
  EXPECT_EQ(w->grid()->sheet().text(BlockColKind, 3), "手延機");
  EXPECT_EQ(w->grid()->sheet().rowCount(), 8);
  EXPECT_EQ(w->totalBox(2)->text(), "80.0000");
  EXPECT_TRUE(testing::SavePicture(*window->childWindow("frmInBlock"), "blocks_window"));
  ASSERT_TRUE(CloseChild("frmInBlock"));
  EXPECT_EQ(ds->BlockCount, 4);
  EXPECT_EQ(ds->Blocks[3].XEnd, 80.0);
  // The take-over keeps the block names and groups and takes kinds and lengths from the sections:
  // block 1 gets section 1's Kind 1, and GroupCount becomes 4 from groups 1 to 4.
  EXPECT_EQ(ds->Blocks[1].Name, "B2");
  EXPECT_EQ(ds->Blocks[1].Kind, 1);
  EXPECT_EQ(ds->GroupCount, 4);

  // Confirmed: no offer; the button asks.
  ui.events.clear();
  // Confirmed now, so opening asks nothing; the take-over button still asks, and the answer No
  // leaves the table as it is.
  w = OpenBlocks();
  EXPECT_TRUE(ui.boxes().empty());
  ui.answers.push_back(Answer::No);
  w->takeOverButton()->click();
  EXPECT_EQ(ui.boxes().size(), 1u);
  ASSERT_TRUE(CloseChild("frmInBlock"));
}

TEST_F(SectionsBlocksWindowTest, BlocksTypedGiveGroupsAndTheRunningTotal) {
  DataSet project = NewProject();
  project.JointPosition = 1;
  project.MemberTotalLength = 30;
  OpenProject(std::move(project));
  BlocksWindow* w = OpenBlocks();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(ui.boxes().empty());
  TypeCount(w->countBox(), "3");
  Type(w->grid(), BlockColLength, 3, "10");
  Type(w->grid(), BlockColLength, 4, "10");
  Type(w->grid(), BlockColLength, 5, "10");
  EXPECT_EQ(w->totalBox(2)->text(), "30.0000");
  EXPECT_EQ(TotalColour(*w->totalBox(2)), RgbBlack);
  Type(w->grid(), BlockColLength, 5, "10.1");
  EXPECT_EQ(TotalColour(*w->totalBox(2)), RgbTotalMismatch);
  // Groups are typed only on rows 3 and 5; the close stores the untyped middle block in group 1
  // and counts 3 groups.
  Type(w->grid(), BlockColGroup, 3, "1");
  Type(w->grid(), BlockColGroup, 5, "3");
  ASSERT_TRUE(CloseChild("frmInBlock"));
  EXPECT_EQ(ds->Blocks[0].Group, 1);
  EXPECT_EQ(ds->Blocks[1].Group, 1);
  EXPECT_EQ(ds->Blocks[2].Group, 3);
  EXPECT_EQ(ds->GroupCount, 3);
  // 10+10+10.1 = 30.1, stored at the close even though it does not match the member length of 30.
  EXPECT_DOUBLE_EQ(ds->BlockTotalLength, 30.1);
  EXPECT_EQ(ds->InputStatus[5], 1);
  EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(SectionsBlocksWindowTest, TheSampleProjectOpenedAndClosedUnchanged) {
  OpenProject(girvane::testing::MakeSampleProject());
  // Opening and closing each window without typing must leave the data set equal to this copy and
  // raise no box.
  const DataSet opened = *ds;
  ASSERT_NE(OpenSections(), nullptr);
  ASSERT_TRUE(CloseChild("frmInSect"));
  EXPECT_TRUE(*ds == opened);
  ASSERT_NE(OpenBlocks(), nullptr);
  ASSERT_TRUE(CloseChild("frmInBlock"));
  EXPECT_TRUE(*ds == opened);
  EXPECT_TRUE(ui.boxes().empty());
}

}  // namespace
}  // namespace girvane::gui
