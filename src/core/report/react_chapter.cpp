#include "report/react_chapter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/step_forces.h"
#include "files/result_availability.h"
#include "model/text_bytes.h"
#include "model/used_rows.h"
#include "report/chapter_frame.h"
#include "report/line_wrap.h"
#include "report/listing_fields.h"

namespace girvane {

namespace {

// Marks a support that does not carry the girder in a step.
constexpr double EmptyCell = 1e-9;
constexpr int CellWidth = 10;

// A printed line: the row head (step and launch amount) and one cell per
// support column and the total column. Numbers are never cut: a longer value
// widens its cell.
struct TableLine {
  std::string head;
  std::vector<std::string> cells;

  std::string slice(std::size_t first, std::size_t last) const {
    std::string line = head;
    for (std::size_t c = first; c <= last && c < cells.size(); ++c) line += cells[c];
    return line;
  }
};

std::string RightInBytes(std::string_view text, int width) {
  Long bytes = LenByte(text);
  std::string field(bytes < width ? static_cast<std::size_t>(width - bytes) : 0, ' ');
  return field + std::string(text);
}

std::string Blank() {
  return std::string(CellWidth, ' ');
}

struct Texts {
  const char* tree;
  const char* title;
  const char* labelHead;   // over the step and the launch amount
  const char* labelFirst;  // over the first support column and on
  const char* totalLabel;
  const char* maxStepHead;
  const char* maxReactionHead;
};

const Texts Japanese = {"反力表",
                        "反力",
                        "  STEP        送り量",
                        "  反力[kN]",
                        "      合計",
                        "    最大発生時のSTEP",
                        "                反力"};
const Texts English = {"Reaction",
                       "Reaction",
                       "  STEP        Length",
                       " Reaction[kN]",
                       "     Total",
                       "   Max Reaction Step",
                       "            Reaction"};

const std::string& SupportName(const DataSet& ds, std::size_t k, std::size_t fixed) {
  static const std::string none;
  const auto& names = k < fixed ? ds.FixSupportNames : ds.MoveSupportNames;
  std::size_t i = k < fixed ? k : k - fixed;
  return i < names.size() ? names[i].Name : none;
}

}  // namespace

int ReactColumnsPerGroup(const ReportContext& ctx) {
  const PageDocument& doc = ctx.doc;
  int characters = static_cast<int>(std::trunc(PrintableWidth(doc) / doc.textWidth("A")));
  // A page narrower than one support column still advances a column a group.
  return std::max((characters - 21) / 10, 1);
}

void PrtTabReact(ReportContext& ctx, Byte& start) {
  const DataSet& ds = ctx.ds;
  const std::size_t fixed = static_cast<std::size_t>(std::max<Long>(ds.SupportCount, 0));
  const std::size_t moving = static_cast<std::size_t>(std::max<Long>(ds.CarriageCount, 0));
  const std::size_t supports = fixed + moving;
  if (supports < 1) return;
  const Texts& texts = ds.PrtEnglish != 0 ? English : Japanese;

  SetUpChapterPage(ctx, ItemTabReact, 100);
  int page = StartChapter(ctx, start);
  AddChapterEntry(ctx, page, ItemTabReact, texts.tree);
  SetChapterText(ctx);
  PrintChapterHeading(ctx, ItemTabReact, texts.title);
  AddOutlineTag(ctx, 1, texts.title);
  if (!ForcesShown(ds)) {
    PrintResultsOutdated(ctx, ds.PrtEnglish != 0);
    return;
  }

  // The value grid, over the steps and supports the arrays hold.
  const std::size_t steps =
      UsedRows(ds.StepCount, std::min(ds.StepData.size(), ds.StepReactData.rows()));
  const std::size_t held = std::min(supports, ds.StepReactData.cols());
  std::vector<std::vector<double>> grid(steps, std::vector<double>(supports + 1, EmptyCell));
  std::vector<double> maxStep(supports, 0), maxReaction(supports, 0);
  for (std::size_t s = 0; s < steps; ++s) {
    double total = 0;
    for (std::size_t k = 0; k < held; ++k) {
      const SupportReactRecord& react = ds.StepReactData(s, k);
      if (react.Acting != 1) continue;
      grid[s][k] = react.Reaction;
      total += react.Reaction;
      // Strictly greater: of equal reactions the earliest step stays.
      if (react.Reaction > maxReaction[k]) {
        maxReaction[k] = react.Reaction;
        maxStep[k] = static_cast<double>(s + 1);
      }
    }
    grid[s][supports] = total;
  }

  const std::string& amountFormat = ds.TabReactFmtAmount;
  const std::string& reactFormat = ds.TabReactFmtReact;
  TableLine header0{texts.labelHead, std::vector<std::string>(supports + 1, Blank())};
  header0.cells[0] = texts.labelFirst;
  // The English label runs 3 bytes into the next column's blank header.
  if (supports > 1 && LenByte(texts.labelFirst) > CellWidth)
    header0.cells[1] = std::string(
        static_cast<std::size_t>(std::max<Long>(2 * CellWidth - LenByte(texts.labelFirst), 0)),
        ' ');
  header0.cells[supports] = texts.totalLabel;
  // A name wider than its column continues on heading lines of its own, a
  // blank column apart from its neighbours; the last piece of every name
  // stands on the line of the units, right over the column's values.
  std::vector<std::vector<std::string>> namePieces;
  std::size_t nameLines = 1;
  for (std::size_t k = 0; k < supports; ++k) {
    const std::string& name = SupportName(ds, k, fixed);
    namePieces.push_back(LenByte(name) <= CellWidth ? std::vector<std::string>{name}
                                                    : CutToColumns(name, CellWidth - 1));
    nameLines = std::max(nameLines, namePieces.back().size());
  }
  std::vector<TableLine> nameHeaders;
  for (std::size_t line = 0; line < nameLines; ++line) {
    const bool units = line + 1 == nameLines;
    TableLine header{units ? "               [ｍ] " : std::string(20, ' '), {}};
    for (const std::vector<std::string>& pieces : namePieces) {
      const std::size_t above = nameLines - pieces.size();
      header.cells.push_back(line < above ? Blank()
                                          : RightInBytes(pieces[line - above], CellWidth));
    }
    header.cells.push_back(units ? "      [kN]" : Blank());
    nameHeaders.push_back(std::move(header));
  }

  std::vector<TableLine> rows;
  rows.reserve(steps);
  for (std::size_t s = 0; s < steps; ++s) {
    TableLine row{IntegerField(static_cast<Long>(s + 1), 6) +
                      RightAlignedNumber(ds.StepData[s].Feed, amountFormat, 14),
                  {}};
    for (double value : grid[s])
      row.cells.push_back(std::abs(value - EmptyCell) > 1e-10
                              ? RightAlignedNumber(value, reactFormat, CellWidth)
                              : Blank());
    rows.push_back(std::move(row));
  }
  TableLine stepOfMax{texts.maxStepHead, {}};
  TableLine largest{texts.maxReactionHead, {}};
  for (std::size_t k = 0; k < supports; ++k) {
    stepOfMax.cells.push_back(RightAlignedNumber(maxStep[k] + 0.1, "0", CellWidth));
    largest.cells.push_back(RightAlignedNumber(maxReaction[k], reactFormat, CellWidth));
  }
  stepOfMax.cells.push_back(Blank());
  largest.cells.push_back(Blank());

  const int rowLimit = RowsInBlocks(LinesPerPage(ctx), 8, 5);
  const std::size_t perGroup = static_cast<std::size_t>(ReactColumnsPerGroup(ctx));
  for (std::size_t first = 0; first <= supports; first += perGroup) {
    const std::size_t last = std::min(first + perGroup - 1, supports);
    Byte pending = first == 0 ? 0 : 1;
    std::vector<std::string> headers{header0.slice(first, last)};
    for (const TableLine& header : nameHeaders) headers.push_back(header.slice(first, last));
    RowPager pager(ctx, rowLimit, 2, std::move(headers), &pending);
    for (const TableLine& row : rows) pager.printRow(row.slice(first, last));
    ctx.doc.printLine(stepOfMax.slice(first, last));
    ctx.doc.printLine(largest.slice(first, last));
  }
}

}  // namespace girvane
