#pragma once
// A box holding one number for the windows without a grid. It shows the
// text its window's read put in an entry (NumberEntry) and gives back
// exactly the value put in while its text is that text, also when the user
// typed that text again (a text of 15 digits may stand for a value of 17,
// and retyping what was shown must not change the value); any other text
// gives its own number. The same rule as NumberEntry.
#include <QLineEdit>
#include <optional>

#include "app/input/edited_values.h"

namespace girvane::gui {

class NumberBox : public QLineEdit {
  Q_OBJECT
 public:
  explicit NumberBox(QWidget* parent = nullptr);

  // Shows the entry's text; keeps its value while the text stands (an
  // entry holding no value put in gives its text's number).
  void setEntry(const NumberEntry& entry);
  // The exact value put in while the text is the one setEntry showed;
  // otherwise the text's number by the one parser (nullopt when it holds
  // none).
  std::optional<double> value() const;

 private:
  std::optional<double> exact_;
  QString shown_;
};

}  // namespace girvane::gui
