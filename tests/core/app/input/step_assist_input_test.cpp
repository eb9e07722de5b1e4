#include "app/input/step_assist_input.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>

#include "analysis/step_states.h"
#include "model/init.h"
#include "scripted_ui.h"
#include "typed_full_width.h"

namespace girvane {
namespace {

using testing::ScriptedUi;

constexpr int kFirstRow = StepAssistHeadingRows + 1;
constexpr int kFirstCol = StepAssistFirstItemColumn;

// A project with `groups` block groups (one block each), two fixed
// supports, two carriages and one counterweight, and a table of `lists` in
// the column of `kind`.
DataSet Project(int groups, Byte kind, const std::vector<std::string>& lists) {
  DataSet ds;
  InitNewFile(ds);
  ds.BlockCount = groups;
  ds.GroupCount = groups;
  ds.Blocks.resize(static_cast<std::size_t>(groups) + 1);
  for (int g = 0; g < groups; ++g) ds.Blocks[g].Group = g + 1;
  ds.SupportCount = 2;
  ds.FixedSupports.resize(3);
  ds.FixedSupports[0].Name = "A1";
  ds.FixedSupports[1].Name = "P1";
  ds.CarriageCount = 2;
  ds.Carriages.resize(3);
  ds.Carriages[0].Name = "台車1";
  ds.Carriages[1].Name = "台車2";
  ds.WeightCount = 1;
  ds.CounterWeights.resize(2);
  ds.CounterWeights[0].Name = "W1";
  ds.StepInCount = static_cast<Long>(lists.size());
  ds.StepInData.resize(lists.size() + 1);
  String StepInRecord::*fields[] = {nullptr, &StepInRecord::BlockList, &StepInRecord::FixList,
                                    &StepInRecord::MoveList, &StepInRecord::WeightList};
  for (std::size_t i = 0; i < lists.size(); ++i) ds.StepInData[i].*fields[kind] = lists[i];
  return ds;
}

std::vector<std::string> Lists(const DataSet& ds, String StepInRecord::*field) {
  std::vector<std::string> lists;
  for (Long i = 0; i < ds.StepInCount; ++i) lists.push_back(ds.StepInData[i].*field);
  return lists;
}

// The state cells of the grid, "1" as 1 and any other text as 0, row by row.
std::vector<std::string> Shown(const Sheet& sheet) {
  std::vector<std::string> rows;
  for (int r = kFirstRow; r <= sheet.rowCount(); ++r) {
    std::string row;
    for (int c = kFirstCol; c <= sheet.columnCount(); ++c)
      row += sheet.text(c, r) == "1" ? '1' : '0';
    rows.push_back(row);
  }
  return rows;
}

// One list kind of the assist and its wrong-number wording.
struct Kind {
  Byte kind;
  const char* text;  // before "（STEP="
  const char* label;
};

struct Assist {
  Assist(DataSet start, Byte kind_) : ds(std::move(start)), kind(kind_) {
    ready = ReadInStepManual2(ds, kind, sheet, ui, caption);
  }
  void Close() {
    if (ready) WriteInStepManual2(ds, kind, sheet);
  }
  DataSet ds;
  Byte kind;
  Sheet sheet;
  ScriptedUi ui;
  std::string caption;
  bool ready = false;
};

TEST(StepAssistInput, ListsBecomeStatesAndComeBackCanonical) {
  struct Case {
    const char* what;
    int groups;
    Byte kind;
    std::vector<std::string> lists;
    std::vector<std::string> shown;
    std::vector<std::string> written;
  };
  const Case cases[] = {
      {"groups already present", 3, 1, {"", "A2", "D1"}, {"111", "111", "011"}, {"", "", "D1"}},
      {"carriages", 3, 3, {"A1", "A2", "D1"}, {"10", "11", "01"}, {"A1", "A2", "D1"}},
      {"deletions before additions",
       4,
       1,
       {"D3,4", "D1,A3,4"},
       {"1100", "0111"},
       {"D3,4", "D1,A3,4"}},
      {"a last empty entry ends the list", 3, 3, {"A2,", "A1, 　"}, {"01", "11"}, {"A2", "A1"}},
      {"blanks and repeats", 3, 3, {"A 2, 2"}, {"01"}, {"A2"}},
      {"an entry of 0 ends the list", 3, 3, {"A2,0,1", "A1,０"}, {"01", "11"}, {"A2", "A1"}},
      {"typed with the input method",
       3,
       3,
       {"Ａ２", "Ｄ２，　Ａ１", "Ａ２，Ｄ１", "Ｄ　２　"},
       {"01", "10", "01", "00"},
       {"A2", "D2,A1", "D1,A2", "D2"}},
      {"full width blocks",
       4,
       1,
       {"Ｄ３，４", "Ｄ１，Ａ３，４"},
       {"1100", "0111"},
       {"D3,4", "D1,A3,4"}},
      {"fixed supports", 3, 2, {"D1", "A1,D2"}, {"01", "10"}, {"D1", "D2,A1"}},
      {"counterweight", 3, 4, {"", "A1", "", "D1"}, {"0", "1", "1", "0"}, {"", "A1", "", "D1"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Assist a(Project(k.groups, k.kind, k.lists), k.kind);
    ASSERT_TRUE(a.ready);
    EXPECT_TRUE(a.ui.boxes().empty());
    EXPECT_EQ(Shown(a.sheet), k.shown);
    a.Close();
    String StepInRecord::*fields[] = {nullptr, &StepInRecord::BlockList, &StepInRecord::FixList,
                                      &StepInRecord::MoveList, &StepInRecord::WeightList};
    EXPECT_EQ(Lists(a.ds, fields[k.kind]), k.written);
  }
}

TEST(StepAssistInput, LayoutNamesItemsAndRowsWithTheKindsCaption) {
  struct Case {
    Byte kind;
    const char* caption;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {1, "入力－ステップ（手動設定－ブロックの入力支援）", {"ｸﾞﾙｰﾌﾟ1", "ｸﾞﾙｰﾌﾟ2", "ｸﾞﾙｰﾌﾟ3"}},
      {2, "入力－ステップ（手動設定－固定支点の入力支援）", {"A1", "P1"}},
      {3, "入力－ステップ（手動設定－移動支点の入力支援）", {"台車1", "台車2"}},
      {4, "入力－ステップ（手動設定－カウンターウェイトの入力支援）", {"W1"}},
  };
  for (const Case& k : cases) {
    Assist a(Project(3, k.kind, {"", ""}), k.kind);
    EXPECT_EQ(a.caption, k.caption);
    ASSERT_EQ(a.sheet.rowCount(), 4);
    ASSERT_EQ(a.sheet.columnCount(), static_cast<int>(k.names.size()) + 2);
    for (std::size_t j = 0; j < k.names.size(); ++j) {
      EXPECT_EQ(a.sheet.text(kFirstCol + static_cast<int>(j), 1), std::to_string(j + 1));
      EXPECT_EQ(a.sheet.text(kFirstCol + static_cast<int>(j), 2), k.names[j]);
    }
    EXPECT_EQ(a.sheet.text(1, kFirstRow + 1), "2");
    EXPECT_EQ(a.sheet.background(2, kFirstRow), RgbGrey);
    EXPECT_DOUBLE_EQ(a.sheet.columnWidth(1), 5.37);
  }
}

TEST(StepAssistInput, CellsReadAsPresentWhenTheyRoundToOneOrMore) {
  const std::pair<const char*, const char*> cells[] = {
      {"5", "1"},  {"0", "0"},   {"0.4", "0"}, {"0.6", "1"}, {"0.5", "0"}, {"1.5", "1"},
      {"-3", "0"}, {"300", "1"}, {"x", "0"},   {"", "0"},    {" 1 ", "1"},
  };
  for (const auto& [cell, state] : cells) {
    SCOPED_TRACE(cell);
    Assist a(Project(3, 3, {""}), 3);
    a.sheet.setText(kFirstCol, kFirstRow, cell);
    a.Close();
    EXPECT_EQ(a.ds.StepInData[0].MoveList, std::string(state) == "1" ? "A1" : "");
  }
}

TEST(StepAssistInput, WrongNumbersAreToldAndSkipped) {
  Assist a(Project(3, 2, {"", "A3", "D0,1", "A-1,D2,7"}), 2);
  ASSERT_TRUE(a.ready);
  const auto boxes = a.ui.boxes();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].text, "固定支点番号が間違っています！（STEP=2,支点No=3）");
  EXPECT_EQ(boxes[0].title, "エラー");
  EXPECT_EQ(boxes[0].icon, Icon::Error);
  EXPECT_EQ(boxes[1].text, "固定支点番号が間違っています！（STEP=4,支点No=-1）");
  EXPECT_EQ(boxes[2].text, "固定支点番号が間違っています！（STEP=4,支点No=7）");
  // D0 ends its list: support 1 stays; D2 applies before the wrong 7.
  EXPECT_EQ(Shown(a.sheet), (std::vector<std::string>{"11", "11", "11", "10"}));
  a.Close();
  EXPECT_EQ(Lists(a.ds, &StepInRecord::FixList), (std::vector<std::string>{"", "", "", "D2"}));

  // Every kind: a number out of range, and a text in either part, which is
  // named as typed; each skipped with the rest of its part.
  const Kind kinds[] = {
      {1, "ブロックグループ番号が間違っています！", "ｸﾞﾙｰﾌﾟNo"},
      {2, "固定支点番号が間違っています！", "支点No"},
      {3, "移動支点番号が間違っています！", "支点No"},
      {4, "カウンターウェイト番号が間違っています！", "ｳｪｲﾄNo"},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.label);
    Assist w(Project(3, k.kind, {"A4", "A1,x,1", "Ｄ１，ｘ"}), k.kind);
    ASSERT_TRUE(w.ready);
    const auto told = w.ui.boxes();
    ASSERT_EQ(told.size(), 3u);
    const char* named[] = {"1,", "2,", "3,"};
    const char* entries[] = {"4", "x", "ｘ"};
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(told[i].text,
                std::string(k.text) + "（STEP=" + named[i] + k.label + "=" + entries[i] + "）");
      EXPECT_EQ(told[i].title, "エラー");
      EXPECT_EQ(told[i].icon, Icon::Error);
    }
  }
  // The text ends its part: support 3 is not added, then closing writes the
  // states reached, canonical and half-width.
  Assist x(Project(3, 3, {"A2,x,3", "Ａ１，ｘ"}), 3);
  ASSERT_EQ(x.ui.boxes().size(), 2u);
  EXPECT_EQ(x.ui.boxes()[0].text, "移動支点番号が間違っています！（STEP=1,支点No=x）");
  EXPECT_EQ(x.ui.boxes()[1].text, "移動支点番号が間違っています！（STEP=2,支点No=ｘ）");
  EXPECT_EQ(Shown(x.sheet), (std::vector<std::string>{"01", "11"}));
  x.Close();
  EXPECT_EQ(Lists(x.ds, &StepInRecord::MoveList), (std::vector<std::string>{"A2", "A1"}));

