// A data file whose texts hold what the program cannot write again (a line
// end, a double quote), written by hand: it opens with those characters
// blanked and a message naming each text as the windows show it, and what
// opened can be saved and opened again.
#include "files/unsaveable_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/project_commands.h"
#include "disk_shell.h"
#include "files/data_file_writer.h"
#include "files/open_project.h"
#include "sample_bridges.h"
#include "sample_project.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::ScriptedUi;

// The sample with every kind of record the data file holds: the web panel
// table of its web check, and a counterweight.
DataSet FullSample() {
  DataSet ds = testing::WebCheckedSample();
  testing::AddCounterWeight(ds, 1, 50, "W1");
  return ds;
}

// The text fields of the data file in file order.
std::vector<FieldName> TextFields(DataSet ds) {
  std::vector<FieldName> fields;
  ForEachFileText(ds, [&fields](String&, const FieldName& where) { fields.push_back(where); });
  return fields;
}

// The sample's data file with every text written by hand as `written`: the
// markers the writer put there, quotes included, replaced.
std::string FileWithEveryText(const DataSet& sample, const std::string& written) {
  DataSet marked = sample;
  std::size_t k = 0;
  ForEachFileText(marked, [&k](String& text, const FieldName&) {
    text = "MARKED_" + std::to_string(k++) + "_";
  });
  const std::string bytes = DataFileBytes(marked);
  std::string file;
  std::size_t from = 0;
  for (std::size_t i = 0; i < k; ++i) {
    const std::string marker = "\"MARKED_" + std::to_string(i) + "_\"";
    const std::size_t at = bytes.find(marker, from);
    EXPECT_NE(at, std::string::npos) << marker;
    if (at == std::string::npos) break;
    file += bytes.substr(from, at - from) + written;
    from = at + marker.size();
  }
  return file + bytes.substr(from);
}

// Every text field of the file, each written by hand with a carriage
// return, a line feed, both, or a double quote: the file opens with one blank
// for each such character (a CR LF pair being one line end, one blank), the message names every
// field as the windows show it, in file order, the project saves, and it opens again as saved with
// nothing else changed.
TEST(UnsaveableTexts, EveryTextFieldOpensMendedNamedAndSaves) {
  const DataSet sample = FullSample();
  const std::vector<FieldName> fields = TextFields(sample);
  ASSERT_FALSE(fields.empty());
  // Each kind of field the data file holds, so that none goes unnamed.
  std::vector<std::string> kinds;
  for (const FieldName& f : fields)
    kinds.push_back(std::string(f.array) + "." + std::string(f.field));
  for (const char* kind : {"Members.NodeName", "CounterWeights.Name", "WebPanels.Upper.Label",
                           "StepInData.Remark", "TitleLines.Text", "PrtItems.ChapTitle"})
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), kind), kinds.end()) << kind;
  struct Written {
    const char* name;
    std::string inFile;  // as the file holds it, separators of the value included
    std::string opened;
  };
  const Written writings[] = {
      {"CR", "\"N\r6\"", "N 6"},
      {"LF", "\"N\n6\"", "N 6"},
      {"CR LF", "\"N\r\n6\"", "N 6"},
      {"quote", "N\"6", "N 6"},
      {"quotes around a line end", "\"\r\n\"", " "},
  };
  for (const Written& w : writings) {
    SCOPED_TRACE(w.name);
    DataSet opened;
    ScriptedUi ui;
    ASSERT_TRUE(OpenProjectBytes(opened, FileWithEveryText(sample, w.inFile), ui))
        << ui.lastStatus();
    const auto boxes = ui.boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "設定ファイル形式の確認");
    EXPECT_EQ(boxes[0].icon, Icon::Exclamation);
    // One line for every field, in file order, each named as shown.
    std::vector<std::string> lines;
    for (std::size_t from = 0, end = 0; end != std::string::npos; from = end + 2) {
      end = boxes[0].text.find("\r\n", from);
      lines.push_back(boxes[0].text.substr(from, end - from));
    }
    ASSERT_EQ(lines.size(), fields.size() + 1);
    for (std::size_t i = 0; i < fields.size(); ++i) {
      SCOPED_TRACE(fields[i].text());
      EXPECT_EQ(lines[i + 1], ShownTextFieldName(fields[i], sample));
      EXPECT_FALSE(lines[i + 1].empty());
      EXPECT_EQ(lines[i + 1].find(std::string(fields[i].array)), std::string::npos);
    }

    // What opened is every text blanked, and nothing else of the project.
    DataSet expected = sample;
    ForEachFileText(expected, [&w](String& text, const FieldName&) { text = w.opened; });
    {
      DataSet asOpened;
      ScriptedUi quiet;
      ASSERT_TRUE(OpenProjectBytes(asOpened, DataFileBytes(expected), quiet));
      EXPECT_TRUE(quiet.boxes().empty());
      expected = asOpened;
    }
    std::string saved;
    ASSERT_NO_THROW(saved = DataFileBytes(opened));
    EXPECT_TRUE(saved == DataFileBytes(expected));
    DataSet reopened;
    ScriptedUi again;
    ASSERT_TRUE(OpenProjectBytes(reopened, saved, again));
    EXPECT_TRUE(again.boxes().empty());
    EXPECT_TRUE(DataFileBytes(reopened) == saved);
  }
}

