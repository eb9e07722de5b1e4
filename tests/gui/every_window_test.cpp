// Every input and result window opened from the navigation tree and closed
// again, as a user clicks through a project: on a new project, on the
// calculated sample, and on the sample with each of its counts at 0. No
// window may throw, whatever the data set holds.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QSize>
#include <QTest>
#include <functional>
#include <string>

#include "app/item_openers.h"
#include "app/item_windows.h"
#include "app/navigation_tree.h"
#include "gui/main_window_fixture.h"
#include "input/fixed_supports_window.h"
#include "platform/count_box.h"
#include "quiet_ui.h"
#include "sample_project.h"
#include "shell/main_window.h"

namespace girvane::gui {
namespace {

constexpr int kBoxGirderNode = 33;  // "箱桁" under the section input

class EveryWindowTest : public gui::testing::MainWindowTest {
 protected:
  void SetUp() override { StartWindow(QSize(1200, 800), true); }

  void OpenProject(DataSet project) {
    files.dataFiles["/p/a.gsv"] = std::move(project);
    ui.files.push_back("/p/a.gsv");
    window->menuAction("mnuFileOpen")->trigger();
    ui.events.clear();
  }

  // Clicks every item of the tree in turn; each window that opens is drawn
  // and closed. Returns the windows that opened.
  QStringList ClickEveryItem() {
    QStringList opened;
    for (const TreeNodeDef& node : TreeNodes()) {
      if (node.kind != TreeNodeKind::Item) continue;
      const QString id = QString::fromUtf8(ItemWindowOf(*node.item).windowId);
      SCOPED_TRACE(id.toStdString());
      EXPECT_NO_THROW({
        TreeNodeClicked(window->context(), node.index);
        QApplication::processEvents();
      });
      QWidget* shown = window->childWindow(id.toStdString());
      if (shown == nullptr) shown = window->ownWindow(id.toStdString());
      if (shown == nullptr) continue;
      opened << id;
      EXPECT_NO_THROW((void)shown->grab());
      EXPECT_NO_THROW(CloseOrDrop(id));
    }
    return opened;
  }

  // Closes the window as its close box does; one that refuses (its input is
  // not valid) is told so in a message and dropped for the next click.
  void CloseOrDrop(const QString& id) {
    if (QMdiSubWindow* child = window->childWindow(id.toStdString())) {
      if (!child->close()) delete child;
    } else if (QWidget* own = window->ownWindow(id.toStdString())) {
      own->close();
    }
    QApplication::processEvents();
  }
};

TEST_F(EveryWindowTest, OnANewProject) {
  window->menuAction("mnuFileNew")->trigger();
  ui.events.clear();
  // Straight to the box-girder window: a project without sections.
  EXPECT_NO_THROW(TreeNodeClicked(window->context(), kBoxGirderNode));
  QMdiSubWindow* box = window->childWindow("frmInSectBG");
  ASSERT_NE(box, nullptr);
  EXPECT_NO_THROW((void)box->grab());
  EXPECT_NO_THROW(EXPECT_TRUE(box->close()));
  EXPECT_TRUE(ui.boxes().empty());
  const QStringList opened = ClickEveryItem();
  EXPECT_TRUE(opened.contains("frmInFrame"));
  EXPECT_TRUE(opened.contains("frmInSectCond"));
}

TEST_F(EveryWindowTest, OnTheCalculatedSample) {
  OpenProject(girvane::testing::WebCheckedSample());
  const QStringList opened = ClickEveryItem();
  for (const char* id : {"frmInFrame", "frmInWebCond2", "frmOutFigModel", "frmOutTabReact",
                         "frmOutTabSectStress", "frmOutTabWebLook"})
    EXPECT_TRUE(opened.contains(id)) << id;
}

TEST_F(EveryWindowTest, OnTheSampleWithEachCountAtZero) {
  struct Count {
    const char* name;
    std::function<void(DataSet&)> zero;
  };
  const Count counts[] = {
      {"MemberCount", [](DataSet& d) { d.MemberCount = 0; }},
      {"SupportCount", [](DataSet& d) { d.SupportCount = 0; }},
      {"StageCount", [](DataSet& d) { d.StageCount = 0; }},
      {"SectionCount", [](DataSet& d) { d.SectionCount = 0; }},
      {"BlockCount", [](DataSet& d) { d.BlockCount = 0; }},
      {"CarriageCount", [](DataSet& d) { d.CarriageCount = 0; }},
      {"WeightCount", [](DataSet& d) { d.WeightCount = 0; }},
      {"StepInCount", [](DataSet& d) { d.StepInCount = 0; }},
      {"WebPanelCount", [](DataSet& d) { d.WebPanelCount = 0; }},
      {"rib counts",
       [](DataSet& d) {
         d.LRibCountUpper = {};
         d.LRibCountLower = {};
         d.TRibCountUpper = {};
         d.TRibCountLower = {};
       }},
  };
  for (const Count& count : counts) {
    SCOPED_TRACE(count.name);
    DataSet project = girvane::testing::WebCheckedSample();
    count.zero(project);
    OpenProject(std::move(project));
    ClickEveryItem();
  }
}

// A box girder: the windows of its own section input on the sample's data.
TEST_F(EveryWindowTest, OnTheSampleAsABoxGirder) {
  DataSet project = girvane::testing::WebCheckedSample();
  project.BridgeType = 2;
  OpenProject(project);
  const QStringList opened = ClickEveryItem();
  EXPECT_TRUE(opened.contains("frmInSectBG")) << opened.join(' ').toStdString();
}

// A count typed beyond the largest count goes back to the count held: the
// box and the data set agree.
TEST_F(EveryWindowTest, ACountBeyondTheLargestGoesBackToTheCountHeld) {
  OpenProject(girvane::testing::WebCheckedSample());
  OpenItem(window->context(), {StatusGroup::Input, 2});
  QMdiSubWindow* child = window->childWindow("frmInFix");
  ASSERT_NE(child, nullptr);
  auto* supports = qobject_cast<FixedSupportsWindow*>(child->widget());
  ASSERT_NE(supports, nullptr);
  supports->countBox()->setFocus();
  supports->countBox()->selectAll();
  QTest::keyClicks(supports->countBox(), "40000");
  EXPECT_EQ(supports->countBox()->text(), "4000");
  EXPECT_EQ(ds->SupportCount, 4000);
  QTest::keyClicks(supports->countBox(), "9");
  EXPECT_EQ(supports->countBox()->text(), "4000");
  QTest::keyClick(supports->countBox(), Qt::Key_Backspace);
  EXPECT_EQ(supports->countBox()->text(), "400");
  EXPECT_EQ(ds->SupportCount, 400);
}

}  // namespace
}  // namespace girvane::gui
