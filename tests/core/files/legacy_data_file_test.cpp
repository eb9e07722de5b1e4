// Project data files of the older format versions 1 to 14, written from
// their published layout by an independent builder, read block by block and
// opened whole.
#include <gtest/gtest.h>

#include <functional>

#include "core/files/populated_project.h"
#include "core/files/same_project.h"
#include "core/files/temp_folder.h"
#include "files/data_file_writer.h"
#include "files/file_failure.h"
#include "files/legacy_blocks.h"
#include "files/legacy_readers.h"
#include "files/open_project.h"
#include "files/value_reader.h"
#include "legacy_project_file.h"
#include "model/cp932.h"
#include "model/derive_sections.h"
#include "model/init.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::ApplyLegacyOpening;
using testing::ExpectSameProject;
using testing::LegacyFile;
using testing::LegacyFileOptions;
using testing::populatedProject;
using testing::ScriptedUi;
using testing::TempFolder;
using testing::writeAll;
using testing::WriteLegacyFile;

// The status a refused open leaves when the reader runs out of values: files cut short end in it,
// and so does a count of 2000000000 whose records no file of this size could hold.
const std::string kEndOfFile = "開く：エラー番号62,ファイルにこれ以上データがありません。";
// The one message box every successful open of an old version must show; a failed open shows no
// box at all.
const std::string kNotice =
    "旧バージョンのデータ形式です。。新しいデータ形式に変換して読み込みました。\r\n"
    "また入力は全て未確認状態なる場合があります。一度確認状態にしてから再計算して下さい。";

