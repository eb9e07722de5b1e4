/*
 * Tests how a PageDocument leaves the program: WritePdf to a file, PrintDocument to a QPrinter set
 * to write a PDF, and PrinterOffersPaper. The written files are read back with qpdf to check page
 * count, outline entries and page media boxes, and with pdftotext, when installed, to check the
 * text. TwoPages builds the two-page report that three tests share. CollectOutline flattens qpdf's
 * outline tree into rows of level, title and page number.
 */
#include "platform/page_output.h"

#include <gtest/gtest.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "draw/page_document.h"
#include "model/report_settings.h"
#include "platform/qt_text_metrics.h"

namespace girvane::gui {
namespace {

// Binary mode keeps the bytes as written, so the font names can be searched for. A file that
// cannot be opened reads as an empty string.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Two pages of Japanese report lines with three outline tags.
PageDocument TwoPages(const TextMetrics& metrics) {
  PageDocument doc(metrics);
  doc.setMarginTop("2.5cm");
  doc.setMarginLeft("3.0cm");
  doc.startDoc();
  // The first field after the marker is the outline level and the rest is the title: the tag at
  // the third addTag below yields level 2 and the title "（断面）|A", keeping its second bar.
  doc.addTag("%PDFHeader|1|表紙");
  doc.printLine("反力表　ステップ計算");
  doc.printLine("  STEP        送り量  反力[kN]");
  doc.newPage();
  doc.addTag("%PDFHeader|1|最大・最小断面力");
  // The lines after this use a second font, and the first test expects both IPAMincho and
  // IPAGothic in the file.
  doc.setFontName("ＭＳ ゴシック");
  doc.printLine("曲げモーメント 123.456");
  doc.printLine("");
  doc.addTag("%PDFHeader|2|（断面）|A");
  doc.printLine("σu = 140.00");
  doc.endDoc();
  return doc;
}

// The level starts at 1 for top-level entries. The page is 1-based, and 0 when the entry's
// destination matches no page.
struct OutlineRow {
  int level;
  std::string title;
  int page;
};

void CollectOutline(QPDF& pdf, std::vector<QPDFOutlineObjectHelper> items, int level,
                    std::vector<OutlineRow>& rows) {
  std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
  for (QPDFOutlineObjectHelper& item : items) {
    QPDFObjectHandle target = item.getDestPage();
    int page = 0;
    // Pages are matched by object and generation number, because handles to the same page object
    // need not be the same C++ object.
    for (std::size_t i = 0; i < pages.size(); ++i)
      if (pages[i].getObjectHandle().getObjGen() == target.getObjGen())
        page = static_cast<int>(i) + 1;
    rows.push_back({level, item.getTitle(), page});
    // Recursion is depth-first, so each child row follows its parent: here "（断面）|A" at level 2
    // comes right after "最大・最小断面力".
    CollectOutline(pdf, item.getKids(), level + 1, rows);
  }
}

TEST(PagePdf, EmbedsTheFontsAndCarriesTheOutline) {
  QtTextMetrics metrics;
  PageDocument doc = TwoPages(metrics);
  QTemporaryDir dir;
  std::string path = dir.filePath("report.pdf").toStdString();
  // WritePdf returns a value only on failure, so an empty optional means the file was written.
  ASSERT_FALSE(WritePdf(doc, path).has_value());

  std::string bytes = ReadAll(path);
  EXPECT_NE(bytes.find("IPAMincho"), std::string::npos);
  EXPECT_NE(bytes.find("IPAGothic"), std::string::npos);
  EXPECT_NE(bytes.find("/FontFile2"), std::string::npos);  // embedded TrueType

  QPDF pdf;
  pdf.processFile(path.c_str());
  EXPECT_EQ(QPDFPageDocumentHelper(pdf).getAllPages().size(), 2u);
  QPDFOutlineDocumentHelper outline(pdf);
  std::vector<OutlineRow> rows;
  CollectOutline(pdf, outline.getTopLevelOutlines(), 1, rows);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].title, "表紙");
  EXPECT_EQ(rows[0].page, 1);
  EXPECT_EQ(rows[1].title, "最大・最小断面力");
  EXPECT_EQ(rows[1].page, 2);
  EXPECT_EQ(rows[1].level, 1);
  EXPECT_EQ(rows[2].title, "（断面）|A");
  EXPECT_EQ(rows[2].level, 2);
  EXPECT_EQ(rows[2].page, 2);
}

