#include "platform/count_box.h"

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
      showText(count_ ? QString::number(*count_) : QString());
    }
  });
  // Leaving the box shows the count it holds again over a text that gave
  // none ("abc", "2,500", nothing), so that the box never shows another.
  connect(this, &QLineEdit::editingFinished, this, [this] {
    if (ParseCount(text().toStdString()) != count_)
      showText(count_ ? QString::number(*count_) : QString());
  });
}

void CountBox::setCount(int count) {
  showText(QString::number(count));
}

void CountBox::showText(const QString& text) {
  const QSignalBlocker blocker(this);
  setText(text);
  if (std::optional<int> count = ParseCount(text.toStdString())) count_ = count;
}

}  // namespace girvane::gui
