/*
 * Builds a table settings dialog from a TableSettingsDialog definition: a heading line becomes a
 * label across both columns, any other line becomes a label and a text box filled in order from
 * ReadTableSettings, and a definition with a paper choice adds paper and orientation options.
 * Every close goes through done(), which closes only if store() succeeds. store() writes the box
 * texts through CloseTableSettings and, once that succeeds, the paper choice through
 * WriteTabReactPaper; after one successful store, later calls return true without writing.
 */
#include "views/table_settings_dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "app/table_settings_close.h"
#include "views/figure_settings_dialog.h"

namespace girvane::gui {

namespace {

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// Adds option buttons in one row under a heading; the button's id is its code.
QButtonGroup* AddOptions(QGridLayout* grid, int& row, const char* name,
                         std::initializer_list<std::pair<int, const char*>> options,
                         QWidget* parent) {
  auto* group = new QButtonGroup(parent);
  group->setExclusive(true);
  auto* line = new QHBoxLayout;
  int index = 0;
  for (const auto& [code, caption] : options) {
    auto* button = new QRadioButton(QString::fromUtf8(caption), parent);
    // Names follow position, ids follow code: A4, A3 and A2 are Option1_0, Option1_1 and Option1_2
    // with ids 9, 8 and 66.
    button->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index++));
    group->addButton(button, code);
    line->addWidget(button);
  }
  line->addStretch();
  grid->addLayout(line, row++, 1);
  return group;
}

void Select(QButtonGroup* group, std::optional<long> code) {
  // None selected: an exclusive group would keep a previous choice.
  group->setExclusive(false);
  for (QAbstractButton* button : group->buttons()) button->setChecked(false);
  group->setExclusive(true);
  // A missing code, or one with no matching button, leaves every button unchecked.
  if (code)
    if (QAbstractButton* button = group->button(static_cast<int>(*code))) button->setChecked(true);
}

}  // namespace

TableSettingsDialogWidget::TableSettingsDialogWidget(const TableSettingsDialog& def, DataSet& ds,
                                                     Ui& ui, bool a2Offered, QWidget* parent)
    : QDialog(parent), def_(def), ds_(ds), ui_(ui) {
  setObjectName(QString::fromUtf8(def.id));
  setWindowTitle(QString::fromUtf8(def.caption));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
  setModal(true);
  auto* grid = new QGridLayout(this);
  int row = 0;
  const std::vector<std::string> texts = ReadTableSettings(def, ds);
  std::size_t box = 0;
  // box counts only text lines, so the nth text pairs with the nth non-heading line; with fewer
  // texts than boxes the extra boxes start empty.
  for (const SettingLine& line : def.lines) {
    auto* label = new QLabel(QString::fromUtf8(line.label), this);
    label->setObjectName(QStringLiteral("Label1_%1").arg(row));
    if (line.kind == SettingKind::Heading) {
      grid->addWidget(label, row++, 0, 1, 2);
      continue;
    }
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("Text%1").arg(box + 1));
    edit->setText(box < texts.size() ? Q(texts[box]) : QString());
    edit->setMinimumWidth(110);
    ++box;
    boxes_.push_back(edit);
    grid->addWidget(label, row, 0, Qt::AlignRight);
    grid->addWidget(edit, row++, 1);
  }
  if (def.paperChoice) {
    PaperChoice choice = ReadTabReactPaper(ds, a2Offered);
    grid->addWidget(new QLabel(QStringLiteral("②印刷用紙："), this), row++, 0, 1, 2);
    paper_ = AddOptions(grid, row, "Option1", {{9, "A4"}, {8, "A3"}, {66, "A2"}}, this);
    // The A2 option is always shown but enabled only when choice.a2Enabled is set.
    paper_->button(66)->setEnabled(choice.a2Enabled);
    orientation_ = AddOptions(grid, row, "Option2", {{0, "縦"}, {1, "横"}}, this);
    Select(paper_, choice.paper);
    Select(orientation_,
           choice.orientation ? std::optional<long>(*choice.orientation) : std::nullopt);
  }
  // The fixed size comes from the layout; with a parent, the dialog is sized first and then
  // centred on the parent's global centre.
  grid->setSizeConstraint(QLayout::SetFixedSize);
  if (parent != nullptr) {
    adjustSize();
    QPoint centre = parent->mapToGlobal(parent->rect().center());
    move(centre - rect().center());
  }
}

void TableSettingsDialogWidget::done(int result) {
  // QDialog routes accept, reject and the close button through done, so every way of closing first
  // runs store.
  if (!store()) return;
  QDialog::done(result);
}

bool TableSettingsDialogWidget::store() {
  if (stored_) return true;
  std::vector<std::string> texts;
  for (QLineEdit* edit : boxes_) texts.push_back(edit->text().toStdString());
  // The texts are written first; a failed write returns false before stored_ is set and before any
  // paper choice is written.
  if (!AfterWrite(*this, CloseTableSettings(def_, ds_, texts, ui_),
                  TableSettingsNumberEntries(def_, texts)))
    return false;
  stored_ = true;
  if (def_.paperChoice) {
    PaperChoice choice;
    // checkedId gives -1 when nothing is checked, which leaves that field of the choice unset.
    if (int id = paper_->checkedId(); id != -1) choice.paper = id;
    if (int id = orientation_->checkedId(); id != -1) choice.orientation = static_cast<Byte>(id);
    WriteTabReactPaper(ds_, choice);
  }
  return true;
}

}  // namespace girvane::gui
