/*
 * Builds the web buckling basic-conditions window and the dialog shown before the check after
 * reinforcement. Every control is made through NamedControls under a fixed name, and all later
 * access goes by that name. read fills a WebCondControls record from the data set and shows it,
 * collect copies the controls back into it, and store writes the record. enable passes a copy of
 * the record, with the live ⑥ and ⑫ choices, to WebCondEnabled and greys five control lists.
 * WebReinforceDialog reads its own record once when built and writes it back on every close.
 */
#include "input/web_conditions_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "input/named_controls.h"
#include "input/web_pictures.h"
#include "platform/text_fit.h"
#include "web/web_check.h"

namespace girvane::gui {

namespace {

// Places the widgets left to right, 10 pixels apart; unless stretch is false, a trailing stretch
// keeps them packed at the left.
QHBoxLayout* Row(std::initializer_list<QWidget*> widgets, bool stretch = true) {
  auto* row = new QHBoxLayout;
  row->setSpacing(10);
  for (QWidget* w : widgets) row->addWidget(w);
  if (stretch) row->addStretch();
  return row;
}

// Stacks the option buttons with one pixel between them.
QVBoxLayout* Column(const QList<QAbstractButton*>& buttons) {
  auto* column = new QVBoxLayout;
  column->setSpacing(1);
  for (QAbstractButton* b : buttons) column->addWidget(b);
  return column;
}

// The long captions of the lower sequences; the ideographic spaces align
// the arrows.
constexpr std::initializer_list<const char*> LowerSequenceCaptions = {
    "[1] ０Ｖ → １Ｖ → ２Ｖ → ３Ｖ （水平補剛材は入力通り）",
    "[2] ０Ｈ → １Ｖ → １Ｈ１Ｖ → １Ｈ２Ｖ 　　　 →　　　 ２Ｈ　　 → ２Ｈ１Ｖ→２Ｈ２Ｖ→２Ｈ３Ｖ",
    "[3] ０Ｈ → １Ｖ → １Ｈ１Ｖ → １Ｈ２Ｖ → １H３V → ２Ｈ　　 → ２Ｈ１Ｖ→２Ｈ２Ｖ→２Ｈ３Ｖ",
    "[4] ０Ｈ → １Ｈ → １Ｈ１Ｖ → １Ｈ２Ｖ → １H３V → ２Ｈ　　 → ２Ｈ１Ｖ→２Ｈ２Ｖ→２Ｈ３Ｖ",
    "[5] ０Ｈ → １Ｈ → １Ｈ１Ｖ → ２Ｈ　　 → ２Ｈ１Ｖ → ２Ｈ２Ｖ → ２Ｈ３Ｖ",
    "[6] ０Ｈ → １Ｈ → ２Ｈ　　 → １Ｈ１Ｖ → ２Ｈ１Ｖ → ２Ｈ２Ｖ → ２Ｈ３Ｖ",
    "[7] ０Ｈ → ２Ｈ → ２Ｈ１Ｖ → ２Ｈ２Ｖ → ２Ｈ３Ｖ",
    "[8] ０Ｈ → １Ｈ → ２Ｈ",
};

// The same sequences in the dialog's short form.
constexpr std::initializer_list<const char*> ShortSequenceCaptions = {
    "[1] 0V→1V→2V→3V （水平補剛材は入力通り）",
    "[2] 0H→1V→1H1V→1H2V　　　→　　2H→2H1V→2H2V→2H3V",
    "[3] 0H→1V→1H1V→1H2V→1H3V→2H→2H1V→2H2V→2H3V",
    "[4] 0H→1H→1H1V→1H2V→1H3V→2H→2H1V→2H2V→2H3V",
    "[5] 0H→1H→1H1V→2H→2H1V→2H2V→2H3V",
    "[6] 0H→1H→2H→1H1V→2H1V→2H2V→2H3V",
    "[7] 0H→2H→2H1V→2H2V→2H3V",
    "[8] 0H→1H→2H （垂直補剛材は入力通り）",
};

}  // namespace

WebConditionsWindow::WebConditionsWindow(ShellContext& ctx, QWidget* parent)
    : InputWindow(ctx, "frmInWebCond", parent) {
  // The items stand on a page that scrolls when the window is lower than
  // they need: no group is squashed to fit.
  auto* page = new QWidget;
  page->setObjectName("Page");
  auto* layout = new QVBoxLayout(page);
  layout->setSpacing(4);
  auto label = [this](const char* text) { return new QLabel(Q(text), this); };

  // ① The design forces.
  {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(2);
    grid->addWidget(label("①設計断面力："), 0, 0, 1, 3);
    // Only the second choice of Option9 joins afterStateControls_, so enable can grey it while the
    // first choice stays usable.
    QButtonGroup* state = addGroup("Option9", {"補強前", "補強後"});
    afterStateControls_ << state->button(1);
    grid->addWidget(label("（１）使用応力度："), 1, 1);
    grid->addLayout(Row({state->button(0), state->button(1)}), 1, 2);
    QButtonGroup* upper = addGroup(
        "Option1", {"最大曲げ時の断面力", "最大曲げと絶対最大せん断力（同時性は考慮しない）"});
    grid->addWidget(label("（２）上側照査時："), 2, 1, Qt::AlignTop);
    grid->addLayout(Column(upper->buttons()), 2, 2);
    QButtonGroup* lower = addGroup(
        "Option2",
        {"最大反力時の断面力と反力", "最小曲げと絶対最大せん断力と最大反力（同時性は考慮しない）"});
    grid->addWidget(label("（３）下側照査時："), 3, 1, Qt::AlignTop);
    grid->addLayout(Column(lower->buttons()), 3, 2);
    // Column 0 is an empty 12-pixel indent under the heading, which spans all three columns;
    // column 2 takes any spare width.
    grid->setColumnMinimumWidth(0, 12);
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);
  }

