/*
 * Keeps the exact value behind the text it shows and returns it only while the box still shows
 * that same text; any other text is parsed afresh.
 */
#include "platform/number_box.h"

#include "model/number_parse.h"

namespace girvane::gui {

NumberBox::NumberBox(QWidget* parent) : QLineEdit(parent) {}

void NumberBox::setEntry(const NumberEntry& entry) {
  shown_ = QString::fromStdString(entry.text);
  setText(shown_);
  exact_ = entry.shown;
}

std::optional<double> NumberBox::value() const {
  // The comparison is with the text setEntry showed, so retyping that same text still returns the
  // stored value.
  if (exact_ && text() == shown_) return exact_;
  return parseEnteredNumber(text().toStdString());
}

}  // namespace girvane::gui
