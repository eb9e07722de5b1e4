/*
 * Tests the step-figure child window against the calculated sample project, which is held in fake
 * project files. Each test opens the sample with a chosen number of steps per page through the
 * scripted file dialog. It then opens the window from the navigation tree, a menu or a tool
 * action. The checks cover the page and step range in the app state, the window's labels and
 * button enablement, and the texts on its canvas. Batch printing goes to PDF files through a
 * replaceable printer chooser, and qpdf reads them back to count the sheets and measure them.
 */
#include "views/step_figure_window.h"

#include <gtest/gtest.h>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "core/app/fake_project_files.h"
#include "figures/step_figure.h"
#include "gui/main_window_fixture.h"
#include "gui/modal_dialog_keys.h"
#include "gui/save_picture.h"
#include "gui/views/same_drawing.h"
#include "platform/canvas_painter.h"
#include "platform/canvas_view.h"
#include "quiet_ui.h"
#include "sample_project.h"
#include "scripted_ui.h"
#include "shell/main_window.h"
#include "shell/navigation_tree_widget.h"

namespace girvane::gui {
namespace {

using girvane::testing::FakeProjectFiles;
using girvane::testing::ScriptedUi;

// Index passed to the tree's onNodeClicked to open the step figure window.
constexpr int StepFigureNode = 22;

// The sample bridge with its steps and section forces, computed once.
const DataSet& CalculatedSample() {
  // Function-local static, built on the first call only, so the costly calculation runs once per
  // test binary. A failed calculation is reported in whichever test first asks for the sample.
  static const DataSet sample = [] {
    DataSet ds = girvane::testing::MakeSampleProject();
    girvane::testing::QuietUi quiet;
    EXPECT_TRUE(girvane::testing::CalculateSampleProject(ds, quiet));
    return ds;
  }();
  return sample;
}

// Page count and each page's media-box width and height, as read from a PDF.
struct PdfPages {
  std::size_t count = 0;
  std::vector<std::pair<double, double>> sizes;  // points
};

PdfPages ReadPdf(const QString& path) {
  PdfPages result;
  QPDF pdf;
  pdf.processFile(path.toStdString().c_str());
  for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
    auto box = page.getMediaBox().getArrayAsRectangle();
    // Width and height come from the box's corner differences, so a box whose origin is not zero
    // still measures right.
    result.sizes.push_back({box.urx - box.llx, box.ury - box.lly});
  }
  result.count = result.sizes.size();
  return result;
}

class StepFigureWindowTest : public gui::testing::MainWindowTest {
 protected:
  void SetUp() override { StartWindow(); }

  // Works on a copy of the shared sample, so a per-page setting never leaks into later tests. A
  // perPage of 0 puts all steps on one page, as the first test shows with the range 1 to
  // StepCount. The copy is stored under a fake path, that path is queued as the file dialog's
  // answer, and Open is triggered.
  void OpenSample(Long perPage) {
    DataSet sample = CalculatedSample();
    sample.FigStepPerPage = perPage;
    files.dataFiles["/p/sample.gsv"] = sample;
    ui.files.push_back("/p/sample.gsv");
    window->menuAction("mnuFileOpen")->trigger();
    ASSERT_EQ(app.DataFilePath, "/p/sample.gsv");
  }

  // Null while no step figure child is open. Shows and ExpectRange dereference it unchecked, so
  // call them only after asserting it is open.
  StepFigureWindow* Figure() const {
    QMdiSubWindow* child = window->childWindow("frmOutFigStep");
    return child == nullptr ? nullptr : qobject_cast<StepFigureWindow*>(child->widget());
  }

  bool Shows(const std::string& text) const {
    for (const CanvasText& t : Figure()->view()->canvas().texts())
      if (t.text == text) return true;
    return false;
  }

  // Checks that the app state, the two range labels and the two buttons all agree on one page.
  void ExpectRange(Long first, Long last, bool back, bool next) {
    EXPECT_EQ(app.StepFigFirst, first);
    EXPECT_EQ(app.StepFigLast, last);
    EXPECT_EQ(Figure()->firstLabel()->text(), QString::number(first));
    EXPECT_EQ(Figure()->lastLabel()->text(), QString::number(last));
    EXPECT_EQ(Figure()->backButton()->isEnabled(), back);
    EXPECT_EQ(Figure()->nextButton()->isEnabled(), next);
  }
};

TEST_F(StepFigureWindowTest, OpeningTheSampleShowsPageOneFromTheTree) {
  OpenSample(0);
  const Long steps = ds->StepCount;
  ASSERT_GT(steps, 4);
  EXPECT_EQ(app.StepFigPage, 1);
  window->tree()->onNodeClicked(StepFigureNode);
  StepFigureWindow* figure = Figure();
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure->windowTitle(), "ステップ図");
  EXPECT_EQ(app.OutputFormOpen[1], 1);
  EXPECT_EQ(figure->flagStep().drawn, 1);
  ExpectRange(1, steps, false, false);
  EXPECT_TRUE(Shows("STEP-1"));
  EXPECT_TRUE(Shows("STEP-" + std::to_string(steps)));
  EXPECT_EQ(figure->view()->canvas().pageWidth(), 5760);
  EXPECT_TRUE(ui.boxes().empty());

