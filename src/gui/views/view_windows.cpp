#include "views/view_windows.h"

#include "shell/main_window.h"
#include "views/react_table_window.h"

namespace girvane::gui {

void RegisterViewWindows(MainWindow& window) {
  window.registerWindow("frmOutTabReact",
                        [&window](ShellContext&) { return new ReactTableWindow(window); });
}

}  // namespace girvane::gui
