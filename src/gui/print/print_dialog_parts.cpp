/*
 * Small helpers the print dialogs share. They set the window flags for a fixed-size dialog with
 * title and close button only, size a dialog from twips without shrinking below its layout's
 * minimum, centre it on an owner's frame, and check one option of a button group or none.
 */
#include "print/print_dialog_parts.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLayout>
#include <QWidget>

#include "platform/twips.h"

namespace girvane::gui {

void SetFixedDialogLook(QWidget& dialog) {
  dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
}

void FitTwips(QWidget& dialog, long widthTwips, long heightTwips) {
  QSize size(TwipsToPixelsX(widthTwips, &dialog), TwipsToPixelsY(heightTwips, &dialog));
  // expandedTo keeps the larger value in each dimension separately.
  if (dialog.layout() != nullptr) size = size.expandedTo(dialog.layout()->minimumSize());
  dialog.setFixedSize(size);
}

void CentreOn(QWidget& dialog, const QWidget* owner) {
  if (owner == nullptr) return;
  const QRect frame = owner->frameGeometry();
  // For an owner at x 100 with width 800 and a dialog 400 wide, the dialog goes to x 100 + 200 =
  // 300.
  dialog.move(frame.x() + (frame.width() - dialog.width()) / 2,
              frame.y() + (frame.height() - dialog.height()) / 2);
}

void SelectOption(QButtonGroup* group, int id) {
  // An exclusive group does not let its checked button be unchecked. Turning exclusivity off lets
  // every button be cleared when id is -1 or matches no button.
  group->setExclusive(false);
  for (QAbstractButton* button : group->buttons()) button->setChecked(group->id(button) == id);
  group->setExclusive(true);
}

}  // namespace girvane::gui
