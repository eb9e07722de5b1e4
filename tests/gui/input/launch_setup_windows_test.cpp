// The basic-conditions, fixed-supports and stage windows on the main window:
// typing and clicking, the marks of other items, refusals, and the sample
// project through an unchanged open and close.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "app/input/fixed_supports_input.h"
#include "app/input/stage_input.h"
#include "core/app/fake_project_files.h"
#include "gui/input/grid_keys.h"
#include "gui/main_window_fixture.h"
#include "gui/save_picture.h"
#include "input/basic_conditions_window.h"
#include "input/fixed_supports_window.h"
#include "input/launch_pictures.h"
#include "input/stage_window.h"
#include "model/init.h"
#include "platform/count_box.h"
#include "platform/sheet_widget.h"
#include "sample_project.h"
#include "scripted_ui.h"
#include "shell/main_window.h"
#include "shell/navigation_tree_widget.h"

namespace girvane::gui {
namespace {

using girvane::testing::FakeProjectFiles;
using girvane::testing::ScriptedUi;

// Tree node indexes whose pictures the tests read with pictureOf after a window changes marks: the
// fixed supports, the stage and the box girder dimensions.
constexpr int kFixNode = 13;
constexpr int kStageNode = 14;
constexpr int kBoxDimensionsNode = 33;

// A data set as InitNewFile sets it up; tests change its fields before OpenProject so that each
// window opens on the case they need.
DataSet NewProject() {
  DataSet ds;
  InitNewFile(ds);
  return ds;
}

// Each test opens a project with OpenProject, then opens child windows by menu action name and
// window id, and reads the data set, app state and recorded message boxes after CloseChild.
class LaunchSetupWindowsTest : public gui::testing::MainWindowTest {
 protected:
  void SetUp() override { StartWindow(QSize(1100, 820), true); }

  // OpenChild triggers the menu action and returns the named child's widget; it gives null when
  // the window does not open, as with the stage in SampleProjectSurvivesUnchangedWindows.
  BasicConditionsWindow* OpenCond() {
    return OpenChild<BasicConditionsWindow>("mnuInCond", "frmInCond");
  }
  FixedSupportsWindow* OpenFix() { return OpenChild<FixedSupportsWindow>("mnuInFix", "frmInFix"); }
  StageWindow* OpenStage() { return OpenChild<StageWindow>("mnuInStage", "frmInStage"); }

  // A real mouse click rather than setChecked, so the window's click handling runs; the tests
  // expect marks and the tree's pictures to change at the click, before any close.
  static void Click(QButtonGroup* group, int id) {
    QTest::mouseClick(group->button(id), Qt::LeftButton);
  }

  void TypeCell(SheetWidget* grid, int col, int row, const QString& text) {
    gui::testing::TypeIntoCell(grid, col, row, text);
  }

  // Every recorded box's text in order, so comparing with a one-element vector also fails on any
  // extra box.
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : ui.boxes()) texts.push_back(box.text);
    return texts;
  }
};

TEST_F(LaunchSetupWindowsTest, ModulusThatIsNoNumberKeepsTheWindowOpen) {
  OpenProject(NewProject());
  BasicConditionsWindow* w = OpenCond();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->box("Text14")->text(), "2.00E+08");
  EXPECT_EQ(w->box("Text15")->text(), "1.20");
  TypeInto(w->box("Text1"), "Bridge A-1");
  TypeInto(w->box("Text14"), "abc");
  // The close is refused because Text14 does not read as a number, and nothing the window holds is
  // stored, including the title typed into Text1.
  EXPECT_FALSE(CloseChild("frmInCond"));
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].text,
            "「⑭縦弾性係数」に数値として読めない値（abc）が入力されています。"
            "数値を入力し直して下さい。");
  EXPECT_EQ(ui.boxes()[0].title, "入力エラー");
  EXPECT_EQ(ui.boxes()[0].icon, Icon::Error);
  EXPECT_NE(window->childWindow("frmInCond"), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), w->box("Text14"));
  EXPECT_EQ(app.InputFormOpen[0], 1);
  EXPECT_NE(ds->ProjectTitle, "Bridge A-1");  // nothing of the refused close is stored
  EXPECT_EQ(ds->YoungModulus, 2.0E+08);

  // "-5" reads as a number, so the close goes through, but the store keeps the previous modulus
  // (2.0E+08 stays); "1.234" is stored as 1.23.
  TypeInto(w->box("Text14"), "-5");
  TypeInto(w->box("Text15"), "1.234");
  ASSERT_TRUE(CloseChild("frmInCond"));
  EXPECT_EQ(ds->YoungModulus, 2.0E+08);
  EXPECT_EQ(ds->TurnSafetyFactor, 1.23);
  EXPECT_EQ(ds->ProjectTitle, "Bridge A-1");
  EXPECT_EQ(ds->InputStatus[0], 1);
  EXPECT_EQ(app.InputFormOpen[0], 0);

  w = OpenCond();
  EXPECT_EQ(w->box("Text14")->text(), "2.00E+08");
  // A factor of 0 is stored as 1.20, the value the new project showed.
  TypeInto(w->box("Text15"), "0");
  ASSERT_TRUE(CloseChild("frmInCond"));
  EXPECT_EQ(ds->TurnSafetyFactor, 1.20);
}

