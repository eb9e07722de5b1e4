#include "input/input_windows.h"

#include "input/blocks_window.h"
#include "input/input_window.h"
#include "input/members_window.h"
#include "input/sections_window.h"
#include "shell/main_window.h"

namespace girvane::gui {

void RegisterInputWindows(MainWindow& window) {
  window.registerWindow("frmInFrame", InputWindowMaker<MembersWindow>());
  window.registerWindow("frmInSect", InputWindowMaker<SectionsWindow>());
  window.registerWindow("frmInBlock", InputWindowMaker<BlocksWindow>());
}

}  // namespace girvane::gui
