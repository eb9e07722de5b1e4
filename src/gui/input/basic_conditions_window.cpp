/*
 * Builds the basic-conditions input window and moves values between its controls and the core's
 * CondControls record. The constructor lays out captioned lines, creates the named groups and
 * boxes, and wires the signals. read() shows a fresh record and then the data set's values;
 * store() collects the controls and writes them. Whenever the window sets its own controls it
 * raises showing_, so the signal handlers skip their core rules during those writes. showAsStored
 * re-shows the number boxes in the form the core keeps them and refreshes which controls are
 * enabled.
 */
#include "input/basic_conditions_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "input/launch_pictures.h"
#include "input/named_controls.h"
#include "platform/text_fit.h"

namespace girvane::gui {

BasicConditionsWindow::BasicConditionsWindow(ShellContext& ctx, QWidget* parent)
    : InputWindow(ctx, "frmInCond", parent) {
  ItemRows items(this, 3);
  // Buttons fill the grid row by row, perLine to a row: with perLine 2, ids 0 and 1 share row 0.
  // The stretch column after the last button keeps them packed to the left.
  auto radios = [&](QButtonGroup* g, int perLine) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(1);
    const QList<QAbstractButton*> buttons = g->buttons();
    for (int i = 0; i < buttons.size(); ++i)
      grid->addWidget(buttons[i], i / perLine, i % perLine, Qt::AlignLeft);
    grid->setColumnStretch(perLine, 1);
    return grid;
  };

