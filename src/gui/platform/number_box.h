#pragma once
// A box holding one number for the windows without a grid. It shows the
// number in a display format and gives back exactly the value it was set to
// while its text is the text it showed, also when the user typed that text
// again (the display rounds, and retyping what was shown must not change the
// value); any other text gives its own number. The same rule as NumberEntry.
#include <QLineEdit>
#include <optional>
#include <string_view>

namespace girvane::gui {

class NumberBox : public QLineEdit {
  Q_OBJECT
 public:
  explicit NumberBox(QWidget* parent = nullptr);

  // Shows value through the number formatter ("" gives the plain number).
  void setValue(double value, std::string_view format = "");
  // The exact value set while the text is the one setValue showed; otherwise
  // the text's number by the one parser (nullopt when it holds none).
  std::optional<double> value() const;

 private:
  std::optional<double> exact_;
  QString shown_;
};

}  // namespace girvane::gui
