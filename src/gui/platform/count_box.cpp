#include "platform/count_box.h"

#include "model/count_text.h"

namespace girvane::gui {

CountBox::CountBox(QWidget* parent) : QLineEdit(parent) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (std::optional<int> count = ParseCount(text.toStdString())) emit countChanged(*count);
  });
}

void CountBox::setCount(int count) {
  const QSignalBlocker blocker(this);
  setText(QString::number(count));
}

}  // namespace girvane::gui
