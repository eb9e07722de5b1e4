/*
 * Prints the tip-height chapter in Japanese or English from one routine. Before setting up the
 * page it gathers, from the tip-reach records, a remark and a red flag for each step row. After
 * the chapter frame and heading it prints only the outdated-results line when forces are not
 * shown. Otherwise it prints one paged row per step: the step number, feed, tip height and remark,
 * plus, in Japanese only, the step's own remark.
 */
#include "report/tip_height_chapter.h"

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/step_forces.h"
#include "files/result_availability.h"
#include "model/number_format.h"
#include "model/text_bytes.h"
#include "model/used_rows.h"
#include "report/chapter_frame.h"
#include "report/line_wrap.h"
#include "report/listing_fields.h"

namespace girvane {

namespace {

// Every printed line is padded with blanks to this many bytes.
constexpr int RowBytes = 84;

struct Texts {
  const char* tree;
  const char* title;
  const char* difference;
  const char* height;
  const char* header1;
  const char* header2;
};

const Texts Japanese = {"先端高さ表",
                        "先端高さ",
                        "差= ",
                        "高さ= ",
                        " STEP      送り量    先端高さ   橋脚到達前の先端高さ　          備考",
                        "             [m]        [mm]    と橋脚高さの差[mm]"};
const Texts English = {"Tip Height",
                       "Height of tip of erection nose",
                       " Dif.= ",
                       " height=",
                       " STEP   Launching      Height    Difference Nose 　            ",
                       "             [m]        [mm]   from Fix support[mm]"};

// The first count characters of a UTF-8 text.
std::string FirstCharacters(std::string_view text, std::size_t count) {
  // end stops on the lead byte of character count+1, so the continuation bytes of the last kept
  // character stay in. For example, count 2 of "a日b" keeps "a日". A shorter text is returned whole.
  std::size_t end = 0;
  for (std::size_t seen = 0; end < text.size(); ++end) {
    if ((static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) continue;
    if (seen++ == count) break;
  }
  return std::string(text.substr(0, end));
}

// text in a field of width bytes, blanks after it; a longer text is printed
// whole and moves the rest of its line.
std::string LeftInBytes(std::string_view text, int width) {
  Long bytes = LenByte(text);
  // Example: width 30 and a 12-byte text add 18 blanks. A text of width bytes or more gets none.
  return std::string(text) +
         std::string(bytes < width ? static_cast<std::size_t>(width - bytes) : 0, ' ');
}

void PrintTipHeights(ReportContext& ctx, Byte& start, bool english) {
  const DataSet& ds = ctx.ds;
  const Texts& texts = english ? English : Japanese;
  const std::size_t steps =
      UsedRows(ds.StepCount, std::min(ds.StepData.size(), ds.TipHeightData.rows()));

  // The remark and red mark of the row of the last step before the tip
  // reaches each support; the highest support of a step names it.
  std::vector<std::string> remarks(steps);
  std::vector<bool> red(steps, false);
  const std::size_t supports = UsedRows(ds.SupportCount, ds.TipReachData.size());
  for (std::size_t k = 0; k < supports; ++k) {
    const TipReachRecord& reach = ds.TipReachData[k];
    // reach.Step is a 1-based step number. Zero, negative steps and steps past the table name no
    // row and are skipped. A later support on the same row replaces the remark, while a red flag
    // once set stays.
    if (reach.Step <= 0 || static_cast<std::size_t>(reach.Step) > steps) continue;
    const std::size_t row = static_cast<std::size_t>(reach.Step) - 1;
    const std::string name = k < ds.FixSupportNames.size() ? ds.FixSupportNames[k].Name : "";
    // Diff and SupportHeight are multiplied by 1000 to give the millimetres of the header.
    remarks[row] = texts.difference + formatNumberOrPlain(reach.Diff * 1000, "0.0") + "(" + name +
                   texts.height + formatNumberOrPlain(reach.SupportHeight * 1000, "0.0") + ")";
    if (reach.Diff < 0) red[row] = true;
  }

  SetUpChapterPage(ctx, ItemTabDisp, 100);
  int page = StartChapter(ctx, start);
  AddChapterEntry(ctx, page, ItemTabDisp, texts.tree);
  SetChapterText(ctx);
  AddOutlineTag(ctx, 1, texts.title);
  PrintChapterHeading(ctx, ItemTabDisp, texts.title);
  // The heading and outline tag come first, so an outdated chapter still has them.
  if (!ForcesShown(ds)) {
    PrintResultsOutdated(ctx, english);
    return;
  }

  // The fixed head is 5 + 12 + 12 + 3 = 32 bytes. The remark is padded to 30 bytes and split by
  // TextPieces, so WrapTrailingFields can move the pieces that do not fit onto further lines.
  RowPager pager(ctx, RowsInBlocks(LinesPerPage(ctx), 8, 5), 2, {texts.header1, texts.header2});
  for (std::size_t j = 0; j < steps; ++j) {
    const std::string head =
        IntegerField(static_cast<Long>(j + 1), 5) +
        RightAlignedNumber(ds.StepData[j].Feed, ds.TabDispFmtAmount, 12) +
        RightAlignedNumber(ds.TipHeightData(j, 0) * 1000, ds.TabDispFmtHeight, 12) + "   ";
    // A support name too long for the line continues on the next ones under
    // the remark's first column.
    std::vector<std::string> fields = TextPieces(LeftInBytes(remarks[j], 30));
    if (!english) fields.push_back("  " + FirstCharacters(ds.StepData[j].Remark, 10));
    const std::vector<std::string> lines = WrapTrailingFields(ctx.doc, head, fields);
    pager.beginRow(static_cast<int>(lines.size()));
    // The colour is set before the row's lines and reset after them, so red covers only the
    // flagged row.
    if (red[j]) ctx.doc.setTextColour(RgbRed);
    for (const std::string& line : lines) ctx.doc.printLine(LeftInBytes(line, RowBytes));
    ctx.doc.setTextColour(RgbBlack);
    pager.endRow();
  }
}

}  // namespace

void PrtTabDisp(ReportContext& ctx, Byte& start) {
  PrintTipHeights(ctx, start, false);
}

void PrtTabDispE(ReportContext& ctx, Byte& start) {
  PrintTipHeights(ctx, start, true);
}

}  // namespace girvane
