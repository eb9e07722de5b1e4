#include "views/view_windows.h"

#include "shell/main_window.h"

namespace girvane::gui {

void RegisterViewWindows(MainWindow& window) {
  (void)window;  // each window of this folder adds its line here
}

}  // namespace girvane::gui