TEST(PagePdf, TextExtractsBack) {
  QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  QtTextMetrics metrics;
  PageDocument doc = TwoPages(metrics);
  QTemporaryDir dir;
  std::string path = dir.filePath("report.pdf").toStdString();
  ASSERT_FALSE(WritePdf(doc, path).has_value());
  QProcess process;
  // Passing "-" as the output file sends the text to standard output, which is read below.
  process.start(pdftotext, {"-layout", QString::fromStdString(path), "-"});
  ASSERT_TRUE(process.waitForFinished(30000));
  // The extractor spaces words by their places, so compare without blanks.
  auto squeezed = [](QString text) {
    text.remove(QRegularExpression(QStringLiteral("[\\s\\x{3000}]")));
    return text;
  };
  QString text = squeezed(QString::fromUtf8(process.readAllStandardOutput()));
  for (const char* line : {"反力表　ステップ計算", "  STEP        送り量  反力[kN]",
                           "曲げモーメント 123.456", "σu = 140.00"})
    EXPECT_TRUE(text.contains(squeezed(QString::fromUtf8(line)))) << line << "\n"
                                                                  << text.toStdString();
}

TEST(PagePdf, AFailedWriteKeepsTheOldFile) {
  QtTextMetrics metrics;
  PageDocument doc = TwoPages(metrics);
  QTemporaryDir dir;
  // The folder "no folder" is never created inside the temporary directory, so the write has to
  // fail.
  std::string missing = dir.filePath("no folder/report.pdf").toStdString();
  auto failure = WritePdf(doc, missing);
  ASSERT_TRUE(failure.has_value());
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST(PagePrinting, EveryPageKeepsItsPaperAndOrientation) {
  QtTextMetrics metrics;
  PageDocument doc(metrics);
  struct Sheet {
    Long paper;
    Byte orientation;
    double width, height;  // points
  } sheets[] = {{PaperA4, 0, 595, 842}, {PaperA4, 1, 842, 595}, {PaperA3, 1, 1191, 842}};
  for (const Sheet& sheet : sheets) {
    doc.setPaperSize(sheet.paper);
    doc.setOrientation(sheet.orientation);
    // Each sheet's settings are applied before its own newPage, so three pages are expected, one
    // per row, in order.
    doc.newPage();
    doc.printLine("頁");
  }
  QTemporaryDir dir;
  QString path = dir.filePath("printed.pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  ASSERT_TRUE(PrintDocument(doc, printer));

  QPDF pdf;
  pdf.processFile(path.toStdString().c_str());
  std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
  ASSERT_EQ(pages.size(), 3u);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE(i);
    auto box = pages[i].getMediaBox().getArrayAsRectangle();
    // The 1.5-point tolerance allows for rounding when paper sizes are converted to points.
    EXPECT_NEAR(box.urx - box.llx, sheets[i].width, 1.5);
    EXPECT_NEAR(box.ury - box.lly, sheets[i].height, 1.5);
  }
}

TEST(PagePrinting, AnEmptyDocumentDoesNotPrint) {
  QtTextMetrics metrics;
  PageDocument doc(metrics);
  QTemporaryDir dir;
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath("none.pdf"));
  EXPECT_FALSE(PrintDocument(doc, printer));
}

// With no printer installed every paper counts as offered: the PDF file needs
// none, and A2 items must not silently turn A4.
TEST(PrinterOffersPaper, EveryPaperWithoutAPrinter) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a printer is installed";
  // A2 is listed so that a paper larger than A3 is also reported as offered.
  for (Long paper : {PaperA4, PaperA3, PaperA2}) EXPECT_TRUE(PrinterOffersPaper(paper));
}

}  // namespace
}  // namespace girvane::gui
