// Opening another project or making a new one closes every open input window
// first, through its close: none stays open over a project whose entries it
// does not show. Every window of both input tables, the section types'
// dimensions included, by both commands.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiSubWindow>
#include <string>
#include <tuple>
#include <vector>

#include "app/input/input_frame.h"
#include "app/item_openers.h"
#include "gui/main_window_fixture.h"
#include "sample_project.h"

namespace girvane::gui {
namespace {

enum class Command { OpenAnother, New };

std::vector<std::string> ChildInputWindowIds() {
  std::vector<std::string> ids;
  for (const auto* table : {&InputWindowDefs(), &SectInputWindowDefs()})
    for (const InputWindowDef& def : *table)
      if (!def.modal) ids.emplace_back(def.windowId);
  return ids;
}

class ProjectChangeClosesInputTest
    : public girvane::gui::testing::MainWindowTest,
      public ::testing::WithParamInterface<std::tuple<std::string, Command>> {};

TEST_P(ProjectChangeClosesInputTest, TheWindowClosesBeforeTheProjectChanges) {
  const auto& [id, command] = GetParam();
  const InputWindowDef* def = FindInputWindowDef(id);
  ASSERT_NE(def, nullptr);
  StartWindow({1200, 860}, true);
  // The window's item available whatever kind of girder the sample is.
  DataSet project = girvane::testing::WebCheckedSample();
  const auto item = static_cast<std::size_t>(def->statusItem);
  Byte& status = def->statusGroup == StatusGroup::WebInput    ? project.WebInputStatus.at(item)
                 : def->statusGroup == StatusGroup::SectInput ? project.SectInputStatus.at(item)
                                                              : project.InputStatus.at(item);
  if (status == 0 || status >= 5) status = 1;
  OpenProject(project);
  OpenItem(window->context(), {def->statusGroup, def->statusItem});
  QApplication::processEvents();
  ASSERT_NE(window->childWindow(id), nullptr);
  ASSERT_EQ(ItemOpenFlag(app, {def->statusGroup, def->statusItem}), 1);

  if (command == Command::OpenAnother) {
    files.dataFiles["/p/b.gsv"] = girvane::testing::MakeSampleProject();
    ui.files.push_back("/p/b.gsv");
    window->menuAction("mnuFileOpen")->trigger();
  } else {
    ui.answers.push_back(Answer::Ok);      // close the project and make a new one
    ui.answers.push_back(Answer::Cancel);  // without saving it
    window->menuAction("mnuFileNew")->trigger();
  }
  QApplication::processEvents();

  EXPECT_EQ(window->childWindow(id), nullptr);
  EXPECT_EQ(ItemOpenFlag(app, {def->statusGroup, def->statusItem}), 0);
  EXPECT_EQ(app.DataFilePath, command == Command::OpenAnother ? "/p/b.gsv" : "");
}

INSTANTIATE_TEST_SUITE_P(
    EveryInputWindow, ProjectChangeClosesInputTest,
    ::testing::Combine(::testing::ValuesIn(ChildInputWindowIds()),
                       ::testing::Values(Command::OpenAnother, Command::New)),
    [](const ::testing::TestParamInfo<std::tuple<std::string, Command>>& info) {
      return std::get<0>(info.param) +
             (std::get<1>(info.param) == Command::OpenAnother ? "_Open" : "_New");
    });

}  // namespace
}  // namespace girvane::gui