  items.caption("①表題：");
  {
    auto* title = addBox("Text1");
    title->setMinimumWidth(420);
    auto* l = new QHBoxLayout;
    l->addWidget(title, 1);
    items.line(l);
  }
  items.caption("②橋梁形式：");
  {
    QButtonGroup* g =
        addGroup("Option2", {"汎用（断面力計算または断面定数を入力し腹板座屈計算）", "鈑桁", "箱桁",
                             "鋼床版鈑桁", "鋼床版箱桁", "開箱桁", "簡易版（全断面対応）"});
    // Ids 3 to 6 are disabled, so only ids 0 to 2 can be clicked; show() can still check a
    // disabled id from the stored value.
    for (int i = 3; i <= 6; ++i) g->button(i)->setEnabled(false);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(1);
    // Id 0 spans four columns of row 0. Ids 1 to 6 fill rows 1 and 2, three to a row: id 1 goes to
    // (1,0), id 4 to (2,0) and id 6 to (2,2).
    grid->addWidget(g->button(0), 0, 0, 1, 4, Qt::AlignLeft);
    for (int i = 1; i <= 6; ++i) grid->addWidget(g->button(i), 1 + (i - 1) / 3, (i - 1) % 3);
    grid->setColumnStretch(3, 1);
    items.line(grid);
  }
  items.caption("③送出し方向：");
  {
    QButtonGroup* g = addGroup("Option3", {"左から右へ(→)", "右から左へ(←)"});
    // Only id 0 can be clicked.
    g->button(1)->setEnabled(false);
    items.line(radios(g, 2));
  }
  items.caption("④高さを考慮：");
  items.line(radios(addGroup("Option4", {"しない", "する"}), 2));
  items.caption("⑤剛度の入力：");
  {
    QButtonGroup* g = addGroup("Option5", {"部材毎", "断面毎"});
    g->button(1)->setEnabled(false);
    items.line(radios(g, 2));
  }
  items.caption("⑥ジョイント位置：");
  items.line(radios(addGroup("Option6", {"断面とブロックの区切りは同じ", "別々"}), 2));
  items.caption("⑦分布重量の入力：");
  {
    auto* l = new QHBoxLayout;
    const char* captions[] = {"部材毎", "断面毎", "ブロック毎", "全長一定："};
    for (int i = 0; i < 4; ++i) {
      // These are independent check boxes rather than a group, so several weight inputs can be on
      // at once, as the note beside them says. They are named Check7_0 to Check7_3.
      weights_[i] = new QCheckBox(Q(captions[i]), this);
      weights_[i]->setObjectName(QStringLiteral("Check7_%1").arg(i));
      l->addWidget(weights_[i]);
    }
    // Box 1 is hidden but still shown and collected by index like the others.
    weights_[1]->setVisible(false);
    QLineEdit* weight = addBox("Text7");
    weight->setMaximumWidth(90);
    WidenToText(*weight);
    l->addWidget(weight);
    l->addWidget(new QLabel(Q("[kN/m]"), this));
    l->addWidget(new QLabel(Q("（同時に載荷可能）"), this));
    l->addStretch();
    items.line(l);
  }
  items.caption("⑧集中荷重の入力：");
  {
    QButtonGroup* g = addGroup("Option8", {"なし", "あり"});
    auto* l = new QHBoxLayout;
    for (QAbstractButton* b : g->buttons()) {
      // All options of this item and their note are disabled.
      b->setEnabled(false);
      l->addWidget(b);
    }
    auto* note = new QLabel(Q("（カウンターウェイトは対象外）"), this);
    note->setEnabled(false);
    l->addWidget(note);
    l->addStretch();
    items.line(l);
  }
  items.caption("⑨集中荷重の取扱い：");
  {
    QButtonGroup* g = addGroup("Option9", {"どちらか一方のブロックがあれば載荷する",
                                           "載荷する位置の左右両方のブロックがないと載荷しない"});
    auto* l = new QGridLayout;
    l->setVerticalSpacing(1);
    for (QAbstractButton* b : g->buttons()) b->setEnabled(false);
    l->addWidget(g->button(0), 0, 0);
    l->addWidget(g->button(1), 1, 0);
    auto* explain = new QPushButton(Q("説明"), this);
    explain->setObjectName("Command9");
    explain->setEnabled(false);
    explain->setMaximumWidth(60);
    l->addWidget(explain, 0, 1);
    l->addWidget(new QLabel(Q("（集中荷重はｶｳﾝﾀｰｳｪｲﾄで入力して下さい）"), this), 1, 1);
    l->setColumnStretch(2, 1);
    items.line(l);
  }
  items.caption("⑩使用鋼材：");
  items.line(
      radios(addGroup("Option10", {"JIS規格材", "-H仕様（板厚による降伏点の変化なし）"}), 2));
  items.caption("⑪耐候性材の使用：");
  {
    QButtonGroup* g = addGroup("Option11", {"しない", "する"});
    for (QAbstractButton* b : g->buttons()) b->setEnabled(false);
    items.line(radios(g, 2));
  }
  {
    // The caption and the combo are disabled, but the combo's change handler below stays connected
    // and acts on any index set while showing_ is false.
    QLabel* l = items.caption("⑫鋼種の選定：");
    l->setEnabled(false);
    region_ = new QComboBox(this);
    region_->setObjectName("Combo12");
    region_->setEnabled(false);
    auto* h = new QHBoxLayout;
    h->addWidget(region_);
    h->addStretch();
    items.line(h);
  }
  items.caption("⑬鋼種名：");
  {
    QButtonGroup* g = addGroup("Option13", {"番号", "名称"});
    g->button(1)->setEnabled(false);
    items.line(radios(g, 2));
  }
  items.caption("⑭縦弾性係数：");
  {
    auto* h = new QHBoxLayout;
    QLineEdit* modulus = addBox("Text14");
    modulus->setMaximumWidth(110);
    WidenToText(*modulus);
    h->addWidget(modulus);
    h->addWidget(new QLabel(Q("[kN/m2]"), this));
    h->addStretch();
    items.line(h);
  }
  items.caption("⑮転倒許容安全率：");
  {
    auto* h = new QHBoxLayout;
    QLineEdit* factor = addBox("Text15");
    factor->setMaximumWidth(110);
    WidenToText(*factor);
    h->addWidget(factor);
    h->addStretch();
    items.line(h);
  }
  noseControls_ << items.caption("⑯手延機の仰角：");
  {
    QButtonGroup* g = addGroup("Option16", {"勾配で入力", "高さで入力"});
    auto* h = new QHBoxLayout;
    for (QAbstractButton* b : g->buttons()) {
      h->addWidget(b);
      noseControls_ << b;
    }
    QLineEdit* elevation = addBox("Text2");
    elevation->setMaximumWidth(100);
    WidenToText(*elevation);
    auto* unit = new QLabel(Q("[％ or mm]"), this);
    h->addWidget(elevation);
    h->addWidget(unit);
    h->addStretch();
    noseControls_ << elevation << unit;
    items.line(h);
  }
  {
    auto* h = new QHBoxLayout;
    auto* caption = new QLabel(Q("高さを変える起点の格点番号："), this);
    QLineEdit* node = addBox("Text3");
    node->setMaximumWidth(70);
    WidenToText(*node);
    auto* note = new QLabel(Q("（=0の場合は手延機の根本とする）"), this);
    h->addSpacing(20);
    h->addWidget(caption);
    h->addWidget(node);
    h->addWidget(note);
    h->addStretch();
    noseControls_ << caption << node << note;
    items.wholeLine(h);
  }

