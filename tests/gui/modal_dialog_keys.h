#pragma once
// Answering a modal dialog a test is about to open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace girvane::gui::testing {

// Once the next modal dialog is up: `text` typed over the line edit `name`,
// then the dialog closed.
inline void TypeIntoNextDialog(const char* name, const char* text) {
  QTimer::singleShot(0, [name, text] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    auto* box = dialog->findChild<QLineEdit*>(name);
    ASSERT_NE(box, nullptr);
    box->selectAll();
    QTest::keyClicks(box, text);
    dialog->close();
  });
}

}  // namespace girvane::gui::testing
