#pragma once

namespace girvane::gui {

class MainWindow;

// Tells the main window how each of the print dialog and the report preview is made.
// The one place where this folder's windows are registered.
void RegisterPrintWindows(MainWindow& window);

}  // namespace girvane::gui
