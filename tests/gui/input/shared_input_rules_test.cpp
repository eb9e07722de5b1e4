// The rules every input window follows in the same way, tried in each window
// as a user meets them: a box retyped with the text it showed (every box of
// the step window), and a count typed down to 0.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMdiSubWindow>
#include <bit>
#include <cstdint>
#include <functional>
#include <string>

#include "gui/main_window_fixture.h"
#include "model/init.h"
#include "platform/count_box.h"
#include "sample_project.h"

namespace girvane::gui {
namespace {

std::uint64_t Bits(double v) {
  return std::bit_cast<std::uint64_t>(v);
}

class SharedInputRulesTest : public testing::MainWindowTest {
 protected:
  void SetUp() override { StartWindow(QSize(1200, 980), true); }

  template <typename W>
  W* Find(const char* id, const char* name) {
    QMdiSubWindow* child = window->childWindow(id);
    if (child == nullptr) return nullptr;
    return child->widget()->findChild<W*>(QString::fromUtf8(name));
  }
};

// A box whose value shows rounded: retyping the shown text, or typing
// something else and then the shown text again, stores the value unchanged,
// bit for bit; another text stores its number.
TEST_F(SharedInputRulesTest, ABoxKeepsItsStoredValueUnlessItsTextChanged) {
  struct Case {
    const char* window;
    const char* menu;
    const char* id;
    const char* box;
    Double DataSet::*field;
    std::function<void(DataSet&)> prepare;
  };
  const auto none = [](DataSet&) {};
  // Automatic steps with both pier steps: every box of the step window takes
  // typing (the second block distance under rule (b)).
  const auto stepsBy = [](Byte blockRule) {
    return [blockRule](DataSet& ds) {
      ds.StepAutoMode = 1;
      ds.StepPierBefore = ds.StepPierAfter = 1;
      ds.BlockAddMode = blockRule;
    };
  };
  const Case cases[] = {
      {"basic conditions", "mnuInCond", "frmInCond", "Text15", &DataSet::TurnSafetyFactor, none},
      {"fixed supports", "mnuInFix", "frmInFix", "Text2", &DataSet::FirstSupportPos, none},
      {"section conditions", "mnuInSectCond", "frmInSectCond", "Text2", &DataSet::AllowIncFactor,
       [](DataSet& ds) { ds.SectInputStatus = {2, 4, 4, 4, 4, 4, 4, 4, 0}; }},
      {"web conditions", "mnuInWebCond1", "frmInWebCond", "Text4", &DataSet::GuideSafetyFactor,
       none},
      {"step start", "mnuInStep", "frmInStep", "Text1", &DataSet::StepStart, stepsBy(0)},
      {"step total", "mnuInStep", "frmInStep", "Text2", &DataSet::StepTotal, stepsBy(0)},
      {"step pitch", "mnuInStep", "frmInStep", "Text3", &DataSet::StepPitch, stepsBy(0)},
      {"step before pier", "mnuInStep", "frmInStep", "Text4_0", &DataSet::StepPierBeforeDist,
       stepsBy(0)},
      {"step after pier", "mnuInStep", "frmInStep", "Text4_2", &DataSet::StepPierAfterDist,
       stepsBy(0)},
      {"step block rule (a)", "mnuInStep", "frmInStep", "Text51_0", &DataSet::BlockAddDistA,
       stepsBy(0)},
      {"step block rule (b)", "mnuInStep", "frmInStep", "Text51_1", &DataSet::BlockAddDistB,
       stepsBy(1)},
      {"step carriage removal", "mnuInStep", "frmInStep", "Text52", &DataSet::MoveRemoveDist,
       stepsBy(0)},
  };
  constexpr double kOdd = 1.23456789;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.window);
    DataSet project;
    InitNewFile(project);
    k.prepare(project);
    project.*k.field = kOdd;
    OpenProject(std::move(project));

    for (bool detour : {false, true}) {
      ASSERT_NE(OpenChild<QWidget>(k.menu, k.id), nullptr);
      QLineEdit* box = Find<QLineEdit>(k.id, k.box);
      ASSERT_NE(box, nullptr);
      ASSERT_TRUE(box->isEnabled());
      const std::string shown = box->text().toStdString();
      ASSERT_NE(shown, "");
      if (detour) TypeInto(box, "9");
      TypeInto(box, shown.c_str());
      ASSERT_TRUE(CloseChild(k.id));
      EXPECT_EQ(Bits((*ds).*k.field), Bits(kOdd)) << "retyped " << shown << ", detour " << detour;
    }

