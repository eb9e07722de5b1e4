/*
 * Sets up the web-check list on the TableWindow frame, with buttons and option frames placed in
 * twips and two explanation pictures to the right of the grid. A click on a state button writes
 * that state to app.WebViewState. A click on either a state or a web button rebuilds the table.
 * buildTable fills the sheet for the checked state and web, then updates the NG button. setOptions
 * takes the options from the results available, and fitGrid refits the grid before moving the
 * pictures clear of it.
 */
#include "views/web_look_window.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "files/result_availability.h"
#include "model/webs_apart.h"
#include "platform/sheet_widget.h"
#include "platform/twips.h"
#include "shell/main_window.h"
#include "tables/web_look_settings.h"
#include "tables/web_look_table.h"
#include "views/web_look_pictures.h"
#include "views/web_look_settings_dialog.h"

namespace girvane::gui {

namespace {

constexpr long kGridTopTwips = 720;
constexpr long kGridWidthTwips = 11900;
constexpr long kPictureLeftTwips = kGridWidthTwips + 120;
constexpr long kPictureWidthTwips = 2400;
constexpr long kPictureHeightTwips = 2100;

QPushButton* Button(const char* caption, const char* name, QWidget* parent) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(name);
  return button;
}

}  // namespace

WebLookWindow::WebLookWindow(MainWindow& main)
    : TableWindow(main, ItemRef{StatusGroup::WebOutput, 0}, "腹板座屈照査－結果（一覧）") {
  setObjectName("frmOutTabWebLook");
  grid()->setObjectName("SpreadTabWebLook");
  placeTwips(settingsButton(), 150, 150, 800, 360);
  placeTwips(printButton(), 1000, 150, 800, 360);
  ngButton_ = Button("ＮＧへ", "Command3", this);
  placeTwips(ngButton_, 1850, 150, 900, 360);
  connect(ngButton_, &QPushButton::clicked, this, &WebLookWindow::jumpToNextNg);

  stateFrame_ = new QGroupBox(this);
  stateFrame_->setObjectName("Frame1");
  placeTwips(stateFrame_, 2900, 30, 2500, 600);
  webFrame_ = new QGroupBox(this);
  webFrame_->setObjectName("Frame2");
  placeTwips(webFrame_, 5500, 30, 2700, 600);
  auto* stateGroup = new QButtonGroup(this);
  auto* webGroup = new QButtonGroup(this);
  const char* stateCaptions[] = {"補強なし", "補強後"};
  const char* webCaptions[] = {"腹板(左)", "腹板(右)"};
  for (int i = 0; i < 2; ++i) {
    states_[i] = new QRadioButton(QString::fromUtf8(stateCaptions[i]), stateFrame_);
    states_[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
    // The state buttons start 1200 twips apart and are 1150 wide; the web buttons start 1300 apart
    // and are 1250 wide. Either way, 50 twips separate the two options in each frame.
    states_[i]->setGeometry(TwipsToPixelsX(120 + 1200 * i, this), TwipsToPixelsY(150, this),
                            TwipsToPixelsX(1150, this), TwipsToPixelsY(330, this));
    // Each group id equals its index, so idClicked passes 0 or 1, the same value state() and web()
    // return.
    stateGroup->addButton(states_[i], i);
    webs_[i] = new QRadioButton(QString::fromUtf8(webCaptions[i]), webFrame_);
    webs_[i]->setObjectName(QStringLiteral("Option2_%1").arg(i));
    webs_[i]->setGeometry(TwipsToPixelsX(120 + 1300 * i, this), TwipsToPixelsY(150, this),
                          TwipsToPixelsX(1250, this), TwipsToPixelsY(330, this));
    webGroup->addButton(webs_[i], i);
  }
  states_[0]->setChecked(true);
  webs_[0]->setChecked(true);
  connect(stateGroup, &QButtonGroup::idClicked, this, [this](int index) {
    context().app.WebViewState = static_cast<Byte>(index);
    followCheckedWebs();
    rebuild();
  });
  // A web click only rebuilds: the state, and with it whether the webs are checked apart, has not
  // changed.
  connect(webGroup, &QButtonGroup::idClicked, this, [this](int) { rebuild(); });

  layoutButton_ = Button("補剛材配置図", "Command5", this);
  layoutButton_->setToolTip(QStringLiteral("補剛材の配置図を表示する"));
  placeTwips(layoutButton_, 8350, 150, 1500, 360);
  connect(layoutButton_, &QPushButton::clicked, this,
          [this] { context().host.runDialog("frmOutFigSectStruct"); });
  orderButton_ = Button("自動決定手順表", "Command4", this);
  placeTwips(orderButton_, 9950, 150, 1700, 360);
  connect(orderButton_, &QPushButton::clicked, this,
          [this] { context().host.runDialog("frmOutTabWebOrder"); });

  pictures_[0] = new WebUpperPartPicture(this);
  pictures_[0]->setObjectName("Picture1_0");
  pictures_[1] = new WebLowerPartPicture(this);
  pictures_[1]->setObjectName("Picture1_1");
  placePictures();
  placeGrid(0, kGridTopTwips, kGridWidthTwips);
}

Byte WebLookWindow::state() const {
  // Returns 1 only when the second option is checked; with neither checked it returns 0.
  return states_[1]->isChecked() ? 1 : 0;
}

Byte WebLookWindow::web() const {
  return webs_[1]->isChecked() ? 1 : 0;
}

void WebLookWindow::setOptions() {
  // The options are taken from the results only while tableBuilt() is false; after that, calls
  // change nothing.
  if (tableBuilt()) return;
  DataSet& d = ds();
  Byte& viewState = context().app.WebViewState;
  // Picking a state that is not yet picked acts as a click on it.
  auto pick = [&](int index) {
    // setChecked does not emit clicked, so pick stores the state in WebViewState itself.
    if (states_[index]->isChecked()) return;
    states_[index]->setChecked(true);
    viewState = static_cast<Byte>(index);
  };
  const ResultAvailability available = ResultsAvailable(d);
  const bool before = available[ResultRun::WebBefore];
  const bool after = available[ResultRun::WebAfter];
  states_[0]->setEnabled(before);
  // With both runs available, the stored state decides. For example, WebViewState 1 picks option 1
  // here, and the second pick finds it already checked. With only the before run available, option
  // 0 is picked.
  if (before) pick(after ? (viewState == 1 ? 1 : 0) : 0);
  states_[1]->setEnabled(after);
  if (after) pick(viewState == 1 ? 1 : 0);
  followCheckedWebs();
  orderButton_->setEnabled(d.WebReinforceMode == 1.0);
}

void WebLookWindow::followCheckedWebs() {
  // The right web only where the state shown checked it apart from the left.
  const bool twoWebs = WebsCheckedApart(ds(), state());
  // Falling back to the left web keeps web() at 0 while the web frame is disabled.
  if (!twoWebs) webs_[0]->setChecked(true);
  webFrame_->setEnabled(twoWebs);
  webs_[0]->setEnabled(twoWebs);
  webs_[1]->setEnabled(twoWebs);
}

void WebLookWindow::buildTable() {
  BuildWebLookTable(sheet(), ds(), state(), web());
  // After every rebuild, so that the button never contradicts the rows shown.
  setNgButton();
}

void WebLookWindow::setNgButton() {
  // The button is red and enabled while the sheet holds an NG, grey and disabled otherwise.
  const bool ng = WebLookHoldsNg(sheet());
  ngButton_->setEnabled(ng);
  ngButton_->setStyleSheet(ng ? QStringLiteral("background-color: rgb(255, 0, 0);")
                              : QStringLiteral("background-color: rgb(192, 192, 192);"));
}

void WebLookWindow::jumpToNextNg() {
  // When no cell is returned, the active cell stays where it was; setActiveCell takes the column
  // first.
  if (auto cell = JumpToNextWebLookNg(sheet(), grid()->activeCell(), context().ui))
    grid()->setActiveCell(cell->col, cell->row);
}

void WebLookWindow::openSettings() {
  WebLookSettingsDialog dialog(ds(), this);
  dialog.exec();
  // The table is rebuilt after the dialog closes whatever its result, since closing always writes
  // the settings.
  rebuild();
}

const TableSettingsDialog& WebLookWindow::settingsDialog() const {
  // Not used: the list opens a dialog of its own (openSettings).
  static const TableSettingsDialog unused{"frmOutTabWebLookSet", kWebLookSetCaption, {}};
  return unused;
}

SheetPrintSettings WebLookWindow::printSettings() const {
  SheetPrintSettings settings;
  settings.marginLeft = 1134;
  settings.marginTop = 1134;
  settings.marginRight = 284;
  settings.marginBottom = 850;
  settings.outerFrame = true;
  // The header is built from the state and web shown, the same two options the table is built
  // from.
  settings.header = QString::fromStdString(WebLookPrintHeader(state(), web()));
  settings.jobName = QString::fromUtf8(kWebLookJobName);
  return settings;
}

void WebLookWindow::placePictures() {
  // The pictures stand right of the grid, however wide its columns made it.
  const int gap = TwipsToPixelsX(kPictureLeftTwips - kGridWidthTwips, this);
  for (int i = 0; i < 2; ++i) {
    // The second picture starts 2100 + 120 twips lower, at 2940 twips from the top.
    placeTwips(pictures_[i], kPictureLeftTwips, kGridTopTwips + i * (kPictureHeightTwips + 120),
               kPictureWidthTwips, kPictureHeightTwips);
    // At 15 twips per pixel the gap is 8 px. With the grid's right edge at 820 px, a picture
    // placed at 801 px moves to 828 px. A narrower grid leaves it at its twips position.
    pictures_[i]->move(std::max(pictures_[i]->x(), grid()->x() + grid()->width() + gap),
                       pictures_[i]->y());
  }
}

void WebLookWindow::fitGrid() {
  TableWindow::fitGrid();
  // The width passed is the gap plus one picture, 120 + 2400 = 2520 twips. placePictures runs
  // after it because the grid's width may have changed.
  fitGridWidth(TwipsToPixelsX(kPictureLeftTwips - kGridWidthTwips + kPictureWidthTwips, this));
  placePictures();
}

}  // namespace girvane::gui
