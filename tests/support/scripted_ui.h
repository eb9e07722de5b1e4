#pragma once
// Test doubles for Ui and WindowHost: answers come from queues, and every
// call is recorded so a test can assert the exact texts, titles and order.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/ui.h"

namespace girvane::testing {

struct UiEvent {
  enum class Kind { Message, Ask, OpenFile, SaveFile, Status, Busy, Progress };
  Kind kind;
  std::string text;   // message/question text, status text, or file name offered
  std::string title;  // title, or the folder of a file dialog
  Icon icon = Icon::None;
  Buttons buttons = Buttons::Ok;
  bool on = false;  // for Busy
};

class ScriptedUi : public Ui {
 public:
  std::deque<Answer> answers;                    // for ask(); empty: the default answer
  std::deque<std::optional<std::string>> files;  // for openFile/saveFile; empty: cancelled
  std::vector<UiEvent> events;
  // Called after each busy(on) is recorded: what a test looks at whenever
  // the pointer changes.
  std::function<void(bool on)> onBusy;

  void message(std::string_view text, std::string_view title, Icon icon) override;
  Answer ask(std::string_view text, std::string_view title, Icon icon, Buttons buttons,
             Answer defaultAnswer) override;
  std::optional<std::string> openFile(Filter filter, std::string_view folder) override;
  std::optional<std::string> saveFile(Filter filter, std::string_view folder,
                                      std::string_view name) override;
  void status(std::string_view text) override;
  void busy(bool on) override;
  void progress(std::string_view text) override;

  // The message and question boxes shown, in order.
  std::vector<UiEvent> boxes() const;
  // The last text of the status bar (status or progress), or "".
  std::string lastStatus() const;
  bool busyNow() const { return busyDepth_ > 0; }

 private:
  int busyDepth_ = 0;
};

class ScriptedHost : public WindowHost {
 public:
  bool refuseClose = false;
  bool refuseStore = false;
  std::function<void()> onStore;           // what the input window's store does, if anything
  std::deque<DialogResult> dialogAnswers;  // empty: Cancel
  std::function<void()> onDialog;          // what the user does in the dialog, if anything
  std::function<void()> onRefresh;         // what the windows show on refresh, if anything
  // "close", "store:<id>", "show:<id>", "dialog:<id>", "refresh"
  std::vector<std::string> calls;

  bool closeChildWindows() override;
  bool storeInputBefore(const WindowId& id) override;  // records "store:<id>"
  void showWindow(const WindowId& id) override;
  void closeWindow(const WindowId& id) override;  // records "closeWindow:<id>" in calls
  DialogResult runDialog(const DialogId& id) override;
  void refreshTreeAndMenus() override;
};

}  // namespace girvane::testing
