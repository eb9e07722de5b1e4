#pragma once
// "腹板座屈照査－基本条件": the basic conditions of the web buckling check,
// items ① to ⑬ without a grid. The rules live in the core on a record of
// the controls' values.
#include <QDialog>
#include <map>
#include <string>

#include "app/input/web_conditions_input.h"
#include "app/input/web_reinforce_dialog.h"
#include "input/input_window.h"
#include "input/named_controls.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;

namespace girvane::gui {

class WebConditionsWindow : public InputWindow {
  Q_OBJECT
 public:
  explicit WebConditionsWindow(ShellContext& ctx, QWidget* parent = nullptr);

  // Controls by their names: groups "Option1" … "Option10", "Option71",
  // "Option72"; boxes "Text1", "Text2", "Text4", "Text3_0" … "Text3_2",
  // "Text5_0" … "Text5_2".
  QButtonGroup* group(const char* name) const;
  QLineEdit* box(const char* name) const;
  QCheckBox* dastBox() const { return dast_; }

  std::vector<NumberBoxField> numberBoxes() override;

 protected:
  void read() override;
  bool store(RefusedEntry& at) override;

 private:
  QButtonGroup* addGroup(const char* name, std::initializer_list<const char*> captions);
  QLineEdit* addBox(const std::string& name, int width);
  void show(const WebCondControls& c);
  void collect(WebCondControls& c) const;
  void enable();
  // The boxes, once one is left, show what the close will store
  // (ShowWebCondAsStored).
  void showAsStored();

  WebCondControls controls_;
  NamedControls named_{this};
  QCheckBox* dast_ = nullptr;
  QList<QWidget*> afterStateControls_, sameStiffeningControls_, guideControls_, dastControls_,
      sequenceControls_;
};

// "腹板座屈照査－補強計算－計算前確認": the reinforcement choices once more and
// "計算", which runs the web check after reinforcement. Every close stores
// the choices.
class WebReinforceDialog : public QDialog {
  Q_OBJECT
 public:
  WebReinforceDialog(ShellContext& ctx, QWidget* parent = nullptr);

  QButtonGroup* group(const char* name) const;
  // Tests stand in for the check.
  void setCheck(WebStateCheck check) { check_ = std::move(check); }

  void done(int result) override;

 private:
  QButtonGroup* addGroup(const char* name, std::initializer_list<const char*> captions);
  void collect();
  void calculate();

  ShellContext& ctx_;
  WebMsgControls controls_;
  WebStateCheck check_;
  NamedControls named_{this};
};

}  // namespace girvane::gui