  // Only the first "D" starts a list: a second one is an entry, and no number.
  Assist d(Project(4, 1, {"A2,3,D2,D4"}), 1);
  ASSERT_EQ(d.ui.boxes().size(), 1u);
  EXPECT_EQ(d.ui.boxes()[0].text, "ブロックグループ番号が間違っています！（STEP=1,ｸﾞﾙｰﾌﾟNo=D4）");
  EXPECT_EQ(Shown(d.sheet), (std::vector<std::string>{"1011"}));
  d.Close();
  EXPECT_EQ(Lists(d.ds, &StepInRecord::BlockList), (std::vector<std::string>{"D2"}));
}

// A cell that yields no entry, or a part that ends before entries typed in
// it, is told in every kind as the step generation tells it, named as typed;
// the assist goes on with the rows after it.
TEST(StepAssistInput, CellsThatYieldNothingAreToldAndTheAssistGoesOn) {
  const Kind kinds[] = {
      {1, "ブロックグループ番号が間違っています！", "ｸﾞﾙｰﾌﾟNo"},
      {2, "固定支点番号が間違っています！", "支点No"},
      {3, "移動支点番号が間違っています！", "支点No"},
      {4, "カウンターウェイト番号が間違っています！", "ｳｪｲﾄNo"},
  };
  const std::pair<const char*, const char*> cells[] = {
      {"a1", "a1"},       {"ａ１", "ａ１"},     {"１", "１"}, {"x A1", "x A1"},
      {"A1,,1", "A1,,1"}, {"Ａ，１", "Ａ，１"}, {"A", "A"},   {" d1 ", "d1"},
  };
  for (const Kind& k : kinds) {
    for (const auto& [cell, named] : cells) {
      SCOPED_TRACE(std::string(k.label) + " " + cell);
      Assist a(Project(2, k.kind, {cell, "D1"}), k.kind);
      ASSERT_TRUE(a.ready);
      const auto told = a.ui.boxes();
      ASSERT_EQ(told.size(), 1u);
      EXPECT_EQ(told[0].text, std::string(k.text) + "（STEP=1," + k.label + "=" + named + "）");
      EXPECT_EQ(told[0].title, "エラー");
      EXPECT_EQ(told[0].icon, Icon::Error);
      // The next row is read: its D1 takes item 1 away.
      EXPECT_EQ(Shown(a.sheet)[1].front(), '0');
    }
    // Valid cells and an empty one are read without a word.
    Assist v(Project(2, k.kind, {"", "A1,", "Ａ１，０", " D1"}), k.kind);
    ASSERT_TRUE(v.ready);
    EXPECT_TRUE(v.ui.boxes().empty());
    EXPECT_EQ(Shown(v.sheet)[3].front(), '0');
  }
}

