#pragma once

namespace girvane::gui {

class MainWindow;

// Tells the main window how each of the figure, table and web-result windows is made.
// The one place where this folder's windows are registered.
void RegisterViewWindows(MainWindow& window);

}  // namespace girvane::gui