// The versions every test below runs over.
const int kVersions[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

// Pairs the bytes of an old-format file with the data set filled while writing them, so the
// reader's result always has a reference built from the same values.
struct Sentinel {
  LegacyFile file;
  DataSet read;  // what the version's reader must read from the file
};

// WriteLegacyFile fills s.read as it writes the lines, so the file and its expectation come from
// one call and cannot drift apart.
Sentinel MakeSentinel(LegacyFileOptions options) {
  Sentinel s;
  s.file = WriteLegacyFile(s.read, options);
  return s;
}

// Reads the version line and blocks A to last of the file into a fresh data
// set; the reader must stop exactly at the end of the file.
DataSet ReadBlocks(const std::string& bytes, int version, char last) {
  DataSet ds;
  ValueReader in(bytes);
  // The first value of the file is the version byte; a mismatch means the builder and the reader
  // disagree on the header.
  EXPECT_EQ(in.readByte(), version);
  // Indexed by block - 'A', so the readers must stay in the order A to E.
  const std::function<void(ValueReader&, DataSet&, int)> blocks[] = {
      ReadLegacyBlockA, ReadLegacyBlockB, ReadLegacyBlockC, ReadLegacyBlockD, ReadLegacyBlockE};
  for (char block = 'A'; block <= last; ++block) {
    // Blocks A and B are in every version, C from 5, E from 8, D from 9; for example, version 8
    // read to 'E' runs A, B, C and E and skips D. Calling a reader for a block the file lacks
    // would take the next block's values.
    const bool held = block <= 'B' || (block == 'C' && version >= 5) ||
                      (block == 'D' && version >= 9) || (block == 'E' && version >= 8);
    if (held) blocks[block - 'A'](in, ds, version);
  }
  // A further read throwing FileFailure shows that every value was read, so a reader that reads
  // one value too few fails here.
  EXPECT_THROW(in.readString(), FileFailure) << "values left after the last row";
  return ds;
}

class LegacyDataFile : public ::testing::Test {
 protected:
  // Writes the bytes to a file in the temporary folder and opens it as a user would. Clearing the
  // events first means the boxes and status checked afterwards come only from this open.
  bool Open(const std::string& bytes, DataSet& ds) {
    const std::string path = folder_.file("old.gsv");
    writeAll(path, bytes);
    ui_.events.clear();
    return OpenProjectFile(ds, path, ui_);
  }
  // Opens the sentinel file of the version and expects what it was written
  // from, as opening converts it, and the notice.
  void ExpectOpens(const std::string& bytes, DataSet expected, int version) {
    // Starting from a populated project rather than an empty one shows that opening replaces its
    // values rather than leaving matching defaults in place.
    DataSet ds = populatedProject();
    ASSERT_TRUE(Open(bytes, ds));
    // Puts the expected set through the conversions opening makes for this version, so the
    // comparison covers both the read and the conversion.
    ApplyLegacyOpening(expected, ds, version);
    ExpectSameProject(ds, expected);
    ASSERT_EQ(ui_.boxes().size(), 1u);
    EXPECT_EQ(ui_.boxes()[0].text, kNotice);
    EXPECT_EQ(ui_.boxes()[0].title, "設定ファイル形式の確認");
    EXPECT_EQ(ui_.boxes()[0].icon, Icon::None);
    // The converted project carries the current version, so a later save writes the current
    // format.
    EXPECT_EQ(ds.DataFileVersion, CurrentDataFileVersion);
  }
  void ExpectRefused(const std::string& bytes, const std::string& status) {
    DataSet ds = populatedProject();
    // A failed read must leave the open project exactly as it was, with no half-read values.
    const DataSet before = ds;
    EXPECT_FALSE(Open(bytes, ds));
    EXPECT_EQ(ui_.lastStatus(), status);
    EXPECT_TRUE(ui_.boxes().empty()) << "no notice after a failed read";
    EXPECT_TRUE(ds == before) << "the open project changed";
  }

  TempFolder folder_;
  ScriptedUi ui_;
};

// Reads only blocks A and B, for every version and both stiffener statuses.
TEST_F(LegacyDataFile, BlocksAAndBOfEveryVersionReadExactly) {
  for (int version = 1; version <= 14; ++version) {
    for (Byte stiffeners : {1, 2}) {
      SCOPED_TRACE("version " + std::to_string(version) + ", stiffeners " +
                   std::to_string(stiffeners));
      Sentinel s =
          MakeSentinel({.version = version, .stiffenerStatus = stiffeners, .lastBlock = 'B'});
      ExpectSameProject(ReadBlocks(s.file.bytes, version, 'B'), s.read);
      // Up to version 7 the panel row B8 is always written; from version 8 only when the stiffener
      // status is 1. Without those lines the panel array keeps its start size of one.
      const bool stiffenerRows = version <= 7 || stiffeners == 1;
      EXPECT_EQ(s.file.linesOf("B8"), stiffenerRows ? 3u : 0u);
      if (!stiffenerRows) {
        EXPECT_EQ(s.read.StiffPanels.size(), 1u);
      }
    }
  }
}

// Each version and stiffener status is opened whole and must give back the project it was written
// from.
TEST_F(LegacyDataFile, OldVersionsOpenToTheConvertedProject) {
  for (int version : kVersions) {
    for (Byte stiffeners : {1, 2}) {
      SCOPED_TRACE("version " + std::to_string(version));
      Sentinel s = MakeSentinel({.version = version, .stiffenerStatus = stiffeners});
      ExpectOpens(s.file.bytes, s.read, version);
    }
  }
}

TEST_F(LegacyDataFile, AllZeroCountFilesHaveTheirLinesAndOpen) {
  // With zero members and records only each layout's fixed lines are left, so the counts show the
  // lines every version adds, such as 44 to 73 from version 7 to 8.
  const std::pair<int, std::size_t> cases[] = {{1, 35},   {2, 37},   {3, 39},   {4, 39},  {5, 43},
                                               {6, 44},   {7, 44},   {8, 73},   {9, 97},  {10, 97},
                                               {11, 146}, {12, 146}, {13, 147}, {14, 148}};
  for (auto [version, lines] : cases) {
    SCOPED_TRACE(version);
    Sentinel s = MakeSentinel({.version = version, .members = 0, .records = 0});
    EXPECT_EQ(s.file.lineCount(), lines);
    ExpectOpens(s.file.bytes, s.read, version);
  }
}

TEST_F(LegacyDataFile, CountsOfZeroOrLessReadNoRecordsAndKeepTheirArrays) {
  for (int version = 1; version <= 14; ++version) {
    // A negative count is read like zero: no record lines follow, but the count is kept as
    // written, so -2 stays -2.
    for (Long count : {0, -2}) {
      SCOPED_TRACE(std::to_string(version) + " / " + std::to_string(count));
      Sentinel s =
          MakeSentinel({.version = version, .members = count, .records = count, .lastBlock = 'B'});
      DataSet ds = ReadBlocks(s.file.bytes, version, 'B');
      ExpectSameProject(ds, s.read);
      EXPECT_EQ(ds.MemberCount, count);
      EXPECT_EQ(ds.BlockCount, count);
      EXPECT_EQ(ds.StepInCount, count);
      // Every array keeps its start size of one; a count of zero or less neither shrinks nor
      // resizes it.
      for (std::size_t size : {ds.Members.size(), ds.FixedSupports.size(), ds.StageData.size(),
                               ds.Sections.size(), ds.Blocks.size(), ds.StiffPanels.size(),
                               ds.Carriages.size(), ds.CounterWeights.size(), ds.StepInData.size()})
        EXPECT_EQ(size, 1u);
    }
  }
}

TEST_F(LegacyDataFile, RecordLinesFollowTheirCounts) {
  // Version 1 with 3 members: four member lines, record 4 stays empty.
  Sentinel v1 = MakeSentinel({.version = 1, .members = 3, .lastBlock = 'B'});
  EXPECT_EQ(v1.file.linesOf("A33"), 4u);
  DataSet ds = ReadBlocks(v1.file.bytes, 1, 'B');
  // The array runs to count + 1, five records for three members. Record 3 comes from the file,
  // while record 4 is beyond every line written.
  ASSERT_EQ(ds.Members.size(), 5u);
  EXPECT_EQ(ds.Members[4], MemberRecord{});
  EXPECT_NE(ds.Members[3].NodeName, "");

  // Version 7 with 2 members: 2 panel lines, 18 stiffener-row lines, 16
  // reserved lines; what no file holds stays zero.
  Sentinel v7 = MakeSentinel({.version = 7, .members = 2, .lastBlock = 'B'});
  // For 2 members, version 7 writes one panel line per member, 9 stiffener rows per member (18)
  // and 8 reserved rows per member (16).
  EXPECT_EQ(v7.file.linesOf("B8"), 2u);
  EXPECT_EQ(v7.file.linesOf("B9"), 18u);
  EXPECT_EQ(v7.file.linesOf("B10"), 16u);
  ds = ReadBlocks(v7.file.bytes, 7, 'B');
  // Members 0 to 2 are checked: the tenth width, stiffener row 9 and reserved row 8 are never in a
  // version 7 file.
  for (std::size_t m = 0; m <= 2; ++m) {
    EXPECT_EQ(ds.StiffPanels[m].Widths[9], 0.0);
    EXPECT_EQ(ds.HorizStiffs(9, m), HorizStiffRecord{});
    EXPECT_EQ(ds.StiffReserved(8, m), StiffReservedRecord{});
  }
  // Record 2 lies past the two members written, so it keeps its empty start value.
  EXPECT_EQ(ds.StiffPanels[2], StiffPanelRecord{});
  EXPECT_NE(ds.HorizStiffs(8, 1).UpperRows, 0);
}

TEST_F(LegacyDataFile, StatusLinesOfTheOldLayouts) {
  struct Case {
    int version;
    const char* row;
    std::string line;
    std::function<void(const DataSet&)> check;
  };
  // Version 7's A9 holds six values, which land in slots 0, 1, 2, 4, 5 and 6 of the nine-slot
  // status. Slot 3 is skipped, and slots 7 and 8 stay 0.
  const Case cases[] = {
      {7, "A9", "0,1,2,3,4,5",
       [](const DataSet& ds) {
         const std::array<Byte, 9> expected = {0, 1, 2, 0, 3, 4, 5, 0, 0};
         EXPECT_EQ(ds.SectInputStatus, expected);
       }},
      {11, "A3", "1,1,0,0,0,0,0,0",
       [](const DataSet& ds) {
         EXPECT_EQ(ds.TreeGroupFlag[0], 1);
         EXPECT_EQ(ds.TreeGroupFlag[1], 1);
         // When the last two values of A3 are 0, the reader puts 5 and 20 in their place; nonzero
         // values such as 3 and 7 in the next case are kept.
         EXPECT_EQ(ds.SectStructStatus, 5);
         EXPECT_EQ(ds.PrintNodeImage, 20);
       }},
      {11, "A3", "1,1,0,0,0,0,3,7",
       [](const DataSet& ds) {
         EXPECT_EQ(ds.SectStructStatus, 3);
         EXPECT_EQ(ds.PrintNodeImage, 7);
       }},
      {9, "A2", "1,0,1,0,1,0,0",  // read as it stands; opening corrects it
       [](const DataSet& ds) {
         EXPECT_EQ(ds.SectStructStatus, 0);
         EXPECT_EQ(ds.PrintNodeImage, 0);
       }},
      {5, "A8", "4,5,6",
       [](const DataSet& ds) {
         // Version 5's A8 holds only three values, which fill the first three slots.
         const std::array<Byte, 9> expected = {4, 5, 6, 0, 0, 0, 0, 0, 0};
         EXPECT_EQ(ds.SectInputStatus, expected);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.version) + " " + c.row);
    // withLine swaps one line of the file for the case's own, and the result is read only through
    // block B.
    Sentinel s = MakeSentinel({.version = c.version, .members = 0, .records = 0, .lastBlock = 'B'});
    c.check(ReadBlocks(s.file.withLine(s.file.firstLineOf(c.row), c.line), c.version, 'B'));
  }
}

TEST_F(LegacyDataFile, ConfirmedInputsBecomeUnconfirmedAfterVersionsTenAndEleven) {
  for (int version : {9, 10, 11, 12}) {
    SCOPED_TRACE(version);
    Sentinel s = MakeSentinel({.version = version, .members = 0, .records = 0});
    std::string bytes = s.file.withLine(s.file.firstLineOf("A5"), "1,1,1,1,1,1,1,3,3,1");
    // The section status row is A9 with six values in version 9, and A10 with seven values later.
    const char* sectRow = version == 9 ? "A9" : "A10";
    const std::string sect = version == 9 ? "1,1,1,1,1,1" : "1,1,1,1,1,1,1";
    LegacyFile f = s.file;
    f.lines[f.firstLineOf("A5")] = "1,1,1,1,1,1,1,3,3,1";
    f.lines[f.firstLineOf(sectRow)] = sect;
    f.lines[f.firstLineOf("A12")] = "1,3";
    DataSet ds;
    ASSERT_TRUE(Open(f.withLine(0, std::to_string(version)), ds));
    // Files of versions 10 and 11 have their statuses reset: 1 becomes 2 and 3 becomes 4, except
    // slot 6, which stays 1. So the row 1,1,1,1,1,1,1,3,3,1 opens as {2,2,2,2,2,2,1,4,4,2,0},
    // while versions 9 and 12 keep it.
    const bool reset = version == 10 || version == 11;
    const std::array<Byte, 11> input = reset
                                           ? std::array<Byte, 11>{2, 2, 2, 2, 2, 2, 1, 4, 4, 2, 0}
                                           : std::array<Byte, 11>{1, 1, 1, 1, 1, 1, 1, 3, 3, 1, 0};
    EXPECT_EQ(ds.InputStatus, input);
    EXPECT_EQ(ds.SectInputStatus[0], reset ? 2 : 1);
    // Version 9's six-value row leaves slot 3 at 0 unless the reset applies; slot 4 stays 1 in
    // every version.
    EXPECT_EQ(ds.SectInputStatus[3], reset ? 2 : version == 9 ? 0 : 1);
    EXPECT_EQ(ds.SectInputStatus[4], 1);
    EXPECT_EQ(ds.WebInputStatus[0], reset ? 2 : 1);
    // The A12 row 1,3 gives web statuses 1 and 3, and both become 2 after the reset.
    EXPECT_EQ(ds.WebInputStatus[1], reset ? 2 : 3);
  }
}

TEST_F(LegacyDataFile, SectionGroupsOfEachVersion) {
  for (int version = 5; version <= 14; ++version) {
    SCOPED_TRACE(version);
    Sentinel s = MakeSentinel({.version = version, .records = 3, .lastBlock = 'C'});
    // 3 sections: one group per section and state up to version 6, one per
    // section side and state from version 7.
    const std::size_t groups = version <= 6 ? 6 : 12;
    // C14 and C20 have one line per group, C21 is absent in versions 5 and 14, and C22 exists only
    // in 14. C23 and C24 give 60 lines per group in versions 6 to 8; for version 7 that is 60 × 12
    // = 720.
    EXPECT_EQ(s.file.linesOf("C14"), groups);
    EXPECT_EQ(s.file.linesOf("C20"), groups);
    EXPECT_EQ(s.file.linesOf("C21"), version == 5 || version == 14 ? 0 : groups);
    EXPECT_EQ(s.file.linesOf("C22"), version == 14 ? groups : 0);
    EXPECT_EQ(s.file.linesOf("C23") + s.file.linesOf("C24"),
              version >= 6 && version <= 8 ? 60 * groups : 0);
    DataSet ds = ReadBlocks(s.file.bytes, version, 'C');
    ExpectSameProject(ds, s.read);
    // Seven columns: six section sides for three sections, plus column 6, which no file fills.
    ASSERT_EQ(ds.SectCheckData.cols(), 7u);
    for (std::size_t st = 0; st <= 1; ++st) {
      for (std::size_t j = 0; j < 6; ++j) EXPECT_NE(ds.SectCheckData(st, j).GradeUpper, 0);
      EXPECT_EQ(ds.SectCheckData(st, 6), SectCheckRecord{});
      if (version <= 6) {
        // The group of (state, section i) serves both sides 2i and 2i + 1.
        for (std::size_t i = 0; i < 3; ++i)
          EXPECT_EQ(ds.SectCheckData(st, 2 * i), ds.SectCheckData(st, 2 * i + 1));
        // Different sections must differ, so the pairwise equality above cannot come from every
        // group being alike.
        EXPECT_NE(ds.SectCheckData(st, 0), ds.SectCheckData(st, 2));
      }
    }
    // The file holds only states 0 and 1, so the row for state 2 stays empty.
    for (std::size_t j = 0; j < 7; ++j) EXPECT_EQ(ds.SectCheckData(2, j), SectCheckRecord{});
    EXPECT_EQ(ds.SectCheckData(0, 0).HeightCorrection != 0, version == 14);
    EXPECT_EQ(ds.SectCheckData(0, 0).I != 0, version >= 6);
  }
  // The order of the groups of versions 5 and 6: (state 0, section 0),
  // (state 1, section 0), (state 0, section 1), ...
  Sentinel s = MakeSentinel({.version = 5, .records = 3, .lastBlock = 'C'});
  LegacyFile f = s.file;
  const std::size_t first = f.firstLineOf("C14");
  // The first line of each group, seven lines apart, gets grade g + 1. Reading them back shows
  // where each group lands: grade 1 in state 0, sides 0 and 1; grade 2 in state 1, sides 0 and 1;
  // grade 3 in state 0, sides 2 and 3.
  for (std::size_t g = 0; g < 6; ++g) f.lines[first + 7 * g] = "1,1," + std::to_string(g + 1);
  DataSet ds = ReadBlocks(f.withLine(0, "5"), 5, 'C');
  const int grades[2][6] = {{1, 1, 3, 3, 5, 5}, {2, 2, 4, 4, 6, 6}};
  for (std::size_t st = 0; st <= 1; ++st)
    for (std::size_t j = 0; j < 6; ++j) EXPECT_EQ(ds.SectCheckData(st, j).GradeWeb, grades[st][j]);
}

TEST_F(LegacyDataFile, RibsAndWebPanelsOfVersionsElevenToFourteen) {
  for (int version = 11; version <= 14; ++version) {
    SCOPED_TRACE(version);
    Sentinel s = MakeSentinel({.version = version, .records = 2, .lastBlock = 'C'});
    const LegacyFile& f = s.file;
    // Counts (2, 3) of the upper runs, (3, 2) of the lower ones; transverse
    // registrations (3, 2) and (2, 3).
    EXPECT_EQ(f.linesOf("C26"), 5u);
    // Version 11 has no C27 or C32, and its transverse row is C29 rather than C30.
    EXPECT_EQ(f.linesOf("C27"), version == 11 ? 0u : 5u);
    EXPECT_EQ(f.linesOf(version == 11 ? "C29" : "C30"), 5u);
    EXPECT_EQ(f.linesOf("C32"), version == 11 ? 0u : 5u);
    // 2 panels: 2 webs x 2 panels x (12 + 12) lines.
    std::size_t panelLines = 0;
    for (int row = 35; row <= 46; ++row) panelLines += f.linesOf("C" + std::to_string(row));
    // Two webs, two panels each, and 24 lines per panel give 96 lines over rows C35 to C46.
    EXPECT_EQ(panelLines, 96u);
    DataSet ds = ReadBlocks(f.bytes, version, 'C');
    ExpectSameProject(ds, s.read);
    if (version == 11) {
      // Lower counts stand, their records stay empty; the transverse line
      // holds a Long and nine Doubles.
      EXPECT_EQ(ds.LRibCountLower[0], 3);
      for (const LRibRecord& r : ds.LRibsLower.storage()) EXPECT_EQ(r, LRibRecord{});
      for (const TRibRecord& r : ds.TRibsLower.storage()) EXPECT_EQ(r, TRibRecord{});
      const std::string& line = f.lines[f.firstLineOf("C29")];
      // Nine commas mean ten values. The tenth spacing stays 0 while the ninth is read.
      EXPECT_EQ(std::count(line.begin(), line.end(), ','), 9);
      EXPECT_EQ(ds.TRibsUpper(0, 0).EndMember, 0);
      EXPECT_EQ(ds.TRibsUpper(0, 0).Spacings[9], 0.0);
      EXPECT_NE(ds.TRibsUpper(0, 0).Spacings[8], 0.0);
    }
    // The web panel rows in order: web 0 panel 0, web 0 panel 1, web 1 ...
    EXPECT_NE(ds.WebPanels(1, 1).Lower.SpareValues[41], 0.0);
    EXPECT_EQ(ds.WebPanels(2, 0), WebPanelRecord{});
    EXPECT_EQ(ds.WebPanels(0, 2), WebPanelRecord{});
  }
}

TEST_F(LegacyDataFile, RibCountsMustFitTheirArrays) {
  // The status of a refused open when a rib count needs a larger array than the file's row allows.
  const std::string kSubscript = "開く：エラー番号9,インデックスが有効範囲にありません。";
  struct Case {
    int version;
    const char* row;
    std::string line;
    std::string status;  // "" when the file opens
  };
  const Case cases[] = {
      {11, "C25", "0,1,0,0,2,0", ""},  // lower count 2 fits 0 To 1
      {11, "C25", "0,1,0,0,3,0", kSubscript},
      {11, "C25", "0,0,0,0,0,1", ""},  // no array made: it stays (0 To 2, 0 To 0)
      {11, "C25", "0,0,0,0,0,2", kSubscript},
      {11, "C28", "0,2,0,0,0,4", kSubscript},
      {11, "C28", "0,-1,0,0,-5,1", ""},
      {12, "C25", "1,0,3,0,0,0", kSubscript},
      {14, "C28", "2,0,0,0,0,2", kSubscript},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.version) + " " + c.line);
    Sentinel s = MakeSentinel({.version = c.version, .members = 0, .records = 0});
    const std::string bytes = s.file.withLine(s.file.firstLineOf(c.row), c.line);
    // An empty status means the edited file must open; otherwise it is refused with that status
    // and the open project is left unchanged.
    if (c.status.empty()) {
      DataSet ds;
      EXPECT_TRUE(Open(bytes, ds));
    } else {
      ExpectRefused(bytes, c.status);
    }
  }
}

