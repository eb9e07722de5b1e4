#include "input/input_windows.h"

#include "input/input_window.h"
#include "input/members_window.h"
#include "shell/main_window.h"

namespace girvane::gui {

void RegisterInputWindows(MainWindow& window) {
  window.registerWindow("frmInFrame", InputWindowMaker<MembersWindow>());
}

}  // namespace girvane::gui
