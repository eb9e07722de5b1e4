// The figure chapters of the calculated sample project, end to end: built by
// the preview window, listed in its tree, painted on its pages and written
// to PDF with their outline.
#include <gtest/gtest.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>

#include <QAction>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <algorithm>

#include "core/app/fake_project_files.h"
#include "gui/save_picture.h"
#include "platform/page_painter.h"
#include "platform/page_preview_widget.h"
#include "print/print_preview_window.h"
#include "sample_project.h"
#include "scripted_ui.h"

namespace girvane::gui {
namespace {

using girvane::testing::ScriptedHost;
using girvane::testing::ScriptedUi;

// Builds and calculates the sample project, then clears every item's print flag so that only the
// chapters a test selects get printed; `ctx` is declared after the members it binds, so they exist
// before it is built.
struct FigureChaptersPreviewTest : ::testing::Test {
  FigureChaptersPreviewTest() : ds(girvane::testing::MakeSampleProject()) {
    ScriptedUi calcUi;
    calculated = girvane::testing::CalculateSampleProject(ds, calcUi);
    // The figures have been shown once, so the print dialog offers them.
    for (int k = 0; k <= 6; ++k) ds.OutputStatus[static_cast<std::size_t>(k)] = 1;
    for (auto& item : ds.PrtItems) item.PrintFlag = 0;
    ds.PrtFigNo = 1;
  }
  // Only sets flags and never clears any, so selecting an item twice does nothing more.
  void select(std::initializer_list<PrtItemIndex> items) {
    for (PrtItemIndex item : items) ds.PrtItems[item].PrintFlag = 1;
  }
  bool calculated = false;
  DataSet ds;
  AppState app;
  ShellState shell;
  ScriptedUi ui;
  ScriptedHost host;
  girvane::testing::FakeProjectFiles files;
  ShellContext ctx{ds, app, shell, ui, host, files};
  QPrinter printer;
  QTemporaryDir dir;
};

// Pixels of the page that are not white, inside and outside the rectangle.
struct InkCount {
  int inside = 0;
  int outside = 0;
};
// Renders one page at one pixel per point and counts the non-white pixels, split by whether they
// fall inside `box`, which is given in page units.
InkCount InkOnPage(const PageDocument& doc, int number, const QRectF& box) {
  const Page& page = doc.page(number);
  const double scale = 72.0 / TwipsPerInch;
  QImage image(static_cast<int>(page.width * scale), static_cast<int>(page.height * scale),
               QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.scale(scale, scale);
    PaintPage(painter, doc, number);
  }
  InkCount ink;
  // The box is converted to pixels with the same scale as the page.
  const QRectF pixels(box.left() * scale, box.top() * scale, box.width() * scale,
                      box.height() * scale);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255))
        (pixels.adjusted(-1, -1, 1, 1).contains(QPointF(x, y)) ? ink.inside : ink.outside)++;
  return ink;
}

TEST_F(FigureChaptersPreviewTest, AllFiveFiguresPreviewPaintAndOutline) {
  ASSERT_TRUE(calculated);
  ds.FigStepPerPage = 10;
  select({ItemFigModel, ItemFigStep, ItemFigForce, ItemFigReact, ItemFigDisp});
  app.ForceFigKind = 1;  // the force window shows shear forces
  PrintPreviewWindow window(ctx, StandardChapters(), printer, nullptr);
  window.resize(1000, 800);
  window.show();
  const PageDocument& doc = window.document();
  // Rounds up for ten steps per page; for example, 23 steps need 3 pages.
  const int stepPages = static_cast<int>((ds.StepCount + 9) / 10);
  // Expects one model page, the step pages, two force pages (moment and shear, as the outline
  // shows), one reaction page and one tip-height page.
  ASSERT_EQ(doc.pageCount(), 1 + stepPages + 2 + 1 + 1);

  QTreeWidget* tree = window.tree();
  QStringList entries;
  for (int i = 0; i < tree->topLevelItemCount(); ++i) entries << tree->topLevelItem(i)->text(0);
  EXPECT_EQ(entries, (QStringList{QStringLiteral("モデル図"), QStringLiteral("ステップ図"),
                                  QStringLiteral("断面力図"), QStringLiteral("反力図"),
                                  QStringLiteral("先端高さ図")}));
  // Clicking the third entry (the force chapter) should move the preview to that chapter's first
  // page, after the model page and the step pages.
  emit tree->itemClicked(tree->topLevelItem(2), 0);
  EXPECT_EQ(window.preview()->shownPage(), 2 + stepPages);

  // Every figure page carries its drawing inside the box; only the first
  // page of a chapter has ink outside it, its heading.
  std::vector<int> firstPages = {1, 2, 2 + stepPages, 4 + stepPages, 5 + stepPages};
  for (int page = 1; page <= doc.pageCount(); ++page) {
    SCOPED_TRACE(page);
    const PageItem* picture = nullptr;
    for (const PageItem& item : doc.page(page).items)
      if (item.kind == ItemKind::Picture) picture = &item;
    ASSERT_NE(picture, nullptr);
    InkCount ink = InkOnPage(doc, page, QRectF(picture->x, picture->y, picture->w, picture->h));
    // 2000 pixels is the least ink a drawn figure must leave inside its box.
    EXPECT_GT(ink.inside, 2000);
    if (std::find(firstPages.begin(), firstPages.end(), page) != firstPages.end()) {
      EXPECT_GT(ink.outside, 0);
    } else {
      EXPECT_EQ(ink.outside, 0);
    }
  }

  window.preview()->showPage(1);
  testing::SavePicture(window, "report_model_figure");
  window.preview()->showPage(2);
  testing::SavePicture(window, "report_step_figure");
  window.preview()->showPage(2 + stepPages);
  testing::SavePicture(window, "report_force_figure");

  std::string pdf = dir.filePath("figures.pdf").toStdString();
  // The PDF path is queued in the scripted UI before the action runs, and it lands in the
  // temporary folder.
  ui.files.push_back(pdf);
  window.pdfAction()->trigger();
  // An empty last status after writing means no message was reported.
  EXPECT_EQ(ui.lastStatus(), "");
  QPDF file;
  file.processFile(pdf.c_str());
  // The PDF has exactly one page for each preview page.
  EXPECT_EQ(file.getAllPages().size(), static_cast<std::size_t>(doc.pageCount()));
  // The figures go in as drawings, not as images.
  for (QPDFObjectHandle object : file.getAllObjects())
    if (object.isStream()) {
      EXPECT_FALSE(object.getDict().getKey("/Subtype").isNameAndEquals("/Image"));
    }
  QPDFOutlineDocumentHelper outline(file);
  std::vector<std::string> titles;
  // Each top-level title is joined to its children's titles with "/", so the force chapter reads
  // as its title followed by its two pages.
  for (QPDFOutlineObjectHelper& top : outline.getTopLevelOutlines()) {
    std::string title = top.getTitle();
    for (QPDFOutlineObjectHelper& kid : top.getKids()) title += "/" + kid.getTitle();
    titles.push_back(title);
  }
  EXPECT_EQ(titles,
            (std::vector<std::string>{"モデル図", "ステップ図", "断面力図/曲げモーメント/せん断力",
                                      "反力図", "先端高さ図"}));
  // Printing both force pages leaves the window's chosen force kind unchanged.
  EXPECT_EQ(app.ForceFigKind, 1);
}

}  // namespace
}  // namespace girvane::gui