    ASSERT_NE(OpenChild<QWidget>(k.menu, k.id), nullptr);
    TypeInto(Find<QLineEdit>(k.id, k.box), "1.5");
    ASSERT_TRUE(CloseChild(k.id));
    EXPECT_EQ((*ds).*k.field, 1.5);
  }
}

// A count typed over with 0 and the window closed: no record is stored and no
// former one kept, one new spare as in a new project, so that a count raised
// again brings new rows, not records the window no longer shows; only the
// members, sections and blocks are not confirmed by it.
TEST_F(SharedInputRulesTest, ACountOfZeroStoresNoRecordAndKeepsNoFormerOne) {
  struct Case {
    const char* menu;
    const char* id;
    Long DataSet::*count;
    std::function<std::size_t(const DataSet&)> records;
    std::function<std::string(const DataSet&)> firstName;
    int statusItem;
    bool confirmed;
  };
  const Case cases[] = {
      {"mnuInFrame", "frmInFrame", &DataSet::MemberCount,
       [](const DataSet& d) { return d.Members.size(); },
       [](const DataSet& d) { return d.Members[0].NodeName; }, 1, false},
      {"mnuInSect", "frmInSect", &DataSet::SectionCount,
       [](const DataSet& d) { return d.Sections.size(); },
       [](const DataSet& d) { return d.Sections[0].Name; }, 4, false},
      {"mnuInBlock", "frmInBlock", &DataSet::BlockCount,
       [](const DataSet& d) { return d.Blocks.size(); },
       [](const DataSet& d) { return d.Blocks[0].Name; }, 5, false},
      {"mnuInStage", "frmInStage", &DataSet::StageCount,
       [](const DataSet& d) { return d.StageData.size(); },
       [](const DataSet& d) { return std::to_string(d.StageData[0].Interval); }, 3, true},
      {"mnuInMove", "frmInMove", &DataSet::CarriageCount,
       [](const DataSet& d) { return d.Carriages.size(); },
       [](const DataSet& d) { return d.Carriages[0].Name; }, 7, true},
      {"mnuInWeight", "frmInWeight", &DataSet::WeightCount,
       [](const DataSet& d) { return d.CounterWeights.size(); },
       [](const DataSet& d) { return d.CounterWeights[0].Name; }, 8, true},
      {"mnuInFix", "frmInFix", &DataSet::SupportCount,
       [](const DataSet& d) { return d.FixedSupports.size(); },
       [](const DataSet& d) { return d.FixedSupports[0].Name; }, 2, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    DataSet project = girvane::testing::MakeSampleProject();
    project.ConsiderHeight = 1;
    project.StageCount = 2;
    project.StageData.assign(3, StageRecord{});
    project.StageData[0].Interval = 60;
    project.StageData[1].Interval = 110;
    project.WeightCount = 2;
    project.CounterWeights.assign(3, CounterWeightRecord{});
    project.CounterWeights[0].Name = "W1";
    project.CounterWeights[0].Weight = 100;
    for (int i = 1; i <= 8; ++i) project.InputStatus[i] = 2;
    ASSERT_GE(k.records(project), 3u);
    const std::string first = k.firstName(project);
    ASSERT_GE(project.*k.count, 2);
    ASSERT_NE(first, "");
    OpenProject(std::move(project));

    ASSERT_NE(OpenChild<QWidget>(k.menu, k.id), nullptr);
    ui.events.clear();  // what opening asked (the blocks window offers the sections)
    auto* count = window->childWindow(k.id)->widget()->findChild<CountBox*>();
    ASSERT_NE(count, nullptr);
    TypeCount(count, "0");
    ASSERT_TRUE(CloseChild(k.id));
    EXPECT_TRUE(ui.boxes().empty()) << ui.boxes().front().text;

    EXPECT_EQ((*ds).*k.count, 0);
    EXPECT_EQ(k.records(*ds), 1u);
    EXPECT_EQ(k.firstName(*ds), k.firstName(DataSet{}));  // a new record's
    EXPECT_NE(k.firstName(*ds), first);
    EXPECT_EQ(ds->InputStatus[static_cast<std::size_t>(k.statusItem)] != 2, k.confirmed);
  }
}

}  // namespace
}  // namespace girvane::gui
