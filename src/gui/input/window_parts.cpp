/*
 * Builds the read-only total boxes in the order given, while filing each under its fixed index, so
 * ShowTotals writes members, sections and blocks whatever the layout order. The colour helpers
 * read and write each box's Text palette role, and AddNotes numbers its labels in the order given.
 */
#include "input/window_parts.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "app/input/members_input.h"

namespace girvane::gui {

void AddTotalBoxes(QWidget* parent, QBoxLayout& row, std::span<const TotalBoxPlace> order,
                   TotalBoxes& boxes) {
  for (const TotalBoxPlace& place : order) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("Text2_%1").arg(place.index));
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setMaximumWidth(110);
    box->setBackgroundRole(QPalette::Button);
    QPalette palette = box->palette();
    // The box's Base colour is set to the button colour, so the read-only field looks like a
    // button face.
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    box->setPalette(palette);
    // at() throws for an index outside 0–2 instead of writing past the array.
    boxes.at(static_cast<std::size_t>(place.index)) = box;
    row.addWidget(new QLabel(QString::fromUtf8(place.caption), parent));
    row.addWidget(box);
  }
}

void ShowTotals(const TotalBoxes& boxes, const DataSet& ds) {
  const FrameTotals totals = FrameTotalTexts(ds);
  // All three boxes must have been added before this runs; each index is dereferenced.
  boxes[0]->setText(QString::fromStdString(totals.members));
  boxes[1]->setText(QString::fromStdString(totals.sections));
  boxes[2]->setText(QString::fromStdString(totals.blocks));
}

void SetTotalColour(QLineEdit& box, Rgb colour) {
  QPalette palette = box.palette();
  palette.setColor(QPalette::Text, QColor(colour.r, colour.g, colour.b));
  box.setPalette(palette);
}

Rgb TotalColour(const QLineEdit& box) {
  const QColor c = box.palette().color(QPalette::Text);
  return Rgb{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
             static_cast<std::uint8_t>(c.blue())};
}

void AddNotes(QWidget* parent, QBoxLayout& layout, std::span<const char* const> notes) {
  int i = 0;
  for (const char* text : notes) {
    auto* note = new QLabel(QString::fromUtf8(text), parent);
    // Labels are numbered from 0 in the order given, so the first note is "Label2_0".
    note->setObjectName(QStringLiteral("Label2_%1").arg(i++));
    layout.addWidget(note);
  }
}

}  // namespace girvane::gui
