/*
 * Holds the pieces the figure settings dialogs share. The base dialog stores its values whenever
 * it is rejected and stays open when storing fails. PaperBlock maps two radio groups to and from a
 * PaperForm by button id. ShowUnreadNumber and AfterWrite move the focus to the first entry that
 * holds no number after a failed store, and the two factories create named controls.
 */
#include "views/figure_settings_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "platform/sheet_widget.h"

namespace girvane::gui {

FigureSettingsDialog::FigureSettingsDialog(const QString& title, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(title);
  setModal(true);
  // CustomizeWindowHint with only the title and close hints leaves the frame without minimize or
  // maximize buttons.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
}

void FigureSettingsDialog::reject() {
  // A cell still being edited counts as typed.
  for (SheetWidget* grid : findChildren<SheetWidget*>()) grid->commitEdit();
  // A refused store returns before QDialog::reject, leaving the dialog open with its values.
  if (!store()) return;
  QDialog::reject();
}

namespace {

// Sets the checked button of an exclusive group, or none for -1.
void Select(QButtonGroup* group, int id) {
  // An exclusive group will not let its checked button be unchecked. Turning exclusivity off lets
  // an id of -1 clear every button.
  group->setExclusive(false);
  for (QAbstractButton* button : group->buttons()) button->setChecked(group->id(button) == id);
  group->setExclusive(true);
}

}  // namespace

PaperBlock::PaperBlock(const QString& caption, QWidget* parent) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(new QLabel(caption, this));
  paper_ = new QButtonGroup(this);
  orientation_ = new QButtonGroup(this);
  // The paper ids are 0, 1 and 2 for A4, A3 and A2; the object names become "PaperA4" and so on.
  const char* papers[] = {"A4", "A3", "A2"};
  for (int i = 0; i < 3; ++i) {
    auto* button = new QRadioButton(QString::fromLatin1(papers[i]), this);
    button->setObjectName(QStringLiteral("Paper") + papers[i]);
    paper_->addButton(button, i);
    row->addWidget(button);
  }
  row->addSpacing(16);
  const char* names[] = {"Portrait", "Landscape"};
  const QString captions[] = {QStringLiteral("縦"), QStringLiteral("横")};
  for (int i = 0; i < 2; ++i) {
    auto* button = new QRadioButton(captions[i], this);
    button->setObjectName(names[i]);
    // Orientation ids are 0 for portrait and 1 for landscape.
    orientation_->addButton(button, i);
    row->addWidget(button);
  }
  row->addStretch(1);
}

void PaperBlock::setForm(const PaperForm& form) {
  // Only A2 (id 2) can be disabled; the form's flag sets it.
  paper_->button(2)->setEnabled(form.a2Enabled);
  Select(paper_, form.paper);
  Select(orientation_, form.orientation);
}

PaperForm PaperBlock::form() const {
  // checkedId() gives -1 when no button is checked, so a form set with -1 reads back as -1.
  return {paper_->button(2)->isEnabled(), paper_->checkedId(), orientation_->checkedId()};
}

void ShowUnreadNumber(QWidget& dialog, const std::vector<SettingsNumberEntry>& entries) {
  // When every entry holds a number, nothing changes.
  const std::optional<std::size_t> at = FirstUnreadNumber(entries);
  if (!at) return;
  const SettingsNumberEntry& entry = entries[*at];
  // The entry names its control by object name; a name with no matching child is ignored.
  auto* control = dialog.findChild<QWidget*>(QString::fromStdString(entry.control));
  if (control == nullptr) return;
  // The grid's cell is chosen column first, then row.
  if (auto* grid = qobject_cast<SheetWidget*>(control))
    grid->setActiveCell(entry.cell.col, entry.cell.row);
  if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->selectAll();
  control->setFocus();
}

bool AfterWrite(QWidget& dialog, bool written, const std::vector<SettingsNumberEntry>& entries) {
  // The dialog's focus is moved only when writing failed.
  if (!written) ShowUnreadNumber(dialog, entries);
  return written;
}

QLineEdit* NamedLineEdit(const char* name, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  // Boxes are capped at 120 pixels wide.
  edit->setMaximumWidth(120);
  return edit;
}

QCheckBox* NamedCheckBox(const char* name, const QString& text, QWidget* parent) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(name);
  return box;
}

}  // namespace girvane::gui
