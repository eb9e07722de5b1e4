/*
 * Builds three figure settings dialogs: section force, reaction and tip height. Each shows a scale
 * grid over a Sheet the dialog owns, then its switches or support grids, then a paper block. Each
 * constructor reads a form, puts the scale rows into the sheet and shows it through FittedGrid.
 * store takes the rows back out of the sheets, reads the widgets into a form, writes it, and hands
 * the result to AfterWrite. The force and reaction dialogs keep the form they read in loaded_ and
 * start store from a copy, so fields that have no widget keep their loaded values. The tip-height
 * dialog starts store from an empty form. Every destructor deletes the grids before the sheets go.
 */
#include "views/scale_settings_dialogs.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "app/figure_settings_sheets.h"
#include "platform/sheet_widget.h"

namespace girvane::gui {

namespace {

// A grid as large as its content, its columns as wide as their texts. It
// grows up to the room a dialog has on the screen; beyond it the grid
// scrolls sideways, so that every column's controls stay within reach.
SheetWidget* FittedGrid(Sheet& sheet, Ui& ui, const char* name, QWidget* parent) {
  auto* grid = new SheetWidget(sheet, ui, parent);
  grid->setObjectName(name);
  // Both scroll bars are turned off before measuring, so none of the grid's size is taken up by
  // them.
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The grid is refreshed before measuring, so the column and row sizes match the sheet's content.
  grid->refresh();
  // The frame is counted on both sides.
  int width = 2 * grid->frameWidth();
  for (int col = 0; col < sheet.columnCount(); ++col)
    if (!grid->isColumnHidden(col)) width += grid->columnWidth(col);
  int height = 2 * grid->frameWidth();
  for (int row = 0; row < sheet.rowCount(); ++row)
    if (!grid->isRowHidden(row)) height += grid->rowHeight(row);
  const QScreen* screen =
      grid->screen() != nullptr ? grid->screen() : QGuiApplication::primaryScreen();
  // For example, a screen 1920 wide gives 1920 * 9 / 10 - 48 = 1680. Without a screen, room equals
  // width, so the grid never scrolls.
  const int room = screen != nullptr ? screen->availableGeometry().width() * 9 / 10 - 48 : width;
  if (width > room) {
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The horizontal bar's height is added, so the bar does not cover the last row.
    height += grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
    // The width never drops below the frame plus the first column.
    width = std::max(room, 2 * grid->frameWidth() + grid->columnWidth(0));
  }
  grid->setFixedSize(width, height);
  return grid;
}

// The grids go before the sheets they show, which the dialog owns: a cell
// still being edited is committed into its sheet as its grid goes.
void DeleteGrids(QWidget& dialog) {
  // findChildren searches all descendants, so grids placed inside nested layouts are found as
  // well.
  for (SheetWidget* grid : dialog.findChildren<SheetWidget*>()) delete grid;
}

QLabel* Caption(const char* text, QWidget* parent) {
  return new QLabel(QString::fromUtf8(text), parent);
}

}  // namespace

ForceSettingsDialog::ForceSettingsDialog(DataSet& ds, Ui& ui, bool printerOffersA2, QWidget* parent)
    : FigureSettingsDialog(QStringLiteral("断面力図の設定"), parent), ds_(ds), ui_(ui) {
  // The form is read first, because every widget below is filled from it.
  loaded_ = ReadFigForceSet(ds_, printerOffersA2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Caption("①目盛", this));
  // The dialog owns the sheet, and the grid only shows it.
  sheet_ = std::make_unique<Sheet>(MakeScaleSheet(ForceScaleRowNames));
  PutScaleRows(*sheet_, loaded_.scales);
  grid_ = FittedGrid(*sheet_, ui_, ForceScaleGrid, this);
  layout->addWidget(grid_);

  layout->addWidget(Caption("②表示", this));
  girder_ = NamedCheckBox("Check1", QStringLiteral("桁"), this);
  sectDim_ = NamedCheckBox("Check2", QStringLiteral("断面長寸法"), this);
  node_ = NamedCheckBox("Check3", QStringLiteral("格点位置"), this);
  resist_ = NamedCheckBox("Check4", QStringLiteral("既設(補強なし)"), this);
  resistReinf_ = NamedCheckBox("Check5", QStringLiteral("補強あり"), this);
  // Builds one labelled row of boxes and adds it to the dialog's layout.
  auto line = [&](const char* caption, std::initializer_list<QWidget*> boxes) {
    auto* row = new QHBoxLayout;
    row->addWidget(Caption(caption, this));
    for (QWidget* box : boxes) row->addWidget(box);
    row->addStretch(1);
    layout->addLayout(row);
  };
  line("構　造：", {girder_});
  line("寸　法：", {sectDim_, node_});
  line("抵抗断面力：", {resist_, resistReinf_});

  auto* ratio = new QHBoxLayout;
  ratio_ = NamedLineEdit("Text1", this);
  ratio->addWidget(Caption(RatioHLabel, this));
  ratio->addWidget(ratio_);
  ratio->addWidget(Caption("（≧１）", this));
  ratio->addStretch(1);
  layout->addLayout(ratio);
  paper_ = new PaperBlock(QStringLiteral("④印刷用紙："), this);
  layout->addWidget(paper_);

  girder_->setChecked(loaded_.showGirder);
  sectDim_->setChecked(loaded_.showSectDim);
  node_->setChecked(loaded_.showNode);
  // Each resist box is enabled or disabled before being checked, using the flags in the loaded
  // form.
  resist_->setEnabled(loaded_.resistEnabled);
  resist_->setChecked(loaded_.showResist);
  resistReinf_->setEnabled(loaded_.resistReinfEnabled);
  resistReinf_->setChecked(loaded_.showResistReinf);
  ratio_->setText(QString::fromStdString(loaded_.ratioH));
  paper_->setForm(loaded_.paper);
}

ForceSettingsDialog::~ForceSettingsDialog() {
  DeleteGrids(*this);
}

bool ForceSettingsDialog::store() {
  // Starting from the copy keeps the enabled flags and every other field that has no widget here.
  FigForceSetForm form = loaded_;
  form.scales = TakeScaleRows(*sheet_);
  form.showGirder = girder_->isChecked();
  form.showSectDim = sectDim_->isChecked();
  form.showNode = node_->isChecked();
  form.showResist = resist_->isChecked();
  form.showResistReinf = resistReinf_->isChecked();
  form.ratioH = ratio_->text().toStdString();
  form.paper = paper_->form();
  return AfterWrite(*this, WriteFigForceSet(ds_, form, ui_), FigForceNumberEntries(form));
}

ReactSettingsDialog::ReactSettingsDialog(DataSet& ds, Ui& ui, bool printerOffersA2, QWidget* parent)
    : FigureSettingsDialog(QStringLiteral("反力図の設定"), parent), ds_(ds), ui_(ui) {
  loaded_ = ReadFigReactSet(ds_, printerOffersA2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Caption("①目盛", this));
  sheet_ = std::make_unique<Sheet>(MakeScaleSheet(AxisScaleRowNames));
  PutScaleRows(*sheet_, loaded_.scales);
  grid_ = FittedGrid(*sheet_, ui_, ReactScaleGrid, this);
  layout->addWidget(grid_);
  layout->addWidget(Caption("②表示", this));
  // The support sheets are built from the loaded lists, and TakeSupports is given the same lists
  // again in store.
  fixed_ = std::make_unique<Sheet>(MakeSupportSheet("固定支点", loaded_.fixed));
  moving_ = std::make_unique<Sheet>(MakeSupportSheet("移動支点", loaded_.moving));
  fixedGrid_ = FittedGrid(*fixed_, ui_, "SpreadOutReactSet2", this);
  movingGrid_ = FittedGrid(*moving_, ui_, "SpreadOutReactSet3", this);
  layout->addWidget(fixedGrid_);
  layout->addWidget(movingGrid_);
  paper_ = new PaperBlock(QStringLiteral("③印刷用紙："), this);
  layout->addWidget(paper_);
  paper_->setForm(loaded_.paper);
}

ReactSettingsDialog::~ReactSettingsDialog() {
  DeleteGrids(*this);
}

bool ReactSettingsDialog::store() {
  FigReactSetForm form = loaded_;
  form.scales = TakeScaleRows(*sheet_);
  form.fixed = TakeSupports(*fixed_, loaded_.fixed);
  form.moving = TakeSupports(*moving_, loaded_.moving);
  form.paper = paper_->form();
  return AfterWrite(*this, WriteFigReactSet(ds_, form, ui_), FigReactNumberEntries(form));
}

DispSettingsDialog::DispSettingsDialog(DataSet& ds, Ui& ui, bool printerOffersA2, QWidget* parent)
    : FigureSettingsDialog(QStringLiteral("先端高さ図の設定"), parent), ds_(ds), ui_(ui) {
  // This form is not kept, so store starts from an empty one.
  FigDispSetForm form = ReadFigDispSet(ds_, printerOffersA2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Caption("①目盛", this));
  sheet_ = std::make_unique<Sheet>(MakeScaleSheet(AxisScaleRowNames));
  PutScaleRows(*sheet_, form.scales);
  grid_ = FittedGrid(*sheet_, ui_, DispScaleGrid, this);
  layout->addWidget(grid_);
  layout->addWidget(Caption("②表示", this));
  note_ = NamedCheckBox("Check1", QStringLiteral("説明・橋脚を表示"), this);
  layout->addWidget(note_);
  paper_ = new PaperBlock(QStringLiteral("③印刷用紙（図のみ）："), this);
  layout->addWidget(paper_);
  note_->setChecked(form.showNote);
  paper_->setForm(form.paper);
}

DispSettingsDialog::~DispSettingsDialog() {
  DeleteGrids(*this);
}

bool DispSettingsDialog::store() {
  FigDispSetForm form;
  form.scales = TakeScaleRows(*sheet_);
  form.showNote = note_->isChecked();
  form.paper = paper_->form();
  return AfterWrite(*this, WriteFigDispSet(ds_, form, ui_), FigDispNumberEntries(form));
}

}  // namespace girvane::gui
