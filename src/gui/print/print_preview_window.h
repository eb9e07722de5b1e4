#pragma once
// "印刷プレビュー": builds the report while it opens, shows it with its chapter
// tree, prints it and writes it as a PDF file with an outline.
#include <QMainWindow>

#include "app/shell_context.h"
#include "draw/page_document.h"
#include "platform/qt_text_metrics.h"
#include "report/report_driver.h"

class QAction;
class QPrinter;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;

namespace girvane::gui {

class PagePreviewWidget;

inline constexpr const char* PrintPreviewWindowId = "frmPrintPreview";

class PrintPreviewWindow : public QMainWindow {
  Q_OBJECT
 public:
  // Builds the report from chapters at once. owner: the main window, on
  // whose size and place the window lays itself out and above which it
  // stays; printer: the main window's printer.
  PrintPreviewWindow(ShellContext& ctx, const ReportChapters& chapters, QPrinter& printer,
                     QWidget* owner);
  ~PrintPreviewWindow() override;

  const PageDocument& document() const { return doc_; }
  QTreeWidget* tree() const { return tree_; }
  PagePreviewWidget* preview() const { return preview_; }
  QSplitter* splitter() const { return splitter_; }
  QAction* printAction() const { return printAction_; }
  QAction* pdfAction() const { return pdfAction_; }
  QAction* closeAction() const { return closeAction_; }

  // "ＰＤＦ形式ファイルの作成": asks for the file and writes it.
  void writePdf();
  // "印刷の実行": the print dialog on the main window's printer, then every page.
  void printDocument();

 protected:
  // Losing the focus to another window of the program (the print dialog
  // among them), it comes to the front again, so nothing hides its pages.
  void changeEvent(QEvent* event) override;

 private:
  void showChapter(QTreeWidgetItem* item);

  ShellContext& ctx_;
  QPrinter& printer_;
  QtTextMetrics metrics_;
  PageDocument doc_;
  QTreeWidget* tree_ = nullptr;
  PagePreviewWidget* preview_ = nullptr;
  QSplitter* splitter_ = nullptr;
  QAction* printAction_ = nullptr;
  QAction* pdfAction_ = nullptr;
  QAction* closeAction_ = nullptr;
};

}  // namespace girvane::gui