  // ② and ③ at the left, ④ with its picture at the right.
  {
    auto* left = new QVBoxLayout;
    left->setSpacing(3);
    left->addLayout(
        Row({label("②支圧幅："), addBox("Text1", 80), label("[mm]"), label("（＞0）")}));
    left->addLayout(Row({label("③許容応力度割増係数："), addBox("Text2", 80), label("（＞0）")}));
    // The check box caption ends with a closing bracket. The "（" label before it opens that
    // bracket, and the row has no spacing and a 24-pixel indent, so the two read as one line.
    dast_ = new QCheckBox(Q("Dast指針012で照査する時，許容割増しを考慮する）"), this);
    dast_->setObjectName("Check1");
    QLabel* open = label("（");
    // The bracket label is greyed together with the check box so the line never looks half
    // enabled.
    dastControls_ << dast_ << open;
    auto* dastRow = Row({open, dast_});
    dastRow->setSpacing(0);
    dastRow->insertSpacing(0, 24);
    left->addLayout(dastRow);
    left->addStretch();

    auto* factors = new QGroupBox(Q("④不均等係数（断面照査と同じ）"), this);
    factors->setObjectName("Frame4");
    auto* grid = new QGridLayout(factors);
    grid->setVerticalSpacing(2);
    const char* captions[] = {"（１）曲げモーメント：", "（２）せん断力：", "（３）反力："};
    for (int i = 0; i < 3; ++i) {
      grid->addWidget(new QLabel(Q(captions[i]), factors), i, 0);
      // Boxes Text3_0 to Text3_2 hold the three factors in caption order; show, collect and store
      // index them the same way.
      grid->addWidget(addBox("Text3_" + std::to_string(i), 70), i, 1);
      grid->addWidget(new QLabel(Q("（≧0）"), factors), i, 2);
    }
    auto* picture = new BearingWidthPicture(this);
    picture->setObjectName("Picture1");

    auto* row = new QHBoxLayout;
    row->addLayout(left);
    row->addSpacing(16);
    row->addWidget(factors, 0, Qt::AlignTop);
    row->addWidget(picture, 0, Qt::AlignTop);
    row->addStretch();
    layout->addLayout(row);
  }

  // ⑤ The guideline's safety factor.
  {
    // The caption, the box and the hint all join guideControls_, so enable greys the whole line at
    // once.
    QLabel* caption = label("⑤鋼構造架設指針使用時　　の所要座屈安全率：");
    QLineEdit* factor = addBox("Text4", 80);
    QLabel* hint = label("（＞0）");
    guideControls_ << caption << factor << hint;
    layout->addLayout(Row({caption, factor, hint}));
  }