// Fields named as the windows show them, by hand: the sample's 17 members,
// its end node N18 in the record after them.
TEST(UnsaveableTexts, FieldsAreNamedAsTheWindowsShowThem) {
  const DataSet sample = testing::MakeSampleProject();
  ASSERT_EQ(sample.MemberCount, 17);
  const std::pair<FieldName, const char*> cases[] = {
      {{"ProjectTitle"}, "入力－１）基本条件の「①表題」"},
      {{"Members", 5, -1, "NodeName"}, "入力－２）格点および格点間の格点間番号=6の「格点名」"},
      {{"Members", 16, -1, "NodeName"}, "入力－２）格点および格点間の格点間番号=17の「格点名」"},
      {{"Members", 17, -1, "NodeName"}, "入力－２）格点および格点間の終点格点の「格点名」"},
      {{"FixedSupports", 0, -1, "Name"}, "入力－３）固定支点のNo=1の「支点名」"},
      {{"StepInData", 2, -1, "Remark"}, "入力－１０）ステップ（手動設定）のSTEP=3の「説明」"},
      {{"StepInData", 0, -1, "MoveList"},
       "入力－１０）ステップ（手動設定）のSTEP=1の「移動支点 追加・削除」"},
      {{"WebPanels.Lower", 0, 3, "Label"},
       "腹板座屈照査－条件（詳細）の腹板1、No=4の「④下側－寸法、配置 名称」"},
      {{"TitleLines", 1, 1, "Text"}, "表紙設定の「件名２行目：」"},
      {{"TitleLines", 0, 0, "FontName"}, "表紙設定の「宛先名１行目：のフォント」"},
      {{"TitleAuthors", 1, -1, "Text"}, "表紙設定の「作成名２行目：」"},
      {{"TabReactFmtAmount"}, "反力表の設定の「送り量：」"},
      {{"PrtItems", 12, -1, "ChapTitle"}, "印刷－章の設定のNo=12の「章の表題」"},
  };
  for (const auto& [field, shown] : cases) EXPECT_EQ(ShownTextFieldName(field, sample), shown);
}

// The sample with the node name "N", CR, LF, "6" written into its file by
// hand: Open says so and blanks the line end, Save then succeeds, and the
// file opens again with the blanked name.
TEST(UnsaveableTexts, ANodeNameWithALineEndOpensAndSaves) {
  testing::DiskShell disk;
  ASSERT_TRUE(disk.started);
  DataSet sample = testing::MakeSampleProject();
  sample.Members[5].NodeName = "MARKED_TEXT";
  std::string bytes = DataFileBytes(sample);
  bytes.replace(bytes.find("\"MARKED_TEXT\""), 13, "\"N\r\n6\"");
  const std::string path = disk.folder.file("手書き.gsv");
  testing::writeAll(path, bytes);

  disk.ui.events.clear();
  disk.ui.files.push_back(path);
  ASSERT_TRUE(FileOpen(disk.ctx)) << disk.ui.lastStatus();
  const auto boxes = disk.ui.boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(
      boxes[0].text,
      "ダブルクォーテーション（\"）や改行はファイルに保存できないため、次の文字列のそれらの文字"
      "を空白に置き換えて読み込みました。\r\n入力－２）格点および格点間の格点間番号=6の「格点名」");
  EXPECT_EQ(boxes[0].title, "設定ファイル形式の確認");
  EXPECT_EQ(disk.ds.Members[5].NodeName, "N 6");

  ASSERT_TRUE(FileSave(disk.ctx)) << disk.ui.lastStatus();
  EXPECT_EQ(disk.ui.lastStatus(), path + "は上書保存されました。");
  disk.ui.events.clear();
  disk.ui.files.push_back(path);
  ASSERT_TRUE(FileOpen(disk.ctx)) << disk.ui.lastStatus();
  EXPECT_TRUE(disk.ui.boxes().empty());
  EXPECT_EQ(disk.ds.Members[5].NodeName, "N 6");
}

}  // namespace
}  // namespace girvane
