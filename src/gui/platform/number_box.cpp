#include "platform/number_box.h"

#include "model/number_format.h"
#include "model/number_parse.h"

namespace girvane::gui {

NumberBox::NumberBox(QWidget* parent) : QLineEdit(parent) {}

void NumberBox::setValue(double value, std::string_view format) {
  std::string text = formatNumber(value, format).value_or(formatPlain(value));
  shown_ = QString::fromStdString(text);
  setText(shown_);
  exact_ = value;
}

std::optional<double> NumberBox::value() const {
  if (exact_ && text() == shown_) return exact_;
  return parseEnteredNumber(text().toStdString());
}

}  // namespace girvane::gui
