/*
 * Tests that the main window opens the print preview as a top-level window owned by itself, and
 * brings an open preview forward without rebuilding it. Closing the preview deletes it, after
 * which the main window no longer reports it.
 */
#include "print/print_windows.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QTemporaryDir>

#include "core/app/fake_project_files.h"
#include "model/init.h"
#include "print/print_preview_window.h"
#include "scripted_ui.h"
#include "shell/main_window.h"

namespace girvane::gui {
namespace {

TEST(PrintWindows, ThePreviewOpensOnceAboveTheMainWindow) {
  DataSet ds;
  InitNewFile(ds);
  AppState app;
  QTemporaryDir programFolder;
  // The program folder points at an empty temporary folder.
  app.AppPath = programFolder.path().toStdString();
  testing::FakeProjectFiles files;
  testing::ScriptedUi ui;
  MainWindow main(ds, app, files, &ui);
  main.start();  // the idle state: a fresh data set
  main.resize(1000, 800);
  ds.PrtItems[ItemCover].PrintFlag = 1;

  main.showWindow(PrintPreviewWindowId);
  auto* preview = qobject_cast<PrintPreviewWindow*>(main.ownWindow(PrintPreviewWindowId));
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->parentWidget(), &main);
  EXPECT_TRUE(preview->isWindow());
  EXPECT_EQ(preview->document().pageCount(), 1);
  // The preview is sized to 95% of the main window's frame width, allowing 6 pixels for the frame.
  EXPECT_NEAR(preview->width(), main.frameGeometry().width() * 0.95, 6);  // frame allowance

  // Shown again while open it only comes forward: the report is not rebuilt.
  ds.PrtItems[ItemCover].PrintFlag = 0;
  main.showWindow(PrintPreviewWindowId);
  EXPECT_EQ(main.ownWindow(PrintPreviewWindowId), preview);
  EXPECT_EQ(main.findChildren<PrintPreviewWindow*>().size(), 1);
  EXPECT_EQ(preview->document().pageCount(), 1);

  preview->closeAction()->trigger();
  // The preview's deletion is deferred, so posted deletions are delivered before ownWindow is
  // checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(main.ownWindow(PrintPreviewWindowId), nullptr);
}

}  // namespace
}  // namespace girvane::gui
