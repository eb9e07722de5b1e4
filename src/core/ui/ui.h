#pragma once
// How command sequences talk to the user. The core never shows anything
// itself: the application implements these with Qt, tests script them.
#include <optional>
#include <string>
#include <string_view>

namespace girvane {

enum class Icon { None, Error, Question, Information, Exclamation };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };
enum class Filter { Project, Pdf, Rtf };

struct Ui {
  virtual ~Ui() = default;
  // One modal message box with an OK button.
  virtual void message(std::string_view text, std::string_view title, Icon icon) = 0;
  // One modal question; returns the button the user chose.
  virtual Answer ask(std::string_view text, std::string_view title, Icon icon, Buttons buttons,
                     Answer defaultAnswer) = 0;
  // File dialogs; nullopt when the user cancelled.
  virtual std::optional<std::string> openFile(Filter filter, std::string_view folder) = 0;
  virtual std::optional<std::string> saveFile(Filter filter, std::string_view folder,
                                              std::string_view name) = 0;
  virtual void status(std::string_view text) = 0;    // second panel of the status bar
  virtual void busy(bool on) = 0;                    // hourglass pointer
  virtual void progress(std::string_view text) = 0;  // status text repainted during long work
};

// Windows are named by their form names ("frmInBasic", "frmOutFigStep", ...).
using WindowId = std::string;
using DialogId = std::string;
enum class DialogResult { Ok, Cancel };

struct WindowHost {
  virtual ~WindowHost() = default;
  // false: an input window refused to store its values; the command stops.
  virtual bool closeChildWindows() = 0;
  // Before the window `id` opens or comes to the front: an open input window
  // of another item stores what was typed and closes, as when it loses the
  // focus, so that nothing is shown or checked from input not yet stored.
  // false: it refused; it stays open and active, and the caller opens nothing.
  virtual bool storeInputBefore(const WindowId& id) = 0;
  virtual void showWindow(const WindowId& id) = 0;  // open, or bring to the front
  // Closes a window of its own (the print dialog, the report preview) when it
  // is open; closing runs what its own close does.
  virtual void closeWindow(const WindowId& id) = 0;
  virtual DialogResult runDialog(const DialogId& id) = 0;
  // The tree, the menus and the toolbar from the statuses and command states
  // as they are now; an open print dialog follows them.
  virtual void refreshTreeAndMenus() = 0;
};

}  // namespace girvane
