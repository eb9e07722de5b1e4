#pragma once
// The frame that every figure window shares: a band of buttons above a
// CanvasView. The window draws its figure when it loads, again whenever it
// becomes the active child window after another one was (keeping the
// drawing it shows where nothing the figure is drawn from has changed), and
// afresh after its settings dialog has closed. "設定" shows the settings dialog, "印刷"
// prints the drawing as it stands, "全画面表示" fits the whole page; a
// double click enlarges the view by half and a right click pops up the
// Edit menu with Copy only. A figure window adds its figure by implementing
// loadRoutine() and showSettings(), and its own controls through band().
#include <QPointer>
#include <QWidget>
#include <functional>

#include "app/figure_windows.h"
#include "app/shell_context.h"

class QLabel;
class QMdiSubWindow;
class QPrinter;
class QPushButton;

namespace girvane::gui {

class CanvasView;
class MainWindow;

// What a window of the family shows where, in twips.
struct FigureFrameLayout {
  int drawingTop = 450;  // top of the drawing below the band
  int buttonY = 75;
  int buttonHeight = 315;
  int settingsX = 150;  // "設定"
  int printX = 1350;    // "印刷"
  int wholeX = 2400;    // "全画面表示"
  int buttonWidth = 1000;
  bool hint = true;  // "（ﾀﾞﾌﾞﾙｸﾘｯｸで図は拡大します)" at (3600, 150)
};

// What a right click on the drawing pops up: the Edit menu with Copy alone,
// the same with its separators as they are, or nothing.
enum class FigurePopup { CopyOnly, CopyKeepingSeparators, None };

class FigureWindow : public QWidget {
  Q_OBJECT
 public:
  FigureWindow(MainWindow& main, ShellContext& ctx, const QString& caption,
               const FigureFrameLayout& layout = {}, QWidget* parent = nullptr);
  ~FigureWindow() override;

  CanvasView* view() const { return view_; }
  // The band above the drawing, for a window's own controls.
  QWidget* band() const { return band_; }
  // A button of the band at a place given in twips.
  QPushButton* addBandButton(const QString& text, int xTwips, int yTwips, int widthTwips,
                             int heightTwips);
  QPushButton* settingsButton() const { return settings_; }
  QPushButton* printButton() const { return print_; }
  QPushButton* wholePageButton() const { return whole_; }

  const FigureDrawnFlag& drawnFlag() const { return flag_; }
  // Marks the figure as not drawn and runs the load routine, which draws it
  // afresh.
  void redraw();
  // The load routine (the window's Form_Load).
  void load() { loadRoutine(); }

  // "設定": the settings dialog, then a redraw.
  void openSettings();
  // "印刷": asks for the printer, then prints the drawing fitted on a sheet.
  void printDrawing();
  // "全画面表示"
  void showWholePage();

  // How "印刷" asks for the printer; tests answer it themselves.
  using PrinterChooser = std::function<bool(QPrinter&, QWidget*)>;
  void setPrinterChooser(PrinterChooser chooser) { chooser_ = std::move(chooser); }
  // Whether a closed window's next activation redraws (not for windows that
  // draw only when asked).
  void setRedrawOnActivation(bool on) { redrawOnActivation_ = on; }
  void setPopup(FigurePopup popup) { popup_ = popup; }

 protected:
  // Draws the figure unless the drawn flag says it is current.
  virtual void loadRoutine() = 0;
  // Shows the figure's settings dialog modally.
  virtual void showSettings() = 0;

  MainWindow& main() { return main_; }
  ShellContext& context() { return ctx_; }
  FigureDrawnFlag& flag() { return flag_; }
  // SetChildFormPos: the window in its place right of the navigation tree.
  void placeWindow();
  // Asks for the printer as "印刷" does.
  bool askForPrinter(QPrinter& printer) { return chooser_(printer, this); }

  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void subWindowActivated(QMdiSubWindow* window);
  void rightClicked(const QPoint& globalPos);
  QMdiSubWindow* subWindow() const;

  MainWindow& main_;
  ShellContext& ctx_;
  FigureFrameLayout layout_;
  FigureDrawnFlag flag_;
  QWidget* band_ = nullptr;
  CanvasView* view_ = nullptr;
  QPushButton* settings_ = nullptr;
  QPushButton* print_ = nullptr;
  QPushButton* whole_ = nullptr;
  QLabel* hint_ = nullptr;
  PrinterChooser chooser_;
  bool redrawOnActivation_ = true;
  FigurePopup popup_ = FigurePopup::CopyOnly;
};

}  // namespace girvane::gui
