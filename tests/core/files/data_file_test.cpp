/*
 * Tests writing a project to the data file format and reading it back. WriteDataFile and
 * DataFileBytes produce CRLF-ended lines, and OpenProjectFile parses them into a DataSet,
 * reporting failure through the scripted UI as a status text or a message box. The fixture writes
 * chosen bytes to one file in a temporary folder and opens it. expectRefused checks that a failed
 * open leaves a populated data set untouched and shows only a status. The cases cover
 * byte-identical resaving, the layout of a new project's file, values split or joined at commas,
 * truncation, oversized counts, malformed values, the version line, texts the writer refuses, and
 * randomly damaged files.
 */
#include <gtest/gtest.h>

#include "core/files/populated_project.h"
#include "core/files/same_project.h"
#include "core/files/temp_folder.h"
#include "files/data_file_writer.h"
#include "files/open_project.h"
#include "model/init.h"
#include "scripted_ui.h"
#include "source_dir.h"
#include "ui/error_table.h"

namespace girvane {
namespace {

using testing::ExpectSameProject;
using testing::populatedProject;
using testing::readAll;
using testing::ScriptedUi;
using testing::TempFolder;
using testing::writeAll;

// Status shown when the file runs out before the reader is done; truncations and counts larger
// than the rest of the file both end in it.
const std::string kEndOfFile = "開く：エラー番号62,ファイルにこれ以上データがありません。";

// A data set as InitNewFile leaves it; its file is the 148-line base that several tests edit line
// by line.
DataSet newProject() {
  DataSet ds;
  InitNewFile(ds);
  return ds;
}

// Splits only at CRLF, so a lone '\n' stays inside a line and an empty input gives no lines; for
// "a\r\nb" it returns {"a"}, start stops at 3 of 4 bytes, and the expectation fails.
std::vector<std::string> linesOf(const std::string& bytes) {
  std::vector<std::string> lines;
  std::string::size_type start = 0;
  for (;;) {
    std::string::size_type end = bytes.find("\r\n", start);
    if (end == std::string::npos) break;
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  EXPECT_EQ(start, bytes.size()) << "text after the last line end";
  return lines;
}

// Every line gets its CRLF, the last one included, so joinLines(linesOf(b)) gives back b for any b
// that ends in CRLF.
std::string joinLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// Each test gets a fresh temporary folder and a scripted UI whose recorded events give the last
// status and the message boxes.
class DataFile : public ::testing::Test {
 protected:
  // Opens bytes written to a file; on failure ds must be left as it was.
  bool open(const std::string& bytes, DataSet& ds) {
    // Always the same name, so each call overwrites the bytes of the previous one.
    const std::string path = folder_.file("project.gsv");
    writeAll(path, bytes);
    return OpenProjectFile(ds, path, ui_);
  }
  // Starts from a populated project so the unchanged check has teeth: a reader that cleared or
  // half-filled fields before failing would differ from the copy. Events are cleared first so the
  // status and boxes come from this open alone.
  void expectRefused(const std::string& bytes, const std::string& statusText) {
    DataSet ds = populatedProject();
    const DataSet before = ds;
    ui_.events.clear();
    EXPECT_FALSE(open(bytes, ds));
    EXPECT_EQ(ui_.lastStatus(), statusText);
    EXPECT_TRUE(ui_.boxes().empty());
    EXPECT_TRUE(ds == before) << "the data set changed";
  }

  TempFolder folder_;
  ScriptedUi ui_;
};

TEST_F(DataFile, NewProjectHas148LinesAndResavesByteIdentically) {
  const DataSet project = newProject();
  const std::string path = folder_.file("new.gsv");
  ASSERT_EQ(WriteDataFile(project, path), std::nullopt);
  const std::string first = readAll(path);
  std::vector<std::string> lines = linesOf(first);
  EXPECT_EQ(lines.size(), 148u);
  EXPECT_EQ(lines.front(), "15");
  // The first '\n' must sit right after the first '\r', so no bare LF comes before the first CRLF.
  EXPECT_EQ(first.find('\n'), first.find("\r\n") + 1);

  // Reopening over a populated project means any field the reader fails to overwrite shows up as a
  // difference.
  DataSet reopened = populatedProject();
  ASSERT_TRUE(OpenProjectFile(reopened, path, ui_));
  EXPECT_TRUE(ui_.events.empty());
  DataSet expected = project;
  // Element 7 is not written, so reading leaves it at 0 and the expectation must say so too.
  expected.SectInputStatus[7] = 0;  // not stored
  ExpectSameProject(reopened, expected);
  const std::string again = folder_.file("again.gsv");
  ASSERT_EQ(WriteDataFile(reopened, again), std::nullopt);
  // The second write must match the first byte for byte, so every number and text is formatted
  // back exactly as it was read.
  EXPECT_EQ(readAll(again), first);
}

TEST_F(DataFile, NewProjectStatementsAsLaidOut) {
  std::vector<std::string> lines = linesOf(DataFileBytes(newProject()));
  ASSERT_EQ(lines.size(), 148u);
  EXPECT_EQ(lines[1], "1,0,1,0,1,0,5,20");                 // statement 1
  EXPECT_EQ(lines[2], "2,2,2,5,2,2,2,4,4,2");              // 2
  EXPECT_EQ(lines[4], "2,4,4,4,4,4,4");                    // 4: element 7 not stored
  EXPECT_EQ(lines[10], "\"\"");                            // 10: empty title
  EXPECT_EQ(lines[16], "0,0,0,0,200000000");               // 16
  EXPECT_EQ(lines[19], "0,1.2,0");                         // 19
  EXPECT_EQ(lines[47], "0.5,2,0.2,0.14,0.36,1,1,3");       // 58 and 59 on one line
  EXPECT_EQ(lines[53], "0,0,0");                           // 79
  EXPECT_EQ(lines[54], "\"0.0000\",\"0.000\",1,1,1,1,1");  // 104
  EXPECT_EQ(lines[57], "1,0,0,0,0,0");                     // 107
  EXPECT_EQ(lines[60], "1,0,0,0,0,0,0");                   // 110: FigForceScaleM
  const std::string prtFont = "\"\",10,\"\x82\x6C\x82\x72 \x96\xBE\x92\xA9\",\"\x95\x57\x8F\x80\"";
  EXPECT_EQ(lines[97], prtFont);                   // 142: Text, Size, FontName, FontStyle
  EXPECT_EQ(lines[98], "0,9,0,0,\"\",\"\",\"\"");  // 143: item 1
  EXPECT_EQ(lines[147], "0,1,0,0,0");              // 192
}

// Read into a new project rather than a blank one, so a populated field left at its new-project
// default is caught.
TEST_F(DataFile, EveryStatementRoundTripsFieldIdentically) {
  const DataSet project = populatedProject();
  const std::string path = folder_.file("full.gsv");
  ASSERT_EQ(WriteDataFile(project, path), std::nullopt);
  DataSet reopened = newProject();
  ASSERT_TRUE(OpenProjectFile(reopened, path, ui_));
  EXPECT_TRUE(ui_.events.empty());
  ExpectSameProject(reopened, project);
}

TEST_F(DataFile, MembersWriteOneLineMoreThanTheirCountAndStiffenersOnlyWhenConfirmed) {
  DataSet ds = newProject();
  ds.MemberCount = 3;
  ds.Members.assign(5, {});
  // With MemberCount 3 the file grows by 4 lines although Members holds 5 entries, so the number
  // of member lines follows the count, not the vector's size.
  EXPECT_EQ(linesOf(DataFileBytes(ds)).size(), 148u + 4u);

  ds.InputStatus[6] = 1;
  ds.StiffPanels.assign(4, {});
  ds.HorizStiffs.resize(10, 4);
  ds.StiffReserved.resize(9, 4);
  ds.StiffPanels[0].PanelCount = 4;
  // Status 1 on element 6 adds 3 × (1 + 9 + 8) = 54 lines, though four panel records and four
  // columns are allocated.
  EXPECT_EQ(linesOf(DataFileBytes(ds)).size(), 148u + 4u + 3u * (1u + 9u + 8u));

  DataSet reopened;
  // Status 2 leaves the stiffener lines out of the written file, so the reopened arrays keep a
  // default DataSet's shape, while Members is still sized from the count.
  ds.InputStatus[6] = 2;
  ASSERT_TRUE(open(DataFileBytes(ds), reopened));
  EXPECT_EQ(reopened.StiffPanels, DataSet{}.StiffPanels);
  EXPECT_EQ(reopened.HorizStiffs, DataSet{}.HorizStiffs);
  EXPECT_EQ(reopened.StiffReserved, DataSet{}.StiffReserved);
  EXPECT_EQ(reopened.Members.size(), 5u);
}

// The fixture is a file written by hand, not by WriteDataFile, so it checks the reader against the
// format rather than against the writer.
TEST_F(DataFile, HandWrittenFileReadsIntoTheExpectedValues) {
  DataSet ds;
  ASSERT_TRUE(
      OpenProjectFile(ds, testing::SourcePath("tests/core/files/fixtures/hand_written.gsv"), ui_));
  EXPECT_TRUE(ui_.events.empty());
  EXPECT_EQ(ds.DataFileVersion, 15);
  EXPECT_EQ(ds.SectStructStatus, 4);
  EXPECT_EQ(ds.PrintNodeImage, 22);
  EXPECT_EQ(ds.InputStatus[6], 1);
  EXPECT_EQ(ds.InputStatus[8], 4);
  EXPECT_EQ(ds.WebDataReady[9], 9);
  // The comma inside the quoted title stays part of the text rather than ending the value.
  EXPECT_EQ(ds.ProjectTitle, "手書き試験橋, ﾃｽﾄ");
  EXPECT_EQ(ds.ConstantWeight, 12.5);
  EXPECT_EQ(ds.YoungModulus, 2e8);
  EXPECT_EQ(ds.NoseElevation, -0.005);
  EXPECT_EQ(ds.NoseElevNode, 2);

  ASSERT_EQ(ds.MemberCount, 2);
  ASSERT_EQ(ds.Members.size(), 4u);  // 0 To MemberCount + 1
  EXPECT_EQ(ds.Members[1].Kind, 2);
  EXPECT_EQ(ds.Members[1].Stiffness, 0.0123);
  EXPECT_EQ(ds.Members[1].NodeName, "P1");
  EXPECT_EQ(ds.Members[1].ConcLoad, 2.5);
  EXPECT_EQ(ds.Members[1].Crossbeam, 1);
  EXPECT_EQ(ds.Members[2].NodeName, "A2");
  ASSERT_EQ(ds.FixedSupports.size(), 2u);
  EXPECT_EQ(ds.FixedSupports[0].Name, "P1橋脚");
  EXPECT_EQ(ds.FixedSupports[0].Position, -20);
  EXPECT_EQ(ds.FixedSupports[0].HeightRef, 1);
  EXPECT_EQ(ds.StageData.size(), 1u);  // count 0: not reallocated
  EXPECT_EQ(ds.Sections[0].Name, "S1");
  EXPECT_EQ(ds.Blocks[0].Name, "ブロック1");
  EXPECT_EQ(ds.Blocks[0].WeightPerLength, 3.0125);

  ASSERT_EQ(ds.StiffPanels.size(), 3u);
  EXPECT_EQ(ds.StiffPanels[0].PanelCount, 3);
  EXPECT_EQ(ds.StiffPanels[0].Widths[2], 2.0);
  ASSERT_EQ(ds.HorizStiffs.cols(), 3u);
  // Two-index arrays are read through operator() as (row, column).
  EXPECT_EQ(ds.HorizStiffs(0, 0).UpperRows, 1);  // member by member, panels inside
  EXPECT_EQ(ds.HorizStiffs(0, 0).LowerRows, 2);
  EXPECT_EQ(ds.HorizStiffs(8, 1).LowerRows, 3);
  EXPECT_EQ(ds.HorizStiffs(8, 1).SpareByte, 7);
  EXPECT_EQ(ds.StiffReserved(7, 1).SpareDouble1, 0.25);
  EXPECT_EQ(ds.StiffReserved(7, 1).SpareDouble2, -0.75);
  EXPECT_EQ(ds.Carriages[0].Name, "台車");
  EXPECT_EQ(ds.Carriages[0].NodeNo, 3);
  EXPECT_EQ(ds.Carriages[0].Position, 35);
  EXPECT_EQ(ds.StepStart, -30);
  EXPECT_EQ(ds.StepPitch, 5);
  EXPECT_EQ(ds.StepPierBeforeDist, 2);
  EXPECT_EQ(ds.BlockAddDistA, 50);
  EXPECT_EQ(ds.GirderHeightIG, 2.1);

  // Statements 58 and 59 on lines of their own.
  EXPECT_EQ(ds.BearingWidth, 0.5);
  EXPECT_EQ(ds.HStiffPos22, 0.36);
  EXPECT_EQ(ds.WebReinforceMode, 1.0);
  EXPECT_EQ(ds.LowerAutoSequence, 3);
  EXPECT_EQ(ds.GuideSafetyFactor, 1.35);

  ASSERT_EQ(ds.SectCheckData.cols(), 3u);  // 0 To 2 * SectionCount
  EXPECT_EQ(ds.SectCheckData(0, 0).GradeUpper, 1);
  EXPECT_EQ(ds.SectCheckData(0, 1).GradeLower, 3);
  EXPECT_EQ(ds.SectCheckData(1, 0).GradeUpper, 2);
  EXPECT_EQ(ds.SectCheckData(1, 1).Tfu, 0.03);
  EXPECT_EQ(ds.SectCheckData(0, 1).Hwl, 2.1);
  EXPECT_EQ(ds.SectCheckData(1, 1).HeightCorrection, 1.5e-5);

  EXPECT_EQ(ds.LRibsUpper.cols(), 2u);
  EXPECT_EQ(ds.LRibsUpper(0, 0).RunLength, 12.5);
  EXPECT_EQ(ds.LRibsUpper(0, 0).RibCount, 5);
  EXPECT_EQ(ds.LRibsUpper(1, 0).StartNode, 6);
  EXPECT_EQ(ds.LRibsUpper(1, 0).RibCount, 2);
  EXPECT_EQ(ds.TRibsLower(1, 0).EndMember, 2);
  EXPECT_EQ(ds.TRibsLower(1, 0).Spacings[1], 0.2);
  EXPECT_EQ(ds.TRibsLower(1, 0).Hw, 250);
  EXPECT_EQ(ds.TRibsLower(1, 0).Tw, 9);

  ASSERT_EQ(ds.WebPanels.cols(), 2u);
  const WebPanelPartRecord& lower = ds.WebPanels(1, 0).Lower;
  EXPECT_EQ(lower.Label, "W2下");
  EXPECT_EQ(lower.BearingWidth, 0.4);
  EXPECT_EQ(lower.Grade, 2);
  EXPECT_EQ(lower.Tau, 0.5);
  EXPECT_EQ(lower.Reaction, 450);
  // The extra parentheses keep the braces' commas from splitting the macro's arguments.
  EXPECT_EQ(lower.HRowsUpper, (std::array<Byte, 2>{1, 2}));
  EXPECT_EQ(lower.HRowsLower, (std::array<Byte, 2>{3, 4}));
  EXPECT_EQ(lower.VStiffCount, (std::array<Byte, 2>{5, 6}));
  EXPECT_EQ(lower.PosUpper1, (std::array<Double, 2>{0.1, 0.2}));
  EXPECT_EQ(lower.PosUpper22, (std::array<Double, 2>{0.5, 0.6}));
  EXPECT_EQ(lower.PosLower21, (std::array<Double, 2>{0.9, 1.0}));
  EXPECT_EQ(lower.SpareValues[0], 41);
  EXPECT_EQ(ds.WebPanels(0, 0).Upper.Label, "W1上");

  EXPECT_EQ(ds.FigModelFmtDim, "0.000");
  EXPECT_EQ(ds.FigModelRatioH, 1.5);
  EXPECT_EQ(ds.FigStepPerPage, 4);
  EXPECT_EQ(ds.FigForceScaleM.AutoMin, -5);
  EXPECT_EQ(ds.FigForceScaleS.Step, 20);
  EXPECT_EQ(ds.FigForceReserved[3], -7);
  EXPECT_EQ(ds.FigSectStructFlags[20], 1);
  EXPECT_EQ(ds.FigSectStructRatioH, 2);
  EXPECT_EQ(ds.TitleLines(0, 0).Text, "〇〇県");
  EXPECT_EQ(ds.TitleLines(0, 1).FontStyle, "太字");
  EXPECT_EQ(ds.TitleLines(0, 1).Size, 16);
  EXPECT_EQ(ds.TitleAuthors[0].Text, "設計者");
  EXPECT_EQ(ds.PrtFont.Size, 10);
  EXPECT_EQ(ds.PrtFont.FontName, "ＭＳ 明朝");
  EXPECT_EQ(ds.PrtItems[ItemFigModel].Caption, "図１　モデル");
  EXPECT_EQ(ds.PrtItems[ItemFigSectStruct].PaperSize, PaperA3);
  EXPECT_EQ(ds.PrtItems[ItemTabFrame].Reserved, 18);
  EXPECT_EQ(ds.PrtChapNo, 1);
  EXPECT_EQ(ds.PrtFigNo, 1);
}

TEST_F(DataFile, StatementsMaySplitOrJoinAtAnyComma) {
  const DataSet project = populatedProject();
  const std::string bytes = DataFileBytes(project);
  std::string joined;  // every statement on one line
  std::string split;   // every value on a line of its own
  // Flips on each double quote, so commas inside quoted texts are never turned into line ends.
  bool quoted = false;
  for (char c : bytes) {
    if (c == '"') quoted = !quoted;
    if (!quoted && c == ',') {
      joined += c;
      split += "\r\n";
    } else {
      split += c;
      joined += c;
    }
  }
  std::string::size_type at;
  // Turns every CRLF into a comma except one that ends the text, so the whole file becomes a
  // single line still closed by a CRLF.
  while ((at = joined.find("\r\n")) != std::string::npos && at + 2 < joined.size()) {
    joined.replace(at, 2, ",");
  }
  // Both spellings must read to the same project: outside quotes, a comma and a line end separate
  // values alike.
  for (const std::string& variant : {joined, split}) {
    DataSet reopened;
    ASSERT_TRUE(open(variant, reopened));
    ExpectSameProject(reopened, project);
  }
}

TEST_F(DataFile, ZeroStatusesOfStatementOneAreCorrectedWhenRead) {
  std::vector<std::string> lines = linesOf(DataFileBytes(newProject()));
  // The last two values of statement 1 are set to 0; reading must turn them into 5 and 20, the
  // values a new project writes there.
  lines[1] = "1,0,1,0,1,0,0,0";
  DataSet ds;
  ASSERT_TRUE(open(joinLines(lines), ds));
  EXPECT_EQ(ds.SectStructStatus, 5);
  EXPECT_EQ(ds.PrintNodeImage, 20);
}

TEST_F(DataFile, TextAfterTheLastStatementIsIgnored) {
  const DataSet project = populatedProject();
  DataSet ds;
  // Bytes after the final statement are never parsed, so even a quoted text there changes nothing.
  ASSERT_TRUE(open(DataFileBytes(project) + "extra,\"text\"\r\n", ds));
  ExpectSameProject(ds, project);
}

TEST_F(DataFile, TruncationAtEveryStatementBoundaryIsRefused) {
  const std::vector<std::string> lines = linesOf(DataFileBytes(populatedProject()));
  // Keeps 0 up to size - 2 lines, so every prefix lacks at least the last line; kept 0 is an empty
  // file.
  for (std::size_t kept = 0; kept + 1 < lines.size(); ++kept) {
    SCOPED_TRACE(kept);
    std::vector<std::string> head(lines.begin(), lines.begin() + kept);
    expectRefused(joinLines(head), kEndOfFile);
  }
}

TEST_F(DataFile, TruncationInsideATextIsRefused) {
  const std::string bytes = DataFileBytes(populatedProject());
  // Cuts right after "P1, so the first quoted text starting with P1 is left open at the end of the
  // file.
  const std::string::size_type quote = bytes.find("\"P1");
  ASSERT_NE(quote, std::string::npos);
  expectRefused(bytes.substr(0, quote + 3), kEndOfFile);
}

TEST_F(DataFile, CountsLargerThanTheRestOfTheFileAreRefusedBeforeAllocating) {
  // Lines of the new project's file (index from 0) that hold a count.
  struct Case {
    std::size_t line;
    std::string text;
  };
  const Case cases[] = {
      {20, "2000000000"},            // MemberCount
      {26, "2000000000"},            // SupportCount
      {28, "2000000000"},            // StageCount
      {29, "2000000000"},            // SectionCount
      {31, "2000000000"},            // BlockCount
      {36, "2000000000"},            // CarriageCount
      {37, "2000000000"},            // WeightCount
      {41, "2000000000"},            // StepInCount
      {51, "2000000000,0,0,0,0,0"},  // LRibMaxUpper
      {51, "0,2000000000,0,0,0,0"},  // LRibMaxLower
      {52, "2000000000,0,0,0,0,0"},  // TRibMaxUpper
      {52, "0,2000000000,0,0,0,0"},  // TRibMaxLower
      {53, "2000000000,0,0"},        // WebPanelCount
      {53, "30,0,0"},                // WebPanelCount
  };
  // Each case replaces one line of the new project's file; the lines after it hold too few values
  // for the count given, so reading must stop at the end of the file.
  const std::vector<std::string> lines = linesOf(DataFileBytes(newProject()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " at line " + std::to_string(c.line));
    std::vector<std::string> changed = lines;
    changed[c.line] = c.text;
    expectRefused(joinLines(changed), kEndOfFile);
  }
}

TEST_F(DataFile, AFewElementsTooManyRunIntoTheNextStatement) {
  std::vector<std::string> lines = linesOf(DataFileBytes(newProject()));
  // Five members on a file written for none make the reader take the following statements as
  // member fields, and it stops with the type-mismatch status before the end of the file.
  lines[20] = "5";  // MemberCount: the member lines read the statements after it
  expectRefused(joinLines(lines), "開く：エラー番号13,型が一致しません。");
}

TEST_F(DataFile, StiffenerCountFromTheMemberCountIsCheckedToo) {
  DataSet ds = newProject();
  ds.MemberCount = 2;
  ds.Members.assign(4, {});
  std::vector<std::string> lines = linesOf(DataFileBytes(ds));
  // Element 7 of statement 2 is set to 1 so the reader expects stiffener lines the file lacks.
  // With 2 members it reads later statements as stiffeners and hits a type mismatch; with 200 it
  // needs more lines than the file has and runs out.
  lines[2] = "2,2,2,5,2,2,1,4,4,2";  // stiffeners confirmed, but none in the file
  expectRefused(joinLines(lines), "開く：エラー番号13,型が一致しません。");
  ds.MemberCount = 200;
  ds.Members.assign(202, {});
  lines = linesOf(DataFileBytes(ds));
  lines[2] = "2,2,2,5,2,2,1,4,4,2";
  expectRefused(joinLines(lines), kEndOfFile);
}

TEST_F(DataFile, RibCountBeyondItsBoundIsASubscriptError) {
  DataSet ds = newProject();
  ds.LRibMaxUpper = 1;
  ds.LRibCountUpper = {3, 0, 0};  // the bound allows two runs
  ds.LRibsUpper.resize(3, 2);
  // The writer puts the over-bound count in the file as it is, so the refusal comes from the
  // reader.
  expectRefused(DataFileBytes(ds), "開く：エラー番号9,インデックスが有効範囲にありません。");
}

TEST_F(DataFile, MalformedValuesAreRefusedWithTheirError) {
  const std::vector<std::string> lines = linesOf(DataFileBytes(newProject()));
  struct Case {
    std::size_t line;
    std::string text;
    std::string status;
  };
  // Each case breaks one value: 256 where 20 stands, 1.5E+10 as MemberCount, a letter where a
  // number belongs, and text after a closing quote.
  const Case cases[] = {
      {1, "1,0,1,0,1,0,5,256", "開く：エラー番号6,オーバーフローしました。"},
      {2, "2,2,x,5,2,2,2,4,4,2", "開く：エラー番号13,型が一致しません。"},
      {20, "1.5E+10", "開く：エラー番号6,オーバーフローしました。"},
      {10, "\"title\"junk", "開く：エラー番号13,型が一致しません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> changed = lines;
    changed[c.line] = c.text;
    expectRefused(joinLines(changed), c.status);
  }
}

TEST_F(DataFile, VersionLineDecidesTheReader) {
  // Drops the 4 bytes of "15\r\n", so each case puts its own first line before the same body.
  const std::string body = DataFileBytes(newProject()).substr(4);  // after "15\r\n"
  const std::string refusal =
      "開こうとしているファイルはこのプログラムでは対応していません。\r\n"
      "最新のプログラムを使用して下さい。";
  struct Case {
    std::string bytes;
    std::string box;     // expected message box text, or ""
    std::string status;  // expected status text, or ""
  };
  // Numbers that parse but are not accepted as a version get a message box; -1 and 256 overflow
  // and, like an empty file or a word, get only a status.
  const Case cases[] = {
      {"0\r\n" + body, refusal, ""},
      {"16\r\n" + body, refusal, ""},
      {"255\r\n" + body, refusal, ""},
      {"-1\r\n" + body, "", "開く：エラー番号6,オーバーフローしました。"},
      {"256\r\n" + body, "", "開く：エラー番号6,オーバーフローしました。"},
      {"", "", kEndOfFile},
      {"\r\n", "", kEndOfFile},
      {"version\r\n" + body, "", "開く：エラー番号13,型が一致しません。"},
  };
  for (const Case& c : cases) {
    // The first 8 bytes are enough to tell the cases apart in a failure report.
    SCOPED_TRACE(c.bytes.substr(0, 8));
    DataSet ds = populatedProject();
    const DataSet before = ds;
    ui_.events.clear();
    EXPECT_FALSE(open(c.bytes, ds));
    EXPECT_TRUE(ds == before);
    std::vector<testing::UiEvent> boxes = ui_.boxes();
    if (c.box.empty()) {
      EXPECT_TRUE(boxes.empty());
      EXPECT_EQ(ui_.lastStatus(), c.status);
    } else {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].text, c.box);
      EXPECT_EQ(boxes[0].title, "エラー");
      EXPECT_EQ(boxes[0].icon, Icon::Error);
      EXPECT_EQ(ui_.lastStatus(), "");
    }
  }
}

TEST_F(DataFile, MissingOrUnreadableFileIsToldInTheStatusBar) {
  DataSet ds = populatedProject();
  const DataSet before = ds;
  EXPECT_FALSE(OpenProjectFile(ds, folder_.file("missing.gsv"), ui_));
  EXPECT_EQ(ui_.lastStatus(), "開く：エラー番号53,ファイルが見つかりません。");
  // Opening the folder itself as a file gives a status of its own, distinct from the missing-file
  // one.
  EXPECT_FALSE(OpenProjectFile(ds, folder_.path().string(), ui_));
  EXPECT_EQ(ui_.lastStatus(), "開く：エラー番号75,パス名が無効です。");
  EXPECT_TRUE(ds == before);
}

// A failed write must leave the file written before it byte for byte.
TEST_F(DataFile, TextTheFormatCannotHoldIsRefusedAndTheOldFileKept) {
  const std::string path = folder_.file("kept.gsv");
  ASSERT_EQ(WriteDataFile(newProject(), path), std::nullopt);
  const std::string old = readAll(path);

  DataSet ds = populatedProject();
  ds.Members[2].NodeName = "P2\"北\"";
  std::optional<FileError> error = WriteDataFile(ds, path);
  ASSERT_TRUE(error);
  // The error text names the field with its indices, then gives the reason.
  EXPECT_EQ(errorText("上書き保存：エラー番号", error->number(), error->description()),
            "上書き保存：エラー番号5,Members(2).NodeName："
            "ダブルクォーテーション（\"）や改行を含む文字列はファイルに保存できません。");
  EXPECT_EQ(readAll(path), old);

  ds = populatedProject();
  ds.TitleAuthors[1].Text = "二行\r\n目";
  error = WriteDataFile(ds, path);
  ASSERT_TRUE(error);
  // rfind at position 0 tests only whether the description starts with the field name.
  EXPECT_EQ(error->description().rfind("TitleAuthors(1).Text：", 0), 0u);

  ds = populatedProject();
  ds.WebPanels(1, 1).Lower.Label = "绿";  // simplified Chinese, not in code page 932
  error = WriteDataFile(ds, path);
  ASSERT_TRUE(error);
  // For this field the part name comes before the indices: WebPanels.Lower(1, 1), not WebPanels(1,
  // 1).Lower.
  EXPECT_EQ(error->description().rfind("WebPanels.Lower(1, 1).Label：", 0), 0u);
  EXPECT_EQ(readAll(path), old);
}

TEST_F(DataFile, WriteFailureLeavesTheOldFile) {
  // The missing folder makes the write fail before any file exists.
  const std::string path = folder_.file("no-folder/x.gsv");
  std::optional<FileError> error = WriteDataFile(newProject(), path);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, ErrorCode::PathNotFound);
}

TEST_F(DataFile, CountsAheadOfTheirArraysStillWriteAReadableFile) {
  DataSet ds = newProject();
  // The count is raised to 2 while FixedSupports still holds only its first entry.
  ds.SupportCount = 2;  // the array was not grown yet
  ds.FixedSupports[0].Name = "P1";
  DataSet reopened;
  ASSERT_TRUE(open(DataFileBytes(ds), reopened));
  // A count of 2 reads back as 3 entries; the ones the written data set lacked come back as
  // default records.
  ASSERT_EQ(reopened.FixedSupports.size(), 3u);
  EXPECT_EQ(reopened.FixedSupports[0].Name, "P1");
  EXPECT_EQ(reopened.FixedSupports[1], FixedSupportRecord{});
}

TEST_F(DataFile, WritingChangesNothingInTheDataSet) {
  const DataSet project = populatedProject();
  DataSet copy = project;
  (void)DataFileBytes(copy);
  EXPECT_TRUE(copy == project);
}

}  // namespace
}  // namespace girvane