TEST_F(LaunchSetupWindowsTest, HeightsClickMarksAtOnceAndTheNoseIsStored) {
  DataSet project = NewProject();
  project.InputStatus = {1, 1, 1, 5, 1, 1, 1, 3, 3, 1, 0};
  OpenProject(project);
  BasicConditionsWindow* w = OpenCond();
  EXPECT_FALSE(w->box("Text2")->isEnabled());
  // The click rewrites the marks at once: from {1,1,1,5,1,1,1,3,3,1,0}, entries 1, 2 and 9 go from
  // 1 to 2, entry 3 from 5 to 4 and entry 7 from 3 to 4, and the stage node shows picture 4.
  Click(w->group("Option4"), 1);
  const std::array<Byte, 11> marked = {1, 2, 2, 4, 1, 1, 1, 4, 3, 2, 0};
  EXPECT_EQ(ds->InputStatus, marked);
  EXPECT_EQ(window->tree()->pictureOf(kStageNode), 4);
  EXPECT_TRUE(w->box("Text2")->isEnabled());
  // With Option16 as the new project leaves it, 2.5 is stored as 0.025, and the node "-3" is
  // stored as 0.
  TypeInto(w->box("Text2"), "2.5");
  TypeInto(w->box("Text3"), "-3");
  ASSERT_TRUE(CloseChild("frmInCond"));
  EXPECT_EQ(ds->ConsiderHeight, 1);
  EXPECT_EQ(ds->NoseElevation, 0.025);
  EXPECT_EQ(ds->NoseElevNode, 0);
  EXPECT_EQ(ds->InputStatus[3], 4);

  w = OpenCond();
  EXPECT_EQ(w->box("Text2")->text(), "2.5000");
  // Option16's button 1 changes how Text2 is read: 350 is stored as 0.35 and shown again as
  // "350.00".
  Click(w->group("Option16"), 1);
  TypeInto(w->box("Text2"), "350");
  ASSERT_TRUE(CloseChild("frmInCond"));
  EXPECT_EQ(ds->NoseElevation, 0.35);
  w = OpenCond();
  EXPECT_EQ(w->box("Text2")->text(), "350.00");

  // Unticking heights puts mark 3 back to 5 at once, and the close clears the nose elevation and
  // node.
  Click(w->group("Option4"), 0);
  EXPECT_EQ(ds->InputStatus[3], 5);
  ASSERT_TRUE(CloseChild("frmInCond"));
  EXPECT_EQ(ds->NoseElevation, 0.0);
  EXPECT_EQ(ds->NoseElevNode, 0);
  EXPECT_EQ(window->tree()->pictureOf(kStageNode), 5);
}

