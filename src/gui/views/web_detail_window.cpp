/*
 * Shows the detailed web buckling results: a band of four option frames and buttons on top, and
 * below it a splitter holding the page list and the page preview. Every option click updates
 * state_ through the app's functions, then checkShownOptions compares the options with those last
 * built. That keeps the refresh button red with "要更新" until refresh rebuilds the list and pages
 * and records them as shown. load runs on show and on reactivation while state_.prepared is false,
 * and deactivation clears that flag. A list row click shows the page where that entry starts, and
 * a header click sorts the list.
 */
#include "views/web_detail_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSplitter>
#include <QStyle>
#include <QTreeView>
#include <algorithm>

#include "platform/page_preview_widget.h"
#include "platform/text_fit.h"
#include "platform/twips.h"
#include "shell/edit_popup.h"
#include "shell/main_window.h"
#include "ui/busy_pointer.h"
#include "views/child_activation.h"
#include "views/web_detail_list_model.h"
#include "views/web_look_settings_dialog.h"

namespace girvane::gui {

namespace {

// The band of buttons and options above the list and the page view.
constexpr long kListTopTwips = 450;
constexpr long kListWidthTwips = 2940;
constexpr long kPagesWidthTwips = 7515;
constexpr long kHeadingWidthTwips = 1050;
constexpr long kFrameHeightTwips = 420;
constexpr long kListColumnTwips[] = {1800, 900};

constexpr const char* kStaleButtonStyle = "background-color: rgb(255, 128, 128);";

// The id makes idClicked report the option's index, 0 or 1, which the handlers turn into option
// values.
QRadioButton* Option(const char* caption, const QString& name, QWidget* frame, QButtonGroup* group,
                     int id) {
  auto* option = new QRadioButton(QString::fromUtf8(caption), frame);
  option->setObjectName(name);
  group->addButton(option, id);
  return option;
}

QGroupBox* Frame(const char* name, QWidget* parent) {
  auto* frame = new QGroupBox(parent);
  frame->setObjectName(name);
  return frame;
}

}  // namespace

WebDetailWindow::WebDetailWindow(MainWindow& main) : main_(main) {
  setObjectName(kWebDetailWindowId);
  setWindowTitle(QStringLiteral("腹板座屈照査－結果（詳細）"));
  setAttribute(Qt::WA_DeleteOnClose);
  // Sized first, because the splitter's geometry below is taken from width() and height().
  resize(TwipsToPixelsX(12780, this), TwipsToPixelsY(7905, this));

  listHeading_ = new QLabel(QStringLiteral("①照査パネル"), this);
  listHeading_->setObjectName("Label1_0");
  placeTwips(listHeading_, 75, 75, 1100, 300);
  settings_ = new QPushButton(QStringLiteral("設定"), this);
  settings_->setObjectName("Command2");
  placeTwips(settings_, 1200, 50, 615, 350);
  refresh_ = new QPushButton(QStringLiteral("要更新"), this);
  refresh_->setObjectName("Command1");
  refresh_->setStyleSheet(kStaleButtonStyle);
  placeTwips(refresh_, 1950, 50, 765, 350);
  pagesHeading_ = new QLabel(QStringLiteral("②照査結果："), this);
  pagesHeading_->setObjectName("Label1_1");
  placeTwips(pagesHeading_, 2850, 75, kHeadingWidthTwips, 300);

  partFrame_ = Frame("Frame3", this);
  // The frames form a chain in twips, each starting where the previous one ends: 3900 + 1725 =
  // 5625, 5625 + 2100 = 7725, 7725 + 1875 = 9600; layOutTop keeps that chain in pixels later.
  placeTwips(partFrame_, 3900, 0, 1725, kFrameHeightTwips);
  stateFrame_ = Frame("Frame1", this);
  placeTwips(stateFrame_, 5625, 0, 2100, kFrameHeightTwips);
  webFrame_ = Frame("Frame2", this);
  placeTwips(webFrame_, 7725, 0, 1875, kFrameHeightTwips);
  filterFrame_ = Frame("Frame4", this);
  placeTwips(filterFrame_, 9600, 0, 3000, kFrameHeightTwips);

  auto* stateGroup = new QButtonGroup(this);
  auto* webGroup = new QButtonGroup(this);
  auto* filterGroup = new QButtonGroup(this);
  const char* partCaptions[] = {"上側", "下側"};
  const char* stateCaptions[] = {"補強なし", "補強後"};
  const char* webCaptions[] = {"腹板(左)", "(右)"};
  const char* filterCaptions[] = {"全て", "補強なし時OUT箇所"};
  const long partX[] = {100, 850};
  const long stateX[] = {100, 1150};
  const long webX[] = {100, 1150};
  const long filterX[] = {100, 850};
  const long filterW[] = {700, 2100};
  for (int i = 0; i < 2; ++i) {
    parts_[i] = new QCheckBox(QString::fromUtf8(partCaptions[i]), partFrame_);
    parts_[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
    // Initial ticks only; showOptions soon overwrites them from state_.
    parts_[i]->setChecked(true);
    placeTwips(parts_[i], partX[i], 75, 750, 300);
    states_[i] =
        Option(stateCaptions[i], QStringLiteral("Option1_%1").arg(i), stateFrame_, stateGroup, i);
    placeTwips(states_[i], stateX[i], 75, 1000, 300);
    webs_[i] = Option(webCaptions[i], QStringLiteral("Option2_%1").arg(i), webFrame_, webGroup, i);
    placeTwips(webs_[i], webX[i], 75, i == 0 ? 1050 : 650, 300);
    filters_[i] = Option(filterCaptions[i], QStringLiteral("Option4_%1").arg(i), filterFrame_,
                         filterGroup, i);
    placeTwips(filters_[i], filterX[i], 75, filterW[i], 300);
    // clicked fires only on user clicks, not on setChecked, so showOptions never loops back here.
    connect(parts_[i], &QCheckBox::clicked, this, [this, i](bool ticked) {
      (i == 0 ? state_.options.upper : state_.options.lower) = ticked;
      checkShownOptions();
    });
  }
  connect(stateGroup, &QButtonGroup::idClicked, this, [this](int id) {
    // The call receives the whole state and the data set, so every control is then redrawn from
    // state_ rather than just this option.
    ClickWebDetailState(context().ds, context().app, state_, static_cast<Byte>(id));
    showOptions();
    checkShownOptions();
  });
  connect(webGroup, &QButtonGroup::idClicked, this, [this](int id) {
    state_.options.web = static_cast<Byte>(id);
    checkShownOptions();
  });
  connect(filterGroup, &QButtonGroup::idClicked, this, [this](int id) {
    ClickWebDetailFilter(context().app, state_, static_cast<Byte>(id));
    checkShownOptions();
  });
  // A window that opens shows every web part.
  ClickWebDetailFilter(context().app, state_, 0);
  showOptions();

  model_ = new WebDetailListModel(this);
  // No parent here: adding to the splitter reparents the list and the preview.
  list_ = new QTreeView;
  list_->setObjectName("ListViewWebDetail");
  list_->setModel(model_);
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setItemsExpandable(false);
  list_->setAllColumnsShowFocus(true);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->header()->setSectionsClickable(true);
  // The sort arrow stays hidden until the first header click sorts the list.
  list_->header()->setSortIndicatorShown(false);
  list_->header()->setStretchLastSection(false);
  list_->header()->resizeSection(0, TwipsToPixelsX(kListColumnTwips[0], this));
  list_->header()->resizeSection(1, TwipsToPixelsX(kListColumnTwips[1], this));
  preview_ = new PagePreviewWidget;
  preview_->setObjectName("PrintWebDetail");
  splitter_ = new QSplitter(Qt::Horizontal, this);
  splitter_->setObjectName("PicSplitter");
  splitter_->setChildrenCollapsible(false);
  splitter_->setHandleWidth(TwipsToPixelsX(90, this));
  splitter_->addWidget(list_);
  splitter_->addWidget(preview_);
  // Only the preview takes up extra width when the window grows.
  splitter_->setStretchFactor(1, 1);
  splitter_->setGeometry(0, TwipsToPixelsY(kListTopTwips, this), width(),
                         height() - TwipsToPixelsY(kListTopTwips, this));
  splitter_->setSizes(
      {TwipsToPixelsX(kListWidthTwips, this), TwipsToPixelsX(kPagesWidthTwips, this)});

  connect(list_->header(), &QHeaderView::sectionClicked, this, [this](int column) {
    model_->sortByHeader(column);
    list_->header()->setSortIndicatorShown(true);
    // The arrow shows the direction sort_ now holds after the click.
    list_->header()->setSortIndicator(
        column, model_->sort().ascending() ? Qt::AscendingOrder : Qt::DescendingOrder);
  });
  connect(list_, &QTreeView::clicked, this, [this](const QModelIndex& index) {
    if (index.isValid()) showPageOf(index.row());
  });
  // Headings, buttons and options as wide as their texts.
  FitControls(*this);
  // Dragging the splitter moves the page heading and the option frames along with the preview's
  // left edge.
  connect(splitter_, &QSplitter::splitterMoved, this, [this] { layOutTop(); });
  connect(preview_, &PagePreviewWidget::rightClicked, this,
          [this](const QPoint& at) { PopUpEditMenu(*preview_, at, CopyOnlyEditEntries); });
  connect(settings_, &QPushButton::clicked, this, &WebDetailWindow::openSettings);
  connect(refresh_, &QPushButton::clicked, this, &WebDetailWindow::refresh);
  new ChildActivation(
      *this, main,
      [this] {
        if (!state_.prepared) load();
      },
      [this] { state_.prepared = false; });
}

WebDetailWindow::~WebDetailWindow() {
  // The page view outlives the document member: let it forget the document.
  preview_->setDocument(nullptr);
}

ShellContext& WebDetailWindow::context() const {
  return main_.context();
}

const std::vector<WebDetailListEntry>& WebDetailWindow::entries() const {
  return model_->entries();
}

void WebDetailWindow::placeTwips(QWidget* control, long left, long top, long width, long height) {
  control->setGeometry(TwipsToPixelsX(left, this), TwipsToPixelsY(top, this),
                       TwipsToPixelsX(width, this), TwipsToPixelsY(height, this));
}

void WebDetailWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!state_.prepared) load();
}