  // New leaves no page: a step window opened now draws nothing.
  window->childWindow("frmOutFigStep")->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(app.OutputFormOpen[1], 0);
  // Answers are consumed in the order queued: Ok for the New prompt, then Cancel for the save
  // question.
  ui.answers.push_back(Answer::Ok);
  ui.answers.push_back(Answer::Cancel);  // not saved first
  window->menuAction("mnuFileNew")->trigger();
  EXPECT_EQ(app.StepFigPage, 0);
  EXPECT_EQ(app.StepFigFirst, 0);
  EXPECT_EQ(app.StepFigLast, 0);
}

TEST_F(StepFigureWindowTest, PagesTurnByTheButtonsAndEscapeFitsThePage) {
  OpenSample(4);
  const Long steps = ds->StepCount;
  // Ceiling division. For example, 10 steps at 4 per page gives (10 + 3) / 4 = 3 pages, with steps
  // 9 to 10 on the last one.
  const Long pages = (steps + 3) / 4;
  ASSERT_GE(pages, 3);
  window->menuAction("mnuOutFigStep")->trigger();
  StepFigureWindow* figure = Figure();
  ASSERT_NE(figure, nullptr);
  ExpectRange(1, 4, false, true);
  figure->nextButton()->click();
  ExpectRange(5, 8, true, true);
  EXPECT_TRUE(Shows("STEP-5"));
  EXPECT_FALSE(Shows("STEP-4"));
  // Already on page 2, so pages - 2 more clicks reach the last page.
  for (Long p = 2; p < pages; ++p) figure->nextButton()->click();
  EXPECT_EQ(app.StepFigPage, pages);
  // The last page starts after the full pages before it. With 3 pages that is 4 * 2 + 1 = 9, and
  // it ends at the last step.
  ExpectRange(4 * (pages - 1) + 1, steps, true, false);
  figure->backButton()->click();
  EXPECT_EQ(app.StepFigPage, pages - 1);
  EXPECT_TRUE(figure->nextButton()->isEnabled());

  // A double-click zooms the view to 1.5. Escape then fits the page again, but only once the view
  // has keyboard focus.
  QTest::mouseDClick(figure->view()->viewport(), Qt::LeftButton);
  EXPECT_DOUBLE_EQ(figure->view()->canvas().zoom(), 1.5);
  figure->view()->setFocus();
  QTest::keyClick(figure->view(), Qt::Key_Escape);
  EXPECT_EQ(figure->view()->canvas().zoom(), 1.0);
}

TEST_F(StepFigureWindowTest, SettingsToTwoPerPageKeepThePage) {
  OpenSample(0);
  window->tree()->onNodeClicked(StepFigureNode);
  StepFigureWindow* figure = Figure();
  ASSERT_NE(figure, nullptr);
  // Arranged before the click, because the modal settings dialog runs inside click() and must find
  // the typed value there.
  gui::testing::TypeIntoNextDialog("Text1", "2");
  figure->settingsButton()->click();
  EXPECT_EQ(ds->FigStepPerPage, 2);
  EXPECT_EQ(app.StepFigPage, 1);
  ExpectRange(1, 2, false, true);
  EXPECT_TRUE(Shows("STEP-2"));
  EXPECT_FALSE(Shows("STEP-3"));
}

// The sample here is not calculated, so opening it sets no page. The STEP tool's calculation is
// what opens the figure on page 1.
TEST_F(StepFigureWindowTest, AfterTheStepCommandTheFigureShowsItsFirstPage) {
  DataSet sample = girvane::testing::MakeSampleProject();
  sample.FigStepPerPage = 3;
  files.dataFiles["/p/sample.gsv"] = sample;
  ui.files.push_back("/p/sample.gsv");
  window->menuAction("mnuFileOpen")->trigger();
  EXPECT_EQ(app.StepFigPage, 0);
  ui.answers.push_back(Answer::No);  // no saving first
  window->toolAction("STEP")->trigger();
  StepFigureWindow* figure = Figure();
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(app.StepFigPage, 1);
  ExpectRange(1, 3, false, true);
  EXPECT_TRUE(Shows("STEP-3"));
  // No section forces yet: no reaction texts.
  for (const CanvasText& t : figure->view()->canvas().texts())
    EXPECT_EQ(t.text.find("kN"), std::string::npos) << t.text;
}

