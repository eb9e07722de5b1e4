#pragma once
// The keys an entry for a number takes: every character a number is written
// with, in any order, half- or full-width as an input method types them:
// digits, signs, the point, the exponent letter, blanks, and the comma that
// the program refuses rather than guesses at. A key is never dropped where
// what is left would read as another number ("2,5" as 25, "1e3" as 13,
// "2.5.3" as 2.53): the text stands as typed and is read as it would be
// read pasted. Other keys (letters) are not taken.
#include <QValidator>

namespace girvane::gui {

class NumberKeys : public QValidator {
  Q_OBJECT
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

}  // namespace girvane::gui