void WebDetailWindow::load() {
  if (loading_) return;
  loading_ = true;
  main_.setChildFormPos(this);
  // Only when the loader returns true is the refresh button checked again.
  const bool clicked = LoadWebDetailOptions(context().ds, context().app, state_);
  showOptions();
  if (clicked) checkShownOptions();
  loading_ = false;
}

void WebDetailWindow::showOptions() {
  const WebDetailOptions& o = state_.options;
  parts_[0]->setChecked(o.upper);
  parts_[1]->setChecked(o.lower);
  // Any nonzero value selects the second option; the same holds for web and filter.
  states_[o.state == 0 ? 0 : 1]->setChecked(true);
  webs_[o.web == 0 ? 0 : 1]->setChecked(true);
  filters_[o.filter == 0 ? 0 : 1]->setChecked(true);
  states_[0]->setEnabled(o.stateEnabled[0]);
  states_[1]->setEnabled(o.stateEnabled[1]);
  // The frame and both of its options are switched together.
  webFrame_->setEnabled(o.webEnabled);
  webs_[0]->setEnabled(o.webEnabled);
  webs_[1]->setEnabled(o.webEnabled);
}

void WebDetailWindow::checkShownOptions() {
  const bool current = WebDetailShownCurrent(state_);
  refresh_->setText(current ? QStringLiteral("表示済") : QStringLiteral("要更新"));
  // The button face colour is the style's own.
  refresh_->setStyleSheet(current ? QString() : QString::fromUtf8(kStaleButtonStyle));
}

