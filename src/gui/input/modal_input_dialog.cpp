/*
 * Puts an input window, with no margins, into a modal dialog sized from twips, and keeps the
 * dialog's title the same as the window's whenever the window changes its title.
 */
#include "input/modal_input_dialog.h"

#include <QVBoxLayout>

#include "input/input_window.h"
#include "platform/twips.h"

namespace girvane::gui {

// The default ModalRunner; it blocks until the dialog closes.
void ExecModal(QDialog& dialog) {
  dialog.exec();
}

ModalInputDialog::ModalInputDialog(InputWindow* window, long widthTwips, long heightTwips,
                                   QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      window_(window) {
  setObjectName(QString::fromUtf8(window->def().windowId));
  setWindowTitle(window->windowTitle());
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(window);
  // The window names its caption when it lays itself out.
  connect(window, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
  resize(TwipsToPixelsX(widthTwips, owner), TwipsToPixelsY(heightTwips, owner));
}

void ModalInputDialog::reject() {
  // The dialog closes only when the window accepts its close; if the window refuses, the dialog
  // stays open with the window in it.
  if (window_->close()) QDialog::reject();
}

}  // namespace girvane::gui
