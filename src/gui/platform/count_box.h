#pragma once
// A window's count box: the count is taken on every change of its text, as
// ParseCount reads it; text that is not a number is ignored, and a number
// beyond the largest count puts the box back to the count it holds, so that
// the box never shows a count other than the one taken.
#include <QLineEdit>
#include <optional>

namespace girvane::gui {

class CountBox : public QLineEdit {
  Q_OBJECT
 public:
  explicit CountBox(QWidget* parent = nullptr);
  // Shows the count without reporting it.
  void setCount(int count);
  // Shows a text without reporting it; a text that gives a count makes that
  // the box's count.
  void showText(const QString& text);
  // The count last taken or shown; none while the box never held one.
  std::optional<int> count() const { return count_; }

 signals:
  // The text changed and gives this count.
  void countChanged(int count);

 private:
  std::optional<int> count_;
};

}  // namespace girvane::gui
