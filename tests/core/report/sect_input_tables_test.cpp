/*
 * Tests the box-girder and rib tables of the section-check listing in both languages. BoxTest sets
 * up a type 2 girder with a nose section and one main-girder section, BOX-1, whose records all
 * hold the same box plate, and each build makes a new document. Tests either read the byte columns
 * of single lines from BoxSectionLines, LongitudinalRibLine and TransverseRibLine, or read the
 * page layout of the built document. They cover the R line under the L columns, landscape box
 * pages, a table font sized to fit the page, rib pages driven by their counts, and transverse rib
 * spacings wrapping within the portrait margins.
 */
#include "report/sect_input_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "model/cp932.h"
#include "model/init.h"
#include "report/sect_input_chapter.h"
#include "sect_input_fixture.h"

namespace girvane {
namespace {

using testing::Bytes;
using testing::Columns;

// A box girder of one main-girder section "BOX-1" and one nose section.
struct BoxTest : ::testing::Test {
  // Sections holds one record more than SectionCount, and SectCheckData is 3 by 2 × 2 + 1, the
  // same sizing the fixture uses.
  BoxTest() {
    InitNewFile(ds);
    ds.BridgeType = 2;
    ds.SectionCount = 2;
    ds.Sections.assign(3, SectionRecord{});
    ds.Sections[0] = SectionRecord{.Name = "NOSE", .Kind = 0};
    ds.Sections[1] = SectionRecord{.Name = "BOX-1", .Kind = 2};
    ds.SectCheckData.resize(3, 5);
    SectCheckRecord box;
    box.GradeUpper = 3;
    box.GradeLower = 1;
    box.GradeWeb = 2;
    box.Bful = 0.1;
    box.Bfu = 1.2;
    box.Bfur = 0.15;
    box.Efu = 0.5;
    box.Tfu = 0.02;
    box.Bfll = 0.05;
    box.Bfl = 1.1;
    box.Bflr = 0.06;
    box.Efl = 0.45;
    box.Tfl = 0.025;
    box.Hwl = 2.0;
    box.Hwr = 2.1;
    box.Tw = 0.011;
    box.Hru = 0.2;
    box.Tru = 0.016;
    box.Hrl = 0.18;
    box.Trl = 0.015;
    // Every record gets the box, so side L of BOX-1 at (0, 2) and side R at (0, 3) differ only in
    // Efu.
    for (auto& side : ds.SectCheckData.storage()) side = box;
    ds.SectCheckData(0, 3).Efu = 0.55;  // side R of BOX-1
    // Each rib table is sized 3 by 4 so that tests can fill entries in row 0.
    ds.LRibsUpper.resize(3, 4);
    ds.LRibsLower.resize(3, 4);
    ds.TRibsUpper.resize(3, 4);
    ds.TRibsLower.resize(3, 4);
  }
  // Always starts at page 1 with start 0; unlike the fixture it does not check start afterwards.
  void build(bool english = false) {
    doc = std::make_unique<PageDocument>(metrics);
    ReportContext ctx(ds, app, *doc);
    Byte start = 0;
    if (english)
      PrtInSectE(ctx, start);
    else
      PrtInSect(ctx, start);
  }
  std::vector<std::string> page(int n) const {
    std::vector<std::string> out;
    const Page& p = doc->page(n);
    for (const PageItem& item : p.items) out.emplace_back(p.textOf(item));
    return out;
  }
  DataSet ds;
  AppState app;
  FixedTextMetrics metrics{1.0};
  std::unique_ptr<PageDocument> doc;
};

TEST_F(BoxTest, BoxLineInItsColumns) {
  ds.GirderHeightMode = 0.0;
  // Section index 1 is BOX-1; the nose section at index 0 is not asked for.
  std::vector<std::string> lines = BoxSectionLines(ds, 1, 0);
  ASSERT_EQ(lines.size(), 1u);
  const std::string& l = lines[0];
  EXPECT_EQ(Bytes(l).size(), 147u);
  // Each field gives 1-based byte columns and the expected text. Grade 3 prints SM490Y, metre
  // lengths print as millimetres to one decimal (0.1 as 100.0), and thicknesses print as whole
  // millimetres (0.02 as 20).
  struct Field {
    int first, last;
    std::string text;
  } fields[] = {
      {1, 10, "BOX-1     "}, {11, 16, Bytes("主桁  ")}, {17, 19, "   "},     {20, 27, "SM490Y  "},
      {28, 34, "  100.0"},   {35, 41, " 1200.0"},       {42, 48, "  150.0"}, {49, 55, "  500.0"},
      {56, 60, "  20 "},     {61, 68, "SM400   "},      {69, 75, "   50.0"}, {76, 82, " 1100.0"},
      {83, 89, "   60.0"},   {90, 96, "  450.0"},       {97, 101, "  25 "},  {102, 109, "SM490   "},
      {110, 116, " 2000.0"}, {117, 123, " 2100.0"},     {124, 127, "  11"},  {128, 133, " 200.0"},
      {134, 137, "  16"},    {138, 143, " 180.0"},      {144, 147, "  15"},
  };
  for (const Field& f : fields) EXPECT_EQ(Columns(l, f.first, f.last), f.text) << f.first;
  // Every header line is at least as wide as the 147-byte row, so the row's last field still sits
  // under a header.
  for (const std::string& header : kBoxSectionHeaders) EXPECT_GE(Bytes(header).size(), 147u);
}

TEST_F(BoxTest, RightLineStandsUnderTheLeftLinesColumns) {
  ds.GirderHeightMode = 1.0;
  std::vector<std::string> lines = BoxSectionLines(ds, 1, 0);
  ASSERT_EQ(lines.size(), 2u);
  // A variable height marks the L line in columns 17 and 18.
  EXPECT_EQ(Columns(lines[0], 17, 18), " L");
  const std::string r = Bytes(lines[1]);
  EXPECT_EQ(r.size(), 147u);
  // The R line blanks the name, the label and the upper grade, and puts R under the L.
  EXPECT_EQ(r.substr(0, 27), std::string(16, ' ') + " R" + std::string(9, ' '));
  EXPECT_EQ(Columns(lines[1], 49, 55), "  550.0");  // the side-R effective width
  // The lower flange and web grade fields are blank on R as well.
  EXPECT_EQ(Columns(lines[1], 60, 68), std::string(9, ' '));
  EXPECT_EQ(Columns(lines[1], 101, 109), std::string(9, ' '));
  // Web heights, web thickness and rib fields from column 110 on repeat the L line's values.
  EXPECT_EQ(Columns(lines[1], 110, 147), Columns(lines[0], 110, 147));
  // Only exactly 1.0 adds the R line; 0.5 gives one line.
  ds.GirderHeightMode = 0.5;
  EXPECT_EQ(BoxSectionLines(ds, 1, 0).size(), 1u);
}

TEST_F(BoxTest, RibLines) {
  // Number, end node, end panel and rib count, right-aligned in fields of 4, 9, 9 and 9 bytes.
  EXPECT_EQ(Bytes(LongitudinalRibLine(LRibRecord{.EndNode = 12, .EndPanel = 2, .RibCount = 3}, 1)),
            "   1       12        2        3");
  // Rib sizes are stored in millimetres and print as they are: Hw 300 as 300.0, Tw 9 as 9.
  TRibRecord rib{.EndMember = 7, .Divisions = 3, .Hw = 300, .Tw = 9, .Bf = 150, .Tf = 12};
  rib.Spacings = {1.5, 2.25, 0.125, 9, 9, 9, 9, 9, 9, 9};
  std::string line = Bytes(TransverseRibLine(rib, 2));
  EXPECT_EQ(line.size(), 65u);
  // The spacings print in 8 bytes with four decimals, one per division: three here, after 41 bytes
  // of the other fields.
  EXPECT_EQ(line, std::string("  2") + "      7" + "    3" + "  300.0" + "     9" + "  150.0" +
                      "    12" + "  1.5000" + "  2.2500" + "  0.1250");
  // More divisions than spacings are stored: the count as stored, ten spacings.
  rib.Divisions = 12;
  line = Bytes(TransverseRibLine(rib, 1));
  // 41 bytes before the spacings plus ten spacings of 8 bytes.
  EXPECT_EQ(line.size(), 41u + 80u);
  EXPECT_EQ(line.substr(10, 5), "   12");
  rib.Divisions = -1;
  // A negative count prints no spacings.
  EXPECT_EQ(Bytes(TransverseRibLine(rib, 1)).size(), 41u);
}

TEST_F(BoxTest, WithoutRibsOneLandscapeTableAStateAndNoPortraitPage) {
  ds.CalcDone[3] = 1;
  build();
  // Conditions, the landscape box table and, with CalcDone[3] set, the landscape table after
  // reinforcement.
  ASSERT_EQ(doc->pageCount(), 3);
  EXPECT_EQ(doc->page(2).orientation, 1);
  EXPECT_EQ(doc->page(3).orientation, 1);
  std::vector<std::string> after = page(3);
  // Title, blank line, headers at 2 to 4 and the BOX-1 row; the nose section prints none.
  ASSERT_EQ(after.size(), 6u);
  EXPECT_EQ(after[0], "　断面形状（補強後）");
  EXPECT_EQ(after[2], kBoxSectionHeaders[0]);
  EXPECT_TRUE(after[5].starts_with("BOX-1"));
  EXPECT_EQ(doc->orientation(), 0);  // the chapter ends portrait
  // After the chapter the top margin is 3.0 cm, 3.0 × 1440 / 2.54 ≈ 1700.8 twips.
  EXPECT_NEAR(doc->marginTop(), 3.0 * 1440 / 2.54, 0.01);
}

TEST_F(BoxTest, TheBoxTableFitsTheLandscapePageInTheLargestSizeThatDoes) {
  // The table's 147 columns are a little wider than the landscape page
  // between its margins in the report's font.
  ds.CalcDone[3] = 1;
  ds.GirderHeightMode = 1;  // the R lines too
  const double reportSize = ds.PrtFont.Size;
  for (bool english : {false, true}) {
    SCOPED_TRACE(english ? "English" : "Japanese");
    build(english);
    ASSERT_EQ(doc->pageCount(), 3);
    for (int n : {2, 3}) {
      const Page& p = doc->page(n);
      ASSERT_EQ(p.orientation, 1);
      // The printable width runs from the title's left edge to the text right edge.
      const double printable = p.textRight - p.items.at(0).x;
      double tableSize = 0, widest = 0;
      for (std::size_t i = 0; i < p.items.size(); ++i) {
        const PageItem& item = p.items[i];
        const double size = doc->textStyle(p.styleOf(item)).size;
        // Every item, the title included, must end within the text right edge.
        EXPECT_LE(item.x + item.w, p.textRight + 0.01) << p.textOf(item);
        // The title and the blank line under it keep the report's font.
        if (i < 2) {
          EXPECT_EQ(size, reportSize);
          continue;
        }
        // Headers and rows in one size: the columns stay under their headers.
        if (tableSize == 0) tableSize = size;
        EXPECT_EQ(size, tableSize) << p.textOf(item);
        widest = std::max(widest, static_cast<double>(item.w));
      }
      // The table is set smaller than the report's font.
      EXPECT_LT(tableSize, reportSize);
      // A twentieth of a point larger would no longer fit.
      EXPECT_GT(widest * (tableSize + 0.05) / tableSize, printable);
    }
  }
  // The document's font size is back to the report's after the chapter.
  EXPECT_EQ(doc->fontSize(), reportSize);
}

TEST_F(BoxTest, RibPagesFollowTheirState) {
  // State 0: only lower runs and one upper transverse rib; state 1: none.
  ds.CalcDone[3] = 1;
  // Two lower longitudinal runs, both stored, print two rows on a portrait rib page.
  ds.LRibCountLower[0] = 2;
  ds.LRibsLower(0, 0) = LRibRecord{.EndNode = 3, .RibCount = 2};
  ds.LRibsLower(0, 1) = LRibRecord{.EndNode = 5, .EndPanel = 1, .RibCount = 1};
  ds.TRibCountUpper[0] = 1;
  ds.TRibsUpper(0, 0) = TRibRecord{.EndMember = 4, .Divisions = 2};
  ds.LRibCountUpper[1] = 0;
  ds.LRibCountUpper[2] = 3;  // never printed
  build();
  ASSERT_EQ(doc->pageCount(), 5);
  EXPECT_EQ(doc->page(3).orientation, 0);
  EXPECT_EQ(page(3), (std::vector<std::string>{
                         "　下側縦リブ数、配置", "", "  No   終格点 終パネル   リブ数",
                         "   1        3        0        2", "   2        5        1        1"}));
  std::vector<std::string> ribs = page(4);
  ASSERT_EQ(ribs.size(), 8u);  // title, blank, two headers, one line, three blanks
  EXPECT_EQ(ribs[0], "　上側縦横リブ寸法、配置");
  // One transverse rib of two divisions: 41 bytes plus two spacings of 8.
  EXPECT_EQ(Bytes(ribs[4]).size(), 41u + 16u);
  EXPECT_EQ(ribs[7], "");
  // The table after reinforcement moves to page 5, after both rib pages.
  EXPECT_EQ(doc->page(5).orientation, 1);
  EXPECT_EQ(page(5)[0], "　断面形状（補強後）");
  // A count beyond the stored registrations prints only those stored.
  ds.CalcDone[3] = 0;
  ds.TRibCountLower[0] = 9;
  ds.TRibsLower(0, 0) = TRibRecord{.EndMember = 1, .Divisions = 1};
  build();
  std::vector<std::string> lower = page(4);
  // Page 4 now also carries the lower transverse table, its title at index 8 after the upper
  // table's eight lines.
  ASSERT_GE(lower.size(), 8u + 4u);
  EXPECT_EQ(lower[8], "　下側横リブ寸法、配置");
  EXPECT_EQ(lower.size(), 8u + 4u + 4u);
}

TEST_F(BoxTest, TransverseRibSpacingsWrapWithinThePrintableWidth) {
  // A4 portrait between margins of 3.0 cm and 1.0 cm is 17 cm, 481.9 pt: at
  // 10 pt, half an em a column, 96 columns. After the 41 columns before the
  // spacings six spacings of 8 columns fit a line.
  constexpr std::size_t kPerLine = 6;
  struct Case {
    Long divisions;
    std::size_t printed;  // spacings stored for the count
  };
  // Counts 1 to 9 print that many spacings; 12 prints the ten stored.
  const Case cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5},
                        {6, 6}, {7, 7}, {8, 8}, {9, 9}, {12, 10}};
  for (bool english : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.divisions) + (english ? " English" : " Japanese"));
      TRibRecord rib{
          .EndMember = 5, .Divisions = c.divisions, .Hw = 320, .Tw = 11, .Bf = 210, .Tf = 13};
      // Values such as 1.0625 and 1.1875 are exact in binary, so %8.4f prints them with no
      // rounding in doubt.
      for (std::size_t i = 0; i < rib.Spacings.size(); ++i)
        rib.Spacings[i] = 1.0625 + 0.125 * static_cast<double>(i);
      ds.TRibCountUpper[0] = 1;
      ds.TRibsUpper(0, 0) = rib;
      build(english);
      const int n = doc->pageCount();
      const Page& p = doc->page(n);
      std::vector<std::string> lines = page(n);
      ASSERT_GE(lines.size(), 5u);
      ASSERT_EQ(lines[0], "　上側縦横リブ寸法、配置");
      // The lines of the registration: from after the two header lines to
      // the three blank lines.
      std::vector<std::string> rows(lines.begin() + 4, lines.end() - 3);
      // Rows needed at six spacings a line, rounded up: 6 gives 1 row, 9 and 10 give 2.
      const std::size_t expectedRows = (c.printed + kPerLine - 1) / kPerLine;
      ASSERT_EQ(rows.size(), expectedRows);
      const std::string whole = Bytes(TransverseRibLine(rib, 1));
      if (expectedRows == 1) {
        EXPECT_EQ(Bytes(rows[0]), whole);  // a line that fits stays
      }
      EXPECT_EQ(Bytes(rows[0]).substr(0, 41), whole.substr(0, 41));
      std::string spacings;
      for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string row = Bytes(rows[r]);
        if (r > 0) {
          // Continuation rows start with 41 blank bytes, so the spacings stay in their column.
          EXPECT_EQ(row.substr(0, 41), std::string(41, ' '));
        }
        EXPECT_LE(row.size(), 41 + 8 * kPerLine);
        spacings += row.substr(41);
      }
      std::string expected;
      for (std::size_t i = 0; i < c.printed; ++i) {
        char field[16];
        std::snprintf(field, sizeof field, "%8.4f", rib.Spacings[i]);
        expected += field;
      }
      // The spacings joined across rows must be each stored spacing in order, printed as %8.4f.
      EXPECT_EQ(spacings, expected);
      // Right edge: the page width less the 1.0 cm right margin; every item must end within it.
      const double right = p.width - 1.0 * TwipsPerCm;
      for (const PageItem& item : p.items) EXPECT_LE(item.x + item.w, right + 0.01);
    }
  }
}

}  // namespace
}  // namespace girvane