TEST_F(StepFigureWindowTest, BatchPrintPutsEveryPageOnASheetAndReturnsToPageOne) {
  OpenSample(4);
  const Long steps = ds->StepCount;
  window->tree()->onNodeClicked(StepFigureNode);
  StepFigureWindow* figure = Figure();
  ASSERT_NE(figure, nullptr);
  // Moving to page 2 first shows that batch printing returns the window to page 1 afterwards.
  figure->nextButton()->click();
  QTemporaryDir folder;
  const QString path = folder.filePath("steps.pdf");
  int asked = 0;
  // The chooser replaces the printer dialog: it counts how often it is asked and sends the output
  // to a PDF file.
  figure->setPrinterChooser([&](QPrinter& printer, QWidget*) {
    ++asked;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return true;
  });
  figure->batchButton()->click();
  EXPECT_EQ(asked, 1);
  PdfPages pdf = ReadPdf(path);
  // One PDF sheet per figure page, using the same ceiling division as the page count.
  EXPECT_EQ(pdf.count, static_cast<std::size_t>((steps + 3) / 4));
  for (auto [w, h] : pdf.sizes) {  // A4 landscape, the step item's default
    EXPECT_NEAR(w, 841.9, 0.5);
    EXPECT_NEAR(h, 595.3, 0.5);
  }
  EXPECT_EQ(app.StepFigPage, 1);
  ExpectRange(1, 4, false, true);
  EXPECT_EQ(figure->flagStep().drawn, 1);
  EXPECT_TRUE(Shows("STEP-1"));

  // All steps on one page, on A3 portrait: one sheet of the drawing shown.
  ds->FigStepPerPage = 0;
  ds->PrtItems[ItemFigStep].PaperSize = 8;
  ds->PrtItems[ItemFigStep].Orientation = 0;
  figure->redraw();
  const QString one = folder.filePath("one.pdf");
  figure->setPrinterChooser([&](QPrinter& printer, QWidget*) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(one);
    return true;
  });
  // Text count taken before printing, to show the single-page print reuses the drawing shown
  // instead of drawing again.
  const std::size_t texts = figure->view()->canvas().texts().size();
  figure->batchButton()->click();
  pdf = ReadPdf(one);
  ASSERT_EQ(pdf.count, 1u);
  EXPECT_NEAR(pdf.sizes[0].first, 841.9, 0.5);
  EXPECT_NEAR(pdf.sizes[0].second, 1190.6, 0.5);
  EXPECT_EQ(figure->view()->canvas().texts().size(), texts);  // not drawn again

  // A refused printer dialog prints nothing and keeps the page.
  const QString none = folder.filePath("none.pdf");
  // No PDF format is set and false is returned, so nothing should be written to the named file.
  figure->setPrinterChooser([&](QPrinter& printer, QWidget*) {
    printer.setOutputFileName(none);
    return false;
  });
  figure->batchButton()->click();
  EXPECT_FALSE(QFile::exists(none));
}

TEST_F(StepFigureWindowTest, Picture) {
  OpenSample(4);
  // Fixed sizes make the saved pictures comparable from run to run.
  window->resize(1280, 860);
  window->tree()->onNodeClicked(StepFigureNode);
  StepFigureWindow* figure = Figure();
  ASSERT_NE(figure, nullptr);
  QMdiSubWindow* child = window->childWindow("frmOutFigStep");
  child->resize(1000, 720);
  QCoreApplication::processEvents();
  EXPECT_TRUE(gui::testing::SavePicture(*child, "step_figure_window"));
  EXPECT_TRUE(gui::testing::SaveImagePicture(RenderCanvasToImage(figure->view()->canvas(), 200),
                                             "step_figure_page"));

  // The second page shows steps 5 to 8: what the step figure draws of them,
  // and their names alone.
  figure->nextButton()->click();
  ASSERT_EQ(app.StepFigFirst, 5);
  ASSERT_EQ(app.StepFigLast, 8);
  const Canvas& shown = figure->view()->canvas();
  // A second canvas shaped like the shown one receives an independent drawing of steps 5 to 8 from
  // a copy of the project. The window's drawing must match it item for item.
  QtTextMetrics metrics;
  Canvas drawn = gui::testing::CanvasLike(shown, metrics);
  DataSet project = *ds;
  ASSERT_TRUE(DrawStepFigure(drawn, project, 5, 8));
  gui::testing::ExpectSameDrawing(shown, drawn);
  ASSERT_GE(ds->StepCount, 9);
  // StepData is 0-based, so indices 4 to 7 are steps 5 to 8. Only those names may appear.
  for (std::size_t s = 0; s < 9; ++s)
    EXPECT_EQ(Shows(ds->StepData[s].Name), s >= 4 && s < 8) << ds->StepData[s].Name;
  figure->view()->copyToClipboard();
  // Converted to RGB32 so the clipboard image compares with the reference picture in the same
  // pixel format.
  EXPECT_TRUE(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32) ==
              gui::testing::PictureOf(drawn));
}

}  // namespace
}  // namespace girvane::gui
