/*
 * A top-level preview window that builds the report into doc_ once, in its constructor. It lists
 * the document's chapter entries in a tree, each item carrying a key whose first part is the page
 * number, and a click on an item shows that page. The page preview displays doc_ and is detached
 * from it in the destructor. Printing and PDF output both use the same document and are disabled
 * when it has no pages.
 */
#include "print/print_preview_window.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>

#include "platform/page_output.h"
#include "platform/page_preview_widget.h"
#include "report/report_target.h"
#include "ui/error_table.h"

namespace girvane::gui {

namespace {

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

PrintPreviewWindow::PrintPreviewWindow(ShellContext& ctx, const ReportChapters& chapters,
                                       QPrinter& printer, QWidget* owner)
    : QMainWindow(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                             Qt::WindowCloseButtonHint),
      ctx_(ctx),
      printer_(printer),
      doc_(metrics_) {
  setObjectName(PrintPreviewWindowId);
  setWindowTitle(QStringLiteral("印刷プレビュー"));
  setAttribute(Qt::WA_DeleteOnClose);

  // 0.95 of the main window, centred on it.
  if (owner != nullptr) {
    QRect frame = owner->frameGeometry();
    // For an owner frame of 1000 by 800, the window becomes 950 by 760 and is offset 25 and 20
    // pixels into it.
    QSize size(static_cast<int>(frame.width() * 0.95), static_cast<int>(frame.height() * 0.95));
    resize(size);
    move(frame.x() + (frame.width() - size.width()) / 2,
         frame.y() + (frame.height() - size.height()) / 2);
  } else {
    resize(900, 700);
  }

  tree_ = new QTreeWidget;
  tree_->setObjectName("TreePrint");
  tree_->setHeaderHidden(true);
  tree_->setRootIsDecorated(true);
  tree_->setIndentation(20);
  tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  preview_ = new PagePreviewWidget;
  preview_->setObjectName("VSPrint");
  splitter_ = new QSplitter(Qt::Horizontal);
  splitter_->setObjectName("PicSplitter");
  // Neither pane can be dragged down to zero width.
  splitter_->setChildrenCollapsible(false);
  splitter_->setHandleWidth(6);
  splitter_->addWidget(tree_);
  splitter_->addWidget(preview_);
  // Width gained when the window grows goes to the page preview.
  splitter_->setStretchFactor(1, 1);
  setCentralWidget(splitter_);

  QMenuBar* bar = menuBar();
  printAction_ = bar->addAction(QStringLiteral("印刷の実行"));
  printAction_->setObjectName("mnuVSPrint");
  bar->addAction(QStringLiteral("|"))->setObjectName("mnuPrintSepa1");
  pdfAction_ = bar->addAction(QStringLiteral("ＰＤＦ形式ファイルの作成"));
  pdfAction_->setObjectName("mnuVSPDF");
  bar->addAction(QStringLiteral("|"))->setObjectName("mnuPrintSepa2");
  closeAction_ = bar->addAction(QStringLiteral("閉じる"));
  closeAction_->setObjectName("mnuVSClose");
  connect(printAction_, &QAction::triggered, this, &PrintPreviewWindow::printDocument);
  connect(pdfAction_, &QAction::triggered, this, &PrintPreviewWindow::writePdf);
  connect(closeAction_, &QAction::triggered, this, &QWidget::close);
  connect(tree_, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* item) { showChapter(item); });

  // The report is built once, now, from the items as they are.
  ReportContext report(ctx_.ds, ctx_.app, doc_);
  BuildReport(report, chapters, ctx_.ui);
  int widest = 0;
  for (const ChapterEntry& entry : doc_.chapterEntries()) {
    auto* item = new QTreeWidgetItem(tree_, QStringList{Q(entry.text)});
    // showChapter reads the page back from this key.
    item->setData(0, Qt::UserRole, Q(entry.key));
    // A chapter title cut by a narrow tree shows whole in its tooltip.
    item->setToolTip(0, Q(entry.text));
    widest = std::max(widest, tree_->fontMetrics().horizontalAdvance(Q(entry.text)));
  }
  preview_->setDocument(&doc_);
  // With no pages, printing and PDF are disabled; both handlers also check the page count again.
  bool pages = doc_.pageCount() > 0;
  printAction_->setEnabled(pages);
  pdfAction_->setEnabled(pages);
  // The tree as wide as its longest title where a third of the window
  // allows, a fifth of it at least.
  const int titles = widest + 2 * tree_->indentation() + 2 * tree_->frameWidth() +
                     tree_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tree_);
  // In a window 1000 wide with titles needing 400, min(400, 333) is 333, so the tree is 333 wide.
  // With titles needing 100 it is max(160, 200, 100) = 200.
  int treeWidth = std::max({160, width() / 5, std::min(titles, width() / 3)});
  // The preview pane keeps at least 200 pixels.
  splitter_->setSizes({treeWidth, std::max(200, width() - treeWidth)});
}

PrintPreviewWindow::~PrintPreviewWindow() {
  // The preview outlives the document member: let it forget the document.
  preview_->setDocument(nullptr);
}

void PrintPreviewWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // The check below only acts when this window has just lost activation, and the deferred test
  // then sees the window that took it.
  if (event->type() != QEvent::ActivationChange || isActiveWindow()) return;
  QTimer::singleShot(0, this, [this] {
    // Not above a dialog that waits for an answer (the printer's, the file
    // name's), nor when another application took the focus.
    if (isVisible() && QApplication::activeWindow() != nullptr &&
        QApplication::activeModalWidget() == nullptr)
      raise();
  });
}

void PrintPreviewWindow::showChapter(QTreeWidgetItem* item) {
  if (item == nullptr) return;
  // The key is "page|page"; the page before the bar is shown.
  QString key = item->data(0, Qt::UserRole).toString();
  bool ok = false;
  // A key of "12|15" shows page 12. A first part that is not a number leaves the shown page
  // unchanged.
  int page = key.section('|', 0, 0).toInt(&ok);
  if (ok) preview_->showPage(page);
}

void PrintPreviewWindow::writePdf() {
  if (doc_.pageCount() == 0) return;
  // The file dialog starts in the app's NowDir with an empty default name.
  std::optional<std::string> path = ctx_.ui.saveFile(Filter::Pdf, ctx_.app.NowDir, "");
  if (!path) {
    // A cancelled file dialog is reported on the status line, and nothing is written.
    ctx_.ui.status(errorText(SaveAsErrorText, ErrorCode::DialogCancelled));
    return;
  }
  // When the target is refused, its message is shown and no file is written.
  if (auto refusal = ReportTargetRefusal(ctx_.app, *path)) {
    ctx_.ui.status(*refusal);
    return;
  }
  // The busy state is set only around the write and is cleared whichever way the write ends.
  ctx_.ui.busy(true);
  std::optional<FileError> failure = WritePdf(doc_, *path);
  ctx_.ui.busy(false);
  if (failure) ctx_.ui.status(errorText(SaveAsErrorText, *failure));
}

void PrintPreviewWindow::printDocument() {
  if (doc_.pageCount() == 0) return;
  // The dialog edits printer_, which is held by reference, so the settings chosen here carry over
  // to later prints through the same printer.
  QPrintDialog dialog(&printer_, this);
  if (dialog.exec() != QDialog::Accepted) return;
  ctx_.ui.busy(true);
  bool printed = PrintDocument(doc_, printer_);
  ctx_.ui.busy(false);
  // A failed print is reported on the status line.
  if (!printed) ctx_.ui.status("印刷を実行できませんでした。");
}

}  // namespace girvane::gui