TEST_F(LegacyDataFile, SingleLinesOfTheOldLayouts) {
  struct Case {
    int version;
    const char* row;
    std::size_t index;  // of the row's lines
    std::string line;
    std::function<void(const DataSet&)> check;
  };
  const Case cases[] = {
      {11, "C9", 0, "0.5,2,0.2,0.14,0.36,7.5,1,3",
       [](const DataSet& ds) {
         // In version 11's C9 the fifth value, 0.36, goes to HStiffPos22, the sixth, 7.5, to
         // WebReinforceMode and the seventh, 1, to UpperAutoLevels.
         EXPECT_EQ(ds.WebReinforceMode, 7.5);
         EXPECT_EQ(ds.UpperAutoLevels, 1);
         EXPECT_EQ(ds.HStiffPos22, 0.36);
       }},
      {5, "C3", 0, "1.5,2,3,4,1,2.5,1",
       [](const DataSet& ds) {
         // Version 5's C3 holds seven values: the sixth, 2.5, is GirderHeightIG and the seventh is
         // ReinforceMode. The later modes are not in this row and stay 0.
         EXPECT_EQ(ds.GirderHeightIG, 2.5);
         EXPECT_EQ(ds.ReinforceMode, 1);
         EXPECT_EQ(ds.WebSpacingMode, 0);
         EXPECT_EQ(ds.WebHeightMode, 0);
       }},
      {14, "C2", 0, "1,1,1,9",
       [](const DataSet& ds) {
         // Version 14's C2 puts its fourth value, 9, in SectCondSpare; DastAllowInc is not in the
         // row and stays 0.
         EXPECT_EQ(ds.UsePrincipalAxes, 1);
         EXPECT_EQ(ds.SectCondSpare, 9);
         EXPECT_EQ(ds.DastAllowInc, 0);
       }},
      {9, "D7", 0, "1,10,20,5,30,40,2",  // a vertical axis
       [](const DataSet& ds) {
         const AxisScaleRecord axis = {1, 10, 20, 5, 30, 40, 2};
         EXPECT_EQ(ds.FigForceScaleM, axis);
       }},
      {9, "D10", 0, "0,0,1,2.5,3.5",
       [](const DataSet& ds) {
         EXPECT_EQ(ds.FigForceShowResist, 1);
         EXPECT_EQ(ds.FigForceShowNode, 1);
         EXPECT_EQ(ds.FigForceShowResistReinf, 0);
         EXPECT_EQ(ds.FigForceRatioH, 3.5);
       }},
      {10, "D22", 0, "\"\",\"0\",\"0\",\"0\",0",
       [](const DataSet& ds) {
         // In version 10's D22 each "0" format is replaced by its own format string and the
         // closing 0 becomes 1, while the empty first text stays empty.
         EXPECT_EQ(ds.TabSectStressFmtPos, "");  // no default put in its place
         EXPECT_EQ(ds.TabWebLookFmtFigStress, "0.0");
         EXPECT_EQ(ds.TabWebLookFmtStress, "0.00");
         EXPECT_EQ(ds.TabWebLookFmtFactor, "0.000");
         EXPECT_EQ(ds.TabWebLookSpare, 1);
         EXPECT_EQ(ds.FigSectStructRatioH, 1.0);
       }},
      {8, "E1", 1, "\"斜体\",\"ＭＳ ゴシック\",11,\"宛先, 2\"",
       [](const DataSet& ds) {
         // The comma inside the quotes stays part of the text. The file's order is style, font,
         // size, text, the record's the reverse, and the print font keeps its start values.
         const TitleLineRecord line = {"宛先, 2", 11, "ＭＳ ゴシック", "斜体"};
         EXPECT_EQ(ds.TitleLines(1, 0), line);
         EXPECT_EQ(ds.PrtFont.Size, 10);
         EXPECT_EQ(ds.PrtFont.FontName, "ＭＳ 明朝");
       }},
      {12, "E6", 0, "\"本文\",9,\"ＭＳ ゴシック\",\"太字\"",
       [](const DataSet& ds) {
         const TitleLineRecord font = {"本文", 9, "ＭＳ ゴシック", "太字"};
         // Version 12's E6 holds the print font in record order: text, size, font, style.
         EXPECT_EQ(ds.PrtFont, font);
       }},
      {8, "E7", 15, "1,66,1",
       [](const DataSet& ds) {
         EXPECT_EQ(ds.PrtItems[ItemInWeb].PaperSize, 66);
         EXPECT_EQ(ds.PrtItems[ItemInWeb].PrintFlag, 1);
         EXPECT_EQ(ds.PrtItems[ItemStressDetail], DefaultPrtItems()[ItemStressDetail]);
       }},
      {10, "E8", 15, "1,66,1,77",
       [](const DataSet& ds) {
         EXPECT_EQ(ds.PrtItems[ItemStressDetail].PaperSize, 66);
         EXPECT_EQ(ds.PrtItems[ItemStressDetail].Reserved, 77);
         EXPECT_EQ(ds.PrtItems[ItemStressDetail].ChapNo, "２．４");
       }},
      {13, "E9", 47, "1,9,0,5,\"３．９\",\"自動\",\"表\"",
       [](const DataSet& ds) {
         const PrtItemRecord order = {1, 9, 0, 5, "３．９", "自動", "表"};
         EXPECT_EQ(ds.PrtItems[ItemWebOrder], order);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.version) + " " + c.row);
    Sentinel s = MakeSentinel({.version = c.version, .members = 0, .records = 0});
    // Converts the case's text to the file's encoding; a text that cannot be encoded yields
    // nothing and stops the case.
    std::optional<std::string> line = toCp932(c.line);
    ASSERT_TRUE(line);
    DataSet ds;
    // The case's index picks a line within a row that spans several lines.
    ASSERT_TRUE(Open(s.file.withLine(s.file.firstLineOf(c.row) + c.index, *line), ds));
    c.check(ds);
  }
}

