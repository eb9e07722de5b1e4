#pragma once
// A box holding one number for the windows without a grid. It shows the
// number in a display format but gives back exactly the value it was set to
// until its text is edited; then it gives the number of its text.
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
  // The exact value set while the text is as setValue left it; otherwise the
  // text's number by the one parser (nullopt when it holds none).
  std::optional<double> value() const;

 private:
  std::optional<double> exact_;
  QString shown_;
};

}  // namespace girvane::gui
