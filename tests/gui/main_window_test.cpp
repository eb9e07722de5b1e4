#include <gtest/gtest.h>

#include <QMdiArea>

#include "shell/main_window.h"

TEST(MainWindow, HoldsAnMdiArea) {
  girvane::gui::MainWindow window;
  EXPECT_NE(window.mdiArea(), nullptr);
  EXPECT_EQ(window.centralWidget(), window.mdiArea());
}
