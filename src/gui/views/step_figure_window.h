#pragma once
// "ステップ図": the step figure window. Its page buttons turn the pages of
// the figure ("戻る", "次へ") between the range labels of the steps shown;
// "一括印刷" prints every page in one job. The report pages the figure
// through the same members: flagStep(), load() and commandView().
#include "platform/qt_text_metrics.h"
#include "views/figure_window.h"

class QLabel;

namespace girvane::gui {

class StepFigureWindow : public FigureWindow {
  Q_OBJECT
 public:
  StepFigureWindow(MainWindow& main, ShellContext& ctx, QWidget* parent = nullptr);

  // 1 while the drawing shows the current page; 0 makes the next load draw.
  FigureDrawnFlag& flagStep() { return flag(); }
  // Enables "戻る" and "次へ" for the range shown.
  void commandView();
  // "戻る" (-1) and "次へ" (+1).
  void turnPage(int by);
  // "一括印刷": every page of the figure in one print job, one sheet per
  // page; the window then shows page 1.
  void printAllPages();

  QPushButton* backButton() const { return back_; }
  QPushButton* nextButton() const { return next_; }
  QPushButton* batchButton() const { return batch_; }
  QLabel* firstLabel() const { return first_; }
  QLabel* lastLabel() const { return last_; }

 protected:
  void loadRoutine() override;
  void showSettings() override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void showRange();

  QtTextMetrics metrics_;
  QPushButton* back_ = nullptr;
  QPushButton* next_ = nullptr;
  QPushButton* batch_ = nullptr;
  QLabel* first_ = nullptr;
  QLabel* last_ = nullptr;
};

}  // namespace girvane::gui
