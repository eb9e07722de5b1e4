/*
 * Prints sheets to PDF and reads them back with the pdftotext and pdfinfo tools. The fixture
 * points a high-resolution A4 printer at a file in a temporary folder, and LongSheet builds a tall
 * sheet with frozen headings and one hidden row and column. The tests check the header and
 * headings on every page, cancelling, column bands against smart scaling, a number wider than its
 * column, a printer that cannot start, and the header syntax.
 */
#include "platform/sheet_printer.h"

#include <gtest/gtest.h>

#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include "draw/sheet.h"

namespace girvane::gui {
namespace {

QString PdfText(const QString& pdf, int page) {
  QProcess process;
  // "-layout" keeps cells in their printed columns, "-f" and "-l" limit the output to one page,
  // and "-" sends it to standard output.
  process.start("pdftotext",
                {"-f", QString::number(page), "-l", QString::number(page), "-layout", pdf, "-"});
  process.waitForFinished(30000);
  // Whatever the tool wrote within 30 seconds; a tool that failed or is absent leaves this empty,
  // so the text checks fail instead of hanging.
  return QString::fromUtf8(process.readAllStandardOutput());
}

int PdfPages(const QString& pdf) {
  QProcess process;
  process.start("pdfinfo", {pdf});
  process.waitForFinished(30000);
  for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n'))
    if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
  return 0;
}

// 200 rows under two frozen heading rows; a hidden column and a hidden row.
Sheet LongSheet(int columns) {
  // Two heading rows plus data rows 3 to 202, so the first data row is 3 and the last is 202.
  Sheet sheet(columns, 202);
  sheet.setReadOnly(true);
  sheet.setFrozenRows(2);
  sheet.setFrozenColumns(1);
  for (int col = 1; col <= columns; ++col) {
    sheet.setText(col, 1, "HEAD" + std::to_string(col));
    for (int row = 3; row <= 202; ++row)
      sheet.setText(col, row, "R" + std::to_string(row) + "C" + std::to_string(col));
  }
  // Both hidden cells hold text starting with "SECRET", so one contains check per page proves
  // neither was printed.
  sheet.setText(2, 1, "SECRETCOL");
  sheet.setColumnHidden(2, true);
  sheet.setText(1, 50, "SECRETROW");
  sheet.setRowHidden(50, true);
  return sheet;
}

class SheetPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
  }
  QTemporaryDir folder;
  // Must follow folder, because members are built in order and this path is taken from it.
  QString pdf = folder.filePath("sheet.pdf");
  QPrinter printer{QPrinter::HighResolution};
};

TEST_F(SheetPrinterTest, HeaderAndFrozenRowsOnEveryPageHiddenCellsNowhere) {
  SheetPrintSettings settings;
  settings.header = "/l反力/n";
  settings.jobName = "反力表";
  SheetPrintResult result = PrintSheet(LongSheet(4), printer, settings);
  ASSERT_TRUE(result.started);
  EXPECT_FALSE(result.cancelled);
  ASSERT_GE(result.pages, 2);
  EXPECT_EQ(PdfPages(pdf), result.pages);
  bool sawLast = false;
  for (int page = 1; page <= result.pages; ++page) {
    const QString text = PdfText(pdf, page);
    // The header "/l反力/n" must come before everything else on every page.
    EXPECT_TRUE(text.trimmed().startsWith("反力")) << page;
    EXPECT_TRUE(text.contains("HEAD1")) << page;
    EXPECT_TRUE(text.contains("HEAD4")) << page;
    EXPECT_FALSE(text.contains("SECRET")) << page;
    // R202C4 is the last column of the last row, so seeing it proves the print ran to the end.
    sawLast = sawLast || text.contains("R202C4");
  }
  EXPECT_TRUE(sawLast);
  EXPECT_EQ(printer.docName(), "反力表");
}