  // ⑥ The method of the lower panel.
  {
    QButtonGroup* method = addGroup(
        "Option5", {"Dast指針012(MSR)または道路橋示方書(MS)", "鋼構造架設設計施工指針(2001年版)",
                    "鋼構造架設設計施工指針(2012年版)", "鋼道路橋施工便覧(改訂式案)"});
    auto* frame = new QGroupBox(Q("⑥下側パネルの照査方法"), this);
    frame->setObjectName("Frame5");
    auto* inner = new QGridLayout(frame);
    inner->setVerticalSpacing(1);
    const QList<QAbstractButton*> buttons = method->buttons();
    for (int i = 0; i < buttons.size(); ++i) {
      // The four methods fill a two-column grid: i / 2 picks the row and i % 2 the column. Buttons
      // 0 and 1 fill row 0 and buttons 2 and 3 fill row 1, and the note below spans both columns
      // in row 2.
      inner->addWidget(buttons[i], i / 2, i % 2);
    }
    inner->addWidget(new QLabel(Q("（上側は道路橋示方書による）"), frame), 2, 0, 1, 2);
    layout->addWidget(frame);
  }

  // ⑦ The load case, ⑧ tension in the lower check, ⑨ the lower flange.
  {
    QLabel* caption = label("⑦荷重ケース：");
    QButtonGroup* cases =
        addGroup("Option4", {"主荷重Ｈ", "主荷重と従荷重の組合せＨＺ", "全ての荷重の組合せＳ"});
    // The three buttons sit in their own widget, so putting that widget in dastControls_ greys all
    // of them together.
    auto* frame = new QWidget(this);
    frame->setObjectName("Frame7");
    auto* inner = Row({});
    inner->setContentsMargins(0, 0, 0, 0);
    frame->setLayout(inner);
    for (QAbstractButton* b : cases->buttons()) {
      inner->addWidget(b);
    }
    dastControls_ << caption << frame;
    layout->addLayout(Row({caption, frame}));
  }
  {
    QButtonGroup* tension = addGroup("Option3", {"照査しない", "せん断と反力で照査（曲げ無視）",
                                                 "曲げによる引張応力度を考慮する"});
    // These two are disabled on the button itself. Enabling their frame through dastControls_
    // leaves them disabled, so only the middle choice can ever be picked.
    tension->button(0)->setEnabled(false);
    tension->button(2)->setEnabled(false);
    QLabel* first = label("⑧下側照査で正曲げ（引張");
    QLabel* second = label("　　応力度）の場合の処理：");
    auto* captions = new QVBoxLayout;
    captions->setSpacing(0);
    captions->addWidget(first);
    captions->addWidget(second);
    captions->addStretch();
    auto* frame = new QWidget(this);
    frame->setObjectName("Frame3");
    auto* inner = Column(tension->buttons());
    inner->setContentsMargins(0, 0, 0, 0);
    frame->setLayout(inner);
    // Both caption labels and the frame of buttons go to dastControls_ and are greyed as one.
    dastControls_ << first << second << frame;
    auto* row = new QHBoxLayout;
    row->addLayout(captions);
    row->addWidget(frame);
    row->addStretch();
    layout->addLayout(row);
  }
  {
    QLabel* first = label("⑨反力による応力度計算におい");
    QLabel* second = label("　　て下フランジ板厚：");
    auto* captions = new QVBoxLayout;
    captions->setSpacing(0);
    captions->addWidget(first);
    captions->addWidget(second);
    // Option10 is never greyed: none of its buttons or captions join a control list.
    QButtonGroup* flange = addGroup("Option10", {"下フランジ板厚は考慮しない", "考慮する"});
    auto* row = new QHBoxLayout;
    row->addLayout(captions);
    row->addLayout(Row({flange->button(0), flange->button(1)}));
    layout->addLayout(row);
  }

  // ⑩ Unequal webs.
  {
    QLabel* caption = label("⑩左右腹板高が違う場合の処理：");
    QButtonGroup* same =
        addGroup("Option8", {"左右腹板の補剛配置は別々", "左右腹板の補剛配置は同じにする"});
    auto* frame = new QWidget(this);
    frame->setObjectName("Frame8");
    auto* inner = Row({});
    inner->setContentsMargins(0, 0, 0, 0);
    frame->setLayout(inner);
    for (QAbstractButton* b : same->buttons()) {
      inner->addWidget(b);
    }
    // Only the frame joins the list; greying it greys both buttons, while the caption stays
    // enabled.
    sameStiffeningControls_ << frame;
    layout->addLayout(Row({caption, frame}));
  }