// A part typed after the two parts read is told in every kind as the step
// generation tells it, and closing keeps the engineer's text in that row
// while the grid still shows what its parts read give; the other rows are
// written canonical.
TEST(StepAssistInput, APartAfterTheTwoPartsReadIsToldAndItsTextKept) {
  const Kind kinds[] = {
      {1, "ブロックグループ番号が間違っています！", "ｸﾞﾙｰﾌﾟNo"},
      {2, "固定支点番号が間違っています！", "支点No"},
      {3, "移動支点番号が間違っています！", "支点No"},
      {4, "カウンターウェイト番号が間違っています！", "ｳｪｲﾄNo"},
  };
  String StepInRecord::*fields[] = {nullptr, &StepInRecord::BlockList, &StepInRecord::FixList,
                                    &StepInRecord::MoveList, &StepInRecord::WeightList};
  struct Case {
    const char* cell;
    const char* named;
  };
  const Case cases[] = {
      {"A1,D1,A1", "A1"},           {"D1,A1,D1,A1", "D1"}, {"A1,D1,A1,D1", "A1"},
      {"Ａ１，Ｄ１，Ａ１", "Ａ１"}, {"A1,D1,,A1", "A1"},   {"A1,D1,A", "A"},
  };
  for (const Kind& k : kinds) {
    for (const Case& c : cases) {
      for (const int row : {0, 1}) {
        SCOPED_TRACE(std::string(k.label) + " " + c.cell + " in row " + std::to_string(row + 1));
        std::vector<std::string> lists = {"A1 ", "D1", " A1"};
        lists[static_cast<std::size_t>(row)] = c.cell;
        Assist a(Project(2, k.kind, lists), k.kind);
        ASSERT_TRUE(a.ready);
        const auto told = a.ui.boxes();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].text, std::string(k.text) + "（STEP=" + std::to_string(row + 1) + "," +
                                    k.label + "=" + c.named + "）");
        EXPECT_EQ(told[0].title, "エラー");
        EXPECT_EQ(told[0].icon, Icon::Error);
        // The parts read: A1 then D1, so item 1 is absent after the row.
        EXPECT_EQ(Shown(a.sheet)[static_cast<std::size_t>(row)].front(), '0');
        a.Close();
        std::vector<std::string> written = Lists(a.ds, fields[k.kind]);
        EXPECT_EQ(written[static_cast<std::size_t>(row)], c.cell);
        // Opened again, the same message and the same grid.
        Assist again(a.ds, k.kind);
        ASSERT_EQ(again.ui.boxes().size(), 1u);
        EXPECT_EQ(again.ui.boxes()[0].text, told[0].text);
        EXPECT_EQ(Shown(again.sheet), Shown(a.sheet));
      }
    }
  }

  // The sample made manual: the moving supports' first row as typed. The
  // grid shows carriage 2 alone; closing keeps the text, A1 included.
  for (const auto& [cell, named] : {std::pair{"A2,D5,A1", "A1"}, {"D5,A2,D4,A1", "D4"}}) {
    SCOPED_TRACE(cell);
    DataSet ds = Project(3, 3, {cell, "A3"});
    ds.CarriageCount = 5;
    ds.Carriages.resize(6);
    Assist a(ds, 3);
    ASSERT_EQ(a.ui.boxes().size(), 1u);
    EXPECT_EQ(a.ui.boxes()[0].text,
              std::string("移動支点番号が間違っています！（STEP=1,支点No=") + named + "）");
    EXPECT_EQ(Shown(a.sheet), (std::vector<std::string>{"01000", "01100"}));
    a.Close();
    EXPECT_EQ(Lists(a.ds, &StepInRecord::MoveList), (std::vector<std::string>{cell, "A3"}));

    // The row changed in the grid takes the grid's list (and the row after
    // it, unchanged in the grid, loses carriage 1 again).
    Assist edited(ds, 3);
    edited.sheet.setText(kFirstCol, kFirstRow, "1");
    edited.Close();
    EXPECT_EQ(Lists(edited.ds, &StepInRecord::MoveList),
              (std::vector<std::string>{"A1,2", "D1,A3"}));
  }
  // A row before it changed in the grid changes what the parts read give.
  DataSet before = Project(3, 3, {"A1", "A2,D1,A1"});
  Assist changed(before, 3);
  EXPECT_EQ(Shown(changed.sheet), (std::vector<std::string>{"10", "01"}));
  changed.sheet.setText(kFirstCol + 1, kFirstRow, "1");  // carriage 2 from the start
  changed.Close();
  // Row 2's parts on the new row 1 give 01, as the grid shows: kept.
  EXPECT_EQ(Lists(changed.ds, &StepInRecord::MoveList),
            (std::vector<std::string>{"A1,2", "A2,D1,A1"}));
  Assist changed2(before, 3);
  changed2.sheet.setText(kFirstCol, kFirstRow + 1, "1");  // carriage 1 stays in row 2
  changed2.Close();
  EXPECT_EQ(Lists(changed2.ds, &StepInRecord::MoveList), (std::vector<std::string>{"A1", "A2"}));
}

