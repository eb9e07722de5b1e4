#include "report/web_buckle_chapter.h"

#include <algorithm>

#include "files/result_availability.h"
#include "model/text_bytes.h"
#include "model/used_rows.h"
#include "model/webs_apart.h"
#include "report/chapter_frame.h"
#include "web/web_results_current.h"

namespace girvane {

namespace {

constexpr const char* kHeaderJa[3] = {
    "     上側パネル                                      下側パネル",
    "  No 名称     補剛 ﾊﾟﾈﾙ    安 全 率       存/所  判  名称     補剛 ﾊﾟﾈﾙ    安 全 率       "
    "存/所  判",
    "               材        存在 ＞ 所要    (>1:OK) 定            材        存在 ＞ 所要    "
    "(>1:OK) 定"};
constexpr const char* kHeaderEn1 =
    "     Upper side panel                                Lower side panel";
// The second English line differs between the two lists.
constexpr const char* kHeaderEn2[2] = {
    "Num. Name    Stiff Panel Safety Factor Val/Req Judge Name    Stiff Panel Safety factor "
    "Val/Req Judge",
    "Num. Name    Stiff Panel Safety Factor Val/Req Judge  Name   Stiff Panel Safety factor "
    "Val/Req Judge"};
constexpr const char* kHeaderEn3 =
    "                          Val ＞ Req     (>1:OK)                          Val ＞ Req     "
    "(>1:OK)";

constexpr int kLineBytes = 99;  // a row line and the full header lines
constexpr int kBlockBytes = 33;
constexpr int kFactorBytes = 8;
// Existing factors of the list after reinforcement are shown up to this.
constexpr Double kShownExistingCap = 999.999;

// The texts of one list, by state.
struct ListTexts {
  PrtItemIndex item;
  const char* tree;
  const char* treeE;
  const char* partE;
};
const ListTexts kLists[2] = {
    {ItemWebBuckleBefore, "腹板座屈照査(一覧)", "Check web buckling", "Before reinforced"},
    {ItemWebBuckleAfter, "腹板座屈照査(一覧)－補強後", "Check web buckling－After reinforced",
     "After reinforced"},
};

std::string Blanks(int bytes) {
  return std::string(static_cast<std::size_t>(std::max(bytes, 0)), ' ');
}

// A count right-aligned in width bytes, whole.
std::string RightAligned(Long count, int width) {
  const std::string digits = std::to_string(count);
  return Blanks(width - static_cast<int>(digits.size())) + digits;
}

// One sub-panel's values, of the upper or the lower part.
struct SubPanel {
  Byte computed;
  Double existing, required, ratio;
  Byte ok;
};

SubPanel SubPanelOf(const WebSumRecord& sum, std::size_t s, bool lower) {
  if (lower)
    return {sum.LowerComputed[s], sum.LowerNu[s], sum.LowerNuReq[s], sum.LowerRatio[s],
            sum.LowerOK[s]};
  return {sum.UpperComputed[s], sum.UpperNu[s], sum.UpperNuReq[s], sum.UpperRatio[s],
          sum.UpperOK[s]};
}

// A row line of fixed fields. A number wider than its field, or one that
// would run up to the text before it, is printed whole after a blank, so
// that no two values read as one; the fields after it give the bytes back
// from their leading blanks (each keeping one), and a name from its own
// width, so that the columns line up again and the line keeps its width.
class RowLine {
 public:
  RowLine& text(std::string_view field) {
    std::string bytes(field);
    std::size_t lead = bytes.find_first_not_of(' ');
    if (lead == std::string::npos) lead = bytes.size();
    const std::size_t keep = lead > 0 && EndsInk() ? 1 : 0;
    const std::size_t paid = std::min<std::size_t>(owed_, lead - std::min(lead, keep));
    bytes.erase(0, paid);
    owed_ -= paid;
    line_ += bytes;
    return *this;
  }
  RowLine& name(int width, std::string_view name) {
    const int taken = std::min(static_cast<int>(owed_), width / 2);
    owed_ -= static_cast<std::size_t>(taken);
    line_ += FitByte(name, width - taken);
    return *this;
  }
  RowLine& number(int width, double value, const std::string& format) {
    std::string field = RightAlignedNumber(value, format, width);
    owed_ += static_cast<std::size_t>(std::max<Long>(LenByte(field) - width, 0));
    if (!field.empty() && field.front() != ' ' && EndsInk()) {
      field.insert(0, " ");
      ++owed_;
    }
    return text(field);
  }
  const std::string& str() const { return line_; }

