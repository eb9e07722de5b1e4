// Results files that do not fit: cut short inside each block, bytes left over
// after the last block, files written for other counts, missing and unreadable
// files. The input is never touched, and a file that does not fit gives no
// block.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/files/result_file_test_project.h"
#include "core/files/temp_folder.h"
#include "files/result_file_reader.h"
#include "files/result_file_writer.h"

namespace girvane {
namespace {

using testing::InputOnly;
using testing::ProjectWithAllResults;

// File offsets used to cut a full results file at or inside each block boundary.
struct BlockEnds {
  std::string full;             // all four blocks with the guide results
  std::vector<std::size_t> at;  // end of the header and of blocks 1 to 4 (without guide)
};

// Finds each block end by writing the same project with fewer stages marked done and taking the
// length of each shorter file.
BlockEnds EndsOf(const DataSet& project) {
  BlockEnds ends;
  ends.full = ResultFileBytes(project).bytes;
  DataSet ds = project;
  // With no stage done the writer emits only the header, so this size is where block 1 begins.
  ds.CalcDone = {};
  ends.at.push_back(ResultFileBytes(ds).bytes.size());
  for (int stage : {0, 1, 2}) {
    // Stages are switched on cumulatively, so each size is the end of one more block: after stage
    // 0 it is block 1, after stage 1 block 2, after stage 2 block 3.
    ds.CalcDone[static_cast<std::size_t>(stage)] = 1;
    ends.at.push_back(ResultFileBytes(ds).bytes.size());
  }
  ds.CalcDone = project.CalcDone;
  // Restoring every stage but turning the guide off gives the end of block 4 without the guide
  // results, which the full file carries after it.
  ds.WebGuideOn = 0;
  ends.at.push_back(ResultFileBytes(ds).bytes.size());
  return ends;
}

// The parts of a project that no results file may change.
void ExpectInputUntouched(const DataSet& before, const DataSet& after) {
  // Each cast compares one input base part of DataSet, so result fields the reader may fill are
  // left out of the comparison.
  EXPECT_TRUE(static_cast<const GirderInput&>(before) == static_cast<const GirderInput&>(after));
  EXPECT_TRUE(static_cast<const CheckInput&>(before) == static_cast<const CheckInput&>(after));
  EXPECT_TRUE(static_cast<const DisplaySettings&>(before) ==
              static_cast<const DisplaySettings&>(after));
  EXPECT_TRUE(static_cast<const ReportSettings&>(before) ==
              static_cast<const ReportSettings&>(after));
  EXPECT_EQ(before.InputStatus, after.InputStatus);
  EXPECT_EQ(before.SectInputStatus, after.SectInputStatus);
  EXPECT_EQ(before.WebInputStatus, after.WebInputStatus);
}

// The statuses of exactly `blocks` whole blocks of a version 6 file.
void ExpectStatusesOf(const DataSet& ds, int blocks, bool reinforced = true) {
  // These are the codes the reader is expected to leave in each result status: on for a block it
  // took, off for one it did not.
  const Byte on = 1, off = 5;
  EXPECT_EQ(ds.OutputStatus[1], blocks >= 1 ? on : off);
  EXPECT_EQ(ds.OutputStatus[8], blocks >= 1 ? on : off);
  for (std::size_t i = 2; i <= 7; ++i) EXPECT_EQ(ds.OutputStatus[i], blocks >= 2 ? on : off) << i;
  EXPECT_EQ(ds.SectOutputStatus[0], blocks >= 3 ? on : off);
  EXPECT_EQ(ds.SectOutputStatus[1], blocks >= 3 ? on : off);
  EXPECT_EQ(ds.WebOutputStatus[0], blocks >= 4 ? on : off);
  EXPECT_EQ(ds.WebOutputStatus[1], blocks >= 4 ? on : off);
  if (blocks >= 4) {
    EXPECT_EQ(ds.SectStructStatus, on);  // else as the data file left it
  }
  // Stage flags follow the blocks; the fourth and sixth also need the reinforced lines, and the
  // last is never set by reading.
  const std::array<Byte, 7> done = {Byte(blocks >= 1),
                                    Byte(blocks >= 2),
                                    Byte(blocks >= 3),
                                    Byte(blocks >= 3 && reinforced),
                                    Byte(blocks >= 4),
                                    Byte(blocks >= 4 && reinforced),
                                    0};
  EXPECT_EQ(ds.CalcDone, done);
}

TEST(ResultFileDamage, BlockEndsAreWhereTheLayoutPutsThem) {
  const BlockEnds ends = EndsOf(ProjectWithAllResults());
  ASSERT_EQ(ends.at.size(), 5u);
  EXPECT_EQ(ends.at[0], 5u);
  // Every block must add bytes, or a cut inside it could not be placed between two ends.
  for (std::size_t k = 1; k < ends.at.size(); ++k) EXPECT_LT(ends.at[k - 1], ends.at[k]);
  // The guide results lie after the end of block 4 without guide, so the full file is longer
  // still.
  EXPECT_LT(ends.at[4], ends.full.size());
}

// A file that ends inside a block cannot be told from one written for other
// counts: none of its blocks is taken, and the reader says the file does not
// fit. A file that ends where a block ends holds the blocks before it.
TEST(ResultFileDamage, FileCutInsideABlockGivesNoBlock) {
  const DataSet project = ProjectWithAllResults();
  const BlockEnds ends = EndsOf(project);
  // Marks a cut that lands inside a block rather than on its end.
  constexpr int inside = -1;
  struct Cut {
    std::size_t size;
    int blocks;  // inside: the file ends inside a block
  };
  std::vector<Cut> cuts;
  for (std::size_t k = 1; k < ends.at.size(); ++k) {
    const std::size_t from = ends.at[k - 1], to = ends.at[k];
    // Four sizes strictly inside the block: one byte in, four bytes in, halfway, and one byte
    // short of its end.
    for (std::size_t size : {from + 1, from + 4, (from + to) / 2, to - 1})
      cuts.push_back({size, inside});
    // A cut exactly at the end of block k leaves k whole blocks.
    cuts.push_back({to, static_cast<int>(k)});
  }
  // Inside the guide results, which belong to the web block: right after the
  // guide flag too, since the panel table has rows.
  cuts.push_back({ends.at[4] + 1, inside});
  cuts.push_back({(ends.at[4] + ends.full.size()) / 2, inside});
  cuts.push_back({ends.full.size() - 1, inside});
  // The uncut file gives all four blocks.
  cuts.push_back({ends.full.size(), 4});

  for (const Cut& cut : cuts) {
    SCOPED_TRACE("file of " + std::to_string(cut.size) + " bytes");
    // Each cut starts from a fresh project with input only, so nothing read from an earlier cut
    // carries over.
    const DataSet before = InputOnly(project);
    DataSet read = before;
    const ResultsRead result = ReadResults(read, std::string_view(ends.full).substr(0, cut.size));
    // A cut inside a block is expected to give zero blocks.
    const int blocks = std::max(cut.blocks, 0);
    EXPECT_EQ(result.blocks, blocks);
    EXPECT_EQ(result.mismatched, cut.blocks == inside);
    ExpectInputUntouched(before, read);
    ExpectStatusesOf(read, blocks);
    // Three is the step count FillAllResults writes; a file that does not fit leaves the count the
    // project held before.
    EXPECT_EQ(read.StepCount, cut.blocks == inside ? before.StepCount : 3);
    // Arrays of blocks not taken keep what they held.
    const DataSet& stepsFrom = blocks >= 1 ? project : before;
    const DataSet& forcesFrom = blocks >= 2 ? project : before;
    const DataSet& sectionFrom = blocks >= 3 ? project : before;
    EXPECT_EQ(read.StepData, stepsFrom.StepData);
    EXPECT_EQ(read.MaxForcePanel, forcesFrom.MaxForcePanel);
    EXPECT_EQ(read.SectResultPanel, sectionFrom.SectResultPanel);
    if (blocks < 4) {
      EXPECT_EQ(read.WebResultGuide, before.WebResultGuide);
    } else if (cut.size == ends.full.size()) {
      EXPECT_EQ(read.WebResultGuide, project.WebResultGuide);
    }
  }
}

TEST(ResultFileDamage, FileCutInsideStepCountReadsNothing) {
  DataSet read = InputOnly(ProjectWithAllResults());
  // A value the header could not have written, so any write to StepCount shows.
  read.StepCount = 7;
  // These three bytes are shorter than the five-byte header, so not even the step count can be
  // taken.
  const ResultsRead result = ReadResults(read, std::string("\x06\x03\x00", 3));
  EXPECT_EQ(result.blocks, 0);
  EXPECT_TRUE(result.mismatched);
  EXPECT_EQ(read.StepCount, 7);
  ExpectStatusesOf(read, 0);
}

TEST(ResultFileDamage, BytesLeftOverAfterTheLastBlockDropEveryBlock) {
  const DataSet project = ProjectWithAllResults();
  const std::string full = ResultFileBytes(project).bytes;
  // Both a single zero byte and several bytes left over after a complete file make the whole file
  // rejected.
  for (const std::string& extra : {std::string(1, '\0'), std::string("\x01\x02\x03", 3)}) {
    const DataSet before = InputOnly(project);
    DataSet read = before;
    const ResultsRead result = ReadResults(read, full + extra);
    EXPECT_EQ(result.blocks, 0);
    EXPECT_TRUE(result.mismatched);
    ExpectInputUntouched(before, read);
    ExpectStatusesOf(read, 0);
    // Unlike a cut file, a file with bytes left over leaves StepCount at 0 rather than at a count
    // read from the file.
    EXPECT_EQ(read.StepCount, 0);
    EXPECT_EQ(read.StepData, before.StepData);
  }
}

TEST(ResultFileDamage, GuideByteOtherThanOneIsLeftOver) {
  DataSet project = ProjectWithAllResults();
  project.WebGuideOn = 0;
  const std::string withoutGuide = ResultFileBytes(project).bytes;
  DataSet read = InputOnly(project);
  // The file was written with the guide off, so its final flag is not one and the added zero byte
  // counts as left over, giving no block.
  EXPECT_EQ(ReadResultBytes(read, withoutGuide + std::string(1, '\0')), 0);
}

TEST(ResultFileDamage, FileWrittenForOtherCountsIsNotTaken) {
  const DataSet project = ProjectWithAllResults();
  const std::string full = ResultFileBytes(project).bytes;
  struct Change {
    const char* what;
    void (*apply)(DataSet&);
  };
  // Each change makes the reading project's counts differ from those the file was written for.
  const Change changes[] = {
      {"one block less", [](DataSet& d) { d.BlockCount = 1; }},
      {"one block more", [](DataSet& d) { d.BlockCount = 3; }},
      {"no fixed supports", [](DataSet& d) { d.SupportCount = 0; }},
      {"no members, sections or blocks",
       [](DataSet& d) {
         d.MemberCount = 0;
         d.SectionCount = 0;
         d.BlockCount = 0;
       }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    DataSet before = InputOnly(project);
    // The change is made to the reading project only; the bytes stay those of the unchanged
    // project.
    change.apply(before);
    DataSet read = before;
    const ResultsRead result = ReadResults(read, full);
    EXPECT_EQ(result.blocks, 0);
    EXPECT_TRUE(result.mismatched);
    ExpectInputUntouched(before, read);
    ExpectStatusesOf(read, 0);
  }
}

TEST(ResultFileDamage, ImpossibleStepCountsMarkAFileOfOtherCounts) {
  DataSet project = ProjectWithAllResults();
  project.StepSupportCounts[1] = 5;  // beyond the 4 support slots
  DataSet read = InputOnly(project);
  // The writer stores the impossible count as it stands, and the reader rejects the whole file
  // because of it.
  EXPECT_EQ(ReadResultBytes(read, ResultFileBytes(project).bytes), 0);
  ExpectStatusesOf(read, 0);
}

TEST(ResultFileDamage, NegativeStepCountTakesNothing) {
  DataSet read = InputOnly(ProjectWithAllResults());
  EXPECT_EQ(ReadResultBytes(read, std::string("\x06\xff\xff\xff\xff", 5)), 0);
  // Nothing is taken, so the step count stays at 0.
  EXPECT_EQ(read.StepCount, 0);
}

TEST(ResultFileDamage, HugeStepCountIsRefusedBeforeAllocating) {
  DataSet read = InputOnly(ProjectWithAllResults());
  // The 64 filler bytes give the reader something after the header, so only the size check can
  // stop the read.
  EXPECT_EQ(ReadResultBytes(read, std::string("\x06\xff\xff\xff\x7f", 5) + std::string(64, '\1')),
            0);
  ExpectStatusesOf(read, 0);
  // StepData keeps the single element it held before reading, so nothing was sized from the count.
  EXPECT_EQ(read.StepData.size(), 1u);
}

TEST(ResultFileDamage, HugeCountsInsideTheFileAreRefusedBeforeAllocating) {
  DataSet project = ProjectWithAllResults();
  project.CalcDone = {1, 1, 1, 1, 0, 0, 0};
  std::string bytes = ResultFileBytes(project).bytes;
  DataSet blocksOnly = project;
  blocksOnly.CalcDone = {1, 1, 0, 0, 0, 0, 0};
  // A file holding only blocks 1 and 2 ends where the section block starts in the longer file.
  const std::size_t sectionStart = ResultFileBytes(blocksOnly).bytes.size();
  // SpareResultCount, the first value of the section block.
  bytes.replace(sectionStart, 4, std::string("\xff\xff\xff\x7f", 4));
  DataSet read = InputOnly(project);
  const ResultsRead result = ReadResults(read, bytes);
  EXPECT_EQ(result.blocks, 0);
  EXPECT_TRUE(result.mismatched);
  // SpareResults keeps its single element: the count was refused before anything was sized from
  // it.
  EXPECT_EQ(read.SpareResults.size(), 1u);
}

TEST(ResultFileStatus, WebGuideFlagIsResetAndPanelTableStateKept) {
  DataSet project = ProjectWithAllResults();
  project.WebGuideOn = 0;
  const std::string bytes = ResultFileBytes(project).bytes;
  // The reader must clear the guide flag whether or not the first WebDataReady entry was set, and
  // must leave that entry as it was.
  for (Byte ready : {Byte{0}, Byte{1}}) {
    DataSet read = InputOnly(project);
    read.WebGuideOn = 1;
    read.WebDataReady[0] = ready;
    EXPECT_EQ(ReadResultBytes(read, bytes), 4);
    EXPECT_EQ(read.WebGuideOn, 0);
    EXPECT_EQ(read.WebDataReady[0], ready);
  }
}

TEST(ResultFileStatus, WebGuideFlagKeptWhenTheFileHasNoWebBlock) {
  DataSet project = ProjectWithAllResults();
  project.CalcDone = {1, 1, 0, 0, 0, 0, 0};
  DataSet read = InputOnly(project);
  read.WebGuideOn = 1;
  // This file stops after block 2, so the web block is never read and the guide flag stays set.
  EXPECT_EQ(ReadResultBytes(read, ResultFileBytes(project).bytes), 2);
  EXPECT_EQ(read.WebGuideOn, 1);
}

TEST(ResultFileStatus, MissingEmptyAndUnknownFilesLeaveEveryResultUnavailable) {
  testing::TempFolder folder;
  const std::string path = folder.file("bridge.gso");
  DataSet project = ProjectWithAllResults();
  // Entries 0 and 9 are not result statuses, so the reader must leave them at these values.
  project.OutputStatus = {2, 1, 1, 1, 1, 1, 1, 1, 1, 3, 0};
  project.WebDataReady = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
  // The version is set to something other than the expected result, so the check below shows the
  // reader setting it.
  project.ResultFileVersion = 2;

  struct Case {
    bool exists;
    std::string content;
  };
  // The cases are a missing file, an empty file and two five-byte files with other leading bytes;
  // none of them is an error or a mismatch.
  const Case cases[] = {{false, ""},
                        {true, ""},
                        {true, std::string("\x00\x01\x00\x00\x00", 5)},
                        {true, std::string("\x07\x01\x00\x00\x00", 5)}};
  for (const Case& c : cases) {
    std::filesystem::remove(path);
    if (c.exists) testing::writeAll(path, c.content);
    DataSet read = project;
    const ResultsRead result = ReadResultFile(read, path);
    EXPECT_FALSE(result.error);
    EXPECT_FALSE(result.mismatched);
    ExpectStatusesOf(read, 0);
    EXPECT_EQ(read.OutputStatus[0], 2);
    EXPECT_EQ(read.OutputStatus[9], 3);
    // All WebDataReady entries but the first are cleared.
    EXPECT_EQ(read.WebDataReady, (std::array<Byte, 11>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(read.ResultFileVersion, 6);
    ExpectInputUntouched(project, read);
  }
}

TEST(ResultFileStatus, FolderInPlaceOfTheFileIsReported) {
  testing::TempFolder folder;
  DataSet read = ProjectWithAllResults();
  // Opening a folder as the results file fails with CannotOpen, and the result statuses are still
  // cleared.
  const std::optional<FileError> error = ReadResultFile(read, folder.path().string()).error;
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, ErrorCode::CannotOpen);
  ExpectStatusesOf(read, 0);
}

TEST(ResultFileStatus, FileEndingAfterStepCountKeepsTheStepCountOnly) {
  DataSet read = InputOnly(ProjectWithAllResults());
  // A file that holds the whole header and nothing more fits: its step count is taken, but no
  // block.
  const ResultsRead result = ReadResults(read, std::string("\x06\x09\x00\x00\x00", 5));
  EXPECT_EQ(result.blocks, 0);
  EXPECT_FALSE(result.mismatched);
  EXPECT_EQ(read.StepCount, 9);
  ExpectStatusesOf(read, 0);
}

TEST(ResultFileStatus, SectionCheckWithoutReinforcedLinesLeavesItsStageOpen) {
  DataSet project = ProjectWithAllResults();
  // With no reinforced lines, stages 3 and 5 stay open, yet the reader still takes all four
  // blocks.
  project.ResistFigMmaxReinfCount = 0;
  project.ResistFigMmaxReinf.resize(1);
  project.CalcDone[3] = 0;
  project.CalcDone[5] = 0;
  DataSet read = InputOnly(project);
  EXPECT_EQ(ReadResultBytes(read, ResultFileBytes(project).bytes), 4);
  ExpectStatusesOf(read, 4, false);
}

}  // namespace
}  // namespace girvane

namespace girvane {
namespace {

// A text whose bytes decode to no character was not written by us: the file
// goes like a cut one.
TEST(ResultFileDamage, TextThatDecodesToNoCharacterDropsItsBlock) {
  DataSet project = testing::ProjectWithAllResults();
  // A marker name that can be found in the written bytes.
  project.StepData[1].Name = "ZQZQ";
  std::string file = ResultFileBytes(project).bytes;
  const std::size_t at = file.find("ZQZQ");
  ASSERT_NE(at, std::string::npos);
  for (const std::string& damage :
       {std::string("\x81\x20", 2), std::string("\xFF", 1), std::string("\x81", 1)}) {
    SCOPED_TRACE(::testing::PrintToString(damage));
    std::string damaged = file;
    // The damage overwrites the end of the marker, so the file keeps its length and only the text
    // becomes undecodable.
    damaged.replace(at + 4 - damage.size(), damage.size(), damage);
    const DataSet before = testing::InputOnly(project);
    DataSet read = before;
    // Once its text fails to decode, the block is dropped as if the file had been cut inside it,
    // so no block is taken.
    EXPECT_EQ(ReadResultBytes(read, damaged), 0);
    ExpectInputUntouched(before, read);
    ExpectStatusesOf(read, 0);
  }
}

}  // namespace
}  // namespace girvane