TEST_F(LegacyDataFile, WhatNoVersionHoldsKeepsItsStartValue) {
  const DataSet fresh;
  for (int version : kVersions) {
    SCOPED_TRACE(version);
    DataSet ds;
    ASSERT_TRUE(Open(MakeSentinel({.version = version}).file.bytes, ds));
    // No version holds these, so the fields keep the values a new data set starts with.
    EXPECT_EQ(ds.FigSectStructRatioHeight, 3.0);
    EXPECT_EQ(ds.TabWebLookChangedText, "変更有り");
    EXPECT_EQ(ds.DastAllowInc, fresh.DastAllowInc);
    EXPECT_EQ(ds.SectCondSpareLong, fresh.SectCondSpareLong);
    EXPECT_EQ(ds.PrtItems[ItemTextPage], fresh.PrtItems[ItemTextPage]);
    // Files up to version 10 hold neither chapter texts nor captions, so the start values stay.
    if (version <= 10) {
      // Chapter texts, heading option and the sub-items' flags stay.
      for (int k = 1; k < PrtItemCount; ++k) {
        EXPECT_EQ(ds.PrtItems[k].ChapNo, fresh.PrtItems[k].ChapNo);
        EXPECT_EQ(ds.PrtItems[k].Caption, fresh.PrtItems[k].Caption);
      }
      // The flags of these sub-items come out 0, and PrtChapHead comes out 1.
      for (int k : {11, 16, 21, 28, 35, 43, 46, 48}) EXPECT_EQ(ds.PrtItems[k].PrintFlag, 0);
      EXPECT_EQ(ds.PrtChapHead, 1);
    }
  }
}

