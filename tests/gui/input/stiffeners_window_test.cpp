// The stiffener window on the main window: unconfirmed members, typed and
// pasted panel counts, a refused close, the explanation and the sample.
#include "input/stiffeners_window.h"
#include "gui/input/grid_keys.h"
#include "gui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/input/stiffeners_input.h"
#include "core/app/fake_project_files.h"
#include "gui/save_picture.h"
#include "model/derive_girder.h"
#include "model/init.h"
#include "platform/sheet_widget.h"
#include "sample_project.h"
#include "scripted_ui.h"
#include "shell/main_window.h"
#include "shell/navigation_tree_widget.h"

namespace girvane::gui {
namespace {

using girvane::testing::FakeProjectFiles;
using girvane::testing::ScriptedUi;

// Navigation tree node whose picture the tests read: it stays 2 while the stiffeners are
// unconfirmed and becomes 1 after a close that stores them.
constexpr int kStiffNode = 17;

// A nose of 5 m and one main-girder member of 10 m, members confirmed.
DataSet Girder() {
  DataSet ds;
  InitNewFile(ds);
  ds.MemberCount = 2;
  SizeMemberArrays(ds);
  ds.Members[0] = {.Kind = 0, .Length = 5, .NodeName = "N1"};
  ds.Members[1] = {.Kind = 2, .Length = 10, .NodeName = "N2"};
  // SizeMemberArrays leaves an entry past the two members, and only its node name is set, so the
  // nodes run N1 to N3.
  ds.Members[2].NodeName = "N3";
  SetMemberPositions(ds);
  SetMainGirderRange(ds);
  SumFrameLength(ds);
  // Status 1 for entry 1 marks the members confirmed; the first test sets it to 2 to have the
  // stiffener window refuse to open.
  ds.InputStatus[1] = 1;
  return ds;
}

class StiffenersWindowTest : public gui::testing::MainWindowTest {
 protected:
  void SetUp() override { StartWindow(QSize(1100, 760), true); }

  // Returns null when the menu action opened no child, as happens when the members are
  // unconfirmed; processEvents lets the child be created first.
  StiffenersWindow* Open() {
    window->menuAction("mnuInStiff")->trigger();
    QApplication::processEvents();
    QMdiSubWindow* child = window->childWindow("frmInStiff");
    if (child == nullptr) return nullptr;
    return qobject_cast<StiffenersWindow*>(child->widget());
  }
  // False when the window refuses its close; the window must still be open, since the child is
  // dereferenced unchecked.
  bool Close() { return window->childWindow("frmInStiff")->close(); }

  static void Type(SheetWidget* grid, int col, int row, const QString& text) {
    gui::testing::TypeIntoCell(grid, col, row, text);
  }
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : ui.boxes()) texts.push_back(box.text);
    return texts;
  }
};

TEST_F(StiffenersWindowTest, UnconfirmedMembersCloseTheWindowStoringNothing) {
  DataSet project = Girder();
  project.InputStatus[1] = 2;
  project.InputStatus[6] = 2;
  OpenProject(project);
  // Copied so the test can check that the refused open changed nothing in the data set.
  const DataSet before = *ds;
  Open();
  // Extra event pass so that a window opened and then refused is gone before the checks.
  QApplication::processEvents();
  EXPECT_EQ(window->childWindow("frmInStiff"), nullptr);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"先に部材を設定して下さい！"});
  EXPECT_EQ(ui.boxes()[0].title, "確認メッセージ");
  EXPECT_EQ(app.InputFormOpen[6], 0);
  EXPECT_TRUE(*ds == before);
  EXPECT_EQ(window->tree()->pictureOf(kStiffNode), 2);
}

