#pragma once
// A window of number boxes shows, once a box is left, what the window opened
// again after a close now would show in it: 27.59 typed where the store keeps
// one decimal shows 27.6, a factor that rounds to 0 shows the default the
// store puts in its place, a length stored as typed shows as typed (a read
// shows a value's 15 significant digits, never fewer decimals than its
// format). Where the store keeps more than the read shows (a value typed
// with more than 15 significant digits), the box shows the read's text and
// keeps the typed value, as the window opened again does.
// The store and the read the window itself runs tell what that is: the
// boxes are stored into a copy of the project and read back from it into
// the window as designed. So no box needs a rule of its own for how it is
// shown, and none can show other than what its store keeps.
//
// A box the store refuses (a text that is no number, a value its rule
// refuses) stays as typed, for the close to name; the other boxes show what
// they store beside the value the refused box held when the window was read.
//
// The windows of boxes store and read the project's input alone (what an
// input window's store may write, KeepStoredInput): the copies hold no
// results, so that a box left on a calculated project costs what its input
// costs, not the hundreds of megabytes of a large bridge's results.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/input/number_boxes.h"
#include "app/input/refused_entry.h"
#include "model/dataset.h"
#include "ui/ui.h"

namespace girvane {

// Where a store or a read run on a copy of the project tells the user or the
// main window something: nowhere.
struct UnseenUi final : Ui {
  void message(std::string_view, std::string_view, Icon) override {}
  Answer ask(std::string_view, std::string_view, Icon, Buttons, Answer defaultAnswer) override {
    return defaultAnswer;
  }
  std::optional<std::string> openFile(Filter, std::string_view) override { return std::nullopt; }
  std::optional<std::string> saveFile(Filter, std::string_view, std::string_view) override {
    return std::nullopt;
  }
  void status(std::string_view) override {}
  void busy(bool) override {}
  void progress(std::string_view) override {}
};

struct UnseenHost final : WindowHost {
  bool closeChildWindows() override { return true; }
  bool storeInputBefore(const WindowId&) override { return true; }
  void showWindow(const WindowId&) override {}
  void closeWindow(const WindowId&) override {}
  DialogResult runDialog(const DialogId&) override { return DialogResult::Cancel; }
  void refreshTreeAndMenus() override {}
};

// A window of number boxes, its controls one record of type Controls.
template <typename Controls>
struct BoxesStoreAndRead {
  // The window's close: false when it refuses, naming the refused box in
  // *at (a refusal that names no box leaves every box as it is).
  std::function<bool(DataSet&, Controls&, Ui&, WindowHost&, RefusedEntry*)> store;
  // The window's opening, into a record of the window as designed.
  std::function<void(DataSet&, Controls&, Ui&, WindowHost&)> read;
  // Every number box of the window by its name, whether the store reads it
  // now or not (a greyed box the close clears shows so).
  std::function<std::vector<NumberBoxField>(const Controls&)> boxes;
};

// The input of the project alone (KeepStoredInput), its results empty.
std::unique_ptr<DataSet> InputOf(const DataSet& ds);

// The entry of the box named `control` in `boxes`, listed from a record the
// caller may change; nullptr when none is so named.
NumberEntry* EntryNamed(const std::vector<NumberBoxField>& boxes, std::string_view control);

// The texts of the boxes, in the order of `boxes`.
std::vector<std::string> BoxTexts(const std::vector<NumberBoxField>& boxes);

// The boxes of `c` show what the window opened again after a close now
// would show (see above). True when a box changed.
template <typename Controls>
bool ShowBoxesAsStored(const DataSet& project, Controls& c,
                       const BoxesStoreAndRead<Controls>& window) {
  const std::unique_ptr<const DataSet> input = InputOf(project);
  const DataSet& ds = *input;
  UnseenUi ui;
  UnseenHost host;
  const std::vector<NumberBoxField> shownBoxes = window.boxes(c);

  // The close as the boxes stand; a refused box holds the value the window
  // was read with, and the close is tried again without it.
  Controls base = c;
  std::vector<std::string> held;
  std::unique_ptr<Controls> asRead;
  std::unique_ptr<DataSet> kept;
  while (!kept) {
    auto copy = std::make_unique<DataSet>(ds);
    Controls trial = base;
    RefusedEntry at;
    if (window.store(*copy, trial, ui, host, &at)) {
      kept = std::move(copy);
      break;
    }
    NumberEntry* refused = EntryNamed(window.boxes(base), at.box);
    if (refused == nullptr || held.size() >= shownBoxes.size()) return false;
    for (const std::string& name : held)
      if (name == at.box) return false;
    if (!asRead) {
      asRead = std::make_unique<Controls>();
      auto opened = std::make_unique<DataSet>(ds);
      window.read(*opened, *asRead, ui, host);
    }
    const NumberEntry* read = EntryNamed(window.boxes(*asRead), at.box);
    *refused = read != nullptr ? *read : NumberEntry{};
    held.push_back(at.box);
  }

  // The window opened again.
  Controls reopened{};
  {
    auto copy = std::make_unique<DataSet>(*kept);
    window.read(*copy, reopened, ui, host);
  }
  const std::vector<NumberBoxField> reopenedBoxes = window.boxes(reopened);
  const std::vector<std::string> reopenedTexts = BoxTexts(reopenedBoxes);

  std::vector<std::size_t> differing;
  for (std::size_t i = 0; i < shownBoxes.size(); ++i) {
    bool isHeld = false;
    for (const std::string& name : held) isHeld = isHeld || name == shownBoxes[i].control;
    const NumberEntry* again = EntryNamed(reopenedBoxes, shownBoxes[i].control);
    if (!isHeld && again != nullptr && again->text != shownBoxes[i].entry->text)
      differing.push_back(i);
  }
  if (differing.empty()) return false;

  // A box takes the text shown again only where the close then stores what
  // it would store now: as typed, or (where the store keeps more than the
  // text shows) holding the value the read put in.
  auto storesAsNow = [&](const Controls& t) {
    auto copy = std::make_unique<DataSet>(ds);
    Controls trial = t;
    return window.store(*copy, trial, ui, host, nullptr) && *copy == *kept;
  };
  // The window opened again after a close then shows alike: for a box whose
  // emptiness ends the boxes after it, the values behind it are never shown.
  auto showsAsNow = [&](const Controls& t) {
    auto copy = std::make_unique<DataSet>(ds);
    Controls trial = t;
    if (!window.store(*copy, trial, ui, host, nullptr)) return false;
    Controls again{};
    window.read(*copy, again, ui, host);
    return BoxTexts(window.boxes(again)) == reopenedTexts;
  };
  auto typed = [&](std::size_t i) {
    return NumberEntry{EntryNamed(reopenedBoxes, shownBoxes[i].control)->text, std::nullopt};
  };
  auto withValue = [&](std::size_t i) { return *EntryNamed(reopenedBoxes, shownBoxes[i].control); };
  auto entryIn = [&](Controls& t, std::size_t i) {
    return EntryNamed(window.boxes(t), shownBoxes[i].control);
  };

  Controls accepted = base;
  for (std::size_t i : differing) *entryIn(accepted, i) = typed(i);
  if (!storesAsNow(accepted)) {
    accepted = base;
    std::vector<std::size_t> unsettled;
    for (std::size_t i : differing) {
      bool settled = false;
      for (const NumberEntry& entry : {typed(i), withValue(i)}) {
        Controls t = accepted;
        *entryIn(t, i) = entry;
        if (storesAsNow(t)) {
          accepted = std::move(t);
          settled = true;
          break;
        }
      }
      if (!settled) unsettled.push_back(i);
    }
    for (std::size_t i : unsettled) {
      Controls t = accepted;
      *entryIn(t, i) = typed(i);
      if (showsAsNow(t)) accepted = std::move(t);
    }
  }

  bool changed = false;
  for (std::size_t i : differing) {
    const NumberEntry& now = *entryIn(accepted, i);
    NumberEntry& box = *EntryNamed(window.boxes(c), shownBoxes[i].control);
    if (now.text == box.text && now.shown == box.shown) continue;
    box = now;
    changed = true;
  }
  return changed;
}

}  // namespace girvane
