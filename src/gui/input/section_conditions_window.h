#pragma once
// "断面照査－断面条件": the girder type and the section-check conditions,
// without a grid. The rules live in the core on a record of the controls.
#include <string>

#include "app/input/section_conditions_input.h"
#include "input/input_window.h"
#include "input/named_controls.h"

class QButtonGroup;
class QLineEdit;

namespace girvane::gui {

class SectionConditionsWindow : public InputWindow {
  Q_OBJECT
 public:
  explicit SectionConditionsWindow(ShellContext& ctx, QWidget* parent = nullptr);

  // The controls by their names: "Option1", "Option12" … groups; "Text2",
  // "Text3_0", "Text3_1", "Text4_0" … "Text4_2", "Text61", "Text62_0" …
  // "Text62_2", "Text63".
  QButtonGroup* group(const char* name) const;
  QLineEdit* box(const std::string& name) const;

  std::vector<NumberBoxField> numberBoxes() override;

 protected:
  void read() override;
  bool store(RefusedEntry& at) override;

 private:
  QButtonGroup* addGroup(const char* name, std::initializer_list<const char*> captions);
  QLineEdit* addBox(const std::string& name, int width);
  void show(const SectCondControls& c);
  void showEnabling();
  void collect(SectCondControls& c) const;
  // The boxes as the store will keep them (ShowSectCondAsStored), once a box
  // is left.
  void showAsStored();

  SectCondControls controls_;
  NamedControls named_{this};
  bool showing_ = false;
};

}  // namespace girvane::gui