  auto* picture = new NoseElevationPicture(this);
  picture->setObjectName("Picture1");
  auto* pictureRow = new QHBoxLayout;
  pictureRow->addSpacing(20);
  pictureRow->addWidget(picture);
  pictureRow->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(items.layout());
  layout->addLayout(pictureRow);
  layout->addStretch();

  // The list is filled before the combo's signal is connected, so the index moving to 0 on the
  // first item runs no region rule.
  for (const std::string& entry : SteelRegionEntries()) region_->addItem(Q(entry));

  // idToggled fires for the button that goes off as well as for the one that comes on, so only on
  // == true acts. The id is put into controls_ before the core rule runs.
  connect(group("Option2"), &QButtonGroup::idToggled, this, [this](int id, bool on) {
    if (!on || showing_) return;
    controls_.bridgeType = id;
    CondGirderTypeClicked(context().ds, id, context().host);
  });
  connect(group("Option4"), &QButtonGroup::idToggled, this, [this](int id, bool on) {
    if (!on || showing_) return;
    // The core rule runs first. collect then reads the window again, and the nose boxes take the
    // values CondNoseBoxesFollowHeights leaves in controls_; they are written under showing_ so no
    // handler reacts to them.
    CondHeightsClicked(context().ds, id, context().host);
    collect(controls_);
    CondNoseBoxesFollowHeights(controls_, heldNose_);
    showing_ = true;
    box("Text2")->setText(Q(controls_.noseElevation.text));
    box("Text3")->setText(Q(controls_.noseElevNode.text));
    showing_ = false;
    enableNoseControls();
    showAsStored();
  });
  // Each number box is re-shown in its stored form once editing finishes.
  for (const char* name : {"Text7", "Text14", "Text15", "Text2", "Text3"})
    connect(box(name), &QLineEdit::editingFinished, this, [this] { showAsStored(); });
  // Toggling the constant weight also runs enableNoseControls through showAsStored, which enables
  // or greys Text7.
  connect(weights_[3], &QCheckBox::toggled, this, [this] {
    if (!showing_) showAsStored();
  });
  // The elevation is kept in the unit chosen: the box shows it so.
  connect(group("Option16"), &QButtonGroup::idToggled, this, [this](int, bool on) {
    if (on && !showing_) showAsStored();
  });
  // The core may change the chosen region, so the combo is set back to controls_.steelRegion under
  // showing_, which keeps this handler from running again.
  connect(region_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (showing_) return;
    controls_.steelRegion = index;
    CondRegionChosen(controls_, context().ui);
    showing_ = true;
    region_->setCurrentIndex(controls_.steelRegion);
    showing_ = false;
  });
}

QButtonGroup* BasicConditionsWindow::addGroup(const char* name,
                                              std::initializer_list<const char*> captions) {
  return named_.addGroup(name, captions);
}

QLineEdit* BasicConditionsWindow::addBox(const char* name) {
  return named_.addBox(name);
}

QButtonGroup* BasicConditionsWindow::group(const char* name) const {
  return named_.group(name);
}

QCheckBox* BasicConditionsWindow::weightBox(int index) const {
  // An index outside 0 to 3 gives nullptr.
  return index >= 0 && index < 4 ? weights_[index] : nullptr;
}

QLineEdit* BasicConditionsWindow::box(const char* name) const {
  return named_.box(name);
}

void BasicConditionsWindow::read() {
  // The window as designed, then the data set: a selection the reading
  // changes runs its click rule in the core.
  controls_ = CondControls{};
  show(controls_);
  ReadInCond(context().ds, controls_, context().ui, context().host);
  // The second show puts on screen what ReadInCond left in controls_.
  show(controls_);
  enableNoseControls();
}