  // ⑪ Heights of the horizontal stiffeners, their picture and "説明".
  {
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    grid->addWidget(label("⑪水平補剛材位置（高さの比で入力）"), 0, 0, 1, 3);
    const char* captions[] = {"（１）水平補剛材１段時の位置 h1：",
                              "（２）水平補剛材２段時の１段目の位置 h21：",
                              "　　　　　　　　〃　　　　　　２段目の位置 h22："};
    const char* hints[] = {"（0＜h1＜0.5）", "（0＜h21＜0.5）", "（0＜h22＜0.5）"};
    for (int i = 0; i < 3; ++i) {
      grid->addWidget(label(captions[i]), i + 1, 0);
      // Boxes Text5_0 to Text5_2 hold h1, h21 and h22 in that order, matching stiffenerHeights[0]
      // to [2] in show and collect.
      grid->addWidget(addBox("Text5_" + std::to_string(i), 70), i + 1, 1);
      grid->addWidget(label(hints[i]), i + 1, 2);
    }
    auto* picture = new StiffenerHeightPicture(this);
    picture->setObjectName("Picture2");
    auto* explain = new QPushButton(Q("説明"), this);
    explain->setObjectName("Command2");
    connect(explain, &QPushButton::clicked, this,
            [this] { RunExplanation(MakeStiffenerPositionExplanation(this)); });
    auto* row = new QHBoxLayout;
    row->addLayout(grid);
    row->addWidget(picture, 0, Qt::AlignTop);
    row->addWidget(explain, 0, Qt::AlignTop);
    row->addStretch();
    layout->addLayout(row);
  }

  // ⑫ The reinforcement and ⑬ its automatic sequences.
  {
    // Option6 is also wired further down. enable passes its current choice to WebCondEnabled, so a
    // click here can change which controls are greyed.
    QButtonGroup* mode = addGroup("Option6", {"手動", "自動"});
    layout->addLayout(Row({label("⑫補強方法："), mode->button(0), mode->button(1)}));
  }
  {
    auto* frame = new QGroupBox(Q("⑬自動補強手順"), this);
    frame->setObjectName("Frame7_0");
    // The inner frames' captions stand as labels: a group box title can
    // lose its last character to a fallback font.
    auto* upperFrame = new QGroupBox(frame);
    QButtonGroup* upper = addGroup("Option71", {"[1] しない", "[2] １段まで", "[3] ２段まで"});
    auto* upperColumn = Column(upper->buttons());
    // The caption label is inserted at index 0, above the three buttons.
    upperColumn->insertWidget(0, new QLabel(Q("（１）上側"), upperFrame));
    upperFrame->setLayout(upperColumn);
    auto* lowerFrame = new QGroupBox(frame);
    QButtonGroup* lower = addGroup("Option72", LowerSequenceCaptions);
    auto* lowerColumn = Column(lower->buttons());
    lowerColumn->insertWidget(0, new QLabel(Q("（２）下側"), lowerFrame));
    lowerFrame->setLayout(lowerColumn);
    // Every sequence button, upper and lower, joins sequenceControls_. The frames, their caption
    // labels and the explanation button do not, so they stay enabled.
    for (QAbstractButton* b : upper->buttons()) sequenceControls_ << b;
    for (QAbstractButton* b : lower->buttons()) sequenceControls_ << b;
    auto* explain = new QPushButton(Q("説明"), frame);
    explain->setObjectName("Command1");
    connect(explain, &QPushButton::clicked, this,
            [this] { RunExplanation(MakeSequenceExplanation(this)); });
    auto* inner = new QHBoxLayout(frame);
    auto* side = new QVBoxLayout;
    side->addWidget(upperFrame);
    side->addWidget(explain, 0, Qt::AlignLeft);
    side->addStretch();
    inner->addLayout(side);
    // The lower frame takes the spare width; the upper frame and the explanation button stay in a
    // column at the left.
    inner->addWidget(lowerFrame, 1);
    layout->addWidget(frame);
  }
  layout->addStretch();
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("PageScroll");
  scroll->setFrameShape(QFrame::NoFrame);
  // With widgetResizable the page follows the viewport's size and scrolls only when the viewport
  // is smaller than the page's minimum.
  scroll->setWidgetResizable(true);
  scroll->setWidget(page);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(scroll);

