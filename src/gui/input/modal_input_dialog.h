#pragma once
// A modal input window (the manual step table and its assist) in a dialog
// of its own, centred on its owner: closing the dialog closes the window,
// which stores its entries. How the dialog is run can be replaced, so that a
// test acts on the open dialog where a user would.
#include <QDialog>
#include <functional>

namespace girvane::gui {

class InputWindow;

// Runs a dialog modally and returns when it has closed.
using ModalRunner = std::function<void(QDialog& dialog)>;

// dialog.exec().
void ExecModal(QDialog& dialog);

class ModalInputDialog : public QDialog {
  Q_OBJECT
 public:
  // Takes `window` as its only content; sized in twips.
  ModalInputDialog(InputWindow* window, long widthTwips, long heightTwips, QWidget* owner);

  InputWindow* inputWindow() const { return window_; }

  // The close box and Escape: the window stores, then the dialog closes.
  void reject() override;

 private:
  InputWindow* window_;
};

}  // namespace girvane::gui
