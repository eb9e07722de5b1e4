/*
 * Helpers that build named option groups and number boxes on an owner widget, look them up again
 * by name, and set out each item's caption and controls in a two-column grid.
 */
#include "input/named_controls.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace girvane::gui {

void TakeEntry(NumberEntry& entry, const QLineEdit& box) {
  entry.take(box.text().toStdString());
}

// Exclusivity is switched off for the loop so every button can end up unchecked when `id` matches
// none; it is then restored as it was.
void CheckOption(QButtonGroup* group, int id) {
  const bool exclusive = group->exclusive();
  group->setExclusive(false);
  // For example, id 5 in a two-button group leaves both buttons unchecked.
  for (QAbstractButton* b : group->buttons()) b->setChecked(group->id(b) == id);
  group->setExclusive(exclusive);
}

QButtonGroup* NamedControls::addGroup(const char* name,
                                      std::initializer_list<const char*> captions) {
  auto* g = new QButtonGroup(owner_);
  g->setObjectName(Q(name));
  int id = 0;
  for (const char* caption : captions) {
    auto* b = new QRadioButton(Q(caption), owner_);
    b->setObjectName(QStringLiteral("%1_%2").arg(Q(name)).arg(id));
    // Ids follow caption order from 0. Adding a name a second time replaces its map entry, but the
    // earlier buttons stay on the owner.
    g->addButton(b, id++);
  }
  groups_[name] = g;
  return g;
}

QLineEdit* NamedControls::addBox(const std::string& name) {
  auto* b = new QLineEdit(owner_);
  b->setObjectName(Q(name));
  boxes_[name] = b;
  return b;
}

QButtonGroup* NamedControls::group(std::string_view name) const {
  auto it = groups_.find(name);
  return it == groups_.end() ? nullptr : it->second;
}

QLineEdit* NamedControls::box(std::string_view name) const {
  auto it = boxes_.find(name);
  return it == boxes_.end() ? nullptr : it->second;
}

ItemRows::ItemRows(QWidget* owner, int verticalSpacing) : owner_(owner), grid_(new QGridLayout) {
  grid_->setHorizontalSpacing(8);
  grid_->setVerticalSpacing(verticalSpacing);
  // Column 1 takes the spare width, while column 0 sizes to its captions.
  grid_->setColumnStretch(1, 1);
}

QLabel* ItemRows::caption(const char* text) {
  auto* l = new QLabel(Q(text), owner_);
  // row_ does not advance, so the caption shares its row with the next line() call.
  grid_->addWidget(l, row_, 0, Qt::AlignLeft | Qt::AlignTop);
  return l;
}

void ItemRows::line(QLayout* content) {
  grid_->addLayout(content, row_++, 1);
}

// Spans columns 0 and 1 in its own row.
void ItemRows::wholeLine(QLayout* content) {
  grid_->addLayout(content, row_++, 0, 1, 2);
}

}  // namespace girvane::gui