// A small project in a version's layout, from its own values.
std::string ProjectInLayout(DataSet ds, int version) {
  // Without a sentinel the builder writes the project's own values instead of filling its own.
  return WriteLegacyFile(ds, {.version = version, .sentinel = false}).bytes;
}

TEST_F(LegacyDataFile, WhatOldVersionsLackIsDerivedOnOpening) {
  DataSet project;
  InitNewFile(project);
  project.ProjectTitle = "〇〇橋, 第1工区";
  project.WeightPerBlock = 1;
  project.BlockCount = 3;
  // Four block records for three blocks: the arrays run to the count + 1.
  project.Blocks.assign(4, {});
  const Double lengths[] = {10, 20, 30};
  const Double weights[] = {50, 80, 90};
  for (int i = 0; i < 3; ++i) {
    project.Blocks[i].Length = lengths[i];
    project.Blocks[i].Weight = weights[i];
    project.Blocks[i].Group = i + 1;
  }
  project.StageCount = 2;
  project.StageData.assign(3, {});
  project.StageData[0] = {.Interval = 10, .Gradient = 0.02};
  project.StageData[1] = {.Interval = 5, .Gradient = -0.01};
  project.MemberCount = 3;
  project.Members.assign(5, {});
  for (int i = 0; i < 3; ++i)
    project.Members[i] = {.Kind = Byte(i == 0 ? 0 : 2), .Length = 10.0 + i};
  project.MainGirderFirst = 1;
  project.MainGirderLast = 2;
  project.StiffPanels.assign(4, {});
  project.HorizStiffs.resize(10, 4);
  project.StiffReserved.resize(9, 4);

  for (int version : kVersions) {
    SCOPED_TRACE(version);
    DataSet ds;
    ASSERT_TRUE(Open(ProjectInLayout(project, version), ds));
    EXPECT_EQ(ds.ProjectTitle, "〇〇橋, 第1工区");
    // Versions 1 to 3 lack the block positions; version 4 holds them (0 here).
    const Double starts[] = {0, 10, 30}, ends[] = {10, 30, 60};
    for (int i = 0; i < 3; ++i) {
      // Versions 1 to 3 get their positions from the lengths in turn: starts 0, 10 and 30; ends
      // 10, 30 and 60.
      EXPECT_EQ(ds.Blocks[i].XStart, version <= 3 ? starts[i] : 0.0);
      EXPECT_EQ(ds.Blocks[i].XEnd, version <= 3 ? ends[i] : 0.0);
    }
    if (version <= 3) {
      // Weight per length of block 1 is 80 / 20 = 4, and the totals are 60 and 220. Groups 1 to 3
      // give a count of 3. Member 2 starts at 10 + 11 = 21, and the members total 10 + 11 + 12 =
      // 33.
      EXPECT_EQ(ds.Blocks[1].WeightPerLength, 4.0);
      EXPECT_EQ(ds.BlockTotalLength, 60.0);
      EXPECT_EQ(ds.BlockTotalWeight, 220.0);
      EXPECT_EQ(ds.GroupCount, 3);
      EXPECT_EQ(ds.Members[2].XStart, 21.0);
      EXPECT_EQ(ds.MemberTotalLength, 33.0);
    }
    // The stage profile up to version 8, the lengths around the main girder
    // up to version 10; later versions hold them (0 here).
    const bool stage = version <= 8, lengths = version <= 10;
    // The profile runs backward from 0: stage 0 ends at -10 with height 10 × 0.02 down, -0.2;
    // stage 1 runs from -10 to -15 and ends at -0.2 + 5 × 0.01 = -0.15.
    EXPECT_EQ(ds.StageData[0].XEnd, stage ? -10.0 : 0.0);
    EXPECT_DOUBLE_EQ(ds.StageData[0].HeightEnd, stage ? -0.2 : 0.0);
    EXPECT_EQ(ds.StageData[1].XStart, stage ? -10.0 : 0.0);
    EXPECT_EQ(ds.StageData[1].XEnd, stage ? -15.0 : 0.0);
    EXPECT_DOUBLE_EQ(ds.StageData[1].HeightEnd, stage ? -0.15 : 0.0);
    // With members 1 and 2 as the main girder, member 0 (10) lies before it and 11 + 12 = 23 is
    // its length; nothing follows it.
    EXPECT_EQ(ds.LengthBeforeMain, lengths ? 10.0 : 0.0);
    EXPECT_EQ(ds.MainGirderLength, lengths ? 23.0 : 0.0);
    EXPECT_EQ(ds.LengthAfterMain, 0.0);
    // 5 and 20 are the values the reader puts in place of zeros, as in the A3 case.
    EXPECT_EQ(ds.SectStructStatus, 5);
    EXPECT_EQ(ds.PrintNodeImage, 20);
  }
}

