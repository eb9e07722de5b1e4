#pragma once
// Qt's own messages (warnings of the item views, for instance) caught while
// an object of this class lives, so that a test can assert that none came.
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace girvane::gui::testing {

class QtMessages {
 public:
  QtMessages() : previous_(qInstallMessageHandler(&QtMessages::take)) { current() = this; }
  ~QtMessages() {
    qInstallMessageHandler(previous_);
    current() = nullptr;
  }
  QtMessages(const QtMessages&) = delete;
  QtMessages& operator=(const QtMessages&) = delete;

  // The messages caught that hold `part`.
  QStringList containing(const QString& part) const { return texts_.filter(part); }

 private:
  static QtMessages*& current() {
    static QtMessages* catcher = nullptr;
    return catcher;
  }
  static void take(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (current() != nullptr) current()->texts_.push_back(text);
  }

  QtMessageHandler previous_;
  QStringList texts_;
};

// What Qt says when an editor is committed or closed through a view that
// does not hold it.
inline const QString ForeignEditor = QStringLiteral("does not belong to this view");

}  // namespace girvane::gui::testing
