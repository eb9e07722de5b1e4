#include "draw/page_document.h"
#include "model/report_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace girvane {
namespace {

// A4 portrait with the report's standard margins and a 10-point font whose
// lines are 200 twips high.
struct PageDocumentTest : ::testing::Test {
  PageDocumentTest() {
    doc.setMarginTop("2.5cm");
    doc.setMarginBottom("1.5cm");
    doc.setMarginLeft("3.0cm");
    doc.setMarginRight("1.0cm");
    doc.setFontSize(10);
  }
  FixedTextMetrics metrics;
  PageDocument doc{metrics};
};

TEST(ParseTwips, ReadsLengthsWithTheirUnits) {
  struct Case {
    const char* text;
    std::optional<double> twips;
  } cases[] = {
      {"2.5cm", 1417.3228}, {"11.0cm", 6236.2205}, {"0.45cm", 255.1181}, {"25mm", 1417.3228},
      {"1in", 1440},        {"12pt", 240},         {"720", 720},         {" 3.0cm ", 1700.7874},
      {"cm", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt},   {"2,5cm", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto twips = ParseTwips(c.text);
    ASSERT_EQ(twips.has_value(), c.twips.has_value());
    if (twips) {
      EXPECT_NEAR(*twips, *c.twips, 1e-3);
    }
  }
}

TEST_F(PageDocumentTest, MarginsReadBackInTwipsAndRefuseNonLengths) {
  EXPECT_NEAR(doc.marginTop(), 1417.32, 0.01);
  EXPECT_FALSE(doc.setMarginTop("wide"));
  EXPECT_NEAR(doc.marginTop(), 1417.32, 0.01);
}

TEST_F(PageDocumentTest, ALineThatNoLongerFitsStartsTheNextPageAtTheTopMargin) {
  // Usable height 16837.8 - 1417.3 - 850.4 = 14570.1 twips: 72 lines of 200.
  doc.startDoc();
  for (int i = 1; i <= 72; ++i) doc.printLine("line " + std::to_string(i));
  EXPECT_EQ(doc.pageCount(), 1);
  EXPECT_NEAR(doc.currentY(), doc.marginTop() + 72 * 200, 1e-6);
  doc.printLine("line 73");
  ASSERT_EQ(doc.pageCount(), 2);
  const PageItem& first = doc.page(2).items.front();
  EXPECT_EQ(doc.page(2).textOf(first), "line 73");
  EXPECT_NEAR(first.y, doc.marginTop(), 1e-3);
  EXPECT_NEAR(first.x, doc.marginLeft(), 1e-3);
  EXPECT_NEAR(doc.currentY(), doc.marginTop() + 200, 1e-3);
}

TEST_F(PageDocumentTest, LineSpacingMultipliesTheAdvance) {
  doc.setLineSpacing(150);
  doc.startDoc();
  for (int i = 0; i < 48; ++i) doc.printLine("x");  // 300 apart: 47 * 300 + 200 fits
  EXPECT_EQ(doc.pageCount(), 1);
  doc.printLine("");  // a blank line flows like any other
  EXPECT_EQ(doc.pageCount(), 2);
  EXPECT_EQ(doc.page(1).items.size(), 48u);
  ASSERT_EQ(doc.page(2).items.size(), 1u);
  EXPECT_EQ(doc.page(2).textOf(doc.page(2).items[0]),
            "");  // kept, so the RTF file has the blank line
}

TEST_F(PageDocumentTest, PaperAndOrientationApplyFromTheNextPage) {
  doc.startDoc();
  doc.setPaperSize(PaperA3);
  doc.setOrientation(1);
  EXPECT_NEAR(doc.pageWidth(), 11905.5, 0.1);  // still the A4 page
  doc.printLine("on A4");
  doc.newPage();
  EXPECT_NEAR(doc.pageWidth(), 23811.0, 0.1);
  EXPECT_NEAR(doc.pageHeight(), 16837.8, 0.1);
  EXPECT_EQ(doc.page(1).paperSize, PaperA4);
  EXPECT_EQ(doc.page(1).orientation, 0);
  EXPECT_EQ(doc.page(2).paperSize, PaperA3);
  EXPECT_EQ(doc.page(2).orientation, 1);
  EXPECT_NEAR(doc.currentY(), doc.marginTop(), 1e-6);
}

TEST_F(PageDocumentTest, NewPageBeforeTheStartStartsTheDocument) {
  EXPECT_EQ(doc.currentPage(), 0);
  EXPECT_NEAR(doc.pageHeight(), 16837.8, 0.1);  // the page the settings give
  doc.newPage();
  EXPECT_EQ(doc.pageCount(), 1);
  doc.startDoc();  // a second start only begins a page: nothing is lost
  EXPECT_EQ(doc.pageCount(), 2);
  PageDocument unstarted(metrics);
  unstarted.printLine("starts it");
  EXPECT_EQ(unstarted.pageCount(), 1);
  unstarted.endDoc();
  EXPECT_TRUE(unstarted.ended());
}

TEST_F(PageDocumentTest, TagsKeepTheirPageAndHeight) {
  doc.startDoc();
  doc.printLine("a");
  doc.printLine("b");
  doc.addTag("%PDFHeader|1|反力");
  doc.newPage();
  doc.addTag("%PDFHeader|2|（断面）");
  ASSERT_EQ(doc.tags().size(), 2u);
  EXPECT_EQ(doc.tags()[0].page, 1);
  EXPECT_NEAR(doc.tags()[0].y, doc.marginTop() + 400, 1e-6);
  EXPECT_EQ(doc.tags()[1].page, 2);
  EXPECT_NEAR(doc.tags()[1].y, doc.marginTop(), 1e-6);
  EXPECT_EQ(doc.tags()[1].text, "%PDFHeader|2|（断面）");
}

TEST_F(PageDocumentTest, TableCellsSitAtTheirCentimetrePlaces) {
  doc.startDoc();
  doc.setCurrentY(*ParseTwips("11.0cm"));
  PageTable table(2, 3);
  ASSERT_TRUE(table.setColumnWidth(1, "6.5cm"));
  ASSERT_TRUE(table.setColumnWidth(2, "3cm"));
  ASSERT_TRUE(table.setColumnWidth(3, "3cm"));
  ASSERT_TRUE(table.setRowHeights("0.45cm"));
  EXPECT_FALSE(table.setColumnWidth(4, "1cm"));
  EXPECT_FALSE(table.setRowHeight(1, "high"));
  table.cell(1, 1).text = "項目";
  table.cell(2, 3) = {"NG", RgbRed, TextAlign::Left};
  table.cell(2, 2) = {"12.5", RgbBlack, TextAlign::Right};
  doc.drawTable(table);

  std::vector<const PageItem*> cells;
  for (const PageItem& item : doc.page(1).items)
    if (item.kind == ItemKind::Cell) cells.push_back(&item);
  ASSERT_EQ(cells.size(), 6u);
  const double cm = TwipsPerCm, padding = 0.1 * cm;
  const PageItem& ng = *cells[5];
  EXPECT_EQ(doc.page(1).textOf(ng), "NG");
  EXPECT_NEAR(ng.x, doc.marginLeft() + 9.5 * cm + padding, 1e-2);
  EXPECT_NEAR(ng.y, 11.45 * cm + (0.45 * cm - 200) / 2, 1e-2);
  EXPECT_EQ(doc.textStyle(doc.page(1).styleOf(ng)).colour, RgbRed);
  const PageItem& number = *cells[4];  // right-aligned inside its cell
  EXPECT_NEAR(number.x + number.w, doc.marginLeft() + 9.5 * cm - padding, 1e-2);
  EXPECT_EQ(cells[0]->aux, 0u);
  EXPECT_NEAR(doc.currentY(), 11.9 * cm, 1e-2);  // below the table
  EXPECT_EQ(doc.textColour(), RgbBlack);         // the cell colour does not stay
  ASSERT_EQ(doc.tables().size(), 1u);
  EXPECT_NEAR(doc.tables()[0].columnWidths[0], 6.5 * cm, 1e-6);
}

// A label wider than its column takes further lines in its row, broken
// after its comma: the row grows by a line height for each, the table keeps
// its widths and its other rows their heights, the item holds the lines
// joined by a line break, and the same text in a cell that does not wrap
// stays on one line.
TEST_F(PageDocumentTest, AWrappingCellTakesFurtherLinesInItsGrownRow) {
  const std::string label = "座屈パラメータ Ｒ(=0.90-0.10ψ,ψ<-1:1.0)";  // 41 columns
  doc.startDoc();
  doc.setCurrentY(*ParseTwips("11.0cm"));
  PageTable table(3, 2);
  table.setColumnWidth(1, "6.5cm");  // room for 35.7 columns of 100 twips
  table.setColumnWidth(2, "3cm");
  table.setRowHeights("0.45cm");
  table.cell(1, 1) = {"座屈係数 ｋσ", RgbBlack, TextAlign::Left, true};
  table.cell(2, 1) = {label, RgbBlack, TextAlign::Left, true};
  table.cell(2, 2) = {"0.850", RgbBlack, TextAlign::Right};
  table.cell(3, 1) = {label, RgbBlack, TextAlign::Left, false};
  doc.drawTable(table);

  const Page& page = doc.page(1);
  std::vector<const PageItem*> cells;
  for (const PageItem& item : page.items)
    if (item.kind == ItemKind::Cell) cells.push_back(&item);
  ASSERT_EQ(cells.size(), 6u);
  const double cm = TwipsPerCm, row = 0.45 * cm, top = 11.0 * cm;
  EXPECT_EQ(page.textOf(*cells[0]), "座屈係数 ｋσ");
  EXPECT_EQ(page.textOf(*cells[2]), "座屈パラメータ Ｒ(=0.90-0.10ψ,\nψ<-1:1.0)");
  EXPECT_EQ(TextLines(page.textOf(*cells[2])),
            (std::vector<std::string_view>{"座屈パラメータ Ｒ(=0.90-0.10ψ,", "ψ<-1:1.0)"}));
  // Two lines of 200 twips, centred in a row one line higher than the rest.
  const double grown = row + 200;
  EXPECT_NEAR(cells[2]->h, 400, 1e-6);
  EXPECT_NEAR(cells[2]->w, 3100, 1e-6);
  EXPECT_NEAR(cells[2]->x, doc.marginLeft() + TableCellPadding, 1e-2);
  EXPECT_NEAR(cells[2]->y, top + row + (grown - 400) / 2, 1e-2);
  // The value beside it is centred in the grown row too.
  EXPECT_NEAR(cells[3]->y, top + row + (grown - 200) / 2, 1e-2);
  EXPECT_EQ(page.textOf(*cells[4]), label);
  EXPECT_NEAR(cells[4]->w, 4100, 1e-6);
  ASSERT_EQ(doc.tables().size(), 1u);
  const DrawnTable& drawn = doc.tables()[0];
  EXPECT_NEAR(drawn.left, doc.marginLeft(), 1e-9);
  EXPECT_EQ(drawn.columnWidths, table.columnWidths);
  ASSERT_EQ(drawn.rows.size(), 3u);
  const double tops[] = {top, top + row, top + row + grown};
  const double heights[] = {row, grown, row};
  for (std::size_t r = 0; r < 3; ++r) {
    EXPECT_EQ(drawn.rows[r].page, 1);
    EXPECT_NEAR(drawn.rows[r].top, tops[r], 1e-2) << r;
    EXPECT_NEAR(drawn.rows[r].height, heights[r], 1e-2) << r;
  }
  EXPECT_NEAR(doc.currentY(), top + 2 * row + grown, 1e-2);
}

// Wrapped cells of texts from a seed (blanks, commas, half- and full-width
// characters, up to 60) in columns of 0.5 to 7 cm at 8 to 14 points, set
// left, centred and right: every line of a cell, its trailing blanks aside,
// stands within its column less the padding on either side (a lone
// character wider than that room aside), the lines joined are the cell's
// text, and the lines' box sits in its column as the cell's alignment sets
// it. The reach: from one line to some thirty in the narrowest column, rows
// across a page's end included.
TEST_F(PageDocumentTest, EveryLineOfAWrappedCellStandsWithinItsColumn) {
  const char* const pieces[] = {" ", "　", ",", "、", "A", "9", ".", "-", "ψ", "鋼", "パ", "①"};
  const TextAlign aligns[] = {TextAlign::Left, TextAlign::Center, TextAlign::Right};
  std::mt19937 random(4581);
  doc.startDoc();
  for (int round = 0; round < 60; ++round) {
    doc.setFontSize(8 + static_cast<int>(random() % 7));
    const int rows = 1 + static_cast<int>(random() % 6);
    const int columns = 1 + static_cast<int>(random() % 3);
    PageTable table(rows, columns);
    for (double& width : table.columnWidths) width = (0.5 + (random() % 66) / 10.0) * TwipsPerCm;
    table.setRowHeights("0.45cm");
    for (TableCell& cell : table.cells) {
      const int length = static_cast<int>(random() % 61);
      for (int i = 0; i < length; ++i) cell.text += pieces[random() % std::size(pieces)];
      cell.align = aligns[random() % 3];
      cell.wraps = true;
    }
    const auto number = static_cast<std::uint32_t>(doc.tables().size());
    doc.drawTable(table);
    const DrawnTable& drawn = doc.tables().at(number);
    // The table's cells in order, row by row, over the pages it took.
    std::vector<std::pair<const Page*, const PageItem*>> items;
    for (int p = drawn.rows.front().page; p <= drawn.rows.back().page; ++p)
      for (const PageItem& item : doc.page(p).items)
        if (item.kind == ItemKind::Cell && item.aux == number)
          items.emplace_back(&doc.page(p), &item);
    ASSERT_EQ(items.size(), table.cells.size());
    for (std::size_t k = 0; k < items.size(); ++k) {
      const Page& page = *items[k].first;
      const PageItem& item = *items[k].second;
      const auto column = k % static_cast<std::size_t>(columns);
      const std::string& text = table.cells[k].text;
      SCOPED_TRACE("round " + std::to_string(round) + ", \"" + text + "\"");
      double left = drawn.left;
      for (std::size_t c = 0; c < column; ++c) left += drawn.columnWidths[c];
      const double width = drawn.columnWidths[column];
      const double room = width - 2 * TableCellPadding;
      const double size = doc.textStyle(page.styleOf(item)).size * 20.0;
      std::string joined;
      for (std::string_view line : TextLines(page.textOf(item))) {
        joined += line;
        std::string_view inked = line;
        while (inked.ends_with(' ') || inked.ends_with("　"))
          inked.remove_suffix(inked.ends_with(' ') ? 1 : 3);
        const auto characters = std::count_if(inked.begin(), inked.end(), [](char ch) {
          return (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
        });
        if (characters > 1) {
          EXPECT_LE(metrics.textWidth(inked, "", size), room + 1e-6)
              << "\"" << line << "\" in a column of " << width << " twips";
        }
      }
      EXPECT_EQ(joined, text);
      const double at = item.align == TextAlign::Left ? item.x - TableCellPadding
                        : item.align == TextAlign::Right
                            ? item.x + item.w + TableCellPadding - width
                            : item.x + item.w / 2 - width / 2;
      EXPECT_NEAR(at, left, 1e-2);
    }
  }
}

// A row that fits at its own height but not grown for a wrapped cell begins
// the next page, with the table's rules closed above it.
TEST_F(PageDocumentTest, ARowGrownPastTheBottomMarginBeginsTheNextPage) {
  doc.startDoc();
  const double row = 0.45 * TwipsPerCm;
  doc.setCurrentY(doc.pageHeight() - doc.marginBottom() - 2 * row - 100);
  PageTable table(2, 1);
  table.setColumnWidth(1, "2cm");
  table.setRowHeights("0.45cm");
  table.cell(2, 1) = {"ABCDEFGH, IJKLMNOP", RgbBlack, TextAlign::Left, true};
  doc.drawTable(table);
  ASSERT_EQ(doc.pageCount(), 2);
  ASSERT_EQ(doc.tables()[0].rows.size(), 2u);
  EXPECT_EQ(doc.tables()[0].rows[0].page, 1);
  EXPECT_EQ(doc.tables()[0].rows[1].page, 2);
  EXPECT_NEAR(doc.tables()[0].rows[1].top, doc.marginTop(), 1e-9);
  EXPECT_NEAR(doc.tables()[0].rows[1].height, row + 200, 1e-9);
}

TEST_F(PageDocumentTest, TableRowsThatDoNotFitContinueOnANewPage) {
  doc.startDoc();
  doc.setCurrentY(doc.pageHeight() - doc.marginBottom() - 300);
  PageTable table(3, 1);
  table.setRowHeights("200");
  doc.drawTable(table);
  EXPECT_EQ(doc.pageCount(), 2);
  EXPECT_NEAR(doc.currentY(), doc.marginTop() + 400, 1e-6);
}

TEST_F(PageDocumentTest, WrittenTextAlignsOnTheCurrentPointWithoutMoving) {
  doc.startDoc();
  doc.setCurrentX(0);  // outside the margin, as given
  doc.setCurrentY(500);
  doc.writeText("ABCD");
  doc.setTextAlign(TextAlign::Center);
  doc.setCurrentX(5000);
  doc.writeText("ABCD");  // 400 wide
  EXPECT_NEAR(doc.currentY(), 500, 1e-9);
  const Page& page = doc.page(1);
  EXPECT_NEAR(page.items[0].x, 0, 1e-6);
  EXPECT_NEAR(page.items[1].x, 4800, 1e-6);
  EXPECT_EQ(page.items[1].kind, ItemKind::Text);
}

TEST_F(PageDocumentTest, ANonPositiveFontSizePrintsAtTenPoints) {
  doc.setFontSize(0);
  EXPECT_EQ(doc.fontSize(), 0);
  EXPECT_NEAR(doc.textHeight("A"), 200, 1e-9);
  doc.setFontSize(-3);
  doc.printLine("x");
  const Page& page = doc.page(1);
  EXPECT_FLOAT_EQ(doc.textStyle(page.styleOf(page.items[0])).size, 10);
}

TEST_F(PageDocumentTest, StylesAreInternedOnce) {
  doc.startDoc();
  for (int i = 0; i < 10; ++i) {
    doc.setTextColour(i % 2 ? RgbRed : RgbBlack);
    doc.printLine("row");
  }
  doc.setFontName("ＭＳ ゴシック");
  doc.printLine("g");
  EXPECT_EQ(doc.fonts().size(), 2u);
  const Page& page = doc.page(1);
  EXPECT_EQ(page.styleOf(page.items[0]), page.styleOf(page.items[2]));
  EXPECT_NE(page.styleOf(page.items[0]), page.styleOf(page.items[1]));
}

TEST_F(PageDocumentTest, PolygonsFromPointListText) {
  doc.startDoc();
  EXPECT_TRUE(doc.drawPolygon("0 0, 100 0, 100 100"));
  EXPECT_FALSE(doc.drawPolygon("0 0 100"));
  EXPECT_FALSE(doc.drawPolygon("0 0 x 1"));
  ASSERT_EQ(doc.page(1).items.size(), 1u);
  const PageItem& polygon = doc.page(1).items[0];
  EXPECT_EQ(polygon.kind, ItemKind::Polygon);
  auto points = doc.page(1).pointsOf(polygon);
  ASSERT_EQ(points.size(), 6u);
  EXPECT_FLOAT_EQ(points[4], 100);
}

// 80,000 pages of report lines must fit in memory: a printed line, with its
// share of the page, takes well under 200 bytes.
TEST_F(PageDocumentTest, APrintedLineTakesFewBytes) {
  doc.startDoc();
  const std::string line =
      "    12   123.4567     -1234.567     2345.678    -3456.789  最大発生時    NG";
  int lines = 0;
  for (int page = 0; page < 200; ++page) {
    for (int i = 0; i < 60; ++i, ++lines) doc.printLine(line);
    doc.addTag("%PDFHeader|2|（断面）");
    doc.newPage();
  }
  double perLine = static_cast<double>(doc.memoryUse()) / lines;
  EXPECT_LT(perLine, 200) << perLine;
}

}  // namespace
}  // namespace girvane
