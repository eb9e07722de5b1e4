#pragma once
// A window's count box: the count is taken on every change of its text, as
// ParseCount reads it; a text that gives no count ("2,500", "2,", nothing)
// leaves the count as it was and stands as typed, for the window's close to
// refuse (CountBoxRefusal); a number beyond the largest count puts the box
// back to the count it holds. Left, the box shows a text that gives a count
// as that count ("2.5" as 2, "-3" as 0).
#include <QLineEdit>
#include <optional>
#include <string>

namespace girvane::gui {

class CountBox : public QLineEdit {
  Q_OBJECT
 public:
  explicit CountBox(QWidget* parent = nullptr);
  // Shows the count without reporting it.
  void setCount(int count);
  // Shows a text without reporting it; the box's count becomes the one the
  // text gives (none for a text that gives none).
  void showText(const QString& text);
  // The count last taken or shown; none while the box never held one.
  std::optional<int> count() const { return count_; }

  // The box as its window names it in a refusal ("支点数ｎ").
  const std::string& label() const { return label_; }
  void setLabel(std::string label) { label_ = std::move(label); }
  // The refusal of the close while the text is not the count held; nullopt
  // when it is.
  std::optional<std::string> refusal() const;

 signals:
  // The text changed and gives this count.
  void countChanged(int count);

 private:
  std::optional<int> count_;
  std::string label_;
};

}  // namespace girvane::gui