TEST(StepAssistInput, MissingDataIsToldAndNothingIsWritten) {
  struct Case {
    Byte kind;
    int groups;
    int rows;
    const char* text;
    const char* title;
  };
  const Case cases[] = {
      {1, 3, 0, "ステップ以外のデータができていません", "エラー"},
      {1, 0, 2, "ステップ以外のデータができていません", "エラー"},
      {2, 3, 0, "固定支点が設定されていません！", "確認メッセージ"},
      {3, 3, 0, "移動支点が設定されていません！", "確認メッセージ"},
      {4, 3, 0, "カウンターウェイトが設定されていません！", "確認メッセージ"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    DataSet ds = Project(k.groups, k.kind, std::vector<std::string>(2, "A1 "));
    ds.StepInCount = k.rows;
    Assist a(ds, k.kind);
    EXPECT_FALSE(a.ready);
    ASSERT_EQ(a.ui.boxes().size(), 1u);
    EXPECT_EQ(a.ui.boxes()[0].text, k.text);
    EXPECT_EQ(a.ui.boxes()[0].title, k.title);
    EXPECT_EQ(a.ui.boxes()[0].icon, Icon::Error);
    a.Close();
    EXPECT_EQ(a.ds.StepInData, ds.StepInData);
  }
  // Counts of the other kinds at 0.
  DataSet none = Project(3, 2, {"", ""});
  none.SupportCount = 0;
  EXPECT_FALSE(Assist(none, 2).ready);
  // The hidden height columns have no assist.
  Assist height(Project(3, 1, {""}), 5);
  EXPECT_FALSE(height.ready);
  EXPECT_TRUE(height.ui.boxes().empty());
}

// The states the step generation reaches at the last step of every row.
std::vector<std::vector<Byte>> GeneratedStates(DataSet ds) {
  ds.StepPitch = 1000;
  for (Long i = 1; i < ds.StepInCount; ++i) ds.StepInData[i].Feed = 1;
  ds.StepCount = *CountSteps(ds);
  const auto steps = static_cast<std::size_t>(ds.StepCount) + 1;
  ds.StepData.assign(steps, StepRecord{});
  ds.StepBlockOn.resize(steps, static_cast<std::size_t>(ds.BlockCount) + 1);
  ds.StepFixOn.resize(steps, static_cast<std::size_t>(ds.SupportCount) + 1);
  ds.StepMoveOn.resize(steps, static_cast<std::size_t>(ds.CarriageCount) + 1);
  ds.StepWeightOn.resize(steps, static_cast<std::size_t>(ds.WeightCount) + 1);
  EXPECT_FALSE(CutStepRows(ds).has_value());
  std::vector<std::vector<Byte>> states;
  for (Long s = 0; s < ds.StepCount; ++s) {
    std::vector<Byte> state;
    for (Long b = 0; b < ds.BlockCount; ++b) state.push_back(ds.StepBlockOn(s, b));
    for (Long f = 0; f < ds.SupportCount; ++f) state.push_back(ds.StepFixOn(s, f));
    for (Long m = 0; m < ds.CarriageCount; ++m) state.push_back(ds.StepMoveOn(s, m));
    for (Long w = 0; w < ds.WeightCount; ++w) state.push_back(ds.StepWeightOn(s, w));
    states.push_back(state);
  }
  return states;
}

// A random valid list: numbers from 1 to items, additions and deletions in
// either order, with blanks and repeats, some of it typed full-width.
std::string RandomList(std::mt19937& rng, int items) {
  std::uniform_int_distribution<int> pick(1, items), many(0, 3), coin(0, 1);
  auto part = [&](char letter) {
    const int n = many(rng);
    if (n == 0) return std::string();
    std::string text(1, letter);
    for (int i = 0; i < n; ++i)
      text += (i ? "," : "") + std::string(coin(rng) ? " " : "") + std::to_string(pick(rng));
    return text;
  };
  const std::string a = part('A');
  const std::string d = part('D');
  const std::string list = a.empty() || d.empty() ? a + d : coin(rng) ? a + "," + d : d + "," + a;
  const char* widths[] = {"", "", "AD,0123456789 ", "AD,", "0123456789 "};
  return testing::TypedFullWidth(list, widths[rng() % std::size(widths)]);
}

TEST(StepAssistInput, RandomTablesKeepTheGeneratedStatesAndReadTheSameGridAgain) {
  std::mt19937 rng(20261212);
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(round);
    const int groups = 1 + round % 5;
    const int rows = 1 + static_cast<int>(rng() % 12);
    DataSet ds = Project(groups, 1, std::vector<std::string>(static_cast<std::size_t>(rows)));
    ds.SupportCount = 3;
    ds.FixedSupports.resize(4);
    ds.CarriageCount = 4;
    ds.Carriages.resize(5);
    ds.WeightCount = 2;
    ds.CounterWeights.resize(3);
    const int counts[] = {0, groups, 3, 4, 2};
    for (int i = 0; i < rows; ++i) {
      StepInRecord& r = ds.StepInData[static_cast<std::size_t>(i)];
      r.BlockList = RandomList(rng, counts[1]);
      r.FixList = RandomList(rng, counts[2]);
      r.MoveList = RandomList(rng, counts[3]);
      r.WeightList = RandomList(rng, counts[4]);
    }
    const auto before = GeneratedStates(ds);
    DataSet after = ds;
    for (Byte kind = 1; kind <= 4; ++kind) {
      Assist first(after, kind);
      ASSERT_TRUE(first.ready);
      EXPECT_TRUE(first.ui.boxes().empty());
      first.Close();
      after = first.ds;
      Assist second(after, kind);
      EXPECT_EQ(Shown(second.sheet), Shown(first.sheet)) << int(kind);
    }
    EXPECT_EQ(GeneratedStates(after), before);
  }
}

TEST(StepAssistInput, StatesToListsWritesTheFirstRowAgainstTheStartState) {
  const StepStates states = {{1, 0, 1}, {0, 1, 1}, {0, 1, 1}};
  EXPECT_EQ(StatesToLists(states, 1), (std::vector<std::string>{"D2", "D1,A2", ""}));
  EXPECT_EQ(StatesToLists(states, 0), (std::vector<std::string>{"A1,3", "D1,A2", ""}));
  std::vector<WrongListEntry> wrong;
  EXPECT_EQ(ListsToStates({"D2", "D1,A2", ""}, 3, 1, &wrong), states);
  EXPECT_TRUE(wrong.empty());
}

}  // namespace
}  // namespace girvane