// A count typed or pasted: held to 9, and a full-width digit (the input
// method's) read as its number.
TEST_F(StiffenersWindowTest, TypedAndPastedPanelCounts) {
  struct Case {
    const char* entered;
    const char* shown;
    Long stored;
    double share;  // equal shares of the 10 m member, the last one taking the rest
  };
  // Worked shares: "12" is held to 9, so each of the first 8 panels is 10/9 shown as 1.1111 and
  // the last takes 1.1112; the full-width "３" gives 3.3333 twice and 3.3334 last.
  const Case cases[] = {{"12", "9", 9, 1.1111}, {"３", "3", 3, 3.3333}};
  for (const Case& k : cases) {
    for (bool paste : {false, true}) {
      SCOPED_TRACE(std::string(k.entered) + (paste ? " pasted" : " typed"));
      // Reopened for each entry so every case starts from the same unstored girder.
      OpenProject(Girder());
      StiffenersWindow* w = Open();
      ASSERT_NE(w, nullptr);
      const QString entered = QString::fromUtf8(k.entered);
      if (paste)
        gui::testing::PasteAtCell(*window, w->widthsGrid(), Stiff1ColPanels, 3, entered + "\n");
      else
        gui::testing::CommitIntoCell(w->widthsGrid(), Stiff1ColPanels, 3, entered);
      const Sheet& widths = w->widthsGrid()->sheet();
      // Index of the last panel the count enables, for example 8 when the count is 9.
      const int last = static_cast<int>(k.stored) - 1;
      EXPECT_EQ(widths.text(Stiff1ColPanels, 3), k.shown);
      EXPECT_EQ(widths.background(Stiff1ColFirstWidth + last, 3), RgbWhite);
      // With 9 panels no width column lies past the last, so the grey check is skipped.
      if (last < 8) {
        EXPECT_EQ(widths.background(Stiff1ColFirstWidth + last + 1, 3), RgbGrey);
      }
      EXPECT_EQ(w->rowsGrid()->sheet().background(Stiff2ColFirstPanel + last, 4), RgbWhite);
      ASSERT_TRUE(Close());
      EXPECT_EQ(ds->StiffPanels[0].PanelCount, k.stored);
      double sum = 0;
      for (int p = 0; p < k.stored; ++p) {
        const double width = ds->StiffPanels[0].Widths[static_cast<std::size_t>(p)];
        if (p < last) {
          EXPECT_EQ(width, k.share);
        }
        sum += width;
      }
      // Widths are rounded shares, so only their sum is held to exactly the member length.
      EXPECT_NEAR(sum, 10.0, 1e-12);
      EXPECT_EQ(ds->InputStatus[6], 1);
      EXPECT_EQ(window->tree()->pictureOf(kStiffNode), 1);
      EXPECT_TRUE(ui.boxes().empty());
    }
  }
}

TEST_F(StiffenersWindowTest, ARefusedSumKeepsTheWindowOpen) {
  OpenProject(Girder());
  StiffenersWindow* w = Open();
  Type(w->widthsGrid(), Stiff1ColPanels, 3, "2");
  Type(w->widthsGrid(), Stiff1ColFirstWidth, 3, "4");
  Type(w->widthsGrid(), Stiff1ColFirstWidth + 1, 3, "5");
  // The entered widths 4 and 5 total 9, short of the 10 m member N2, so the close below is
  // refused.
  EXPECT_EQ(w->widthsGrid()->sheet().text(Stiff1ColTotal, 3), "9.0000");
  const DataSet held = *ds;
  EXPECT_FALSE(Close());
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"部材N2の部材長と間隔合計の長さが違います！"});
  EXPECT_NE(window->childWindow("frmInStiff"), nullptr);
  EXPECT_TRUE(*ds == held);  // nothing of the close stored
  // After the refusal the last width typed is current, ready for retyping; 6 brings the total to
  // 10 and the close succeeds.
  EXPECT_EQ(w->widthsGrid()->activeCell(), (CellPos{Stiff1ColFirstWidth + 1, 3}));
  Type(w->widthsGrid(), Stiff1ColFirstWidth + 1, 3, "6");
  ASSERT_TRUE(Close());
}

TEST_F(StiffenersWindowTest, SampleProjectAndTheExplanation) {
  const DataSet sample = girvane::testing::MakeSampleProject();
  OpenProject(sample);
  StiffenersWindow* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->widthsGrid()->sheet().text(Stiff1ColFirstWidth, 3), "");
  girvane::gui::testing::SavePicture(*w, "frmInStiff");
  ASSERT_TRUE(Close());
  // Opening and closing the sample without edits leaves the data set equal to the sample.
  EXPECT_TRUE(*ds == sample);

  // The dialog is shown with the main window as parent and deleted here once its picture is saved.
  QDialog* dialog = MakeStiffenerExplanation(window.get());
  EXPECT_EQ(dialog->windowTitle(), "入力－７）補剛材の入力説明");
  dialog->show();
  QApplication::processEvents();
  girvane::gui::testing::SavePicture(*dialog, "frmInStiffExp");
  delete dialog;
}

}  // namespace
}  // namespace girvane::gui