 private:
  bool EndsInk() const { return !line_.empty() && line_.back() != ' '; }
  std::string line_;
  std::size_t owed_ = 0;  // bytes the line runs past its columns
};

// The 33-byte block of sub-panel s; blanks when it was not computed.
void PutSubPanel(RowLine& line, const WebSumRecord& sum, std::size_t s, bool lower, Byte state,
                 const std::string& format) {
  const SubPanel p = SubPanelOf(sum, s, lower);
  if (p.computed != 1) {
    line.text(Blanks(kBlockBytes));
    return;
  }
  const Double existing = state == 1 ? std::min(p.existing, kShownExistingCap) : p.existing;
  line.text(RightAligned(static_cast<Long>(s + 1), 3) + " ");
  line.number(kFactorBytes, existing, format);
  line.text(p.ratio > 1 ? " >" : " <");
  line.number(kFactorBytes, p.required, format);
  line.number(kFactorBytes, p.ratio, format);
  line.text(p.ok == 1 ? "   " : " NG");
}

// Whether the list of a state may be printed: its results belong to the panel
// table as it is now. A table of no positions checked as such lists nothing.
bool ListCurrent(const DataSet& ds, Byte state) {
  // With positions to list, the result arrays must also be shaped for them.
  return ds.WebPanelCount == 0 ? RunAvailable(ds, WebRun(state)) : WebResultsCurrent(ds, state);
}

// The positions the loops may visit, bounded by the arrays as well.
std::size_t ListedPositions(const DataSet& ds) {
  return UsedRows(ds.WebPanelCount, std::min(ds.WebPanels.cols(), ds.WebResultSum.extent(2)));
}

void PrintStateRows(ReportContext& ctx, Byte state, int rowsPerPage, bool english) {
  const DataSet& ds = ctx.ds;
  if (!ListCurrent(ds, state)) {
    PrintResultsOutdated(ctx, english);
    return;
  }
  const std::size_t webs = std::min<std::size_t>(
      {WebsCheckedApart(ds, state) ? 2u : 1u, ds.WebPanels.rows(), ds.WebResultSum.extent(1)});
  const std::size_t positions = ListedPositions(ds);
  for (std::size_t web = 0; web < webs; ++web) {
    // Each web's list opens with its own column headers, which name its web
    // on every page, and counts its rows from zero, on the page the list
    // before it ended on.
    RowPager pager(
        ctx, rowsPerPage, 3,
        WebBuckleHeaders(english, state, CheckedWebName(ds, state, static_cast<Byte>(web))));
    for (std::size_t k = 0; k < positions; ++k) {
      const std::array<std::string, 3> lines =
          WebBuckleRow(ds, state, static_cast<Byte>(web), static_cast<Long>(k));
      pager.beginRow(static_cast<int>(lines.size()));
      for (const std::string& line : lines) ctx.doc.printLine(line);
      pager.endRow();
    }
  }
}

void PrintList(ReportContext& ctx, Byte& start, Byte state) {
  const DataSet& ds = ctx.ds;
  PageDocument& doc = ctx.doc;
  const ListTexts& texts = kLists[state];
  const bool english = ds.PrtEnglish != 0;
  const int page = StartChapter(ctx, start);
  // Only the list before reinforcement turns the start flag itself.
  if (state == 0) start = 1;
  AddChapterEntry(ctx, page, texts.item, english ? texts.treeE : texts.tree);
  SetChapterText(ctx);
  const int rowsPerPage = WebBuckleRowsPerPage(ctx);
  const std::string prefix = ChapterPrefix(ctx, texts.item);
  const std::string part = english ? texts.partE : ds.PrtItems[texts.item].ChapTitle;
  if (state == 0) {
    if (ds.PrtChapHead == 1) {
      doc.printLine(ChapterPrefix(ctx, ItemWebBuckle) +
                    (english ? kLists[0].treeE : kLists[0].tree));
      doc.printLine("　" + prefix + part);
    } else {
      doc.printLine("");
      doc.printLine("");
    }
  } else {
    doc.printLine("");
    if (ds.PrtChapHead == 1) doc.printLine("　" + prefix + part);
  }
  doc.printLine("");
  AddOutlineTag(ctx, 1, english ? texts.treeE : texts.tree);
  PrintStateRows(ctx, state, rowsPerPage, english);
}

}  // namespace

std::array<std::string, 3> WebBuckleRow(const DataSet& ds, Byte state, Byte web, Long position) {
  const auto k = static_cast<std::size_t>(position);
  const WebSumRecord& sum = ds.WebResultSum(state, web, k);
  if (sum.AnyComputed == 0) return {};
  const WebPanelRecord& panel = ds.WebPanels(web, k);
  const std::string& format = ds.TabWebLookFmtFactor;
  auto block = [&](RowLine& line, std::size_t s, bool lower) {
    PutSubPanel(line, sum, s, lower, state, format);
  };

  RowLine first;
  first.text(RightAligned(position + 1, 4) + " ");
  first.name(10, panel.Upper.Label).name(3, sum.UpperStiffText);
  block(first, 0, false);
  first.text("  ").name(10, panel.Lower.Label).name(3, sum.LowerStiffText);
  block(first, 0, true);
  RowLine second;
  second.text(Blanks(18));
  block(second, 1, false);
  second.text(Blanks(12)).name(3, sum.VertStiffText);
  block(second, 1, true);
  RowLine third;
  third.text(Blanks(18));
  block(third, 2, false);
  third.text(Blanks(15));
  block(third, 2, true);
  return {first.str(), second.str(), third.str()};
}

std::vector<std::string> WebBuckleHeaders(bool english, Byte state, std::string_view webName) {
  std::vector<std::string> lines;
  if (english)
    lines = {kHeaderEn1, kHeaderEn2[state == 0 ? 0 : 1], kHeaderEn3};
  else
    lines = {kHeaderJa[0], kHeaderJa[1], kHeaderJa[2]};
  if (!webName.empty())
    lines[0] = FitByte(lines[0], kLineBytes - LenByte(webName)) + std::string(webName);
  return lines;
}

int WebBuckleRowsPerPage(const ReportContext& ctx) {
  return BlocksPerPage(LinesPerPage(ctx), 8, 3);
}

void PrtTabWebBuckle(ReportContext& ctx, Byte& start) {
  // One page set-up for both lists: paper of the chapter's item, narrow side
  // margins for the 99-byte lines, single spacing.
  SetUpChapterPage(ctx, ItemWebBuckle, 100);
  ctx.doc.setMarginLeft("2.7cm");
  ctx.doc.setMarginRight("0.5cm");
  if (ItemPrints(ctx.ds, ItemWebBuckleBefore)) PrintList(ctx, start, 0);
  if (ItemPrints(ctx.ds, ItemWebBuckleAfter)) PrintList(ctx, start, 1);
}

}  // namespace girvane