  // Each of these four groups reports its clicks to the core under its own WebCondTableGroup.
  for (const char* name : {"Option1", "Option2", "Option8", "Option9"}) {
    // Comparing through std::string compares the text, not the literals' pointers. Any name that
    // fails the first three tests maps to StressState; for example "Option8" fails the Option1 and
    // Option2 tests and maps to SameStiffening.
    const WebCondTableGroup which = name == std::string("Option1")   ? WebCondTableGroup::UpperForce
                                    : name == std::string("Option2") ? WebCondTableGroup::LowerForce
                                    : name == std::string("Option8")
                                        ? WebCondTableGroup::SameStiffening
                                        : WebCondTableGroup::StressState;
    connect(group(name), &QButtonGroup::idClicked, this, [this, which](int id) {
      // The click goes to the core at once, together with the host, without waiting for store.
      WebCondOptionClicked(context().ds, which, id, context().host);
    });
  }
  // These two choices are the ones enable reads live from the buttons, so a click on either
  // re-greys the controls at once.
  for (const char* name : {"Option5", "Option6"})
    connect(group(name), &QButtonGroup::idClicked, this, [this] { enable(); });
  // Every number box that WebCondBoxes lists shows the stored form as soon as editing in it
  // finishes.
  for (const NumberBoxField& field : WebCondBoxes(controls_))
    connect(box(field.control), &QLineEdit::editingFinished, this, [this] { showAsStored(); });
}

void WebConditionsWindow::showAsStored() {
  collect(controls_);
  // The controls are collected first so the core sees their current state. When it returns false,
  // the boxes keep what the user typed.
  if (!ShowWebCondAsStored(context().ds, controls_)) return;
  for (const NumberBoxField& field : WebCondBoxes(controls_)) {
    QLineEdit* shown = box(field.control);
    // Only boxes whose text differs from the entry are rewritten.
    if (shown->text() != Q(field.entry->text)) shown->setText(Q(field.entry->text));
  }
}

QButtonGroup* WebConditionsWindow::addGroup(const char* name,
                                            std::initializer_list<const char*> captions) {
  return named_.addGroup(name, captions);
}

QLineEdit* WebConditionsWindow::addBox(const std::string& name, int width) {
  QLineEdit* b = named_.addBox(name);
  b->setMaximumWidth(width);
  b->setAlignment(Qt::AlignRight);
  WidenToText(*b);
  return b;
}

QButtonGroup* WebConditionsWindow::group(const char* name) const {
  return named_.group(name);
}

QLineEdit* WebConditionsWindow::box(const char* name) const {
  return named_.box(name);
}

void WebConditionsWindow::read() {
  // The record is reset before reading so nothing from an earlier read stays. enable runs after
  // show because it reads Option5 and Option6 from the buttons show has just set.
  controls_ = WebCondControls{};
  ReadInWebCond(context().ds, controls_);
  show(controls_);
  enable();
}

// Sets every named control from the record. collect reverses this name for name, so a change to
// one needs the same change to the other.
void WebConditionsWindow::show(const WebCondControls& c) {
  CheckOption(group("Option9"), c.stressState);
  CheckOption(group("Option1"), c.upperForce);
  CheckOption(group("Option2"), c.lowerForce);
  box("Text1")->setText(Q(c.bearingWidth.text));
  box("Text2")->setText(Q(c.allowIncFactor.text));
  dast_->setChecked(c.dastAllowInc);
  box("Text4")->setText(Q(c.guideSafetyFactor.text));
  for (int i = 0; i < 3; ++i) {
    box(("Text3_" + std::to_string(i)).c_str())->setText(Q(c.unevenFactors[i].text));
    box(("Text5_" + std::to_string(i)).c_str())->setText(Q(c.stiffenerHeights[i].text));
  }
  CheckOption(group("Option5"), c.lowerMethod);
  CheckOption(group("Option4"), c.loadCase);
  CheckOption(group("Option3"), c.tensionCheck);
  CheckOption(group("Option10"), c.flangeInReaction);
  CheckOption(group("Option8"), c.sameStiffening);
  CheckOption(group("Option6"), c.reinforceMode);
  CheckOption(group("Option71"), c.upperAutoLevels);
  CheckOption(group("Option72"), c.lowerAutoSequence);
}