TEST_F(SheetPrinterTest, CancelAfterTheFirstPageLeavesOnePage) {
  int asked = 0;
  // The callback answers true the first time it is asked, which stops the job after one finished
  // page.
  SheetPrintResult result = PrintSheet(LongSheet(4), printer, SheetPrintSettings{}, [&asked] {
    ++asked;
    return true;
  });
  EXPECT_TRUE(result.cancelled);
  EXPECT_EQ(result.pages, 1);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(PdfPages(pdf), 1);
}

TEST_F(SheetPrinterTest, PlainAddsColumnBandsSmartScalesToThePageWidth) {
  Sheet wide = LongSheet(30);
  SheetPrintSettings plain;
  const SheetPrintResult plainResult = PrintSheet(wide, printer, plain);
  const QString firstPlain = PdfText(pdf, 1);
  // Thirty columns cannot fit across one A4 page, so the last column goes to a later band, and
  // that band must repeat the frozen first column.
  EXPECT_FALSE(firstPlain.contains("HEAD30"));
  int bandWithLast = 0;
  for (int page = 1; page <= plainResult.pages; ++page)
    if (PdfText(pdf, page).contains("HEAD30")) {
      bandWithLast = page;
      EXPECT_TRUE(PdfText(pdf, page).contains("HEAD1")) << "frozen column on page " << page;
      break;
    }
  EXPECT_GT(bandWithLast, 1);

  QPrinter smartPrinter(QPrinter::HighResolution);
  smartPrinter.setOutputFormat(QPrinter::PdfFormat);
  const QString smartPdf = folder.filePath("smart.pdf");
  smartPrinter.setOutputFileName(smartPdf);
  smartPrinter.setPageSize(QPageSize(QPageSize::A4));
  // Smart mode uses its own printer and file. Twelve columns scaled to the page width must show
  // the last heading on the first page and take fewer pages than the plain bands.
  Sheet narrow = LongSheet(12);
  SheetPrintSettings smart;
  smart.smart = true;
  const SheetPrintResult smartResult = PrintSheet(narrow, smartPrinter, smart);
  const QString first = PdfText(smartPdf, 1);
  EXPECT_TRUE(first.contains("HEAD12"));
  EXPECT_LT(smartResult.pages, plainResult.pages);
}

TEST_F(SheetPrinterTest, ANumberWiderThanItsColumnIsPrintedWhole) {
  Sheet sheet(2, 1);
  // A width of 2 is far narrower than the nine characters, and right alignment would push them out
  // of the cell, yet the full text must appear.
  sheet.setColumnWidth(1, 2);
  sheet.setText(1, 1, "-1234.568");
  sheet.setText(2, 1, "NEXT");
  sheet.setAlignment(Block(1, 1), HAlign::Right);
  ASSERT_EQ(PrintSheet(sheet, printer, SheetPrintSettings{}).pages, 1);
  EXPECT_TRUE(PdfText(pdf, 1).contains("-1234.568"));
}

TEST_F(SheetPrinterTest, APrinterThatCannotBeginPrintsNothing) {
  // The folder does not exist, so the printer cannot open its output and the job never starts.
  printer.setOutputFileName("/nonexistent-folder/y/sheet.pdf");
  SheetPrintResult result = PrintSheet(LongSheet(2), printer, SheetPrintSettings{});
  EXPECT_FALSE(result.started);
  EXPECT_EQ(result.pages, 0);
}

TEST(SheetPrinterHeader, LeftAlignedLineOfTheHeaderSyntax) {
  // The leading "/l" and trailing "/n" are removed. Empty text stays empty, and a line with no
  // "/n" still loses its "/l".
  EXPECT_EQ(HeaderLine("/l反力/n"), "反力");
  EXPECT_EQ(HeaderLine("/l抵抗モーメント・せん断力一覧(ブロック)（補強後）/n"),
            "抵抗モーメント・せん断力一覧(ブロック)（補強後）");
  EXPECT_EQ(HeaderLine(""), "");
  EXPECT_EQ(HeaderLine("/lopen"), "open");
}

}  // namespace
}  // namespace girvane::gui