// Versions 1 to 4 hold no dimensions: the table stays as a new project has
// it until the dimension input sizes it for the sections, every end empty.
TEST_F(LegacyDataFile, SectionDimensionsOfVersionsOneToFourAreMadeWhenFirstNeeded) {
  DataSet fresh;
  InitGlobal(fresh);
  for (int version : {1, 2, 3, 4}) {
    SCOPED_TRACE(version);
    DataSet ds;
    Sentinel s = MakeSentinel({.version = version, .records = 3});
    ASSERT_TRUE(Open(s.file.bytes, ds));
    // After opening, the table still equals a fresh one's, not sized for the three sections.
    EXPECT_TRUE(ds.SectCheckData == fresh.SectCheckData);
    // Sizing gives three rows of seven columns, every record empty.
    SizeSectCheckData(ds);
    EXPECT_EQ(ds.SectCheckData.rows(), 3u);
    EXPECT_EQ(ds.SectCheckData.cols(), 7u);
    for (const SectCheckRecord& c : ds.SectCheckData.storage()) EXPECT_EQ(c, SectCheckRecord{});
  }
}

TEST_F(LegacyDataFile, ExtraLinesAfterTheLastRowAreIgnored) {
  for (int version : kVersions) {
    Sentinel s = MakeSentinel({.version = version});
    // Two lines after the last row, one of them a text, must change neither what is read nor the
    // notice.
    ExpectOpens(s.file.bytes + "1,2,3\r\n\"余分な行\"\r\n", s.read, version);
  }
}