void WebConditionsWindow::collect(WebCondControls& c) const {
  // checkedId gives -1 for a group with nothing checked, and that value is kept as is.
  c.stressState = group("Option9")->checkedId();
  c.upperForce = group("Option1")->checkedId();
  c.lowerForce = group("Option2")->checkedId();
  TakeEntry(c.bearingWidth, *box("Text1"));
  TakeEntry(c.allowIncFactor, *box("Text2"));
  c.dastAllowInc = dast_->isChecked();
  TakeEntry(c.guideSafetyFactor, *box("Text4"));
  for (int i = 0; i < 3; ++i) {
    TakeEntry(c.unevenFactors[i], *box(("Text3_" + std::to_string(i)).c_str()));
    TakeEntry(c.stiffenerHeights[i], *box(("Text5_" + std::to_string(i)).c_str()));
  }
  c.lowerMethod = group("Option5")->checkedId();
  c.loadCase = group("Option4")->checkedId();
  c.tensionCheck = group("Option3")->checkedId();
  c.flangeInReaction = group("Option10")->checkedId();
  c.sameStiffening = group("Option8")->checkedId();
  c.reinforceMode = group("Option6")->checkedId();
  c.upperAutoLevels = group("Option71")->checkedId();
  c.lowerAutoSequence = group("Option72")->checkedId();
}

void WebConditionsWindow::enable() {
  // Works on a copy, so controls_ keeps what read or the last collect put there. Only the two live
  // choices are taken from the buttons, so greying follows clicks without collecting the boxes.
  WebCondControls shown = controls_;
  shown.lowerMethod = group("Option5")->checkedId();
  shown.reinforceMode = group("Option6")->checkedId();
  const WebCondEnabling e = WebCondEnabled(context().ds, shown);
  for (QWidget* w : afterStateControls_) w->setEnabled(e.afterState);
  for (QWidget* w : sameStiffeningControls_) w->setEnabled(e.sameStiffening);
  for (QWidget* w : guideControls_) w->setEnabled(e.guideFactor);
  for (QWidget* w : dastControls_) w->setEnabled(e.dastControls);
  for (QWidget* w : sequenceControls_) w->setEnabled(e.sequences);
  keepGreyedBoxesReadable();
}

std::vector<NumberBoxField> WebConditionsWindow::numberBoxes() {
  // Collects first, so the list is built from the controls as they stand.
  collect(controls_);
  return WebCondBoxes(controls_);
}

bool WebConditionsWindow::store(RefusedEntry& at) {
  collect(controls_);
  // at receives the refused entry when the write fails.
  const bool stored = WriteInWebCond(context().ds, controls_, context().ui, &at);
  if (!stored) {
    // The failed check put its default into one box; the others keep what
    // the user typed.
    auto refresh = [](QLineEdit* b, const NumberEntry& e) {
      if (e.untouched() && b->text() != Q(e.text)) b->setText(Q(e.text));
    };
    // Each number box is rewritten only when its entry is untouched and its text differs.
    refresh(box("Text1"), controls_.bearingWidth);
    refresh(box("Text2"), controls_.allowIncFactor);
    refresh(box("Text4"), controls_.guideSafetyFactor);
    for (int i = 0; i < 3; ++i)
      refresh(box(("Text3_" + std::to_string(i)).c_str()), controls_.unevenFactors[i]);
  }
  return stored;
}

// ---- The dialog before the check after reinforcement -----------------------------------

