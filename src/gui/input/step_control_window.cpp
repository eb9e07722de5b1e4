/*
 * Builds the step-control input window: three length boxes, the automatic and manual mode radios,
 * the pier check boxes with their distance boxes, the two block-addition rules, the
 * carriage-removal distance, and a column of explanatory pictures. Each click on a radio or check
 * box records the choice in controls_, asks a core function for a fresh enabling record in
 * enabled_, and apply then enables or greys the widgets from it. Number boxes are kept by name in
 * boxes_ and reached through StepBoxDefs, which pairs each box name with a StepControls member.
 * read loads controls_ from the data set, collect copies the widgets back into it, and store
 * writes it; "設定" runs the manual step table in a modal dialog.
 */
#include "input/step_control_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <memory>
#include <string_view>

#include "input/step_pictures.h"
#include "input/step_table_window.h"
#include "platform/number_box.h"
#include "platform/text_fit.h"

namespace girvane::gui {

namespace {

QString Q(const char* text) {
  return QString::fromUtf8(text);
}

// The metre unit label placed after every length box.
QLabel* Unit(QWidget* parent) {
  return new QLabel(QStringLiteral("[ｍ]"), parent);
}

// Puts a caption over one StepPicture inside a box frame, for the right-hand column of pictures.
QFrame* Framed(const char* title, StepPictureKind kind, QWidget* parent) {
  auto* frame = new QFrame(parent);
  frame->setFrameShape(QFrame::Box);
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(4, 2, 4, 4);
  layout->setSpacing(1);
  layout->addWidget(new QLabel(Q(title), frame));
  layout->addWidget(new StepPicture(kind, frame));
  return frame;
}

}  // namespace

StepControlWindow::StepControlWindow(ShellContext& ctx, QWidget* parent)
    : InputWindow(ctx, "frmInStep", parent) {
  modes_ = new QButtonGroup(this);
  modes_->setObjectName("Option5");
  blockRules_ = new QButtonGroup(this);
  blockRules_->setObjectName("Option51");
  // Each radio's object name is its group's name, an underscore and its id, e.g. "Option5_1" for
  // the automatic mode. That id is what idClicked and checkedId report later.
  auto radio = [this](QButtonGroup* group, int id, const char* caption) {
    auto* b = new QRadioButton(Q(caption), this);
    b->setObjectName(QStringLiteral("%1_%2").arg(group->objectName()).arg(id));
    group->addButton(b, id);
    return b;
  };

  auto* left = new QVBoxLayout;
  left->setSpacing(4);
  {
    auto* lengths = new QGridLayout;
    const char* captions[] = {"①開始位置：", "②全送出し量：", "③ステップ間隔："};
    const char* names[] = {"Text1", "Text2", "Text3"};
    // Text1 to Text3 sit in rows 0 to 2, each box 110 wide, each followed by its unit label.
    for (int i = 0; i < 3; ++i) {
      lengths->addWidget(new QLabel(Q(captions[i]), this), i, 0);
      lengths->addWidget(addBox(names[i], 110), i, 1);
      lengths->addWidget(Unit(this), i, 2);
    }
    lengths->setColumnStretch(3, 1);
    left->addLayout(lengths);
  }
  left->addWidget(new QLabel(QStringLiteral("④ステップコントロール"), this));
  {
    auto* row = new QHBoxLayout;
    row->addSpacing(16);
    // Automatic is id 1 and manual, added further down, is id 0. So a mode of 1 in controls_ means
    // automatic.
    row->addWidget(radio(modes_, 1, "自動"));
    note_ =
        new QLabel(QStringLiteral("注）自動で計算させると手動で設定した入力がなくなります"), this);
    note_->setObjectName("Label3_0");
    row->addWidget(note_);
    row->addStretch();
    left->addLayout(row);
  }
  auto indent = [](QLayout* content) {
    auto* row = new QHBoxLayout;
    row->addSpacing(32);
    row->addLayout(content);
    row->addStretch();
    return row;
  };
  left->addWidget(new QLabel(QStringLiteral("（１）桁先端と橋脚位置の取扱い"), this));
  {
    auto* piers = new QGridLayout;
    const char* captions[] = {"橋脚手前でステップを作成：", "橋脚直上でステップを作成：",
                              "橋脚直後でステップを作成："};
    for (int i = 0; i < 3; ++i) {
      pierBoxes_[i] = new QCheckBox(Q(captions[i]), this);
      pierBoxes_[i]->setObjectName(QStringLiteral("Check4_%1").arg(i));
      piers->addWidget(pierBoxes_[i], i, 0);
      // The middle check box (a step over the pier) has no distance, so only rows 0 and 2 get a
      // box: Text4_0 for the step before the pier and Text4_2 for the step after it.
      if (i != 1) {
        piers->addWidget(addBox(i == 0 ? "Text4_0" : "Text4_2", 70), i, 1);
        piers->addWidget(Unit(this), i, 2);
      }
    }
    left->addLayout(indent(piers));
  }
  left->addWidget(new QLabel(QStringLiteral("（２）ブロック継ぎ足し位置の設定"), this));
  {
    auto* rules = new QGridLayout;
    rules->setVerticalSpacing(1);
    const char* captions[] = {"（ａ）最後尾から起点までの距離が", "（ｂ）桁先端が最前固定支点を"};
    const char* names[] = {"Text51_0", "Text51_1"};
    const char* after[] = {"以下で次ブロック（グループ単位）を継ぎ足す",
                           "以上で次ブロック（グループ単位）を継ぎ足す"};
    for (int i = 0; i < 2; ++i) {
      // Each rule takes two grid rows. The radio, the box and the unit go on row 2*i, and the
      // trailing text goes on row 2*i+1, spanning three columns and aligned right.
      rules->addWidget(radio(blockRules_, i, captions[i]), 2 * i, 0);
      rules->addWidget(addBox(names[i], 80), 2 * i, 1);
      rules->addWidget(Unit(this), 2 * i, 2);
      rules->addWidget(new QLabel(Q(after[i]), this), 2 * i + 1, 0, 1, 3, Qt::AlignRight);
    }
    left->addLayout(indent(rules));
  }
  left->addWidget(new QLabel(QStringLiteral("（３）移動支点の撤去位置の設定"), this));
  {
    auto* removal = new QHBoxLayout;
    removal->addWidget(new QLabel(QStringLiteral("固定支点までの距離が"), this));
    removal->addWidget(addBox("Text52", 80));
    removal->addWidget(Unit(this));
    removal->addWidget(new QLabel(QStringLiteral("以下で移動支点を撤去する"), this));
    left->addLayout(indent(removal));
  }
  left->addSpacing(12);
  {
    auto* row = new QHBoxLayout;
    row->addSpacing(16);
    row->addWidget(radio(modes_, 0, "手動"));
    setButton_ = new QPushButton(QStringLiteral("設定"), this);
    setButton_->setObjectName("Command1");
    row->addWidget(setButton_);
    row->addStretch();
    left->addLayout(row);
  }
  left->addStretch();

  auto* right = new QVBoxLayout;
  right->setSpacing(4);
  right->addWidget(new StepPicture(StepPictureKind::Launching, this));
  right->addWidget(Framed("（１）", StepPictureKind::PierSteps, this));
  right->addWidget(Framed("（２）（a）", StepPictureKind::BlockRuleA, this));
  right->addWidget(Framed("（２）（b）", StepPictureKind::BlockRuleB, this));
  right->addWidget(Framed("（３）", StepPictureKind::CarriageRemoval, this));
  right->addStretch();

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addSpacing(12);
  layout->addLayout(right);

  // Each handler writes the new choice into controls_ first, because the Step…Clicked functions
  // derive the enabling from that record. apply then pushes the result onto the widgets.
  connect(modes_, &QButtonGroup::idClicked, this, [this](int id) {
    controls_.mode = id;
    StepModeClicked(controls_, enabled_);
    apply(enabled_);
  });
  connect(blockRules_, &QButtonGroup::idClicked, this, [this](int id) {
    controls_.blockRule = id;
    StepBlockRuleClicked(controls_, enabled_);
    apply(enabled_);
  });
  for (int i = 0; i < 3; ++i) {
    // i is captured by value, so each check box writes its own slot of pierSteps.
    connect(pierBoxes_[i], &QCheckBox::clicked, this, [this, i](bool checked) {
      controls_.pierSteps[static_cast<std::size_t>(i)] = checked;
      StepPierCheckClicked(controls_, enabled_);
      apply(enabled_);
    });
  }
  connect(setButton_, &QPushButton::clicked, this, &StepControlWindow::editTable);
  // A box left: the boxes show what the close will store.
  for (const StepBoxDef& f : StepBoxDefs())
    connect(box(f.control), &QLineEdit::editingFinished, this, [this] { showAsStored(); });
}

// Registers the box under its name so that box() and the StepBoxDefs loops can find it. A second
// box with the same name would replace the earlier map entry.
NumberBox* StepControlWindow::addBox(const char* name, int width) {
  auto* b = new NumberBox(this);
  b->setObjectName(Q(name));
  b->setAlignment(Qt::AlignRight);
  b->setFixedWidth(width);
  WidenToText(*b);
  boxes_[name] = b;
  return b;
}

// Returns null for a name that was never added. The callers in this file use the result directly,
// so every name in StepBoxDefs and in apply has to be added in the constructor.
NumberBox* StepControlWindow::box(const char* name) const {
  auto it = boxes_.find(name);
  return it == boxes_.end() ? nullptr : it->second;
}

QCheckBox* StepControlWindow::pierBox(int index) const {
  // Any index outside 0 to 2 returns null instead of reading past the array.
  return index >= 0 && index < 3 ? pierBoxes_[index] : nullptr;
}

void StepControlWindow::read() {
  // controls_ is reset to a default record so that ReadInStep starts from defaults rather than
  // from the values this window held before.
  controls_ = StepControls{};
  ReadInStep(context().ds, controls_);
  for (const StepBoxDef& f : StepBoxDefs()) box(f.control)->setEntry(controls_.*f.entry);
  for (int i = 0; i < 3; ++i)
    pierBoxes_[i]->setChecked(controls_.pierSteps[static_cast<std::size_t>(i)]);
  // A mode or rule id with no matching button leaves that group's radios as they were.
  if (QAbstractButton* b = modes_->button(controls_.mode)) b->setChecked(true);
  if (QAbstractButton* b = blockRules_->button(controls_.blockRule)) b->setChecked(true);
  // The enabling on open comes from StepEnablingOnOpen rather than from the click rules. It is
  // kept in enabled_ so the later clicks can update it.
  enabled_ = StepEnablingOnOpen(controls_);
  apply(enabled_);
}

void StepControlWindow::collect(StepControls& c) const {
  for (const StepBoxDef& f : StepBoxDefs()) {
    const NumberBox* b = box(f.control);
    // Each entry keeps both the box's text and its parsed value, so the text exactly as typed is
    // stored beside the number.
    c.*f.entry = NumberEntry{b->text().toStdString(), b->value()};
  }
  for (int i = 0; i < 3; ++i) c.pierSteps[static_cast<std::size_t>(i)] = pierBoxes_[i]->isChecked();
  // checkedId returns -1 when no radio in the group is checked, and that -1 is what goes into
  // controls_.
  c.mode = modes_->checkedId();
  c.blockRule = blockRules_->checkedId();
}

void StepControlWindow::apply(const StepControlsEnabled& e) {
  box("Text2")->setEnabled(e.total);
  for (int i = 0; i < 3; ++i) pierBoxes_[i]->setEnabled(e.pierSteps[static_cast<std::size_t>(i)]);
  box("Text4_0")->setEnabled(e.pierBeforeDist);
  box("Text4_2")->setEnabled(e.pierAfterDist);
  // Both block-rule radios share the single blockRules flag.
  for (QAbstractButton* b : blockRules_->buttons()) b->setEnabled(e.blockRules);
  box("Text51_0")->setEnabled(e.blockDistA);
  box("Text51_1")->setEnabled(e.blockDistB);
  box("Text52")->setEnabled(e.moveRemoveDist);
  setButton_->setEnabled(e.setButton);
  QPalette palette = note_->palette();
  // The note's text colour comes from the enabling record, so the core sets how the warning looks
  // for the current mode.
  palette.setColor(QPalette::WindowText, QColor(e.note.r, e.note.g, e.note.b));
  note_->setPalette(palette);
  // Runs after every setEnabled above, so it sees the final enabled state of the boxes.
  keepGreyedBoxesReadable();
}

void StepControlWindow::showAsStored() {
  // collect runs first so that ShowStepAsStored works on what the boxes hold now. When it returns
  // false, no box is rewritten.
  collect(controls_);
  if (!ShowStepAsStored(context().ds, controls_)) return;
  for (const StepBoxDef& f : StepBoxDefs()) {
    const NumberEntry& e = controls_.*f.entry;
    // Only boxes whose text differs from the stored entry are rewritten; the others keep their
    // text untouched.
    NumberBox* b = box(f.control);
    // A value kept beyond the 15 digits the box shows stays exactly.
    if (b->text().toStdString() != e.text) b->setEntry(e);
  }
}

// Only the box whose name matches field.control is reset; every other definition is skipped. The
// std::string_view comparison compares characters, not pointers.
void StepControlWindow::putBackBox(const NumberBoxField& field, const NumberEntry& read) {
  for (const StepBoxDef& f : StepBoxDefs()) {
    if (std::string_view(f.control) != field.control) continue;
    // The value read, exactly, as the window showed it when it opened.
    box(f.control)->setEntry(read);
  }
}

// collect runs first so that WriteInStep receives the widgets' current state.
bool StepControlWindow::store(RefusedEntry&) {
  collect(controls_);
  return WriteInStep(context().ds, controls_, context().ui);
}

// Collects into controls_ as a side effect, so the returned list reflects what the boxes show at
// this moment.
std::vector<NumberBoxField> StepControlWindow::numberBoxes() {
  collect(controls_);
  return StepControlBoxes(controls_);
}

void StepControlWindow::editTable() {
  // The table dialog is given runModal_, so the nested assist dialog is run the same way as this
  // one.
  std::unique_ptr<ModalInputDialog> dialog(MakeStepTableDialog(context(), runModal_, this));
  runModal_(*dialog);
  // The dialog is deleted before StepTableEdited updates controls_ from the data set. Text2 then
  // shows the total from controls_.total.
  dialog.reset();
  StepTableEdited(context().ds, controls_);
  box("Text2")->setEntry(controls_.total);
}

}  // namespace girvane::gui
