#pragma once
// "腹板座屈照査－結果（自動照査手順）": the procedure log of the automatic
// stiffener reinforcement as pages in a page view that fills the window.
// Shown modally from the web-check list; the pages are built once, when it
// opens.
#include <QDialog>

#include "draw/page_document.h"
#include "platform/qt_text_metrics.h"

namespace girvane {
struct ShellContext;
}

namespace girvane::gui {

class MainWindow;
class PagePreviewWidget;

inline constexpr const char* kWebOrderDialogId = "frmOutTabWebOrder";

class WebOrderDialog : public QDialog {
  Q_OBJECT
 public:
  // parent: the main window, whose size the window takes 0.8 of.
  WebOrderDialog(ShellContext& ctx, QWidget* parent);
  ~WebOrderDialog() override;

  PagePreviewWidget* preview() const { return preview_; }
  const PageDocument& document() const { return doc_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void fitPreview();

  QtTextMetrics metrics_;
  PageDocument doc_;
  PagePreviewWidget* preview_ = nullptr;
};

void RegisterWebOrderDialog(MainWindow& main);

}  // namespace girvane::gui