void WebDetailWindow::build() {
  // Busy pointer for the whole rebuild, restored when busy goes out of scope.
  BusyPointer busy(context().ui);
  const WebDetailSelection selection = WebDetailSelectionOf(state_.options);
  model_->setEntries(ReadListWebDetail(context().ds, selection));
  fitList();
  // A new document is built before the preview switches to it; the move then frees the old one
  // only after the preview has let it go.
  auto doc = std::make_unique<PageDocument>(metrics_);
  // firstPages_ maps entry keys to their first pages for showPageOf.
  firstPages_ = ReadPrintWebDetail(context().ds, selection, *doc, 0, 0);
  preview_->setDocument(doc.get());
  doc_ = std::move(doc);
}

void WebDetailWindow::refresh() {
  build();
  // Only refresh records the options as shown; builds from the settings dialog leave the button's
  // state unchanged.
  RecordWebDetailShown(state_);
  checkShownOptions();
}

void WebDetailWindow::openSettings() {
  WebLookSettingsDialog dialog(context().ds, this);
  dialog.exec();
  // Rebuilds however the dialog was closed.
  build();
}

void WebDetailWindow::showPageOf(int row) {
  const std::vector<WebDetailListEntry>& entries = model_->entries();
  if (row < 0 || static_cast<std::size_t>(row) >= entries.size()) return;
  const int page = WebDetailPageOfKey(entries[static_cast<std::size_t>(row)].key, firstPages_);
  // Pages count from 1; a key whose page is outside the preview leaves the view unchanged.
  if (page >= 1 && page <= preview_->pageCount()) preview_->showPage(page);
}