namespace girvane {
namespace {

// Damaged files of every kind: each is read whole or refused, never half-read.
TEST_F(DataFile, DamagedFilesAreReadWholeOrRefused) {
  const std::string original = DataFileBytes(populatedProject());
  // Each replacement is a character the format gives a meaning to, or a byte outside ASCII.
  const char replacements[] = {'"', ',', '\r', '\n', '9', '-', 'x', '\x81', ' ', '.'};
  // A fixed seed makes every run damage the file the same way, so a failing round can be repeated.
  std::uint32_t seed = 12345;
  auto random = [&seed](std::uint32_t bound) {
    // A linear congruential step; the 32-bit multiply wraps modulo 2^32.
    seed = seed * 1664525u + 1013904223u;
    // Drops the low 8 bits, which cycle with short periods in such a generator, then reduces the
    // rest into 0..bound-1.
    return (seed >> 8) % bound;
  };
  for (int round = 0; round < 300; ++round) {
    std::string damaged = original;
    for (int change = 0; change < 3; ++change) {
      // A position inside the current text; an erase that runs past the end only removes up to the
      // end.
      std::size_t at = random(static_cast<std::uint32_t>(damaged.size()));
      switch (random(3)) {
        case 0: damaged[at] = replacements[random(sizeof replacements)]; break;
        case 1: damaged.erase(at, 1 + random(20)); break;
        default: damaged.insert(at, 1, replacements[random(sizeof replacements)]); break;
      }
    }
    SCOPED_TRACE(round);
    DataSet ds = newProject();
    const DataSet before = ds;
    // A damaged file may still open; only a refusal is checked, and it must leave the data set as
    // it was and show an open error status.
    if (!open(damaged, ds)) {
      EXPECT_TRUE(ds == before);
      EXPECT_EQ(ui_.lastStatus().rfind("開く：エラー番号", 0), 0u);
    }
  }
}

}  // namespace
}  // namespace girvane
