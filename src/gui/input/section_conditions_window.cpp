/*
 * Builds the section-conditions window and moves its state between the option groups and number
 * boxes and a SectCondControls value, controls_. collect reads every group's checked id and every
 * box's text into controls_. show writes controls_ back to the controls with showing_ set, so the
 * toggle and edit handlers ignore the changes it makes, and then applies controls_.enabled.
 * Choosing a section type or a reinforcement mode passes controls_ to the core and shows the
 * result. A typed girder height keeps the other box of its pair in step, and leaving a number box
 * can rewrite the boxes as the core stores them.
 */
#include "input/section_conditions_window.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "input/named_controls.h"
#include "platform/text_fit.h"

namespace girvane::gui {

SectionConditionsWindow::SectionConditionsWindow(ShellContext& ctx, QWidget* parent)
    : InputWindow(ctx, "frmInSectCond", parent) {
  ItemRows items(this, 4);
  auto text = [this](const char* t) { return new QLabel(Q(t), this); };
  auto column = [](QButtonGroup* g) {
    auto* v = new QVBoxLayout;
    v->setSpacing(1);
    for (QAbstractButton* b : g->buttons()) v->addWidget(b);
    return v;
  };

  items.caption("①断面形式：");
  {
    QButtonGroup* g = addGroup("Option1", {"汎用（断面定数を入力）", "鈑桁", "箱桁", "鋼床版鈑桁",
                                           "鋼床版箱桁", "開箱断面", "簡易版"});
    // Section types 3 to 6 are built disabled, and nothing in this file enables them.
    for (int i = 3; i <= 6; ++i) g->button(i)->setEnabled(false);
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(1);
    // Button 0 has a row of its own across four columns; the other six sit in a 3-wide block below
    // it.
    grid->addWidget(g->button(0), 0, 0, 1, 4);
    // (i − 1) / 3 gives the row and (i − 1) % 3 the column: i = 4 lands in row 2, column 0.
    for (int i = 1; i <= 6; ++i) grid->addWidget(g->button(i), 1 + (i - 1) / 3, (i - 1) % 3);
    grid->setColumnStretch(3, 1);
    items.line(grid);
  }
  const struct {
    const char* caption;
    const char* name;
    const char* first;
    const char* second;
  } pairs[] = {
      {"（１）", "Option12", "上下で腹板間隔は同じ（腹板は垂直）",
       "上下で腹板間隔は違う（腹板は斜）"},
      {"（２）", "Option13", "左右の腹板高は同じ", "左右の腹板高は違う"},
      {"（３）", "Option14", "断面相乗モーメントは無視する", "断面相乗モーメントを考慮する"},
      {"（４）", "Option15", "上フランジの許容応力度は規定通り",
       "上フランジは補剛板として許容応力度を算定"},
  };
  for (const auto& pair : pairs) {
    items.caption(pair.caption);
    items.line(column(addGroup(pair.name, {pair.first, pair.second})));
  }
  items.caption("②許容応力度割増係数：");
  {
    auto* h = new QHBoxLayout;
    h->addWidget(addBox("Text2", 70));
    h->addWidget(text("（＞0）"));
    h->addStretch();
    items.line(h);
  }
  items.caption("③不均等係数（腹板座屈照査と同じ）");
  {
    auto* h = new QHBoxLayout;
    h->addWidget(text("曲げモーメント："));
    h->addWidget(addBox("Text3_0", 60));
    h->addWidget(text("（≧0）"));
    h->addSpacing(16);
    h->addWidget(text("せん断力："));
    h->addWidget(addBox("Text3_1", 60));
    h->addWidget(text("（≧0）"));
    h->addStretch();
    items.line(h);
  }
  items.caption("④桁高：");
  {
    QButtonGroup* g = addGroup("Option4", {"桁高一定→", "変断面"});
    // "変断面" is built disabled, and nothing here enables it.
    g->button(1)->setEnabled(false);
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(1);
    grid->addWidget(g->button(0), 1, 0);
    grid->addWidget(g->button(1), 2, 0);
    const char* heads[] = {"鈑桁", "箱桁左側", "右側"};
    for (int i = 0; i < 3; ++i) {
      grid->addWidget(text(heads[i]), 0, 1 + i, Qt::AlignCenter);
      grid->addWidget(addBox("Text4_" + std::to_string(i), 80), 1, 1 + i);
    }
    grid->addWidget(text("[mm]"), 1, 4);
    grid->addWidget(text("（ただし断面形状で入力した腹板高を優先）"), 2, 1, 1, 4);
    grid->setColumnStretch(5, 1);
    items.line(grid);
  }
  items.caption("⑤板厚逃げ方向：");
  {
    auto* h = new QHBoxLayout;
    h->addWidget(text("上側："));
    for (QAbstractButton* b : addGroup("Option51", {"外逃げ", "内逃げ"})->buttons())
      h->addWidget(b);
    h->addSpacing(16);
    h->addWidget(text("下側："));
    for (QAbstractButton* b : addGroup("Option52", {"外逃げ", "内逃げ"})->buttons())
      h->addWidget(b);
    h->addStretch();
    items.line(h);
  }
  items.caption("⑥補強手順：");
  {
    QButtonGroup* g = addGroup("Option6", {"手動", "自動→"});
    // Automatic reinforcement starts disabled; SectCondReinforceChosen and showEnabling decide the
    // boxes it affects.
    g->button(1)->setEnabled(false);
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    grid->addWidget(g->button(0), 0, 0);
    grid->addWidget(g->button(1), 1, 0);
    auto* plate = new QHBoxLayout;
    plate->addWidget(text("１）鈑桁の場合"));
    plate->addWidget(text("(1)板厚増加（最大"));
    plate->addWidget(addBox("Text61", 50));
    plate->addWidget(text("[mm]）"));
    plate->addWidget(text("→"));
    plate->addWidget(text("(2)材質Ｕｐ"));
    plate->addStretch();
    grid->addLayout(plate, 0, 1);
    auto* box = new QHBoxLayout;
    box->addWidget(text("２）箱桁の場合"));
    box->addWidget(text("(1)リブ数変更（"));
    // Left to right the boxes of elements 1, 0 and 2.
    box->addWidget(addBox("Text62_1", 34));
    box->addWidget(text("→"));
    box->addWidget(addBox("Text62_0", 34));
    box->addWidget(text("→"));
    box->addWidget(addBox("Text62_2", 34));
    box->addWidget(text("）→"));
    box->addWidget(text("(2)板厚増加（最大"));
    box->addWidget(addBox("Text63", 50));
    box->addWidget(text("[mm]）→"));
    box->addWidget(text("(3)材質Ｕｐ"));
    box->addStretch();
    grid->addLayout(box, 1, 1);
    grid->setColumnStretch(2, 1);
    items.line(grid);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(items.layout());
  layout->addStretch();

  // idToggled fires for the button turned off as well as the one turned on, so only the one turned
  // on counts. Changes made by show are ignored, and collect comes first so the core sees the
  // current entries.
  connect(group("Option1"), &QButtonGroup::idToggled, this, [this](int id, bool on) {
    if (!on || showing_) return;
    collect(controls_);
    SectCondTypeChosen(context(), controls_, id);
    show(controls_);
  });
  // A reinforcement choice changes only what is enabled, so the boxes are not collected and only
  // the enabling is shown again.
  connect(group("Option6"), &QButtonGroup::idToggled, this, [this](int id, bool on) {
    if (!on || showing_) return;
    SectCondReinforceChosen(controls_, id);
    showEnabling();
  });
  // Only the box-girder left and right heights (boxes 1 and 2) are linked to each other; the
  // plate-girder box 0 is not.
  for (int i = 1; i <= 2; ++i) {
    QLineEdit* height = box("Text4_" + std::to_string(i));
    connect(height, &QLineEdit::textEdited, this, [this, i](const QString& typed) {
      // The core gets the current choice of "Option13" before it decides what the other height
      // becomes.
      controls_.webHeights = group("Option13")->checkedId();
      SectCondHeightChanged(controls_, i, typed.toStdString());
      const int other = i == 1 ? 2 : 1;
      const QString otherText = Q(controls_.girderHeights[static_cast<std::size_t>(other)].text);
      QLineEdit* otherBox = box("Text4_" + std::to_string(other));
      // textEdited comes only from typing, so this setText does not re-enter the handler. The
      // other box is written only when its text differs.
      if (otherBox->text() != otherText) otherBox->setText(otherText);
    });
  }
  for (const NumberBoxField& field : SectCondBoxes(controls_))
    connect(box(field.control), &QLineEdit::editingFinished, this, [this] { showAsStored(); });
  resize(760, 560);
}

void SectionConditionsWindow::showAsStored() {
  if (showing_) return;
  collect(controls_);
  // Nothing is rewritten while show is running, or when the core reports no stored form to show.
  if (!ShowSectCondAsStored(context(), controls_)) return;
  // showing_ is held while boxes are rewritten, so the handlers ignore these programmatic changes.
  showing_ = true;
  for (const NumberBoxField& field : SectCondBoxes(controls_))
    if (box(field.control)->text() != Q(field.entry->text))
      box(field.control)->setText(Q(field.entry->text));
  showing_ = false;
}

QButtonGroup* SectionConditionsWindow::addGroup(const char* name,
                                                std::initializer_list<const char*> captions) {
  QButtonGroup* g = named_.addGroup(name, captions);
  // Checking button 0 at build time means every group has a checked id before read runs.
  g->button(0)->setChecked(true);
  return g;
}

QLineEdit* SectionConditionsWindow::addBox(const std::string& name, int width) {
  QLineEdit* b = named_.addBox(name);
  b->setAlignment(Qt::AlignRight);
  b->setMaximumWidth(width);
  WidenToText(*b);
  return b;
}

QButtonGroup* SectionConditionsWindow::group(const char* name) const {
  return named_.group(name);
}

QLineEdit* SectionConditionsWindow::box(const std::string& name) const {
  return named_.box(name);
}

void SectionConditionsWindow::read() {
  // The window as designed (plate girder, inward escapes), then the data set.
  controls_ = SectCondControls{};
  // Showing the defaults first puts the designed state on screen before the data set is read into
  // controls_.
  show(controls_);
  ReadInSectCond(context(), controls_);
  show(controls_);
}

void SectionConditionsWindow::show(const SectCondControls& c) {
  showing_ = true;
  auto select = [this](const char* name, int id) {
    // An id with no button, such as −1, leaves the group's current check as it is.
    if (QAbstractButton* b = group(name)->button(id)) b->setChecked(true);
  };
  select("Option1", c.bridgeType);
  select("Option12", c.webSpacing);
  select("Option13", c.webHeights);
  select("Option14", c.principalAxes);
  select("Option15", c.upperFlangeAllow);
  select("Option4", c.girderHeightMode);
  select("Option51", c.escapeUpper);
  select("Option52", c.escapeLower);
  select("Option6", c.reinforceMode);
  box("Text2")->setText(Q(c.allowIncFactor.text));
  for (std::size_t i = 0; i < 2; ++i)
    box("Text3_" + std::to_string(i))->setText(Q(c.unevenFactors[i].text));
  for (std::size_t i = 0; i < 3; ++i) {
    box("Text4_" + std::to_string(i))->setText(Q(c.girderHeights[i].text));
    box("Text62_" + std::to_string(i))->setText(Q(c.ribCountSteps[i].text));
  }
  box("Text61")->setText(Q(c.maxThickIG.text));
  box("Text63")->setText(Q(c.maxThickBG.text));
  showing_ = false;
  // Enabling is applied after showing_ has been cleared, once every group and box holds its new
  // value.
  showEnabling();
}

void SectionConditionsWindow::showEnabling() {
  const SectCondEnabling& e = controls_.enabled;
  auto enable = [this](const char* name, const std::array<bool, 2>& on) {
    // Each of these four groups has exactly two buttons, one for each entry in the pair.
    for (int i = 0; i < 2; ++i) group(name)->button(i)->setEnabled(on[static_cast<std::size_t>(i)]);
  };
  enable("Option12", e.webSpacing);
  enable("Option13", e.webHeights);
  enable("Option14", e.principalAxes);
  enable("Option15", e.upperFlangeAllow);
  for (std::size_t i = 0; i < 3; ++i) {
    QLineEdit* height = box("Text4_" + std::to_string(i));
    height->setEnabled(e.heights[i]);
    // The background colour follows the enabled state, so a disabled height box is coloured
    // differently as well as greyed.
    const Rgb c = e.heights[i] ? SectCondHeightEnabledColour : SectCondHeightDisabledColour;
    height->setStyleSheet(QStringLiteral("QLineEdit { background-color: rgb(%1,%2,%3); }")
                              .arg(c.r)
                              .arg(c.g)
                              .arg(c.b));
  }
  box("Text61")->setEnabled(e.maxThickIG);
  for (int i = 0; i < 3; ++i) box("Text62_" + std::to_string(i))->setEnabled(e.ribCounts);
  box("Text63")->setEnabled(e.maxThickBG);
  keepGreyedBoxesReadable();
}

void SectionConditionsWindow::collect(SectCondControls& c) const {
  // Groups are exclusive and start with button 0 checked, so checkedId here gives a button's id
  // rather than −1.
  c.bridgeType = group("Option1")->checkedId();
  c.webSpacing = group("Option12")->checkedId();
  c.webHeights = group("Option13")->checkedId();
  c.principalAxes = group("Option14")->checkedId();
  c.upperFlangeAllow = group("Option15")->checkedId();
  c.girderHeightMode = group("Option4")->checkedId();
  c.escapeUpper = group("Option51")->checkedId();
  c.escapeLower = group("Option52")->checkedId();
  c.reinforceMode = group("Option6")->checkedId();
  TakeEntry(c.allowIncFactor, *box("Text2"));
  for (std::size_t i = 0; i < 2; ++i)
    TakeEntry(c.unevenFactors[i], *box("Text3_" + std::to_string(i)));
  for (std::size_t i = 0; i < 3; ++i) {
    TakeEntry(c.girderHeights[i], *box("Text4_" + std::to_string(i)));
    TakeEntry(c.ribCountSteps[i], *box("Text62_" + std::to_string(i)));
  }
  TakeEntry(c.maxThickIG, *box("Text61"));
  TakeEntry(c.maxThickBG, *box("Text63"));
}

std::vector<NumberBoxField> SectionConditionsWindow::numberBoxes() {
  // Collecting first makes the returned fields point at entries that hold the boxes' current text.
  collect(controls_);
  return SectCondBoxes(controls_);
}

bool SectionConditionsWindow::store(RefusedEntry& at) {
  collect(controls_);
  // A refused entry is reported through `at`, and stored is then false.
  const bool stored = WriteInSectCond(context().ds, controls_, context().ui, &at);
  if (!stored) show(controls_);  // the replacement in its box
  return stored;
}

}  // namespace girvane::gui
