#pragma once
// A text box whose text goes into the project file: typed or pasted text
// that the file cannot hold (a `"`, a line end, a character outside code
// page 932) is not taken, and the user is told which character it was;
// characters that code page 932 reads back as a twin are shown as the twin.
#include <QLineEdit>

namespace girvane {
struct Ui;
}

namespace girvane::gui {

class StorableLineEdit : public QLineEdit {
  Q_OBJECT
 public:
  StorableLineEdit(Ui& ui, QWidget* parent = nullptr);

  // The program's own text, taken as it is.
  void setStoredText(const QString& text);

 private:
  void edited(const QString& text);

  Ui& ui_;
  QString accepted_;
};

}  // namespace girvane::gui
