#pragma once
// "入力－１）基本条件": the project's basic conditions, without a grid. The
// controls stand in the window's order; the rules live in the core on a
// record of their values.
#include <QWidget>

#include "app/input/basic_conditions_input.h"
#include "input/input_window.h"
#include "input/named_controls.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace girvane::gui {

class BasicConditionsWindow : public InputWindow {
  Q_OBJECT
 public:
  explicit BasicConditionsWindow(ShellContext& ctx, QWidget* parent = nullptr);

  // The controls by their names: "Option2" … groups, "Check7", "Combo12",
  // "Text1", "Text7", "Text14", "Text15", "Text2", "Text3".
  QButtonGroup* group(const char* name) const;
  QCheckBox* weightBox(int index) const;
  QComboBox* regionList() const { return region_; }
  QLineEdit* box(const char* name) const;

  std::vector<NumberBoxField> numberBoxes() override;

 protected:
  void read() override;
  bool store(RefusedEntry& at) override;

 private:
  QButtonGroup* addGroup(const char* name, std::initializer_list<const char*> captions);
  QLineEdit* addBox(const char* name);
  void show(const CondControls& c);
  void collect(CondControls& c) const;
  void enableNoseControls();

  CondControls controls_;
  NamedControls named_{this};
  QCheckBox* weights_[4] = {};
  QComboBox* region_ = nullptr;
  QList<QWidget*> noseControls_;
  bool showing_ = false;  // the window sets its controls: no click rules
};

}  // namespace girvane::gui