void BasicConditionsWindow::show(const CondControls& c) {
  // showing_ stays true across every set below, so the toggled and index-changed handlers all
  // return early.
  showing_ = true;
  box("Text1")->setText(Q(c.title));
  auto select = [this](const char* name, int id) {
    // An id without a button, such as -1, checks nothing, and the group's previous choice remains.
    if (QAbstractButton* b = group(name)->button(id)) b->setChecked(true);
  };
  select("Option2", c.bridgeType);
  select("Option3", c.launchDirection);
  select("Option4", c.considerHeight);
  select("Option5", c.stiffnessInput);
  select("Option6", c.jointPosition);
  for (int i = 0; i < 4; ++i) weights_[i]->setChecked(c.weights[static_cast<std::size_t>(i)]);
  select("Option8", c.concLoadInput);
  select("Option9", c.concLoadMode);
  select("Option10", c.steelSpec);
  select("Option11", c.weatheringSteel);
  region_->setCurrentIndex(c.steelRegion);
  select("Option13", c.steelNameMode);
  select("Option16", c.noseElevMode);
  box("Text7")->setText(Q(c.constantWeight.text));
  box("Text14")->setText(Q(c.youngModulus.text));
  box("Text15")->setText(Q(c.turnSafetyFactor.text));
  box("Text2")->setText(Q(c.noseElevation.text));
  box("Text3")->setText(Q(c.noseElevNode.text));
  showing_ = false;
}

void BasicConditionsWindow::collect(CondControls& c) const {
  c.title = box("Text1")->text().toStdString();
  // checkedId is -1 when no button of the group is checked, and that -1 goes into the record.
  c.bridgeType = group("Option2")->checkedId();
  c.launchDirection = group("Option3")->checkedId();
  c.considerHeight = group("Option4")->checkedId();
  c.stiffnessInput = group("Option5")->checkedId();
  c.jointPosition = group("Option6")->checkedId();
  for (int i = 0; i < 4; ++i) c.weights[static_cast<std::size_t>(i)] = weights_[i]->isChecked();
  c.concLoadInput = group("Option8")->checkedId();
  c.concLoadMode = group("Option9")->checkedId();
  c.steelSpec = group("Option10")->checkedId();
  c.weatheringSteel = group("Option11")->checkedId();
  c.steelRegion = region_->currentIndex();
  c.steelNameMode = group("Option13")->checkedId();
  c.noseElevMode = group("Option16")->checkedId();
  TakeEntry(c.constantWeight, *box("Text7"));
  TakeEntry(c.youngModulus, *box("Text14"));
  TakeEntry(c.turnSafetyFactor, *box("Text15"));
  TakeEntry(c.noseElevation, *box("Text2"));
  TakeEntry(c.noseElevNode, *box("Text3"));
}

void BasicConditionsWindow::enableNoseControls() {
  // The nose controls are enabled only while Option4 id 1 is checked.
  const bool on = group("Option4")->checkedId() == 1;
  for (QWidget* w : noseControls_) w->setEnabled(on);
  // The constant weight is read only while it is in force.
  box("Text7")->setEnabled(weights_[3]->isChecked());
  keepGreyedBoxesReadable();
}

void BasicConditionsWindow::showAsStored() {
  // This guard stops re-entry while the window is setting its own controls.
  if (showing_) return;
  collect(controls_);
  ShowCondAsStored(context().ds, controls_);
  showing_ = true;
  const std::pair<const char*, const NumberEntry*> boxes[] = {
      {"Text7", &controls_.constantWeight},
      {"Text14", &controls_.youngModulus},
      {"Text15", &controls_.turnSafetyFactor},
      {"Text2", &controls_.noseElevation},
      {"Text3", &controls_.noseElevNode}};
  for (const auto& [name, entry] : boxes)
    if (box(name)->text() != Q(entry->text)) box(name)->setText(Q(entry->text));
  showing_ = false;
  enableNoseControls();
}

std::vector<NumberBoxField> BasicConditionsWindow::numberBoxes() {
  // collect comes first, so the core sees the texts as they are typed.
  collect(controls_);
  return CondBoxes(controls_);
}

bool BasicConditionsWindow::store(RefusedEntry& at) {
  collect(controls_);
  // On refusal, at receives the entry that WriteInCond refused.
  const bool stored = WriteInCond(context().ds, controls_, context().ui, &at);
  // The store writes the title as it keeps it.
  showing_ = true;
  box("Text1")->setText(Q(controls_.title));
  showing_ = false;
  // Runs whether or not the store succeeded, so the number boxes always end in their stored form.
  showAsStored();
  return stored;
}

}  // namespace girvane::gui