TEST_F(LaunchSetupWindowsTest, WeightsGirderTypeAndRegion) {
  DataSet project = NewProject();
  project.InputStatus[1] = 1;
  project.InputStatus[5] = 1;
  project.ConstantWeight = 6;
  project.SteelRegion = 2;
  OpenProject(project);
  BasicConditionsWindow* w = OpenCond();
  // Opening with SteelRegion 2 shows one message and sets the region list to its first entry,
  // which the close then stores as region 0.
  ASSERT_EQ(BoxTexts(), std::vector<std::string>{"現在、選択出来ません！"});
  EXPECT_EQ(ui.boxes()[0].title, "メッセージ");
  EXPECT_EQ(w->regionList()->currentIndex(), 0);
  EXPECT_EQ(w->regionList()->count(), 5);
  EXPECT_FALSE(w->weightBox(1)->isVisibleTo(w));

  QTest::mouseClick(w->weightBox(0), Qt::LeftButton);
  QTest::mouseClick(w->weightBox(2), Qt::LeftButton);
  QTest::mouseClick(w->weightBox(3), Qt::LeftButton);  // with the box as shown: "6"
  // Choosing girder type 2 marks the box girder dimensions at once: SectInputStatus[3] becomes 2
  // and [2] becomes 5.
  Click(w->group("Option2"), 2);
  EXPECT_EQ(ds->SectInputStatus[3], 2);
  EXPECT_EQ(ds->SectInputStatus[2], 5);
  EXPECT_EQ(window->tree()->pictureOf(kBoxDimensionsNode), 2);
  ASSERT_TRUE(CloseChild("frmInCond"));
  EXPECT_EQ(ds->SteelRegion, 0);
  EXPECT_EQ(ds->BridgeType, 2);
  EXPECT_EQ(ds->InputStatus[1], 2);
  EXPECT_EQ(ds->InputStatus[5], 2);
  EXPECT_EQ(ds->WeightConstant, 1);
  EXPECT_EQ(ds->ConstantWeight, 6.0);
  // After the close, every section mark is 5 except the first (unchanged), the fourth (2) and the
  // last (0).
  const std::array<Byte, 9> dims = {ds->SectInputStatus[0], 5, 5, 2, 5, 5, 5, 5, 0};
  EXPECT_EQ(ds->SectInputStatus, dims);

  w = OpenCond();
  // Text7 emptied while its weight box is ticked: the close refuses it and keeps the stored 6.
  TypeInto(w->box("Text7"), "");
  ui.events.clear();
  EXPECT_FALSE(CloseChild("frmInCond"));  // ticked, an empty box is no weight
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].text,
            "「⑦分布重量の入力（全長一定）」に数値が入力されていません。数値を入力して下さい。");
  EXPECT_EQ(ds->ConstantWeight, 6.0);
  TypeInto(w->box("Text7"), "6");
  // Unticking the weight box stores 0 for the weight even though Text7 holds 6.
  QTest::mouseClick(w->weightBox(3), Qt::LeftButton);
  ASSERT_TRUE(CloseChild("frmInCond"));
  EXPECT_EQ(ds->ConstantWeight, 0.0);
}

TEST_F(LaunchSetupWindowsTest, FixedSupportsTypedGivePositionsAndConfirm) {
  DataSet project = NewProject();
  project.ConsiderHeight = 1;
  OpenProject(project);
  FixedSupportsWindow* w = OpenFix();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->sketch(0, 1)->isVisibleTo(w));
  EXPECT_FALSE(w->sketch(0, 0)->isVisibleTo(w));
  EXPECT_TRUE(w->note(2)->isVisibleTo(w));
  w->countBox()->selectAll();
  // The count is taken as it is typed: SupportCount is already 3, and the last row's span cell is
  // greyed.
  QTest::keyClicks(w->countBox(), "3");
  EXPECT_EQ(ds->SupportCount, 3);
  EXPECT_EQ(w->grid()->sheet().background(FixColSpan, 5), RgbGrey);
  TypeInto(w->firstSupportBox(), "5");
  TypeCell(w->grid(), FixColSpan, 3, "30");
  TypeCell(w->grid(), FixColSpan, 4, "40");
  // 1500 typed into the height is stored as 1.5; rows 3 and 5 are left without a height.
  TypeCell(w->grid(), FixColHeight, 4, "1500");
  // The new supports' heights left blank: refused, named, nothing stored.
  EXPECT_FALSE(CloseChild("frmInFix"));
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].text,
            "No=1の「高さH[mm]」に数値が入力されていません。数値を入力して下さい。");
  EXPECT_EQ(ds->FixedSupports.size(), 1u);
  // Rows 3 to 5 are supports No=1 to 3; positions add the spans to the first support: 5, 5 + 30 =
  // 35, 35 + 40 = 75.
  TypeCell(w->grid(), FixColHeight, 3, "0");
  TypeCell(w->grid(), FixColHeight, 5, "0");
  ASSERT_TRUE(CloseChild("frmInFix"));
  const double positions[] = {5, 35, 75};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ds->FixedSupports[i].Position, positions[i]);
  EXPECT_EQ(ds->FixedSupports[1].Height, 1.5);
  EXPECT_EQ(ds->InputStatus[2], 1);
  EXPECT_EQ(window->tree()->pictureOf(kFixNode), 1);
  // The accepted close shows no box beyond the earlier refusal.
  EXPECT_EQ(ui.boxes().size(), 1u);

  // Changed in the data set behind the window's back, so the next open picks the other sketch and
  // hides the height column; the close then stores a height of 0.
  ds->ConsiderHeight = 0;
  ds->LaunchDirection = 1;
  w = OpenFix();
  EXPECT_TRUE(w->sketch(1, 0)->isVisibleTo(w));
  EXPECT_FALSE(w->note(1)->isVisibleTo(w));
  EXPECT_TRUE(w->grid()->sheet().columnHidden(FixColHeight));
  ASSERT_TRUE(CloseChild("frmInFix"));
  EXPECT_EQ(ds->FixedSupports[1].Height, 0.0);
}

