// The results file as written: record sizes, the empty project, the round
// trip of every block, and the blocks left out when the project's counts no
// longer fit the results.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/files/result_file_test_project.h"
#include "core/files/temp_folder.h"
#include "files/result_file_codec.h"
#include "files/result_file_reader.h"
#include "files/result_file_reading.h"
#include "files/result_file_writer.h"

namespace girvane {
namespace {

using testing::InputOnly;
using testing::ProjectWithAllResults;

template <typename Record>
std::size_t WrittenSize() {
  ResultByteWriter out;
  out.put(Record{});
  return out.bytes().size();
}

TEST(ResultFileRecords, TakeTheirFileSizeWithEmptyTexts) {
  struct Expected {
    const char* name;
    std::size_t written, declared, bytes;
  };
// Each row pairs the size that put() writes and the declared T::FileBytes with the number from the
// layout. Both must equal that number.
#define RECORD(T, N)                        \
  Expected {                                \
#T, WrittenSize < T>(), T::FileBytes, N \
  }
  const Expected records[] = {
      RECORD(StepRecord, 32),
      RECORD(BlockMarkRecord, 35),
      RECORD(NamedPosRecord, 10),
      RECORD(TipGapRecord, 24),
      RECORD(StepElemRecord, 48),
      RECORD(ElemShapeRecord, 32),
      RECORD(PointLoadRecord, 12),
      RECORD(StepSupportRecord, 26),
      RECORD(TurnRecord, 32),
      RECORD(NodeValueRecord, 20),
      RECORD(ElemForceRecord, 48),
      RECORD(StepReactRecord, 20),
      RECORD(SupportReactRecord, 17),
      RECORD(TipReachRecord, 40),
      RECORD(MaxForceCase, 45),
      RECORD(MaxForceRecord, 272),
      RECORD(SpareResultRecord, 58),
      RECORD(StressPointResult, 113),
      RECORD(SectCaseResult, 3022),
      RECORD(SectResultRecord, 18132),
      RECORD(ResistCase, 18),
      RECORD(ResistRecord, 108),
      RECORD(ResistFigPoint, 17),
      RECORD(WebUpperDetailRecord, 134),
      RECORD(WebLowerDetailRecord, 441),
      RECORD(WebDetailRecord, 2875),
      RECORD(WebSumRecord, 271),
      RECORD(WebOrderRecord, 148),
      RECORD(WebGuideSubRecord, 327),
      RECORD(WebGuideRecord, 1635),
      RECORD(OldFigSetRecord, 121),
      RECORD(OldStepFigSetRecord, 88),
      RECORD(OldForceFigSetRecord, 215),
      RECORD(OldTabSetRecord, 9),
  };
#undef RECORD
  for (const Expected& r : records) {
    EXPECT_EQ(r.written, r.bytes) << r.name;
    EXPECT_EQ(r.declared, r.bytes) << r.name;
  }
  // The two entry types are checked together: written back to back they take 18 bytes.
  ResultByteWriter entries;
  entries.put(StepSupportSpareEntry{});
  entries.put(ReactShowEntry{});
  EXPECT_EQ(entries.bytes().size(), 18u);
}

TEST(ResultFileRecords, TextIsItsCp932ByteCountThenItsBytes) {
  ResultByteWriter out;
  NamedPosRecord named;
  named.Name = "送出し①A";
  named.X = -2.5;
  out.put(named);
  // The count 9, as two little-endian bytes, covers the eight encoded bytes of the Japanese text
  // plus the A. X follows as the eight little-endian bytes of -2.5.
  const std::string expected = std::string("\x09\x00", 2) +
                               "\x91\x97\x8f\x6f\x82\xb5\x87\x40"
                               "A" +
                               std::string("\x00\x00\x00\x00\x00\x00\x04\xc0", 8);
  EXPECT_EQ(out.bytes(), expected);
}

// Fills every field with a value of its own: bytes, negative Longs, Doubles
// with all their bits in use, and texts.
struct DistinctFiller {
  // Advanced before every field, so no two fields filled in one pass share a counter value.
  int next = 1;
  template <typename T>
  void operator()(T& value) {
    ++next;
    if constexpr (std::is_same_v<T, Byte>) {
      // Wraps modulo 256 through the cast.
      value = static_cast<Byte>(next * 37);
    } else if constexpr (std::is_same_v<T, Long>) {
      // Negative, and repeats only every 2000 fields. A multiple of 2000 gives 0.
      value = -1000003 * (next % 2000);
    } else if constexpr (std::is_same_v<T, Double>) {
      // Thirds have no finite binary form, so most of these values fill the whole mantissa, and a
      // misplaced byte would show.
      value = next / 3.0 - 7.125;
    } else if constexpr (std::is_same_v<T, String>) {
      value = "格点" + std::to_string(next);
    } else if constexpr (IsStdArray<T>::value) {
      for (auto& element : value) (*this)(element);
    } else {
      // Any other type is a record, and forEachField recurses through its fields in order.
      forEachField(value, *this);
    }
  }
};

// Arrays move as whole blocks, copied straight from memory where a record
// lies there as in the file: the bytes are those of writing the records one
// by one, and they read back as the same records.
template <typename T>
void ExpectWholeArrayMatchesOneByOne(const char* name) {
  std::vector<T> values(3);
  DistinctFiller fill;
  for (T& value : values) fill(value);
  ResultByteWriter whole, single;
  // The leading byte makes the array start one byte off, so neither path can count on alignment.
  whole.put(Byte{9});
  whole.putAll(std::span<const T>(values));
  single.put(Byte{9});
  for (const T& value : values) single.put(value);
  EXPECT_EQ(whole.bytes(), single.bytes()) << name;

  // The reader starts after the leading byte and has to end exactly where the array ends.
  ResultByteReader in(std::string_view(whole.bytes()).substr(1));
  std::vector<T> read(values.size());
  in.getAll(std::span<T>(read));
  EXPECT_TRUE(read == values) << name;
  EXPECT_TRUE(in.atEnd()) << name;

  // A block cut short is refused before anything is taken.
  ResultByteReader cut(std::string_view(whole.bytes()).substr(1, whole.bytes().size() - 2));
  EXPECT_THROW(cut.getAll(std::span<T>(read)), ResultFileShort) << name;
}

TEST(ResultFileRecords, WholeArraysAreTheBytesOfTheRecordsOneByOne) {
  ExpectWholeArrayMatchesOneByOne<Byte>("Byte");
  ExpectWholeArrayMatchesOneByOne<Long>("Long");
  ExpectWholeArrayMatchesOneByOne<Double>("Double");
  ExpectWholeArrayMatchesOneByOne<StepSupportSpareEntry>("StepSupportSpareEntry");
  ExpectWholeArrayMatchesOneByOne<StepElemRecord>("StepElemRecord");
  ExpectWholeArrayMatchesOneByOne<ElemShapeRecord>("ElemShapeRecord");
  ExpectWholeArrayMatchesOneByOne<PointLoadRecord>("PointLoadRecord");
  ExpectWholeArrayMatchesOneByOne<StepSupportRecord>("StepSupportRecord");
  ExpectWholeArrayMatchesOneByOne<NodeValueRecord>("NodeValueRecord");
  ExpectWholeArrayMatchesOneByOne<ElemForceRecord>("ElemForceRecord");
  ExpectWholeArrayMatchesOneByOne<SupportReactRecord>("SupportReactRecord");
  ExpectWholeArrayMatchesOneByOne<TipReachRecord>("TipReachRecord");
  ExpectWholeArrayMatchesOneByOne<MaxForceRecord>("MaxForceRecord");
  ExpectWholeArrayMatchesOneByOne<StepRecord>("StepRecord");
  ExpectWholeArrayMatchesOneByOne<SectResultRecord>("SectResultRecord");
  ExpectWholeArrayMatchesOneByOne<ResistRecord>("ResistRecord");
  ExpectWholeArrayMatchesOneByOne<WebDetailRecord>("WebDetailRecord");
  ExpectWholeArrayMatchesOneByOne<WebGuideRecord>("WebGuideRecord");
  // Records that lie in memory as in the file, and some that do not.
  EXPECT_TRUE(FixedLayoutOf<ElemForceRecord>().SameAsMemory);
  // NodeValueRecord does not lie in memory as in the file, so it is written by the per-field path.
  // MaxForceRecord carries a text.
  EXPECT_FALSE(FixedLayoutOf<NodeValueRecord>().SameAsMemory);
  EXPECT_TRUE(FixedLayoutOf<MaxForceRecord>().HasText);
}

TEST(ResultFileWrite, EmptyProjectIsVersionAndStepCount) {
  DataSet ds;
  InitNewFile(ds);
  const ResultFileContent content = ResultFileBytes(ds);
  ASSERT_FALSE(content.error);
  // Version 6 and a StepCount Long of 0. With no steps, no block follows.
  EXPECT_EQ(content.bytes, std::string("\x06\x00\x00\x00\x00", 5));
}

TEST(ResultFileWrite, StepBlockOnRunsStepsFastestWithTheSpareBlockLast) {
  DataSet ds = ProjectWithAllResults();
  ds.CalcDone = {1, 0, 0, 0, 0, 0, 0};
  for (std::size_t j = 0; j < 3; ++j)
    for (std::size_t i = 0; i < 4; ++i) ds.StepBlockOn(i, j) = static_cast<Byte>(10 * j + i);
  const std::string bytes = ResultFileBytes(ds).bytes;
  // After the five header bytes, the 4-by-3 table comes in place order with i fastest: 0 to 3,
  // then 10 to 13, then 20 to 23.
  EXPECT_EQ(bytes.substr(5, 12),
            std::string("\x00\x01\x02\x03\x0a\x0b\x0c\x0d\x14\x15\x16\x17", 12));
}

TEST(ResultFileWrite, AllFourBlocksRoundTripFieldForField) {
  DataSet written = ProjectWithAllResults();
  const ResultFileContent content = ResultFileBytes(written);
  ASSERT_FALSE(content.error);

  DataSet read = InputOnly(written);
  // Set before reading so that the read has to clear it. The written project below is set to all
  // zeros to match.
  read.WebDataReady = {0, 4, 4, 4, 4, 4, 4, 4, 4, 4, 0};
  EXPECT_EQ(ReadResultBytes(read, content.bytes), 4);

  // What the reader restores beside the arrays.
  written.OutputStatus = {written.OutputStatus[0], 1, 1, 1, 1, 1, 1, 1, 1, written.OutputStatus[9],
                          written.OutputStatus[10]};
  written.SectOutputStatus[0] = written.SectOutputStatus[1] = 1;
  written.WebOutputStatus[0] = written.WebOutputStatus[1] = 1;
  written.SectStructStatus = 1;
  written.WebDataReady = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_TRUE(static_cast<const LaunchResults&>(read) ==
              static_cast<const LaunchResults&>(written));
  EXPECT_TRUE(static_cast<const SectionResults&>(read) ==
              static_cast<const SectionResults&>(written));
  EXPECT_TRUE(static_cast<const WebResults&>(read) == static_cast<const WebResults&>(written));
  EXPECT_TRUE(static_cast<const StatusTable&>(read) == static_cast<const StatusTable&>(written));
  // The parts are compared first, so a failure shows which one differs, and then the whole data
  // set.
  EXPECT_TRUE(read == written);

  // And the file of the project read back is the same file.
  EXPECT_EQ(ResultFileBytes(read).bytes, content.bytes);
}

// The file keeps no conditions of the web check: the data file's factors, and
// the flange choice the guideline records show by the bearing width they
// used (the panel's 500 mm, or 540 mm with its 20 mm lower flange).
TEST(ResultFileRead, WebCheckConditionsFromTheRecordsAndTheDataFile) {
  struct Case {
    double usedWidth;  // m; 0: no checked guideline sub-panel
    Byte fileFlange;
    Byte read;
  };
  // 0.54 is the width with the 20 mm flange and reads 1 whatever the file says; 0.5 reads 0. The
  // widths 0.7 and 0 (no checked sub-panel) match neither, so the data file's
  // LowerFlangeInReaction is kept.
  const Case cases[] = {
      {0.54, 0, 1}, {0.5, 1, 0}, {0.7, 1, 1}, {0.7, 0, 0}, {0, 1, 1},
  };
  for (const Case& c : cases) {
    DataSet written = ProjectWithAllResults();
    written.WebPanels = Array2<WebPanelRecord>(3, 3);
    WebPanelPartRecord& half = written.WebPanels(0, 0).Lower;
    half.BearingWidth = 0.5;
    half.LowerFlangeThick = 0.02;
    // Every Computed flag is cleared first, so in each state only sub-panel 1 of (state, 0, 0)
    // carries a width.
    for (std::size_t state = 0; state < 2; ++state) {
      for (std::size_t web = 0; web < 2; ++web)
        for (std::size_t row = 0; row < 2; ++row)
          for (WebGuideSubRecord& sub : written.WebResultGuide(state, web, row).GuideSub)
            sub.Computed = 0;
      WebGuideSubRecord& sub = written.WebResultGuide(state, 0, 0).GuideSub[1];
      sub.Computed = c.usedWidth > 0 ? 1 : 0;
      sub.CEff = c.usedWidth;
    }
    const ResultFileContent content = ResultFileBytes(written);
    ASSERT_FALSE(content.error);
    DataSet read = InputOnly(written);
    read.LowerFlangeInReaction = c.fileFlange;
    read.UnevenFactorM = 1.1;
    read.UnevenFactorS = 1.2;
    read.UnevenFactorR = 1.3;
    ASSERT_EQ(ReadResultBytes(read, content.bytes), 4);
    for (std::size_t state = 0; state < 2; ++state)
      EXPECT_EQ(read.WebCheckConditions[state], (WebCheckApplied{1.1, 1.2, 1.3, c.read}))
          << c.usedWidth << " " << int(c.fileFlange) << " " << state;
  }
}

TEST(ResultFileWrite, FileOnDiskRoundTripsAndReplacesTheOldOne) {
  testing::TempFolder folder;
  const std::string path = folder.file("bridge.gso");
  // The old file is longer than the new one, so the write must replace it; writing over its start
  // would leave stray x bytes at the end.
  testing::writeAll(path, std::string(100000, 'x'));
  const DataSet written = ProjectWithAllResults();
  ASSERT_FALSE(WriteResultFile(written, path));
  EXPECT_EQ(testing::readAll(path), ResultFileBytes(written).bytes);

  DataSet read = InputOnly(written);
  ASSERT_FALSE(ReadResultFile(read, path).error);
  EXPECT_EQ(read.CalcDone, written.CalcDone);
  EXPECT_TRUE(static_cast<const SectionResults&>(read) ==
              static_cast<const SectionResults&>(written));
  // Only the results file remains in the folder, so nothing written beside it is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(ResultFileWrite, TextOutsideCp932RemovesTheOldFile) {
  testing::TempFolder folder;
  const std::string path = folder.file("bridge.gso");
  DataSet ds = ProjectWithAllResults();
  ASSERT_FALSE(WriteResultFile(ds, path));
  ds.StepData[1].Remark = "\xF0\x9F\x98\x80";  // U+1F600, no CP932 form
  const std::optional<FileError> error = WriteResultFile(ds, path);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, ErrorCode::NotRepresentable);
  EXPECT_FALSE(std::filesystem::exists(path));
  // The part written before the refused text goes too.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 0);
}

TEST(ResultFileWrite, PiecesMakeTheSameFile) {
  const DataSet ds = ProjectWithAllResults();
  const std::string whole = ResultFileBytes(ds).bytes;
  std::string joined;
  int pieces = 0;
  // The sink returns true to keep receiving. The joined pieces must equal the single-string
  // result.
  ASSERT_FALSE(WriteResultBytes(ds, [&](std::string_view piece) {
    joined += piece;
    ++pieces;
    return true;
  }));
  EXPECT_EQ(joined, whole);
  EXPECT_GT(pieces, 1);  // arrays laid out as in memory go over on their own
}

TEST(ResultFileWrite, ASinkThatStopsIsOfferedNothingMore) {
  const DataSet ds = ProjectWithAllResults();
  int offered = 0;
  // ++offered < 2 is true on the first call and false on the second, after which no piece is
  // offered.
  EXPECT_FALSE(WriteResultBytes(ds, [&](std::string_view) { return ++offered < 2; }));
  EXPECT_EQ(offered, 2);
}

TEST(ResultFileWrite, UnwritableFolderReportsAndLeavesNoFile) {
  testing::TempFolder folder;
  // The subfolder does not exist, so the file cannot be created.
  const std::string path = folder.file("missing/bridge.gso");
  const std::optional<FileError> error = WriteResultFile(ProjectWithAllResults(), path);
  ASSERT_TRUE(error);
  EXPECT_FALSE(std::filesystem::exists(path));
}

// ---- Blocks left out when the counts changed since a calculation ----------

struct Edit {
  const char* what;
  void (*apply)(DataSet&);
  int blocks;  // blocks still written
};

class ResultFileOutOfStep : public ::testing::TestWithParam<Edit> {};

TEST_P(ResultFileOutOfStep, EndsTheFileBeforeTheFirstBlockThatNoLongerFits) {
  DataSet ds = ProjectWithAllResults();
  GetParam().apply(ds);
  // WritableResultBlocks counts the blocks the writer will write for the edited project.
  EXPECT_EQ(WritableResultBlocks(ds), GetParam().blocks);

  // Whatever is written reads back whole with the current counts.
  const std::string bytes = ResultFileBytes(ds).bytes;
  DataSet read = InputOnly(ds);
  EXPECT_EQ(ReadResultBytes(read, bytes), GetParam().blocks);
  for (int k = 0; k < 6; ++k) {
    // Maps done flags to blocks: flag 0 to block 1, flag 1 to block 2, flags 2 and 3 to block 3,
    // flags 4 and 5 to block 4. Flags of blocks after the ones written must read 0.
    const int block = k < 1 ? 1 : k < 2 ? 2 : k < 4 ? 3 : 4;
    if (block > GetParam().blocks) {
      EXPECT_EQ(read.CalcDone[k], 0) << k;
    }
  }
}

// Each edit makes some block no longer fit, and blocks counts only the blocks before the first of
// these.
INSTANTIATE_TEST_SUITE_P(
    ResultFile, ResultFileOutOfStep,
    ::testing::Values(
        Edit{"nothing", [](DataSet&) {}, 4},
        Edit{"block added", [](DataSet& d) { d.BlockCount = 3; }, 0},
        Edit{"fixed support removed", [](DataSet& d) { d.SupportCount = 1; }, 0},
        Edit{"carriage and counterweight swapped",
             [](DataSet& d) {
               d.CarriageCount = 0;
               d.WeightCount = 2;
             },
             0},
        Edit{"step generation recorded other counts",
             [](DataSet& d) { d.StepModelCounts.MemberCount = 4; }, 0},
        Edit{"steps not done", [](DataSet& d) { d.CalcDone[0] = 0; }, 0},
        Edit{"no steps", [](DataSet& d) { d.StepCount = 0; }, 0},
        Edit{"section added", [](DataSet& d) { d.SectionCount = 3; }, 1},
        Edit{"main girder lengthened", [](DataSet& d) { d.MainGirderLast = 3; }, 1},
        // Same length: the file could be read, but the envelopes and section
        // results kept by main-girder member would stand at other members.
        Edit{"main girder shifted, same length",
             [](DataSet& d) {
               d.MainGirderFirst = 0;
               d.MainGirderLast = 1;
             },
             1},
        Edit{"stiffener panel added", [](DataSet& d) { ++d.StiffPanels[0].PanelCount; }, 1},
        Edit{"forces recorded other counts", [](DataSet& d) { d.ForceCounts.StepCount = 2; }, 1},
        Edit{"forces not done", [](DataSet& d) { d.CalcDone[1] = 0; }, 1},
        Edit{"section check recorded other counts",
             [](DataSet& d) { d.SectCheckCounts[1].SectionCount = 1; }, 2},
        Edit{"resisting line shorter than its count", [](DataSet& d) { d.ResistFigMmax.resize(2); },
             2},
        Edit{"only the check after reinforcement", [](DataSet& d) { d.CalcDone[2] = 0; }, 4},
        Edit{"web rows added", [](DataSet& d) { d.WebPanelCount = 3; }, 3},
        Edit{"web check recorded other counts",
             [](DataSet& d) { d.WebCheckCounts[0].WebPanelCount = 1; }, 3},
        Edit{"guide table of other size", [](DataSet& d) { d.WebResultGuide.resize(2, 2, 1); }, 3},
        Edit{"guide table of other size, guide off",
             [](DataSet& d) {
               d.WebResultGuide.resize(2, 2, 1);
               d.WebGuideOn = 0;
             },
             4},
        Edit{"web log shorter than its count", [](DataSet& d) { d.WebOrderLog.resize(1); }, 3},
        Edit{"web check not done",
             [](DataSet& d) {
               d.CalcDone[4] = 0;
               d.CalcDone[5] = 0;
             },
             3}),
    [](const ::testing::TestParamInfo<Edit>& info) {
      std::string name = info.param.what;
      // Test parameter names may hold only letters, digits and underscores, so every other
      // character becomes an underscore.
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

}  // namespace
}  // namespace girvane
