#pragma once
// What the condition windows (basic, section and web conditions) share: their
// option groups and number boxes found by name, and how a number box's text
// goes back into its entry.
#include <QString>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "app/input/edited_values.h"

class QButtonGroup;
class QGridLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QWidget;

namespace girvane::gui {

inline QString Q(const char* text) {
  return QString::fromUtf8(text);
}
inline QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// The box's text into its entry: the value the window put in stays, bit for
// bit, while the text is the one it was shown with.
void TakeEntry(NumberEntry& entry, const QLineEdit& box);

// Checks the button with `id`; a code outside the group checks none.
void CheckOption(QButtonGroup* group, int id);

// Option groups and boxes made on `owner`, kept by their names.
class NamedControls {
 public:
  explicit NamedControls(QWidget* owner) : owner_(owner) {}

  // Radio buttons "name_0", "name_1", ... with ids from 0, none checked.
  QButtonGroup* addGroup(const char* name, std::initializer_list<const char*> captions);
  QLineEdit* addBox(const std::string& name);
  // nullptr for a name not added.
  QButtonGroup* group(std::string_view name) const;
  QLineEdit* box(std::string_view name) const;

 private:
  QWidget* owner_;
  std::map<std::string, QButtonGroup*, std::less<>> groups_;
  std::map<std::string, QLineEdit*, std::less<>> boxes_;
};

// A window's numbered items one a row: the caption at the top left, the
// item's controls in the second column, which takes the spare width.
class ItemRows {
 public:
  ItemRows(QWidget* owner, int verticalSpacing);

  QGridLayout* layout() const { return grid_; }
  // The caption of the item in the row being filled.
  QLabel* caption(const char* text);
  // The item's controls; the next item goes below.
  void line(QLayout* content);
  // Controls across both columns, in a row of their own.
  void wholeLine(QLayout* content);

 private:
  QWidget* owner_;
  QGridLayout* grid_;
  int row_ = 0;
};

}  // namespace girvane::gui