TEST_F(LaunchSetupWindowsTest, StageProfileAndRefusedInterval) {
  DataSet project = NewProject();
  project.ConsiderHeight = 1;
  project.InputStatus[3] = 4;
  OpenProject(project);
  StageWindow* w = OpenStage();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->sketch(0)->isVisibleTo(w));
  w->countBox()->selectAll();
  // Two segments: rows 3 and 4 hold intervals No=1 and No=2.
  QTest::keyClicks(w->countBox(), "2");
  TypeCell(w->grid(), StageColInterval, 3, "10");
  TypeCell(w->grid(), StageColGradient, 3, "2");
  TypeCell(w->grid(), StageColInterval, 4, "0");
  const DataSet held = *ds;
  EXPECT_FALSE(CloseChild("frmInStage"));
  ASSERT_EQ(BoxTexts(), std::vector<std::string>{"NO=2に間隔０が入力されています！"});
  EXPECT_EQ(ui.boxes()[0].title, "入力エラー");
  EXPECT_TRUE(*ds == held);  // not even the first interval
  EXPECT_EQ(ds->InputStatus[3], 4);
  // The refused interval is made the current cell.
  EXPECT_EQ(w->grid()->activeCell(), (CellPos{StageColInterval, 4}));

  TypeCell(w->grid(), StageColInterval, 4, "5");
  TypeCell(w->grid(), StageColGradient, 4, "-1");
  ASSERT_TRUE(CloseChild("frmInStage"));
  // The expected values match -(10 + 5) = -15 and -(10 × 0.02 + 5 × -0.01) = -0.15, with the typed
  // gradients 2 and -1 read as hundredths.
  EXPECT_EQ(ds->StageData[1].XEnd, -15.0);
  EXPECT_DOUBLE_EQ(ds->StageData[1].HeightEnd, -0.15);
  // A stored profile moves mark 3 from 4 to 3, and the stage node's picture follows.
  EXPECT_EQ(ds->InputStatus[3], 3);
  EXPECT_EQ(window->tree()->pictureOf(kStageNode), 3);
}

