/*
 * Builds the section-force figure window on the shared figure frame, adds two rows of its own
 * controls to the band, and turns each user click into a change of program state followed by a
 * redraw. The constructor places widgets in twips and gathers the radio buttons into groups whose
 * ids are the bytes handed to the Choose functions. loadRoutine places the window, lets
 * LoadForceFigure draw on the canvas and fill controls_, and only then has showControls copy
 * controls_ onto the widgets. Signals are blocked while the widgets are set, so loading never
 * writes back into the state. showSettings opens the section-force settings dialog modally.
 */
#include "views/force_figure_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "platform/canvas_view.h"
#include "platform/printer_paper.h"
#include "platform/twips.h"
#include "views/scale_settings_dialogs.h"

namespace girvane::gui {

namespace {

// Two rows of controls; the drawing starts below the second.
FigureFrameLayout ForceLayout() {
  // The drawing starts at 975 twips. The second row begins at 525 and is 315 tall, so it ends at
  // 840, which leaves 135 twips between the controls and the drawing.
  FigureFrameLayout layout;
  layout.drawingTop = 975;
  layout.hint = false;
  return layout;
}

// Row tops in twips. Every control on both rows is RowHeight tall.
constexpr int Row1 = 75;
constexpr int Row2 = 525;
constexpr int RowHeight = 315;

template <typename Widget>
Widget* Placed(Widget* widget, const char* name, int x, int y, int width, QWidget* window) {
  // Positions are converted from twips through the window passed in, not through the widget's
  // parent band, so x, y and width all use the window's conversion.
  widget->setObjectName(name);
  widget->setGeometry(TwipsToPixelsX(x, window), TwipsToPixelsY(y, window),
                      TwipsToPixelsX(width, window), TwipsToPixelsY(RowHeight, window));
  // With Qt::NoFocus these controls never take keyboard focus, whether by click or by tab.
  widget->setFocusPolicy(Qt::NoFocus);
  return widget;
}

}  // namespace

ForceFigureWindow::ForceFigureWindow(MainWindow& main, ShellContext& ctx, QWidget* parent)
    : FigureWindow(main, ctx, QStringLiteral("断面力図"), ForceLayout(), parent) {
  setObjectName("frmOutFigForceContent");
  // Labels, radio buttons and check boxes are parented to the band. The push buttons are created
  // through addBandButton instead.
  QWidget* row = band();
  Placed(new QLabel(QStringLiteral("断面力："), row), "Label1", 3600, Row1, 900, this);
  kind_[0] = Placed(new QRadioButton(QStringLiteral("曲げモーメント"), row), "Option1_0", 4500,
                    Row1, 1750, this);
  kind_[1] = Placed(new QRadioButton(QStringLiteral("せん断力"), row), "Option1_1", 6300, Row1,
                    1250, this);
  steps_[0] = Placed(new QRadioButton(QStringLiteral("全ステップ"), row), "Option2_0", 7800, Row1,
                     1400, this);
  steps_[1] = Placed(new QRadioButton(QStringLiteral("１ステップ"), row), "Option2_1", 9200, Row1,
                     1400, this);
  // The two step buttons touch: 10700 + 650 = 11350, where the next one starts.
  previous_ = addBandButton(QStringLiteral("前へ"), 10700, Row1, 650, RowHeight);
  next_ = addBandButton(QStringLiteral("次へ"), 11350, Row1, 650, RowHeight);
  previous_->setObjectName("Command4_0");
  next_->setObjectName("Command4_1");
  copy_ = addBandButton(QStringLiteral("コピー"), 150, Row2, 1000, RowHeight);
  copy_->setObjectName("Command5");
  Placed(new QLabel(QStringLiteral("抵抗モーメント："), row), "Label2", 3600, Row2, 1500, this);
  resist_[0] =
      Placed(new QCheckBox(QStringLiteral("補強なし"), row), "Check1_0", 5100, Row2, 1300, this);
  resist_[1] =
      Placed(new QCheckBox(QStringLiteral("補強後"), row), "Check1_1", 6400, Row2, 1200, this);
  // The frame's own buttons only get names here. Their behaviour comes from the frame.
  settingsButton()->setObjectName("Command1");
  printButton()->setObjectName("Command2");
  wholePageButton()->setObjectName("Command3");

  kindGroup_ = new QButtonGroup(this);
  stepGroup_ = new QButtonGroup(this);
  // The group ids equal the array indices, so a click on kind_[1] reports id 1 and that value
  // reaches ChooseForceKind as the kind byte.
  for (int i = 0; i < 2; ++i) {
    kindGroup_->addButton(kind_[static_cast<std::size_t>(i)], i);
    stepGroup_->addButton(steps_[static_cast<std::size_t>(i)], i);
  }
  // Only a user's click acts; the load routine sets the controls quietly.
  connect(kindGroup_, &QButtonGroup::idClicked, this, [this](int id) {
    ChooseForceKind(context().app, flag(), static_cast<Byte>(id));
    redraw();
  });
  connect(stepGroup_, &QButtonGroup::idClicked, this, [this](int id) {
    ChooseForceOneStep(context().app, flag(), static_cast<Byte>(id));
    redraw();
  });
  connect(previous_, &QPushButton::clicked, this, [this] {
    // The step moves by -1 here and by +1 on the next button. MoveForceStep receives only the
    // offset.
    MoveForceStep(context().app, context().ds, flag(), -1);
    redraw();
  });
  connect(next_, &QPushButton::clicked, this, [this] {
    MoveForceStep(context().app, context().ds, flag(), +1);
    redraw();
  });
  // state is captured by value, so each box reports its own index, 0 or 1, to CheckForceResist.
  for (Byte state = 0; state < 2; ++state) {
    connect(resist_[state], &QCheckBox::clicked, this, [this, state](bool checked) {
      CheckForceResist(context().ds, flag(), state, checked ? 1 : 0);
      redraw();
    });
  }
  // Copying takes the canvas as it is and does not redraw.
  connect(copy_, &QPushButton::clicked, this, [this] { view()->copyToClipboard(); });
}

void ForceFigureWindow::loadRoutine() {
  placeWindow();
  // LoadForceFigure must run before showControls, because it is what fills controls_.
  LoadForceFigure(context().ds, context().app, view()->canvas(), flag(), controls_, context().ui);
  showControls();
}

void ForceFigureWindow::showControls() {
  const QSignalBlocker blockKinds(kindGroup_);
  const QSignalBlocker blockSteps(stepGroup_);
  // A kind of 2 or more leaves both kind buttons as they were.
  if (controls_.kind < 2) kind_[controls_.kind]->setChecked(true);
  // Any oneStep value other than 1 selects all steps.
  steps_[controls_.oneStep == 1 ? 1 : 0]->setChecked(true);
  previous_->setEnabled(controls_.stepButtons);
  next_->setEnabled(controls_.stepButtons);
  // Each pair holds a box's checked value and whether the box is enabled, in the order of resist_.
  const std::array<std::pair<Byte, bool>, 2> boxes = {
      std::pair{controls_.resist, controls_.resistEnabled},
      std::pair{controls_.resistReinf, controls_.resistReinfEnabled}};
  for (std::size_t i = 0; i < 2; ++i) {
    // The boxes belong to no button group, so each one is blocked on its own while it is set.
    const QSignalBlocker blockBox(resist_[i]);
    resist_[i]->setChecked(boxes[i].first == 1);
    resist_[i]->setEnabled(boxes[i].second);
  }
}

void ForceFigureWindow::showSettings() {
  // exec runs the dialog modally. This window does not redraw afterwards.
  ForceSettingsDialog dialog(context().ds, context().ui, PrinterOffersA2(), this);
  dialog.exec();
}

}  // namespace girvane::gui
