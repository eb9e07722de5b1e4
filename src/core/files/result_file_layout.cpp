/*
 * Derives the index extents of the results file from model counts and compares two sets of counts
 * by the shapes they give. BlockShapes drives the same block visitors the reader and writer use,
 * with a visitor that only records shapes, so SameResultLayout can compare the shape lists for
 * blocks 0 to lastBlock.
 */
#include "files/result_file_layout.h"

#include "files/result_file_codec.h"
#include "model/derive_girder.h"

namespace girvane {
namespace {

// A negative count gives an empty range instead of wrapping to a huge size.
std::size_t Size(Long count) {
  return count > 0 ? static_cast<std::size_t>(count) : 0;
}

}  // namespace

ResultCounts ResultCountsOf(const ModelCounts& counts) {
  ResultCounts c;
  // Steps run from 0 to StepCount, so StepCount 3 gives 4 rows, and a negative count still gives
  // 1.
  c.Steps = Size(counts.StepCount) + 1;
  c.S = Size(counts.SupportCount);
  c.C = Size(counts.CarriageCount);
  c.W = Size(counts.WeightCount);
  c.B = Size(counts.BlockCount);
  c.M = Size(counts.MemberCount);
  c.Sections = Size(counts.SectionCount);
  c.Mains = Size(MainGirderMemberCount(counts.MainGirderFirst, counts.MainGirderLast));
  c.V = Size(counts.WebPanelCount);
  return c;
}

ResultCounts ResultCountsOf(const DataSet& ds, Long stepCount) {
  ResultCounts c = ResultCountsOf(ModelCountsOf(ds));
  c.Steps = Size(stepCount) + 1;
  return c;
}

namespace {

// The shapes of every array of a block, in file order.
class ShapeList {
 public:
  template <typename Owner, typename A>
  void array(A Owner::*, const ResultShape& shape) {
    shapes.push_back(shape);
  }
  // Because every count reads as 0 here, counted lists add no shapes, and the section block skips
  // its spare arrays for both sets of counts alike.
  template <typename Owner>
  Long count(Long Owner::*) {
    return 0;  // held in the file, alike for both
  }
  template <typename Owner, typename T>
  void list(std::vector<T> Owner::*, std::size_t) {}
  Byte flag(Byte value) { return value; }
  template <typename Owner, typename A>
  void blank(A Owner::*, const ResultShape& shape) {
    shapes.push_back(shape);
  }

  std::vector<ResultShape> shapes;
};

std::vector<ResultShape> BlockShapes(const ResultCounts& c, int lastBlock) {
  ShapeList v;
  VisitStepModelBlock(v, c);
  if (lastBlock >= 1) VisitForceBlock(v, c);
  if (lastBlock >= 2) VisitSectionBlock(v, c, true);
  if (lastBlock >= 3) {
    VisitWebBlock(v, c, Byte{0});
    VisitWebGuide(v, c);
  }
  return v.shapes;
}

}  // namespace

bool SameResultLayout(const ModelCounts& made, const ModelCounts& now, int lastBlock) {
  if (BlockShapes(ResultCountsOf(made), lastBlock) != BlockShapes(ResultCountsOf(now), lastBlock))
    return false;
  if (lastBlock < 1) return true;
  return made.MainGirderFirst == now.MainGirderFirst && made.MainGirderLast == now.MainGirderLast &&
         made.PanelCounts == now.PanelCounts;
}

std::size_t ResultElementCount(const ResultShape& shape, std::size_t rank) {
  std::size_t count = 1;
  for (std::size_t d = 0; d < rank; ++d) count = SaturatingProduct(count, shape[d]);
  return count;
}

// Items tied to supports, carriages or weights drop out when that count is zero; with S 0 and C 2,
// items 4 to 6 and 31 are absent but item 10 stays.
bool ResultItemPresent(int item, const ResultCounts& c) {
  switch (item) {
    case 4:
    case 5:
    case 6:
    case 31: return c.S > 0;
    case 7:
    case 8:
    case 9: return c.C > 0;
    case 10:
    case 11:
    case 22:
    case 28:
    case 29:
    case 30: return c.S + c.C > 0;
    case 12:
    case 13: return c.W > 0;
    case 36: return c.Mains > 0;
    default: return true;
  }
}

}  // namespace girvane