// An interval the close finds blank is told as an entry without a number,
// naming the cell, whether a row the count raised was never given one or the
// user emptied it; an interval typed as 0 or less keeps the store's own
// words. Either way nothing is stored and the interval is current.
TEST_F(LaunchSetupWindowsTest, ABlankIntervalIsToldAsNoNumber) {
  using Edit = std::function<void(StageWindow&)>;
  struct Case {
    const char* what;
    int segments;  // in the project: 10 m and 5 m, rows 3 and 4
    Edit edit;
    const char* message;
    int row;  // of the refused interval
  };
  // An edit that types n into the count box, as TypeCount does.
  const auto count = [](const char* n) {
    return [n](StageWindow& w) { TypeCount(w.countBox(), n); };
  };
  // Runs both edits in order, so a row can be raised by the count before one of its cells is
  // typed.
  const auto then = [](Edit first, Edit second) {
    return [first, second](StageWindow& w) {
      first(w);
      second(w);
    };
  };
  // Takes the row first, while TypeIntoCell takes the column first.
  const auto type = [](int row, int col, const char* text) {
    return [row, col, text](StageWindow& w) {
      gui::testing::TypeIntoCell(w.grid(), col, row, QString::fromUtf8(text));
    };
  };
  // Row 3 is No=1, so a refused row r is named No=r-2.
  const char* const blank1 = "No=1の「間隔L[m]」に数値が入力されていません。数値を入力して下さい。";
  const char* const blank2 = "No=2の「間隔L[m]」に数値が入力されていません。数値を入力して下さい。";
  const char* const blank3 = "No=3の「間隔L[m]」に数値が入力されていません。数値を入力して下さい。";
  const Case cases[] = {
      {"a row raised and left as it came", 2, count("3"), blank3, 5},
      {"a row raised, its gradient typed", 2, then(count("3"), type(5, StageColGradient, "1.5")),
       blank3, 5},
      {"the first row of a new stage", 0, count("1"), blank1, 3},
      {"an interval emptied by Delete", 2,
       [](StageWindow& w) { gui::testing::DeleteCell(w.grid(), StageColInterval, 3); }, blank1, 3},
      {"an interval typed empty", 2,
       [](StageWindow& w) { gui::testing::TypeEmptyIntoCell(w.grid(), StageColInterval, 4); },
       blank2, 4},
      {"an interval of 0", 2, type(4, StageColInterval, "0"), "NO=2に間隔０が入力されています！",
       4},
      {"a negative interval", 2, then(count("3"), type(5, StageColInterval, "-3")),
       "NO=3に間隔０が入力されています！", 5},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    DataSet project = NewProject();
    project.ConsiderHeight = 1;
    // Mark 3 is set to 3 so the stage window opens for every case; heights are considered, as the
    // stage requires.
    project.InputStatus[3] = 3;
    project.StageCount = k.segments;
    if (k.segments == 2)
      project.StageData = {{.Interval = 10, .Gradient = 0.02}, {.Interval = 5}, {}};
    OpenProject(project);
    StageWindow* w = OpenStage();
    ASSERT_NE(w, nullptr);
    k.edit(*w);
    // Held after the edit, because count changes can reach the data set before the close; only the
    // close itself must store nothing.
    const DataSet held = *ds;
    // Cleared so that the only box left is the one from this close.
    ui.events.clear();
    EXPECT_FALSE(CloseChild("frmInStage"));
    ASSERT_EQ(BoxTexts(), std::vector<std::string>{k.message});
    EXPECT_EQ(ui.boxes()[0].title, "入力エラー");
    EXPECT_EQ(ui.boxes()[0].icon, Icon::Error);
    EXPECT_TRUE(*ds == held);
    EXPECT_EQ(w->grid()->activeCell(), (CellPos{StageColInterval, k.row}));
    EXPECT_EQ(QApplication::focusWidget(), w->grid());
    // Given a number, the close takes it.
    TypeCell(w->grid(), StageColInterval, k.row, "2");
    EXPECT_TRUE(CloseChild("frmInStage"));
  }
}

TEST_F(LaunchSetupWindowsTest, SampleProjectSurvivesUnchangedWindows) {
  const DataSet sample = girvane::testing::MakeSampleProject();
  OpenProject(sample);
  BasicConditionsWindow* cond = OpenCond();
  ASSERT_NE(cond, nullptr);
  cond->window()->resize(1000, 800);
  girvane::gui::testing::SavePicture(*cond, "frmInCond");
  ASSERT_TRUE(CloseChild("frmInCond"));
  FixedSupportsWindow* fix = OpenFix();
  ASSERT_NE(fix, nullptr);
  girvane::gui::testing::SavePicture(*fix, "frmInFix");
  ASSERT_TRUE(CloseChild("frmInFix"));
  // Opening and closing the windows without edits leaves the sample exactly as it was and shows no
  // box.
  EXPECT_TRUE(*ds == sample);
  EXPECT_TRUE(ui.boxes().empty());

  // The sample does not consider heights: the stage is not available.
  EXPECT_EQ(OpenStage(), nullptr);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"この項目を表示することは出来ません！"});

  ds->InputStatus[3] = 4;
  ds->StageCount = 2;
  ds->StageData.resize(3);
  ds->StageData[0] = {.Interval = 20, .Gradient = 0.005};
  ds->StageData[1] = {.Interval = 15, .Gradient = -0.01};
  StageWindow* stage = OpenStage();
  ASSERT_NE(stage, nullptr);
  girvane::gui::testing::SavePicture(*stage, "frmInStage");
  ASSERT_TRUE(CloseChild("frmInStage"));
}

}  // namespace
}  // namespace girvane::gui
