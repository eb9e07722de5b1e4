#include "views/web_order_dialog.h"

#include <QResizeEvent>

#include "app/shell_context.h"
#include "platform/page_preview_widget.h"
#include "platform/twips.h"
#include "report/web_order_log.h"
#include "shell/main_window.h"

namespace girvane::gui {

WebOrderDialog::WebOrderDialog(ShellContext& ctx, QWidget* parent)
    : QDialog(parent), doc_(metrics_) {
  setObjectName(kWebOrderDialogId);
  setWindowTitle(QStringLiteral("腹板座屈照査－結果（自動照査手順）"));
  preview_ = new PagePreviewWidget(this);
  preview_->setObjectName("PrintWebOrder");
  PrtWebOrderLog(ctx.ds, doc_);
  preview_->setDocument(&doc_);
  // 0.8 of the main window; the window system places it as any new window.
  QWidget* owner = parent != nullptr ? parent->window() : nullptr;
  if (owner != nullptr)
    resize(owner->width() * 4 / 5, owner->height() * 4 / 5);
  else
    resize(TwipsToPixelsX(9600, this), TwipsToPixelsY(7200, this));
  fitPreview();
}

WebOrderDialog::~WebOrderDialog() {
  // The page view outlives the document member: let it forget the document.
  preview_->setDocument(nullptr);
}

void WebOrderDialog::fitPreview() {
  // The window's outer size less the allowances for its caption and borders,
  // each only when something is left.
  const QRect outer = frameGeometry();
  const int height = outer.height() - preview_->y() - TwipsToPixelsY(400, this);
  const int width = outer.width() - TwipsToPixelsX(150, this);
  if (height > 0) preview_->resize(preview_->width(), height);
  if (width > 0) preview_->resize(width, preview_->height());
}

void WebOrderDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  fitPreview();
}

void WebOrderDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The frame is known once the window is shown.
  fitPreview();
}

void RegisterWebOrderDialog(MainWindow& main) {
  main.registerDialog(kWebOrderDialogId, [](ShellContext& ctx, QWidget* parent) -> QDialog* {
    return new WebOrderDialog(ctx, parent);
  });
}

}  // namespace girvane::gui
