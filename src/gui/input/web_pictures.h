#pragma once
// The pictures of the basic web-check conditions window and its two
// explanation windows, drawn by the program.
#include <QWidget>

class QDialog;

namespace girvane::gui {

// A roller under the web's lower flange; the loaded length along the
// girder is the bearing width "支圧幅".
class BearingWidthPicture : public QWidget {
 public:
  explicit BearingWidthPicture(QWidget* parent = nullptr);
  QSize sizeHint() const override { return {150, 110}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A web between its flanges with a horizontal stiffener at the ratio h of
// the height b, and the note on how b is found.
class StiffenerHeightPicture : public QWidget {
 public:
  explicit StiffenerHeightPicture(QWidget* parent = nullptr);
  QSize sizeHint() const override { return {280, 130}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// The eight automatic stiffening sequences of the lower panel, each a chain
// of panel states from left to right.
class SequenceExplanationPicture : public QWidget {
 public:
  explicit SequenceExplanationPicture(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// Where b begins and ends for the four escape directions of the flange
// thicknesses, and the stiffener at h × b.
class StiffenerPositionPicture : public QWidget {
 public:
  explicit StiffenerPositionPicture(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// The notes beside the stress grids: how stresses are entered, and on the
// lower side the reaction and the yield stress, with a sketch of the web's
// edge stresses and their sign rule.
class StressNotePicture : public QWidget {
 public:
  explicit StressNotePicture(bool lower, QWidget* parent = nullptr);
  QSize sizeHint() const override { return {250, lower_ ? 400 : 260}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool lower_;
};

// "自動補強手順の説明" (10875 × 8415 twips) and "水平補剛材の位置"
// (6690 × 5250 twips): fixed modal dialogs filled by their picture, centred
// on the owner, closed by their close box.
QDialog* MakeSequenceExplanation(QWidget* parent);
QDialog* MakeStiffenerPositionExplanation(QWidget* parent);
// Shows the dialog modally and deletes it.
void RunExplanation(QDialog* dialog);

}  // namespace girvane::gui