// Every cut of a file fails its reader with the end-of-file error; every
// 25th cut is also opened as a file, which must leave the open project as it
// was and show no notice.
TEST_F(LegacyDataFile, EveryCutFileIsRefusedAndTheOpenProjectKept) {
  for (int version : kVersions) {
    SCOPED_TRACE(version);
    Sentinel s = MakeSentinel({.version = version});
    const std::string& bytes = s.file.bytes;
    std::vector<std::size_t> cuts;
    // Cuts after every line end except the one closing the file; the loop stops once at + 2
    // reaches the size.
    for (std::size_t at = bytes.find("\r\n"); at + 2 < bytes.size();
         at = bytes.find("\r\n", at + 2)) {
      cuts.push_back(at + 2);  // after every line but the last
    }
    // Each step jumps past the closing quote of one text to the next opening quote, so a cut at
    // open + 2 leaves one character of the text and no closing quote.
    for (std::size_t open = bytes.find('"'); open != std::string::npos;
         open = bytes.find('"', bytes.find('"', open + 1) + 1)) {
      cuts.push_back(open + 2);  // inside every text
    }
    for (std::size_t k = 0; k < cuts.size(); ++k) {
      const std::string cut = bytes.substr(0, cuts[k]);
      SCOPED_TRACE(cut.substr(cut.size() > 40 ? cut.size() - 40 : 0));
      DataSet ds;
      ValueReader in(cut);
      (void)in.readByte();
      try {
        legacyReaderFor(static_cast<Byte>(version))(in, ds);
        ADD_FAILURE() << "a cut file was read";
      } catch (const FileFailure& failure) {
        // Any cut must fail as an unexpected end; any other error code, or none, fails the test.
        EXPECT_EQ(failure.error().code, ErrorCode::UnexpectedEnd);
      }
      // Opening through a file for every cut would be slow, so only every 25th is opened, starting
      // with the first.
      if (k % 25 == 0) ExpectRefused(cut, kEndOfFile);
    }
  }
}

