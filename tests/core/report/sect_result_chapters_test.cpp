/*
 * Tests the chapters that print resistance-moment and stress result tables, each for the state
 * before reinforcement and the state after it. The fixture builds a small checked model in its
 * constructor and marks every result case as passing. select() then chooses which states and parts
 * to print, and build() runs one chapter function into a new PageDocument. page(), tags() and
 * chapterEntries() read back the printed lines, the PDF header tags and the tree entries. Other
 * tests call the line builders ResistCaseLines and StressCaseLines directly and check their
 * columns.
 */
#include "report/sect_result_chapters.h"

#include <gtest/gtest.h>

#include "analysis/step_model.h"
#include "model/cp932.h"
#include "model/init.h"
#include "runs_current.h"
#include "section/sect_check_alloc.h"

namespace girvane {
namespace {

// Usable height of an A4 portrait page with the standard margins.
constexpr double Usable = 16837.795 - 1417.323 - 850.394;

// Returns the em size at which lines + 0.5 lines of 200 units per em fill Usable. For 60 lines:
// 14570.078 / 60.5 / 200 ≈ 1.204.
double EmFor(int lines) {
  return Usable / (lines + 0.5) / 200;
}

// Columns are 1-based and inclusive, and they count bytes of the CP932 text, where a full-width
// character takes two bytes rather than three as in UTF-8. Columns(line, 62, 63) is substr(61, 2).
std::string Columns(const std::string& line, int first, int last) {
  return toCp932Lossy(line).substr(static_cast<std::size_t>(first - 1),
                                   static_cast<std::size_t>(last - first + 1));
}

// A checked model: sections S1 (connection structure) and S2.. (main
// girder), one main-girder block B1, members N1-N2 (nose), N2-N3 and N3-N4
// (main girder, 2 and 3 stiffener panels); results of both states, all
// passing, made for the model as it is.
struct ResultChapterTest : ::testing::Test {
  // Chapter numbers and chapter heads are switched on here; single tests switch them off again.
  ResultChapterTest() {
    InitNewFile(ds);
    mainSections(1);
    ds.PrtChapNo = 1;
    ds.PrtChapHead = 1;
  }
  // Builds count main-girder sections after S1, so count 5 gives S2..S6. Each table gets one
  // record more than its count: SectionCount + 1 sections, two blocks for one and four members for
  // three.
  void mainSections(int count) {
    ds.SectionCount = 1 + count;
    ds.Sections.assign(static_cast<std::size_t>(count + 2), SectionRecord{});
    ds.Sections[0] = SectionRecord{.Name = "S1", .Kind = 1};
    for (int k = 1; k <= count; ++k)
      ds.Sections[static_cast<std::size_t>(k)] =
          SectionRecord{.Name = "S" + std::to_string(k + 1), .Kind = 2};
    ds.BlockCount = 1;
    ds.Blocks.assign(2, BlockRecord{});
    ds.Blocks[0].Name = "B1";
    ds.Blocks[0].Kind = 2;
    ds.MemberCount = 3;
    ds.Members.assign(4, MemberRecord{});
    const char* nodes[] = {"N1", "N2", "N3", "N4"};
    for (int m = 0; m < 4; ++m) ds.Members[static_cast<std::size_t>(m)].NodeName = nodes[m];
    ds.Members[0].Kind = 0;
    ds.Members[1].Kind = 2;
    ds.Members[2].Kind = 2;
    ds.MainGirderFirst = 1;
    ds.MainGirderLast = 2;
    // Panel counts 2 and 3 for the two main-girder members give the panel locations N2(1), N2(2)
    // and N3(1)..N3(3).
    ds.StiffPanels.assign(3, StiffPanelRecord{});
    ds.StiffPanels[0].PanelCount = 2;
    ds.StiffPanels[1].PanelCount = 3;
    ds.SectCheckData.resize(3, static_cast<std::size_t>(2 * ds.SectionCount + 1));
    ds.MaxForceSect.resize(static_cast<std::size_t>(ds.SectionCount + 1), 3);
    ds.MaxForceBlock.resize(2, 2);
    ds.MaxForceNode.resize(4, 3);
    ds.MaxForcePanel.resize(3, 10, 3);
    // Allocation reads the counts and sizes set above, so it must come after them. ForceCounts is
    // taken from the finished model so that the results match it.
    ASSERT_TRUE(AllocSectCheck(ds));
    ds.ForceCounts = ModelCountsOf(ds);
    // Exceeds = 1 counts as passing here; a case with Exceeds = 0 prints NG, as ResistLineColumns
    // shows.
    for (auto* t : {&ds.ResistSect, &ds.ResistBlock, &ds.ResistNode})
      for (auto& r : t->storage())
        for (auto& c : r.Cases) c.Exceeds = 1;
    for (auto& r : ds.ResistPanel.storage())
      for (auto& c : r.Cases) c.Exceeds = 1;
    for (auto* t : {&ds.SectResultSect, &ds.SectResultBlock, &ds.SectResultNode})
      for (auto& r : t->storage())
        for (auto& c : r.Cases) c.Ok = 1;
    for (auto& r : ds.SectResultPanel.storage())
      for (auto& c : r.Cases) c.Ok = 1;
    testing::MarkRunsCurrent(ds, 3);
  }
  // Clears all six flags from first on, then sets the chosen ones. Starting from the before item,
  // {0, 1, 2} means before, after and sections.
  void select(PrtItemIndex first, std::initializer_list<int> offsets) {
    for (int k = 0; k < 6; ++k) ds.PrtItems[static_cast<std::size_t>(first + k)].PrintFlag = 0;
    for (int k : offsets) ds.PrtItems[static_cast<std::size_t>(first + k)].PrintFlag = 1;
  }
  // metrics is set before the document is made from it. Each call starts a new document, so a test
  // can build again after changing ds.
  void build(void (*chapter)(ReportContext&, Byte&), double em = 1.0) {
    metrics = FixedTextMetrics(em);
    doc = std::make_unique<PageDocument>(metrics);
    ReportContext ctx(ds, app, *doc);
    Byte start = 0;
    chapter(ctx, start);
  }
  // n is 1-based. The lines come out in the order the items were placed.
  std::vector<std::string> page(int n) const {
    std::vector<std::string> out;
    const Page& p = doc->page(n);
    for (const PageItem& item : p.items) out.emplace_back(p.textOf(item));
    return out;
  }
  std::vector<std::string> tags() const {
    std::vector<std::string> out;
    for (const DocumentTag& tag : doc->tags()) out.push_back(tag.text);
    return out;
  }
  DataSet ds;
  AppState app;
  FixedTextMetrics metrics{1.0};
  std::unique_ptr<PageDocument> doc;
};

// Offsets from the chapter item: 1 before, 2 after, 3 sections, 4 blocks,
// 5 nodes, 6 panels. select() takes offsets from the before item.

TEST_F(ResultChapterTest, HeadingsTreeAndTagsOfBothStates) {
  // Both states are printed with only the section part, so the after state must begin a second
  // page.
  select(ItemResistMBefore, {0, 1, 2});
  build(PrtTabResistM);
  std::vector<std::string> first = page(1);
  ASSERT_GE(first.size(), 6u);
  EXPECT_EQ(first[0], "２．２抵抗モーメント");
  EXPECT_EQ(first[1], "　２．２．１　補強無し");
  EXPECT_EQ(first[2], "");
  EXPECT_EQ(first[3], "　（断面）");
  EXPECT_EQ(first[4], "");
  EXPECT_EQ(first[5], "断面       ｹｰｽ     発生位置      計算値         許容値     判定");
  // Tree entries have no space between number and title, unlike the headings on the page.
  ASSERT_EQ(doc->chapterEntries().size(), 2u);
  EXPECT_EQ(doc->chapterEntries()[0].text, "２．２．１抵抗モーメント");
  EXPECT_EQ(doc->chapterEntries()[1].text, "２．２．２抵抗モーメント－補強後");
  ASSERT_EQ(doc->pageCount(), 2);
  EXPECT_EQ(doc->chapterEntries()[1].key, "2|2");
  std::vector<std::string> second = page(2);
  EXPECT_EQ(second[0], "");
  EXPECT_EQ(second[1], "　２．２．２　抵抗モーメント－補強後");
  // Each state gives a level-1 tag for its title and a level-2 tag for each printed part.
  EXPECT_EQ(tags(),
            (std::vector<std::string>{"%PDFHeader|1|抵抗モーメント", "%PDFHeader|2|断面",
                                      "%PDFHeader|1|抵抗モーメント－補強後", "%PDFHeader|2|断面"}));

  // The tree entry of the stress chapter uses a full-width space and ASCII parentheses, while its
  // heading uses full-width ones.
  select(ItemStressBefore, {0, 2});
  build(PrtTabStress);
  first = page(1);
  EXPECT_EQ(first[0], "２．３応力度（一覧）");
  EXPECT_EQ(first[1], "　２．３．１　補強無し");
  EXPECT_EQ(doc->chapterEntries()[0].text, "２．３．１　応力度(一覧)");
  EXPECT_EQ(tags()[0], "%PDFHeader|1|応力度(一覧)");
}

// With chapter numbers off and only the after state chosen, no main heading is printed and the
// page opens with a blank line.
TEST_F(ResultChapterTest, OnlyTheAfterStateHasNoMainHeading) {
  ds.PrtChapNo = 0;
  select(ItemStressBefore, {1, 2});
  build(PrtTabStress);
  ASSERT_EQ(doc->pageCount(), 1);
  std::vector<std::string> lines = page(1);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "　応力度（一覧）－補強後");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(doc->chapterEntries()[0].text, "応力度(一覧)－補強後");
  for (const std::string& line : lines) EXPECT_NE(line, "応力度（一覧）");

