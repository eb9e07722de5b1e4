/*
 * Records each call to the Ui and WindowHost test doubles, in order, as an event or a call string,
 * and answers from queues: questions, file choices and dialog results each take the front of their
 * own queue, or fall back to the default answer, nullopt or Cancel once it is empty.
 */
#include "scripted_ui.h"

namespace girvane::testing {

void ScriptedUi::message(std::string_view text, std::string_view title, Icon icon) {
  events.push_back({UiEvent::Kind::Message, std::string(text), std::string(title), icon});
}

Answer ScriptedUi::ask(std::string_view text, std::string_view title, Icon icon, Buttons buttons,
                       Answer defaultAnswer) {
  events.push_back({UiEvent::Kind::Ask, std::string(text), std::string(title), icon, buttons});
  // An empty queue gives the caller's own default, so a test scripts only the questions whose
  // answer matters.
  if (answers.empty()) return defaultAnswer;
  Answer a = answers.front();
  answers.pop_front();
  return a;
}

std::optional<std::string> ScriptedUi::openFile(Filter, std::string_view folder) {
  events.push_back({UiEvent::Kind::OpenFile, "", std::string(folder)});
  // openFile and saveFile share one queue, so a test lists the file answers in the order the
  // dialogs appear.
  if (files.empty()) return std::nullopt;
  auto f = files.front();
  files.pop_front();
  return f;
}

std::optional<std::string> ScriptedUi::saveFile(Filter, std::string_view folder,
                                                std::string_view name) {
  events.push_back({UiEvent::Kind::SaveFile, std::string(name), std::string(folder)});
  if (files.empty()) return std::nullopt;
  auto f = files.front();
  files.pop_front();
  return f;
}

void ScriptedUi::status(std::string_view text) {
  events.push_back({UiEvent::Kind::Status, std::string(text), ""});
}

void ScriptedUi::busy(bool on) {
  // Nested as the program's own pointer nests: it turns normal once every
  // busy(true) has had its busy(false).
  if (on)
    ++busyDepth_;
  else if (busyDepth_ > 0)
    --busyDepth_;
  UiEvent e{UiEvent::Kind::Busy, "", ""};
  e.on = on;
  events.push_back(e);
  if (onBusy) onBusy(on);
}

void ScriptedUi::progress(std::string_view text) {
  events.push_back({UiEvent::Kind::Progress, std::string(text), ""});
}

std::vector<UiEvent> ScriptedUi::boxes() const {
  std::vector<UiEvent> out;
  for (const auto& e : events)
    if (e.kind == UiEvent::Kind::Message || e.kind == UiEvent::Kind::Ask) out.push_back(e);
  return out;
}

std::string ScriptedUi::lastStatus() const {
  // Searching from the end returns the newest text, since status and progress both write the
  // status bar.
  for (auto it = events.rbegin(); it != events.rend(); ++it)
    if (it->kind == UiEvent::Kind::Status || it->kind == UiEvent::Kind::Progress) return it->text;
  return "";
}

bool ScriptedHost::closeChildWindows() {
  calls.push_back("close");
  return !refuseClose;
}

bool ScriptedHost::storeInputBefore(const WindowId& id) {
  calls.push_back("store:" + id);
  // A refused store returns false before onStore runs, so the hook sees only stores that succeed.
  if (refuseStore) return false;
  if (onStore) onStore();
  return true;
}

void ScriptedHost::showWindow(const WindowId& id) {
  calls.push_back("show:" + id);
}

void ScriptedHost::closeWindow(const WindowId& id) {
  calls.push_back("closeWindow:" + id);
}

DialogResult ScriptedHost::runDialog(const DialogId& id) {
  calls.push_back("dialog:" + id);
  // The hook runs before the queued result is taken.
  if (onDialog) onDialog();
  if (dialogAnswers.empty()) return DialogResult::Cancel;
  DialogResult r = dialogAnswers.front();
  dialogAnswers.pop_front();
  return r;
}

void ScriptedHost::refreshTreeAndMenus() {
  calls.push_back("refresh");
  if (onRefresh) onRefresh();
}

}  // namespace girvane::testing
