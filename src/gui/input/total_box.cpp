/*
 * Makes the read-only total boxes and sets or reads their text colour through the palette; the
 * box's fill is made from the palette's Button colour.
 */
#include "input/total_box.h"

#include <QLineEdit>

namespace girvane::gui {

QLineEdit* MakeTotalBox(QWidget* parent, int index) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QStringLiteral("Text2_%1").arg(index));
  box->setReadOnly(true);
  box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  box->setMaximumWidth(110);
  box->setBackgroundRole(QPalette::Button);
  QPalette palette = box->palette();
  // A line edit fills with Base, so the Button colour is copied into Base to give the box the
  // button face.
  palette.setColor(QPalette::Base, palette.color(QPalette::Button));
  box->setPalette(palette);
  return box;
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

}  // namespace girvane::gui
