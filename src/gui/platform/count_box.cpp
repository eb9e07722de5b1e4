#include "platform/count_box.h"

#include "app/input/count_box_entry.h"
#include "model/count_text.h"

namespace girvane::gui {

CountBox::CountBox(QWidget* parent) : QLineEdit(parent) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
    const std::string typed = text.toStdString();
    if (std::optional<int> count = ParseCount(typed)) {
      count_ = count;
      emit countChanged(*count);
    } else if (CountBeyondLimit(typed)) {
      const QSignalBlocker blocker(this);
      setText(count_ ? QString::number(*count_) : QString());
    }
  });
  // Leaving the box shows the count its text gave ("2.5" as 2). A text that
  // gave none stays as typed: put back to the count held, a typed "2,500"
  // would read as the 2 its first key gave.
  connect(this, &QLineEdit::editingFinished, this, [this] {
    const std::optional<int> count = ParseCount(text().toStdString());
    if (count && count == count_ && text() != QString::number(*count))
      showText(QString::number(*count));
  });
}

void CountBox::setCount(int count) {
  showText(QString::number(count));
}

void CountBox::showText(const QString& text) {
  const QSignalBlocker blocker(this);
  setText(text);
  count_ = ParseCount(text.toStdString());
}

std::optional<std::string> CountBox::refusal() const {
  return CountBoxRefusal(label_, text().toStdString(), count_);
}

}  // namespace girvane::gui
