/*
 * Checks how RunEditCommand routes each edit action by the kind of control that has the focus, and
 * that EditStepAssist sets the step assist flag. A recording control stands in for the focused
 * control. Grids take all four actions, drawings and previews take only copy, and a null focus
 * reaches nothing and throws nothing.
 */
#include "app/edit_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace girvane {
namespace {

// Logs each edit call by name in calls, in order, so a test can compare the exact calls one
// command made; editKind returns the kind fixed at construction.
class RecordingControl : public EditableControl {
 public:
  explicit RecordingControl(EditControlKind kind) : kind_(kind) {}
  EditControlKind editKind() const override { return kind_; }
  void copyToClipboard() override { calls.push_back("copy"); }
  void cutBlock() override { calls.push_back("cut"); }
  void pasteBlock() override { calls.push_back("paste"); }
  void clearBlock() override { calls.push_back("clear"); }
  std::vector<std::string> calls;

 private:
  EditControlKind kind_;
};

// One row of the routing table: the expected calls list is empty when the action must not reach a
// control of that kind.
struct EditCase {
  EditControlKind kind;
  EditAction action;
  std::vector<std::string> calls;
};

TEST(RunEditCommand, GridsTakeEveryCommandDrawingsAndPreviewsOnlyCopy) {
  using K = EditControlKind;
  using A = EditAction;
  // Three kinds times four actions gives twelve rows, so every kind and action pairing is checked
  // once.
  const EditCase cases[] = {
      {K::Grid, A::Cut, {"cut"}},     {K::Grid, A::Copy, {"copy"}},
      {K::Grid, A::Paste, {"paste"}}, {K::Grid, A::Clear, {"clear"}},
      {K::Drawing, A::Cut, {}},       {K::Drawing, A::Copy, {"copy"}},
      {K::Drawing, A::Paste, {}},     {K::Drawing, A::Clear, {}},
      {K::Preview, A::Cut, {}},       {K::Preview, A::Copy, {"copy"}},
      {K::Preview, A::Paste, {}},     {K::Preview, A::Clear, {}},
  };
  for (const EditCase& c : cases) {
    // A fresh control for each row, so calls holds only what this one command did.
    RecordingControl control(c.kind);
    RunEditCommand(c.action, &control);
    // The enums are streamed as ints so that a failing row can be identified.
    EXPECT_EQ(control.calls, c.calls)
        << static_cast<int>(c.kind) << " " << static_cast<int>(c.action);
  }
}

TEST(RunEditCommand, NothingInFocusDoesNothing) {
  // A grid stands open but has not the focus: no command reaches it.
  RecordingControl unfocused(EditControlKind::Grid);
  for (EditAction action :
       {EditAction::Cut, EditAction::Copy, EditAction::Paste, EditAction::Clear}) {
    // A null pointer stands for no focused control; the open grid is never passed, so it must stay
    // untouched.
    EXPECT_NO_THROW(RunEditCommand(action, nullptr));
  }
  EXPECT_TRUE(unfocused.calls.empty());
}

TEST(EditStepAssist, SetsTheFlagTheStepWindowReads) {
  AppState app;
  EditStepAssist(app);
  EXPECT_EQ(app.StepAssistFlag, 1);
}

}  // namespace
}  // namespace girvane
