#pragma once
// The explanatory pictures of the step-control window, drawn by the
// program: the launching as a whole and the four rules of the automatic
// step generation.
#include <QWidget>

namespace girvane::gui {

enum class StepPictureKind {
  Launching,        // start position ①, total launch ②, step interval ③
  PierSteps,        // (1): steps before, over and after a pier
  BlockRuleA,       // (2)(a): tail end to the origin
  BlockRuleB,       // (2)(b): tip past the foremost fixed support
  CarriageRemoval,  // (3): a carriage near a fixed support
};

class StepPicture : public QWidget {
 public:
  explicit StepPicture(StepPictureKind kind, QWidget* parent = nullptr);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  StepPictureKind kind_;
};

}  // namespace girvane::gui
