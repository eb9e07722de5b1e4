// The result records must have exactly the field widths and order of the
// results file: a record whose listed fields do not add up to its file size,
// or whose fields sit at other offsets, would shift every record after it.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <type_traits>

#include "model/result_record_fields.h"

namespace girvane {
namespace {

// The walk steps into each element of a std::array rather than treating the array as one value.
template <typename T>
struct IsStdArray : std::false_type {};
template <typename T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

// Walks a record as the results file lays it out, with texts stored as a
// 16-bit count and their bytes. Remembers where a chosen field begins.
struct FileLayout {
  // The running file offset; after a whole record is walked, it holds the record's size in the
  // file.
  std::size_t bytes = 0;
  // Fields are matched by address, so target must point into the very record being walked.
  const void* target = nullptr;
  // Stays at the largest size_t value when target is never met.
  std::size_t targetOffset = static_cast<std::size_t>(-1);

  template <typename T>
  void operator()(const T& value) {
    // The offset is taken before the value is counted, so it is where the field begins. A nested
    // record and its first field share an address, and both record the same offset.
    if (static_cast<const void*>(&value) == target) targetOffset = bytes;
    if constexpr (std::is_same_v<T, String>) {
      // The 2 is the count before the text's bytes: "STEP-12" adds 9, and an empty text adds 2.
      bytes += 2 + value.size();
    } else if constexpr (std::is_arithmetic_v<T>) {
      // Numbers count their in-memory size, so each arithmetic field type must have the byte width
      // the file gives that field.
      bytes += sizeof(T);
    } else if constexpr (IsStdArray<T>::value) {
      for (const auto& element : value) (*this)(element);
    } else {
      // Any other type is taken as a nested record and is walked through its own forEachField with
      // this same visitor.
      forEachField(value, *this);
    }
  }
};

template <typename Record>
std::size_t fileBytes(const Record& record) {
  FileLayout layout;
  layout(record);
  return layout.bytes;
}

template <typename Record, typename Field>
std::size_t fileOffset(const Record& record, const Field& field) {
  FileLayout layout;
  layout.target = &field;
  // Only the fields are walked, so offsets count from the first byte of the record.
  forEachField(record, layout);
  return layout.targetOffset;
}

template <typename Record>
class ResultRecordSize : public ::testing::Test {};

using AllResultRecords =
    ::testing::Types<StepRecord, BlockMarkRecord, NamedPosRecord, TipGapRecord, StepElemRecord,
                     ElemShapeRecord, PointLoadRecord, StepSupportRecord, NodeValueRecord,
                     ElemForceRecord, StepReactRecord, SupportReactRecord, TipReachRecord,
                     TurnRecord, MaxForceCase, MaxForceRecord, StressPointResult, SectCaseResult,
                     SectResultRecord, ResistCase, ResistRecord, ResistFigPoint, SpareResultRecord,
                     WebSumRecord, WebUpperDetailRecord, WebLowerDetailRecord, WebDetailRecord,
                     WebGuideSubRecord, WebGuideRecord, WebOrderRecord>;
TYPED_TEST_SUITE(ResultRecordSize, AllResultRecords);

TYPED_TEST(ResultRecordSize, FieldsAddUpToTheFileSizeWithEmptyTexts) {
  // A default record has empty texts, each adding only its 2-byte count, so the walk must equal
  // FileBytes exactly.
  EXPECT_EQ(fileBytes(TypeParam{}), TypeParam::FileBytes);
}

TEST(ResultRecordSizes, AreTheFileSizesOfTheLayout) {
  // Sizes of the results-file layout, written out so that a changed
  // FileBytes constant cannot hide a changed field list.
  EXPECT_EQ(StepRecord::FileBytes, 32u);
  EXPECT_EQ(BlockMarkRecord::FileBytes, 35u);
  EXPECT_EQ(StepSupportRecord::FileBytes, 26u);
  EXPECT_EQ(SupportReactRecord::FileBytes, 17u);
  EXPECT_EQ(TipReachRecord::FileBytes, 40u);
  EXPECT_EQ(MaxForceCase::FileBytes, 45u);
  EXPECT_EQ(MaxForceRecord::FileBytes, 272u);
  EXPECT_EQ(SectCaseResult::FileBytes, 3022u);
  EXPECT_EQ(SectResultRecord::FileBytes, 18132u);
  EXPECT_EQ(ResistRecord::FileBytes, 108u);
  EXPECT_EQ(ResistFigPoint::FileBytes, 17u);
  EXPECT_EQ(SpareResultRecord::FileBytes, 58u);
  EXPECT_EQ(WebDetailRecord::FileBytes, 2875u);
  EXPECT_EQ(WebSumRecord::FileBytes, 271u);
  EXPECT_EQ(WebOrderRecord::FileBytes, 148u);
  EXPECT_EQ(WebGuideRecord::FileBytes, 1635u);
}

TEST(ResultRecordSizes, TextsAddTheirByteLength) {
  StepRecord step;
  step.Name = "STEP-12";
  step.Remark = "ab";
  // Name adds its 7 bytes and Remark its 2 to the empty-text size: 32 + 7 + 2 = 41.
  EXPECT_EQ(fileBytes(step), 32u + 7u + 2u);

  MaxForceRecord envelope;
  envelope.Label = "L";
  // The one-byte Label adds 1 to 272.
  EXPECT_EQ(fileBytes(envelope), 273u);
}

TEST(SectCaseResultLayout, FieldsSitAtTheirFileOffsets) {
  const SectCaseResult r;
  struct Expected {
    const void* field;
    std::size_t offset;
    const char* name;
  };
  // Points[1] at 1133 shows that each stress point takes 113 bytes from 1020. Seventeen of them
  // end at 1020 + 113 * 17 = 2941, where SigmaUpper begins, and Ok at 3021 is the last byte of the
  // 3022-byte record.
  const Expected table[] = {
      {&r.Present, 0, "Present"},
      {&r.GradeWeb, 3, "GradeWeb"},
      {&r.WidthUpperL, 4, "WidthUpperL"},
      {&r.ThickUpper, 68, "ThickUpper"},
      {&r.WidthLowerL, 76, "WidthLowerL"},
      {&r.ThickLower, 140, "ThickLower"},
      {&r.WebHeight, 148, "WebHeight"},
      {&r.RibCountUpper, 188, "RibCountUpper"},
      {&r.RibCountUpper2, 192, "RibCountUpper2"},
      {&r.RibHeightLower, 196, "RibHeightLower"},
      {&r.RibCountLower2, 216, "RibCountLower2"},
      {&r.UnbracedUpper, 220, "UnbracedUpper"},
      {&r.Reserved1, 236, "Reserved1"},
      {&r.FibreYUpper, 252, "FibreYUpper"},
      {&r.InputTauAllow, 316, "InputTauAllow"},
      {&r.CompArea, 324, "CompArea"},
      {&r.CompY, 420, "CompY"},
      {&r.CompIyy, 804, "CompIyy"},
      {&r.CentroidZ, 884, "CentroidZ"},
      {&r.Area, 916, "Area"},
      {&r.InertiaLateral, 940, "InertiaLateral"},
      {&r.Inertia, 948, "Inertia"},
      {&r.GrossInertiaProduct, 1012, "GrossInertiaProduct"},
      {&r.Points, 1020, "Points"},
      {&r.Points[1], 1133, "Points[1]"},
      {&r.Points[16], 1020 + 113 * 16, "Points[16]"},
      {&r.SigmaUpper, 2941, "SigmaUpper"},
      {&r.RatioMax, 2989, "RatioMax"},
      {&r.Reserved6, 2997, "Reserved6"},
      {&r.Ok, 3021, "Ok"},
  };
  for (const auto& e : table) {
    FileLayout layout;
    layout.target = e.field;
    // A fresh layout for each field, since targetOffset records a single match.
    forEachField(r, layout);
    EXPECT_EQ(layout.targetOffset, e.offset) << e.name;
  }
}

TEST(StressPointResultLayout, FieldsSitAtTheirFileOffsets) {
  const StressPointResult p;
  EXPECT_EQ(fileOffset(p, p.PosY), 16u);
  EXPECT_EQ(fileOffset(p, p.SigmaAllowLocal), 56u);
  EXPECT_EQ(fileOffset(p, p.Tau), 72u);
  EXPECT_EQ(fileOffset(p, p.ResistShear), 104u);
  EXPECT_EQ(fileOffset(p, p.Ok), 112u);
}

TEST(ResistCaseLayout, FieldsSitAtTheirFileOffsets) {
  const ResistCase c;
  EXPECT_EQ(fileOffset(c, c.Design), 1u);
  EXPECT_EQ(fileOffset(c, c.Resist), 9u);
  EXPECT_EQ(fileOffset(c, c.Exceeds), 17u);
}

TEST(WebRecordLayout, SubPanelEntriesHaveTheirFileSizes) {
  // The detail record is five upper entries of 134 bytes, then five lower
  // entries of 441; the lower entry's parts are 2, 97, a text, 2, 33, 305.
  const WebLowerDetailRecord lower;
  EXPECT_EQ(fileOffset(lower, lower.Sigma1), 2u);
  // A and SigmaF each sit 2 bytes after the preceding part, which is the 2-byte count of the empty
  // Label.
  EXPECT_EQ(fileOffset(lower, lower.Label), 2u + 97u);
  EXPECT_EQ(fileOffset(lower, lower.A), 2u + 97u + 2u + 2u);
  EXPECT_EQ(fileOffset(lower, lower.SigmaF), 2u + 97u + 2u + 2u + 33u);
  // DastOK is the last byte of the 441-byte lower entry.
  EXPECT_EQ(fileOffset(lower, lower.DastOK), 440u);

  const WebGuideSubRecord guide;
  EXPECT_EQ(fileOffset(guide, guide.A), 5u);
  EXPECT_EQ(fileOffset(guide, guide.SigmaF), 5u + 49u);
  EXPECT_EQ(fileOffset(guide, guide.OK), 326u);

  const WebSumRecord sum;
  EXPECT_EQ(fileOffset(sum, sum.UpperComputed), 1u + 4u + 6u);
  EXPECT_EQ(fileOffset(sum, sum.UpperNu), 1u + 4u + 6u + 10u);
  // UpperOK begins ten bytes before the end of the 271-byte record.
  EXPECT_EQ(fileOffset(sum, sum.UpperOK), 271u - 10u);

  const WebOrderRecord order;
  EXPECT_EQ(fileOffset(order, order.Governing), 2u + 10u);
  EXPECT_EQ(fileOffset(order, order.Stiffener), 2u + 10u + 4u);
  EXPECT_EQ(fileOffset(order, order.SubComputed), 2u + 10u + 4u + 2u);
}

TEST(TipReachRecordLayout, StepFollowsFourSpareBytes) {
  const TipReachRecord t;
  EXPECT_EQ(fileOffset(t, t.Diff), 24u);
  EXPECT_EQ(fileOffset(t, t.Step), 36u);
}

TEST(ResultParts, StartWithEveryArrayAllocatedZeroToZero) {
  const LaunchResults launch;
  // Each default array holds exactly one entry, index 0 in every dimension; StepElems is 1 by 1.
  EXPECT_EQ(launch.StepData.size(), 1u);
  EXPECT_EQ(launch.StepElems.rows(), 1u);
  EXPECT_EQ(launch.StepElems.cols(), 1u);
  EXPECT_EQ(launch.MaxForcePanel.size(), 1u);
  const SectionResults sect;
  EXPECT_EQ(sect.SectResultPanel.size(), 1u);
  EXPECT_EQ(sect.ResistFigRmaxReinf.size(), 1u);
  const WebResults web;
  EXPECT_EQ(web.WebResultGuide.size(), 1u);
  EXPECT_EQ(web.WebOrderLog.size(), 1u);
}

TEST(ResultParts, CompareEqualOnlyWhenEveryNestedFieldIsEqual) {
  LaunchResults a;
  LaunchResults b;
  EXPECT_EQ(a, b);
  // The change sits in a nested case deep inside one array entry, so equality must reach through
  // arrays and nested records.
  b.MaxForcePanel(0, 0, 0).Cases[5].Spare = 1;
  EXPECT_NE(a, b);

  SectionResults s1;
  SectionResults s2;
  s2.SectResultPanel(0, 0, 0, 0).Cases[4].Points[16].Ok = 1;
  EXPECT_NE(s1, s2);
  // Copying s1 back restores equality, so only the count change below makes the two differ.
  s2 = s1;
  s2.SectCheckCounts[1].PanelCount = 3;
  EXPECT_NE(s1, s2);

  WebResults w1;
  WebResults w2;
  w2.WebResultDetail(0, 0, 0).LowerSub[4].DastOK = 1;
  EXPECT_NE(w1, w2);
}

}  // namespace
}  // namespace girvane
