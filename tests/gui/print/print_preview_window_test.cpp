/*
 * Tests that the print preview window builds its report under a busy pointer, lists chapters in
 * its tree and pages through them, and writes PDF files. The fixture fills a fresh data set so
 * that the cover and input-data chapters print, and open() builds the window from TestChapters.
 * Each test then drives the tree, keys, splitter or PDF action and checks the outcome through the
 * window's accessors and the ScriptedUi. The ScriptedUi records busy events and status text, and
 * answers file dialogs from its queued file names. The written PDF's outline is read back with
 * qpdf.
 */
#include "print/print_preview_window.h"

#include <gtest/gtest.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>

#include <QAction>
#include <QPrinter>
#include <QSplitter>
#include <QSplitterHandle>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <fstream>

#include "core/app/fake_project_files.h"
#include "model/init.h"
#include "platform/page_preview_widget.h"
#include "report/chapter_frame.h"
#include "scripted_ui.h"

namespace girvane::gui {
namespace {

using testing::ScriptedHost;
using testing::ScriptedUi;

// The title page and an input listing of 8 pages (pages 2 to 9) whose
// second part starts on page 7.
ReportChapters TestChapters() {
  // Only the input-data chapter is replaced, so the cover comes from the standard chapters and
  // stays page 1.
  ReportChapters chapters = StandardChapters();
  chapters.PrtInData = [](ReportContext& ctx, Byte& start) {
    SetUpChapterPage(ctx, ItemTextPage, 150);
    // With the cover on page 1 the chapter starts on page 2, so the loop covers pages 2 to 9, and
    // the check p == 7 marks the sixth listing page.
    int page = StartChapter(ctx, start);
    AddChapterEntry(ctx, page, ItemInData, "ステップ、断面力計算入力データ");
    SetChapterText(ctx);
    AddOutlineTag(ctx, 1, "入力データ");
    PrintChapterHeading(ctx, ItemInData, "ステップ、断面力計算入力データ");
    for (int p = page; p < page + 8; ++p) {
      // The first listing page is the page the chapter started on, so a new page is opened only
      // from the second on.
      if (p > page) ctx.doc.newPage();
      if (p == 7) {
        // A second tree entry, and an outline tag one level below the chapter's level-1 tag, so
        // the PDF nests it under the chapter.
        AddChapterEntry(ctx, p, ItemInData, "後半");
        AddOutlineTag(ctx, 2, "後半");
      }
      ctx.doc.printLine("頁 " + std::to_string(p));
    }
  };
  return chapters;
}

struct PreviewWindowTest : ::testing::Test {
  PreviewWindowTest() {
    InitNewFile(ds);
    // Only these two chapters print, which gives the 9 pages the tests expect, and the title line
    // gives the cover some text.
    ds.PrtItems[ItemCover].PrintFlag = 1;
    ds.PrtItems[ItemInData].PrintFlag = 1;
    ds.TitleLines(0, 1).Text = "送出し架設検討書";
  }
  std::unique_ptr<PrintPreviewWindow> open() {
    auto window = std::make_unique<PrintPreviewWindow>(ctx, TestChapters(), printer, nullptr);
    // The unique_ptr is the window's only owner, so a close must not delete the window as well.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    return window;
  }
  std::string path(const char* name) const { return dir.filePath(name).toStdString(); }