  // The same build with chapter heads also off puts the part label straight after one blank line.
  ds.PrtChapHead = 0;  // one blank line before the first part
  build(PrtTabStress);
  EXPECT_EQ(page(1)[0], "");
  EXPECT_EQ(page(1)[1], "　（断面）");
}

TEST_F(ResultChapterTest, LocationsOfEveryPartAndNewPagesBetweenThem) {
  // Four parts (sections, blocks, nodes, panels) are printed, each one after the first on a new
  // page, so there are four pages.
  select(ItemResistMBefore, {0, 2, 3, 4, 5});
  build(PrtTabResistM);
  ASSERT_EQ(doc->pageCount(), 4);
  std::vector<std::string> labels;
  for (int n = 1; n <= 4; ++n)
    for (const std::string& line : page(n))
      if (line.size() > 10 && line[0] != ' ' && line.find("-") != std::string::npos &&
          line.find("ｹｰｽ") == std::string::npos)
        labels.push_back(line.substr(0, line.find(' ')));
  EXPECT_EQ(labels, (std::vector<std::string>{"S2-L",    "S2-C",    "S2-R",    "B1-L",    "B1-R",
                                              "N2-R",    "N3-L",    "N3-R",    "N4-L",    "N2(1)-L",
                                              "N2(1)-C", "N2(1)-R", "N2(2)-L", "N2(2)-C", "N2(2)-R",
                                              "N3(1)-L", "N3(1)-C", "N3(1)-R", "N3(2)-L", "N3(2)-C",
                                              "N3(2)-R", "N3(3)-L", "N3(3)-C", "N3(3)-R"}));
  // A later part begins its page with three blank lines and its label.
  std::vector<std::string> blocks = page(2);
  // The first five lines: three blanks, the label and one blank.
  EXPECT_EQ(std::vector<std::string>(blocks.begin(), blocks.begin() + 5),
            (std::vector<std::string>{"", "", "", "　（ブロック）", ""}));
}

TEST_F(ResultChapterTest, LocationsPerPageAndTheBreakAfterThem) {
  // S2..S6, each at L, C and R, give 15 locations.
  mainSections(5);  // 15 locations in the section part
  struct Case {
    void (*chapter)(ReportContext&, Byte&);
    PrtItemIndex before;
    int perPage;
    int headers;
    int lines;
  } cases[] = {{PrtTabResistM, ItemResistMBefore, 13, 2, 4},
               {PrtTabStress, ItemStressBefore, 10, 3, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.perPage);
    select(c.before, {0, 2});
    build(c.chapter, EmFor(60));
    ASSERT_EQ(doc->pageCount(), 2);
    const std::size_t head = 5;  // heading (2), blank, label, blank
    EXPECT_EQ(page(1).size(), head + c.headers + c.perPage * c.lines);
    std::vector<std::string> next = page(2);
    // The page after the break repeats five blanks and the headers, then the remaining 15 -
    // perPage locations.
    ASSERT_EQ(next.size(), 5u + c.headers + (15u - c.perPage) * c.lines);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(next[static_cast<std::size_t>(i)], "");
    // Six bytes are the two full-width characters in UTF-8.
    EXPECT_EQ(next[5].substr(0, 6), "断面");
  }
}

TEST_F(ResultChapterTest, ResistLineColumns) {
  // Case 1 of location 0 of section 1, with Exceeds 0, is the failing M- line below.
  ds.MaxForceSect(1, 0).Cases[1].X = 12.34567;
  ds.ResistSect(0, 1, 0).Cases[1] = ResistCase{.Design = -4500, .Resist = -4200, .Exceeds = 0};
  TableLocation at = TableLocations(ds, LocationKind::Sections)[1];
  std::vector<std::string> lines = ResistCaseLines(ds, 0, LocationKind::Sections, at, 0);
  ASSERT_EQ(lines.size(), 4u);
  // Case 0 holds zeros and passes, so its judge column stays blank. X is rounded to four decimals:
  // 12.34567 prints as 12.3457.
  EXPECT_EQ(lines[0], "S2-L        M+       0.0000          0.000          0.000      ");
  EXPECT_EQ(lines[1], "            M-      12.3457      -4500.000      -4200.000    NG");
  EXPECT_EQ(Columns(lines[1], 62, 63), "NG");
  // A label longer than 10 bytes is cut.
  ds.Sections[1].Name = "ABCDEFGHIJKL";
  at = TableLocations(ds, LocationKind::Sections)[1];
  EXPECT_EQ(ResistCaseLines(ds, 0, LocationKind::Sections, at, 2)[0].substr(0, 10), "ABCDEFGHIJ");
}

TEST_F(ResultChapterTest, StressLineColumns) {
  SectCaseResult& r = ds.SectResultSect(0, 1, 1).Cases[0];
  r.TauWeb = 850;
  r.RatioMax = 0.5;
  // Stresses print divided by 1000: -123456 prints as -123.46 and TauWeb 850 prints as 0.85.
  r.SigmaUpper = -123456;
  r.Ok = 0;
  TableLocation at = TableLocations(ds, LocationKind::Sections)[1];
  std::vector<std::string> lines = StressCaseLines(ds, 0, LocationKind::Sections, at, 1);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(Columns(lines[0], 1, 16), "S2-C       M-Max");
  EXPECT_EQ(Columns(lines[0], 29, 37), "  -123.46");
  EXPECT_EQ(Columns(lines[0], 65, 73), "     0.85");
  EXPECT_EQ(Columns(lines[0], 86, 90), "0.500");
  EXPECT_EQ(Columns(lines[0], 91, 95), "   NG");
  // A failing case adds NG in columns 91–95, so a passing line is 90 bytes long.
  EXPECT_EQ(lines[1].size(), 90u);  // a passing case ends after the ratio
  EXPECT_EQ(Columns(lines[4], 11, 16), " R-Max");
}

// Only the section and panel parts switch to English. The block part keeps its Japanese label,
// headers and tag.
TEST_F(ResultChapterTest, EnglishSwitchesSectionAndPanelPartsOnly) {
  ds.PrtEnglish = 1;
  select(ItemStressBefore, {0, 2, 3});
  build(PrtTabStress);
  std::vector<std::string> first = page(1);
  EXPECT_EQ(first[0], "２．３Stress");
  EXPECT_EQ(first[1], "　２．３．１　Before Reinforced");
  EXPECT_EQ(first[3], "　（Section）");
  EXPECT_TRUE(first[5].starts_with("Section    Case"));
  std::vector<std::string> blocks = page(2);
  EXPECT_EQ(blocks[3], "　（ブロック）");
  EXPECT_TRUE(blocks[5].starts_with("断面        ｹｰｽ"));
  EXPECT_TRUE(blocks[6].ends_with("  応力度"));
  EXPECT_EQ(tags(), (std::vector<std::string>{"%PDFHeader|1|Stress", "%PDFHeader|2|Section",
                                              "%PDFHeader|2|ブロック"}));
  EXPECT_EQ(doc->chapterEntries()[0].text, "２．３．１　Stress");
}

// A state whose results are not available (made for other counts, or on
// envelopes of other steps) is left out, whatever its print flag says.
TEST_F(ResultChapterTest, StatesWhoseResultsAreNotAvailableAreLeftOut) {
  select(ItemResistMBefore, {0, 1, 2});
  // The after state's counts no longer match the model, so that state is dropped and only one page
  // and one tree entry remain.
  ds.SectCheckCounts[1].SectionCount += 1;
  build(PrtTabResistM);
  ASSERT_EQ(doc->pageCount(), 1);
  ASSERT_EQ(doc->chapterEntries().size(), 1u);
  EXPECT_EQ(doc->chapterEntries()[0].text, "２．２．１抵抗モーメント");

  ds.SectCheckCounts[1] = ds.SectCheckCounts[0];
  // With the step count changed, neither state is available, and nothing at all is printed.
  ds.ForceCounts.StepCount += 1;  // the envelopes belong to other steps
  build(PrtTabResistM);
  EXPECT_EQ(doc->pageCount(), 0);
}

}  // namespace
}  // namespace girvane
