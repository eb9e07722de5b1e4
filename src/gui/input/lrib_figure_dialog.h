#pragma once
// "縦リブ配置図": the longitudinal-rib arrangement figure of the box girder,
// modal over the box-girder window. It shows one state at a time ("既設",
// "補強後", opening in the state the section windows show), redraws after
// the model figure's settings dialog, prints, returns to the whole page, and
// closes without storing anything. Every draw starts a new picture at
// whole-page view.
#include <QDialog>
#include <functional>

#include "app/shell_context.h"

class QButtonGroup;
class QLabel;
class QPrinter;
class QPushButton;

namespace girvane::gui {

class CanvasView;

class LRibFigureDialog : public QDialog {
  Q_OBJECT
 public:
  explicit LRibFigureDialog(ShellContext& ctx, QWidget* parent = nullptr);

  CanvasView* view() const { return view_; }
  QButtonGroup* stateOptions() const { return states_; }
  QPushButton* settingsButton() const { return settings_; }
  QPushButton* printButton() const { return print_; }
  QPushButton* wholePageButton() const { return whole_; }
  QPushButton* closeButton() const { return close_; }
  int shownState() const { return shown_; }

  // How "印刷" asks for the printer; tests answer it themselves.
  using PrinterChooser = std::function<bool(QPrinter&, QWidget*)>;
  void setPrinterChooser(PrinterChooser chooser) { chooser_ = std::move(chooser); }

  // Draws the figure of the shown state anew.
  void draw();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void openSettings();
  void printDrawing();
  QPushButton* addButton(const char* name, const char* caption, int x, int y, int width,
                         int height);

  ShellContext& ctx_;
  QWidget* frame_ = nullptr;
  QButtonGroup* states_ = nullptr;
  QPushButton* settings_ = nullptr;
  QPushButton* print_ = nullptr;
  QPushButton* whole_ = nullptr;
  QPushButton* close_ = nullptr;
  QLabel* hint_ = nullptr;
  CanvasView* view_ = nullptr;
  PrinterChooser chooser_;
  int shown_ = 0;
  bool drawn_ = false;
};

}  // namespace girvane::gui
