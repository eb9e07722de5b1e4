#pragma once
// "断面構成図（腹板補剛材配置のみ）": the web stiffener layout window. A
// window of its own beside the main window (not a child of it), 0.8 of the
// main window's size and centred on it; it draws at every load, after every
// option and after its settings dialog, never on activation. The web-check
// result list shows the same window modally (SectStructDialog).
#include <QDialog>

#include "views/figure_window.h"

class QButtonGroup;
class QFrame;
class QRadioButton;

namespace girvane::gui {

inline constexpr const char* SectStructWindowId = "frmOutFigSectStruct";

class SectStructWindow : public FigureWindow {
  Q_OBJECT
 public:
  // ownsOpenFlag: shown from the menu or the tree, so closing it clears its
  // open flag; the modal showing leaves the flag alone.
  SectStructWindow(MainWindow& main, ShellContext& ctx, bool ownsOpenFlag,
                   QWidget* parent = nullptr);

  Byte state() const { return state_; }
  Byte web() const { return web_; }
  QRadioButton* stateOption(int index) const;
  QRadioButton* webOption(int index) const;
  QFrame* webFrame() const { return webFrame_; }
  QPushButton* closeButton() const { return close_; }

 protected:
  void loadRoutine() override;
  void showSettings() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void draw();

  QPushButton* close_ = nullptr;
  QButtonGroup* states_ = nullptr;
  QButtonGroup* webs_ = nullptr;
  QFrame* webFrame_ = nullptr;
  Byte state_ = 0;
  Byte web_ = 0;
  bool loaded_ = false;
  bool ownsOpenFlag_ = true;
};

// The window shown modally: a dialog that holds it.
class SectStructDialog : public QDialog {
  Q_OBJECT
 public:
  SectStructDialog(MainWindow& main, ShellContext& ctx, QWidget* parent = nullptr);
  SectStructWindow* figure() const { return figure_; }

 private:
  SectStructWindow* figure_ = nullptr;
};

// Registers the modeless window for its menu item and tree node and the
// modal one for the host's dialogs; asked for modally while it is open
// modeless, the open window comes to the front instead.
void RegisterSectStructWindow(MainWindow& main);

}  // namespace girvane::gui