void WebDetailWindow::fitList() {
  // Every column at least as wide as its heading and its longest entry, and
  // the list wide enough for its columns as far as half the window allows;
  // an entry that is still cut shows whole in its tooltip.
  QHeaderView* header = list_->header();
  const QFontMetrics metrics(list_->font());
  // Room for the focus frame on both sides: a margin of 1 gives 2 * (1 + 1) + 2 = 6 px.
  const int margin =
      2 * (list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 1) + 2;
  int columns = 0;
  for (int c = 0; c < model_->columnCount(); ++c) {
    // Never narrower than the designed width or the heading's own hint.
    int need = std::max(TwipsToPixelsX(kListColumnTwips[c], this), header->sectionSizeHint(c));
    for (int r = 0; r < model_->rowCount(); ++r)
      need =
          std::max(need, metrics.horizontalAdvance(model_->index(r, c).data().toString()) + margin);
    header->resizeSection(c, need);
    columns += need;
  }
  // The list also needs its frame and a vertical scroll bar beside the columns.
  const int wanted = columns + 2 * list_->frameWidth() +
                     list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list_);
  QList<int> sizes = splitter_->sizes();
  // The list only grows here, and only when the splitter holds exactly its two panes.
  if (sizes.size() != 2 || sizes[0] >= wanted) return;
  // Example: list 196, wanted 300, window 800 gives min(300, max(196, 400)) − 196 = 104; in a
  // window 400 wide the cap is 200, so it grows by only 4.
  const int grow = std::min(wanted, std::max(sizes[0], width() / 2)) - sizes[0];
  if (grow <= 0) return;
  sizes[0] += grow;
  // The preview keeps at least one pixel.
  sizes[1] = std::max(1, sizes[1] - grow);
  splitter_->setSizes(sizes);
  // The preview's left edge moved, so the top band follows it.
  layOutTop();
}

void WebDetailWindow::layOutTop() {
  // The heading of the pages stands over the page view, the options after it.
  const int left = preview_->mapTo(this, QPoint(0, 0)).x();
  pagesHeading_->move(left, pagesHeading_->y());
  QWidget* chain[] = {pagesHeading_, partFrame_, stateFrame_, webFrame_, filterFrame_};
  // Each control starts at the right edge of the one before it; FitControls has set their widths.
  for (std::size_t i = 1; i < std::size(chain); ++i)
    chain[i]->move(chain[i - 1]->x() + chain[i - 1]->width(), chain[i]->y());
}

void WebDetailWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int top = TwipsToPixelsY(kListTopTwips, this);
  const int h = height() - top;
  // The splitter fills everything below the top band.
  if (h > 0) splitter_->setGeometry(0, top, width(), h);
  layOutTop();
}

void WebDetailWindow::closeEvent(QCloseEvent* event) {
  // The app is told of the close before the window goes.
  CloseWebDetailWindow(context().app, state_);
  QWidget::closeEvent(event);
}

}  // namespace girvane::gui