TEST_F(LegacyDataFile, AHugeCountFailsBeforeAnythingIsAllocated) {
  for (int version : kVersions) {
    Sentinel s = MakeSentinel({.version = version});
    // These rows each hold a count. A count of 2000000000 makes the open fail with the end-of-file
    // status.
    for (const char* row : {"A27", "A36", "A40", "A43", "B1", "B12", "B15", "B21"}) {
      SCOPED_TRACE(std::to_string(version) + " " + row);
      ExpectRefused(s.file.withLine(s.file.firstLineOf(row), "2000000000"), kEndOfFile);
    }
  }
}

TEST_F(LegacyDataFile, AnOpenedOldFileSavesAndReopensUnchanged) {
  for (int version : kVersions) {
    for (Byte stiffeners : {1, 2}) {
      SCOPED_TRACE(std::to_string(version) + " / " + std::to_string(stiffeners));
      Sentinel s = MakeSentinel({.version = version, .stiffenerStatus = stiffeners});
      DataSet opened;
      ASSERT_TRUE(Open(s.file.bytes, opened));
      const std::string path = folder_.file("saved.gsv");
      // nullopt means the write reported no error.
      ASSERT_EQ(WriteDataFile(opened, path), std::nullopt);
      DataSet reopened;
      ASSERT_TRUE(OpenProjectFile(reopened, path, ui_));
      // Slot 6 is taken as the stiffener status; unless it is 1, the saved file drops the
      // stiffeners, so the expectation takes a fresh set's arrays.
      if (opened.InputStatus[6] != 1) {
        // The current format keeps stiffeners only while they are confirmed.
        const DataSet fresh;
        opened.StiffPanels = fresh.StiffPanels;
        opened.HorizStiffs = fresh.HorizStiffs;
        opened.StiffReserved = fresh.StiffReserved;
      }
      // Versions 1 to 4 hold no dimensions; the current format holds the
      // empty ones of every section.
      if (version <= 4) SizeSectCheckData(opened);
      ExpectSameProject(reopened, opened);
    }
  }
}

}  // namespace
}  // namespace girvane
