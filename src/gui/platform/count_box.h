#pragma once
// A window's count box: the count is taken on every change of its text, as
// ParseCount reads it; text that gives no count is ignored.
#include <QLineEdit>

namespace girvane::gui {

class CountBox : public QLineEdit {
  Q_OBJECT
 public:
  explicit CountBox(QWidget* parent = nullptr);
  // Shows the count without reporting it.
  void setCount(int count);

 signals:
  // The text changed and gives this count.
  void countChanged(int count);
};

}  // namespace girvane::gui