  DataSet ds;
  AppState app;
  ShellState shell;
  ScriptedUi ui;
  ScriptedHost host;
  testing::FakeProjectFiles files;
  // ctx holds references to the members above it, so it must stay declared after them.
  ShellContext ctx{ds, app, shell, ui, host, files};
  QPrinter printer;
  QTemporaryDir dir;
};

TEST_F(PreviewWindowTest, BuildsUnderTheBusyPointerAndListsTheChapters) {
  auto window = open();
  EXPECT_EQ(window->windowTitle(), "印刷プレビュー");
  EXPECT_EQ(window->document().pageCount(), 9);
  ASSERT_EQ(window->tree()->topLevelItemCount(), 3);
  EXPECT_EQ(window->tree()->topLevelItem(0)->text(0), "表紙");
  EXPECT_EQ(window->tree()->topLevelItem(1)->text(0), "ステップ、断面力計算入力データ");
  EXPECT_EQ(window->tree()->topLevelItem(2)->text(0), "後半");
  // The first event turns the busy pointer on, and nothing leaves it on once the window is built.
  ASSERT_GE(ui.events.size(), 2u);
  EXPECT_EQ(ui.events[0].kind, testing::UiEvent::Kind::Busy);
  EXPECT_TRUE(ui.events[0].on);
  EXPECT_FALSE(ui.busyNow());
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(PreviewWindowTest, TreeClickShowsTheChaptersPageAndKeysTurnOn) {
  auto window = open();
  QTreeWidgetItem* later = window->tree()->topLevelItem(2);
  QRect place = window->tree()->visualItemRect(later);
  // visualItemRect is in viewport coordinates, so the click goes to the viewport at the centre of
  // the item's row.
  QTest::mouseClick(window->tree()->viewport(), Qt::LeftButton, {}, place.center());
  EXPECT_EQ(window->preview()->shownPage(), 7);
  // The key goes to the page view, so PageDown steps from the chapter's page 7 to page 8.
  QTest::keyClick(window->preview()->pageView(), Qt::Key_PageDown);
  EXPECT_EQ(window->preview()->shownPage(), 8);
}

TEST_F(PreviewWindowTest, DraggingTheSplitterWidensTheTree) {
  auto window = open();
  window->resize(900, 600);
  // Lets the resize lay out the splitter before the tree's width is read.
  QCoreApplication::processEvents();
  int before = window->tree()->width();
  QSplitterHandle* handle = window->splitter()->handle(1);
  QPoint middle = handle->rect().center();
  QTest::mousePress(handle, Qt::LeftButton, {}, middle);
  // A move event that carries the held left button, so the handle takes it as a drag of 100 pixels
  // to the right.
  QMouseEvent move(QEvent::MouseMove, QPointF(middle + QPoint(100, 0)),
                   handle->mapToGlobal(QPointF(middle + QPoint(100, 0))), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(handle, &move);
  QTest::mouseRelease(handle, Qt::LeftButton, {}, middle + QPoint(100, 0));
  EXPECT_NEAR(window->tree()->width(), before + 100, 2);
}

TEST_F(PreviewWindowTest, ACancelledPdfDialogWritesNothing) {
  auto window = open();
  window->pdfAction()->trigger();  // no answer queued: the dialog is cancelled
  EXPECT_EQ(ui.lastStatus(), "名前を付けて保存：エラー番号32755,キャンセルが選択されました。");
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(PreviewWindowTest, TheOpenProjectsFilesAreNeverReplaced) {
  // Both project paths lie in the temporary folder; only the data file exists, with known content.
  app.DataFilePath = path("bridge.gsv");
  app.ResultFilePath = path("bridge.gso");
  app.DataFileNamed = 1;
  std::ofstream(app.DataFilePath) << "15,project\n";
  auto window = open();
  // Each project file is offered in turn as the dialog's answer, and each is refused with the same
  // status.
  for (const std::string& target : {app.DataFilePath, app.ResultFilePath}) {
    ui.files.push_back(target);
    window->pdfAction()->trigger();
    EXPECT_EQ(
        ui.lastStatus(),
        "名前を付けて保存：エラー番号70,開いているプロジェクトのファイルには保存できません。");
  }
  std::ifstream in(app.DataFilePath);
  std::string content((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(content, "15,project\n");
  EXPECT_FALSE(std::filesystem::exists(app.ResultFilePath));
}

TEST_F(PreviewWindowTest, WritesThePdfWithItsOutline) {
  auto window = open();
  // The dialog answers with this path, and an empty status means no error was reported.
  ui.files.push_back(path("report.pdf"));
  window->pdfAction()->trigger();
  EXPECT_EQ(ui.lastStatus(), "");
  QPDF pdf;
  pdf.processFile(path("report.pdf").c_str());
  QPDFOutlineDocumentHelper outline(pdf);
  std::vector<QPDFOutlineObjectHelper> top = outline.getTopLevelOutlines();
  // The cover and the input chapter are the two top-level entries; the part tagged at level 2 is a
  // child of the chapter.
  ASSERT_EQ(top.size(), 2u);
  EXPECT_EQ(top[0].getTitle(), "表紙");
  EXPECT_EQ(top[1].getTitle(), "入力データ");
  ASSERT_EQ(top[1].getKids().size(), 1u);
  EXPECT_EQ(top[1].getKids()[0].getTitle(), "後半");
}

TEST_F(PreviewWindowTest, WithoutPagesPrintAndPdfAreDisabled) {
  // With no chapter flagged the report has no pages, so only closing stays possible and no page is
  // shown.
  for (auto& item : ds.PrtItems) item.PrintFlag = 0;
  auto window = open();
  EXPECT_EQ(window->document().pageCount(), 0);
  EXPECT_FALSE(window->printAction()->isEnabled());
  EXPECT_FALSE(window->pdfAction()->isEnabled());
  EXPECT_TRUE(window->closeAction()->isEnabled());
  EXPECT_EQ(window->preview()->shownPage(), 0);
}

}  // namespace
}  // namespace girvane::gui
