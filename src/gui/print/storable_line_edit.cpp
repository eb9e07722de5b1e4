/*
 * Keeps the last text the check accepted: each user edit goes through AcceptTypedText, a refusal
 * restores the kept text, and an accepted but changed text replaces what was typed.
 */
#include "print/storable_line_edit.h"

#include <algorithm>

#include "draw/sheet.h"

namespace girvane::gui {

StorableLineEdit::StorableLineEdit(Ui& ui, QWidget* parent) : QLineEdit(parent), ui_(ui) {
  connect(this, &QLineEdit::textEdited, this, &StorableLineEdit::edited);
}

void StorableLineEdit::setStoredText(const QString& text) {
  accepted_ = text;
  setText(text);
}

void StorableLineEdit::edited(const QString& text) {
  const int cursor = cursorPosition();
  const QByteArray utf8 = text.toUtf8();
  std::optional<std::string> accepted = AcceptTypedText(
      std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), ui_);
  if (!accepted) {
    // The box goes back to what it held before this entry.
    const int back = cursor - static_cast<int>(text.size() - accepted_.size());
    // setText does not emit textEdited, so restoring or replacing the text never re-enters this
    // method.
    setText(accepted_);
    setCursorPosition(std::clamp(back, 0, static_cast<int>(accepted_.size())));
    return;
  }
  const QString shown = QString::fromStdString(*accepted);
  if (shown != text) {
    setText(shown);
    setCursorPosition(std::min(cursor, static_cast<int>(shown.size())));
  }
  accepted_ = shown;
}

}  // namespace girvane::gui
