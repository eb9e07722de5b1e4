#pragma once

namespace girvane::gui {

class MainWindow;

// Tells the main window how each of the input windows and dialogs of the girder, section and web
// inputs is made. The one place where this folder's windows are registered.
void RegisterInputWindows(MainWindow& window);

}  // namespace girvane::gui