WebReinforceDialog::WebReinforceDialog(ShellContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ctx_(ctx),
      check_(CalcWebCheck) {
  // check_ starts as CalcWebCheck; setCheck can replace it before calculate runs.
  setObjectName("frmCalcWebMsg");
  setWindowTitle(Q("腹板座屈照査－補強計算－計算前確認"));
  setModal(true);

  auto* layout = new QVBoxLayout(this);
  {
    QButtonGroup* mode = addGroup("Option6", {"手動", "自動"});
    auto* frame = new QGroupBox(Q("補強方法"), this);
    frame->setObjectName("Frame1");
    // "自動" stands at the left.
    frame->setLayout(Row({mode->button(1), mode->button(0)}));
    auto* calculate = new QPushButton(Q("計算"), this);
    calculate->setObjectName("Command1");
    // As the default button, it runs the calculation when Enter is pressed.
    calculate->setDefault(true);
    connect(calculate, &QPushButton::clicked, this, &WebReinforceDialog::calculate);
    auto* top = new QHBoxLayout;
    top->addWidget(frame, 1);
    top->addWidget(calculate, 0, Qt::AlignTop | Qt::AlignRight);
    layout->addLayout(top);
  }
  {
    auto* frame = new QGroupBox(Q("自動補強手順"), this);
    frame->setObjectName("Frame2");
    auto* upperFrame = new QGroupBox(Q("上側"), frame);
    QButtonGroup* upper = addGroup("Option71", {"しない", "１段まで", "２段まで"});
    // Here the upper choices stand in one row rather than in a column as in the window.
    upperFrame->setLayout(Row({upper->button(0), upper->button(1), upper->button(2)}));
    auto* lowerFrame = new QGroupBox(Q("下側"), frame);
    // The lower sequences use the short captions under the same group name as in the window.
    QButtonGroup* lower = addGroup("Option72", ShortSequenceCaptions);
    lowerFrame->setLayout(Column(lower->buttons()));
    auto* explain = new QPushButton(Q("説明"), frame);
    explain->setObjectName("Command2");
    connect(explain, &QPushButton::clicked, this,
            [this] { RunExplanation(MakeSequenceExplanation(this)); });
    auto* inner = new QVBoxLayout(frame);
    auto* upperRow = new QHBoxLayout;
    upperRow->addWidget(upperFrame, 1);
    upperRow->addWidget(explain, 0, Qt::AlignBottom);
    inner->addLayout(upperRow);
    inner->addWidget(lowerFrame);
    layout->addWidget(frame);
  }
  {
    // The stress state is never shown here: the dialog writes it back as read.
    auto* frame = new QGroupBox(Q("応力度の選択"), this);
    frame->setObjectName("Frame3");
    QButtonGroup* state = addGroup("Option1", {"断面補強前", "断面補強後"});
    frame->setLayout(Row({state->button(0), state->button(1)}));
    frame->setVisible(false);
    layout->addWidget(frame);
  }
  // The fixed-size constraint gives the dialog its layout's size hint and stops resizing; the
  // hidden frame adds nothing to it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // The record is read once, here, and the groups are checked from it before the dialog is shown.
  ReadCalcWebMsg(ctx_.ds, controls_);
  CheckOption(group("Option6"), controls_.reinforceMode);
  CheckOption(group("Option71"), controls_.upperAutoLevels);
  CheckOption(group("Option72"), controls_.lowerAutoSequence);
  // Option1 here is the hidden stress state, not the window's upper-force group of the same name.
  // It is checked from the record so that done writes it back as read.
  CheckOption(group("Option1"), controls_.stressState);
}

QButtonGroup* WebReinforceDialog::addGroup(const char* name,
                                           std::initializer_list<const char*> captions) {
  return named_.addGroup(name, captions);
}

QButtonGroup* WebReinforceDialog::group(const char* name) const {
  return named_.group(name);
}

void WebReinforceDialog::collect() {
  controls_.reinforceMode = group("Option6")->checkedId();
  controls_.upperAutoLevels = group("Option71")->checkedId();
  controls_.lowerAutoSequence = group("Option72")->checkedId();
  controls_.stressState = group("Option1")->checkedId();
}

void WebReinforceDialog::calculate() {
  collect();
  // The dialog closes only when CalcWebMsgCalculate returns true; otherwise it stays open with the
  // choices as they are. check_ is passed through, so a check set by setCheck runs instead of
  // CalcWebCheck.
  if (CalcWebMsgCalculate(ctx_.ds, ctx_.app, controls_, ctx_.ui, check_)) accept();
}

// Every close path ends here, whether accept from calculate, reject, or the close button through
// reject. The choices are therefore collected and written each time before the base class closes
// the dialog.
void WebReinforceDialog::done(int result) {
  collect();
  WriteCalcWebMsg(ctx_.ds, controls_);
  QDialog::done(result);
}

}  // namespace girvane::gui
