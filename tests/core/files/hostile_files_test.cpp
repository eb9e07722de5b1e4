// Damaged and hostile project files, opened and calculated as a user would:
// every file that once crashed or exhausted the program stays in
// tests/fuzz/corpus, and the cases below keep the faults they showed fixed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "analysis/step_auto.h"
#include "files/data_file_writer.h"
#include "files/open_project.h"
#include "files/result_file_reader.h"
#include "files/result_file_writer.h"
#include "fuzz_seeds.h"
#include "hostile_files.h"
#include "sample_project.h"
#include "scripted_ui.h"
#include "source_dir.h"

namespace girvane {
namespace {

namespace fs = std::filesystem;
using testing::ScriptedUi;

std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> CorpusFiles(const char* target) {
  std::vector<fs::path> files;
  const fs::path folder = testing::SourcePath(std::string("tests/fuzz/corpus/") + target);
  if (fs::is_directory(folder)) {
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

struct CorpusTarget {
  const char* name;
  std::string (*driver)(std::string_view);
};

TEST(HostileFiles, EveryCorpusFileBehaves) {
  const CorpusTarget targets[] = {
      {"data_file", testing::OpenHostileDataFile},
      {"result_file", testing::ReadHostileResultFile},
      {"calculation", testing::CalculateHostileProject},
  };
  for (const CorpusTarget& target : targets) {
    for (const fs::path& file : CorpusFiles(target.name)) {
      SCOPED_TRACE(file.string());
      EXPECT_EQ(target.driver(ReadWhole(file)), "");
    }
  }
}

// A sample project changed as a damaged or hand-edited file would bring it.
struct HostileCase {
  const char* name;
  std::function<void(DataSet&)> damage;
  // The messages of the step and force commands, in order.
  std::vector<std::string> messages;
};

constexpr Long kLongMax = std::numeric_limits<Long>::max();
constexpr Long kLongMin = std::numeric_limits<Long>::min();
const char* const kCountMismatch =
    "入力データの件数と内容が一致しません！入力データを確認して下さい。";
const char* const kStepsFailed = "ステップの作成が失敗しました";
const char* const kStepCommandFailed = "ステップの計算が失敗しました！";

// Ten thousand entries adding block group 1 again and again.
std::string LongGroupList() {
  std::string list = "A1";
  for (int i = 1; i < 10000; ++i) list += ",1";
  return list;
}

// The sample's automatic step table as a manual one, its first row adding
// block group 1 (on from the start) ten thousand times over.
void ManualStepsWithALongList(DataSet& ds) {
  ScriptedUi ui;
  ASSERT_TRUE(MakeStepAuto(ds, ui));
  ds.StepAutoMode = 0;
  ds.StepInData[0].BlockList = LongGroupList() + "," + ds.StepInData[0].BlockList;
}

const HostileCase kHostileCases[] = {
    {"GroupCountAtTheTopOfTheRange",
     [](DataSet& ds) { ds.GroupCount = kLongMax; },
     {kCountMismatch, kStepsFailed, kStepCommandFailed}},
    {"GroupCountAboveTheBlocksGroups",
     [](DataSet& ds) { ds.GroupCount = 100000; },
     {kCountMismatch, kStepsFailed, kStepCommandFailed}},
    {"NegativeGroupCount",
     [](DataSet& ds) { ds.GroupCount = -1; },
     {kCountMismatch, kStepsFailed, kStepCommandFailed}},
    {"BlockGroupBeyondAnyLaunch",
     [](DataSet& ds) {
       ds.Blocks[2].Group = 100000;
       ds.GroupCount = 100000;
     },
     {"ブロックグループ番号が間違っています！（ブロックNo=3,ｸﾞﾙｰﾌﾟNo=100000）", kStepsFailed,
      kStepCommandFailed}},
    {"MainGirderRangeOverTheWholeIntegerRange",
     [](DataSet& ds) {
       ds.MainGirderFirst = kLongMin;
       ds.MainGirderLast = kLongMax;
     },
     {"主桁の部材範囲が間違っています！（部材No=-2147483647～2147483648,部材数=17）", kStepsFailed,
      kStepCommandFailed}},
    {"MainGirderRangeBeyondTheMembers",
     [](DataSet& ds) {
       ds.MainGirderFirst = 5;
       ds.MainGirderLast = kLongMax;
     },
     {"主桁の部材範囲が間違っています！（部材No=6～2147483648,部材数=17）", kStepsFailed,
      kStepCommandFailed}},
    {"MainGirderRangeBeforeTheMembers",
     [](DataSet& ds) {
       ds.MainGirderFirst = -3;
       ds.MainGirderLast = 2;
     },
     {"主桁の部材範囲が間違っています！（部材No=-2～3,部材数=17）", kStepsFailed,
      kStepCommandFailed}},
    {"ManualListOfTenThousandEntries", ManualStepsWithALongList, {}},
};

class HostileProject : public ::testing::TestWithParam<HostileCase> {};

// The damaged project goes through the file as a user gets it: written,
// opened, then calculated with the Calculation menu's commands.
TEST_P(HostileProject, CalculationEndsInItsMessages) {
  DataSet damaged = testing::MakeSampleProject();
  GetParam().damage(damaged);
  const std::string file = DataFileBytes(damaged);

  if (const char* folder = std::getenv("GIRVANE_WRITE_CORPUS")) {
    std::ofstream(fs::path(folder) / (std::string(GetParam().name) + ".gsv"), std::ios::binary)
        << file;
  }

  DataSet ds;
  ScriptedUi ui;
  ASSERT_TRUE(OpenProjectBytes(ds, file, ui));
  testing::CalculateSampleProject(ds, ui);
  std::vector<std::string> messages;
  for (const auto& box : ui.boxes())
    if (box.kind == testing::UiEvent::Kind::Message) messages.push_back(box.text);
  EXPECT_EQ(messages, GetParam().messages);
  EXPECT_EQ(testing::CalculateHostileProject(file), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileProject, ::testing::ValuesIn(kHostileCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The results file of the calculated sample, read against a project whose
// main-girder range a damaged data file brought: nothing overflows, no block
// that the range would make huge is taken, and the input stays.
TEST(HostileFiles, ResultsReadAgainstADamagedMainGirderRange) {
  DataSet calculated = testing::MakeSampleProject();
  ScriptedUi ui;
  ASSERT_TRUE(testing::CalculateSampleProject(calculated, ui));
  const ResultFileContent results = ResultFileBytes(calculated);
  ASSERT_FALSE(results.error);

  struct RangeCase {
    Long first, last;
    int mostBlocks;
  };
  for (const RangeCase& c : {RangeCase{kLongMin, kLongMax, 1}, RangeCase{0, kLongMax, 1},
                             RangeCase{kLongMax, kLongMax, 2}, RangeCase{-1, 0, 2}}) {
    SCOPED_TRACE(std::to_string(c.first) + ".." + std::to_string(c.last));
    DataSet ds = testing::MakeSampleProject();
    ds.MainGirderFirst = c.first;
    ds.MainGirderLast = c.last;
    const DataSet before = ds;
    ResetResultStatus(ds);
    EXPECT_LE(ReadResultBytes(ds, results.bytes), c.mostBlocks);
    EXPECT_TRUE(static_cast<const GirderInput&>(ds) == static_cast<const GirderInput&>(before));
  }
}

// The files the fuzz targets start from behave, and each opens.
TEST(FuzzSeeds, EverySeedOpensAndBehaves) {
  const std::vector<testing::SeedFile> files = testing::DataFileSeeds();
  std::vector<int> versions;
  for (const testing::SeedFile& seed : files) {
    SCOPED_TRACE(seed.name);
    EXPECT_EQ(testing::OpenHostileDataFile(seed.bytes), "");
    DataSet ds;
    ScriptedUi ui;
    EXPECT_TRUE(OpenProjectBytes(ds, seed.bytes, ui));
    versions.push_back(std::stoi(seed.bytes.substr(0, seed.bytes.find('\r'))));
  }
  for (int version = 1; version <= CurrentDataFileVersion; ++version)
    EXPECT_NE(std::find(versions.begin(), versions.end(), version), versions.end()) << version;
  for (const testing::SeedFile& seed : testing::CalculationSeeds()) {
    SCOPED_TRACE(seed.name);
    EXPECT_EQ(testing::CalculateHostileProject(seed.bytes), "");
  }
}

// The small girder of the calculation seeds runs every command of the
// Calculation menu to its end, the dialog of the check after reinforcement
// takes the choices given, and the whole report builds in either language.
TEST(FuzzSeeds, TheSmallGirderRunsEveryCommandAndTheWholeReport) {
  const testing::CalculationChoices cases[] = {
      {false, 1, 1, 3},
      {true, 0, 0, 0},
      {true, 1, 2, 7},
  };
  for (const testing::CalculationChoices& choices : cases) {
    SCOPED_TRACE(std::to_string(testing::ChoiceByte(choices)));
    EXPECT_EQ(testing::ChoicesOf(testing::ChoiceByte(choices)).lowerSequence,
              choices.lowerSequence);
    DataSet ds;
    ScriptedUi ui;
    ASSERT_TRUE(OpenProjectBytes(ds, DataFileBytes(testing::SmallPlateGirder()), ui));
    ui.events.clear();
    testing::RunCalculationMenu(ds, ui, choices);
    std::string boxes;
    for (const testing::UiEvent& box : ui.boxes()) boxes += box.title + ": " + box.text + "\n";
    for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(ds.CalcDone[k], 1) << k << "\n" << boxes;
    EXPECT_EQ(ds.WebReinforceMode, choices.reinforceMode);
    EXPECT_EQ(ds.UpperAutoLevels, choices.upperLevels);
    EXPECT_EQ(ds.LowerAutoSequence, choices.lowerSequence);
    EXPECT_EQ(testing::BuildWholeReport(ds, choices.english), "");
    EXPECT_EQ(ds.PrtEnglish, choices.english ? 1 : 0);
  }
  // A file's own last line end leaves the reinforcement as the dialog's
  // defaults and the report in Japanese.
  const testing::CalculationChoices plain = testing::ChoicesOf('\n');
  EXPECT_FALSE(plain.english);
  EXPECT_EQ(plain.reinforceMode, 1);
  EXPECT_EQ(plain.upperLevels, 1);
  EXPECT_EQ(plain.lowerSequence, 0);
}

}  // namespace
}  // namespace girvane
