/*
 * Registers one maker each for the report preview and the print dialog with the main window; its
 * showWindow calls a maker only while no window of that id is held, keeps the result, and brings
 * it forward on later calls.
 */
#include "print/print_windows.h"

#include "print/print_menu_dialog.h"
#include "print/print_preview_window.h"
#include "report/report_driver.h"
#include "shell/main_window.h"

namespace girvane::gui {

void RegisterPrintWindows(MainWindow& window) {
  window.registerOwnWindow(
      PrintPreviewWindowId, [](ShellContext& ctx, MainWindow& main) -> QWidget* {
        return new PrintPreviewWindow(ctx, StandardChapters(), main.printer(), &main);
      });
  window.registerOwnWindow(PrintDialogWindowId,
                           [](ShellContext& ctx, MainWindow& main) -> QWidget* {
                             return new PrintMenuDialog(ctx, main);
                           });
}

}  // namespace girvane::gui
