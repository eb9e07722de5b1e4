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

TEST(StepAssistInput, WrongNumbersAreToldAndTheListsKept) {
  const std::vector<std::string> typed = {"", "A3", "D0,1", "A-1,D2,7"};
  Assist a(Project(3, 2, typed), 2);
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
  EXPECT_EQ(Lists(a.ds, &StepInRecord::FixList), typed);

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
  // The text ends its part: support 3 is not added; the lists stay as typed.
  Assist x(Project(3, 3, {"A2,x,3", "Ａ１，ｘ"}), 3);
  ASSERT_EQ(x.ui.boxes().size(), 2u);
  EXPECT_EQ(x.ui.boxes()[0].text, "移動支点番号が間違っています！（STEP=1,支点No=x）");
  EXPECT_EQ(x.ui.boxes()[1].text, "移動支点番号が間違っています！（STEP=2,支点No=ｘ）");
  EXPECT_EQ(Shown(x.sheet), (std::vector<std::string>{"01", "11"}));
  x.Close();
  EXPECT_EQ(Lists(x.ds, &StepInRecord::MoveList), (std::vector<std::string>{"A2,x,3", "Ａ１，ｘ"}));

  // Only the first "D" starts a list: a second one is an entry, and no number.
  Assist d(Project(4, 1, {"A2,3,D2,D4"}), 1);
  ASSERT_EQ(d.ui.boxes().size(), 1u);
  EXPECT_EQ(d.ui.boxes()[0].text, "ブロックグループ番号が間違っています！（STEP=1,ｸﾞﾙｰﾌﾟNo=D4）");
  EXPECT_EQ(Shown(d.sheet), (std::vector<std::string>{"1011"}));
  d.Close();
  EXPECT_EQ(Lists(d.ds, &StepInRecord::BlockList), (std::vector<std::string>{"A2,3,D2,D4"}));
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
// generation tells it; the grid shows what the parts read give, and the
// close writes nothing: every row keeps its text as typed.
TEST(StepAssistInput, APartAfterTheTwoPartsReadIsToldAndNothingWritten) {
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
        EXPECT_EQ(Lists(a.ds, fields[k.kind]), lists);
        // Opened again, the same message and the same grid.
        Assist again(a.ds, k.kind);
        ASSERT_EQ(again.ui.boxes().size(), 1u);
        EXPECT_EQ(again.ui.boxes()[0].text, told[0].text);
        EXPECT_EQ(Shown(again.sheet), Shown(a.sheet));
      }
    }
  }

  // The sample made manual: the moving supports' first row as typed. The
  // grid shows carriage 2 alone; closing keeps every text, the first row's
  // A1 included.
  for (const auto& [cell, named] : {std::pair{"A2,D5,A1", "A1"}, {"D5,A2,D4,A1", "D4"}}) {
    SCOPED_TRACE(cell);
    DataSet ds = Project(3, 3, {cell, "A3", "D1", "", "A2"});
    ds.CarriageCount = 5;
    ds.Carriages.resize(6);
    Assist a(ds, 3);
    ASSERT_EQ(a.ui.boxes().size(), 1u);
    EXPECT_EQ(a.ui.boxes()[0].text,
              std::string("移動支点番号が間違っています！（STEP=1,支点No=") + named + "）");
    EXPECT_EQ(Shown(a.sheet),
              (std::vector<std::string>{"01000", "01100", "01100", "01100", "01100"}));
    a.Close();
    EXPECT_EQ(Lists(a.ds, &StepInRecord::MoveList),
              (std::vector<std::string>{cell, "A3", "D1", "", "A2"}));
  }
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

// Every list kind of the assist with its field, and what a readable table
// of three rows ("A 1", " D1", "A1,": none of them as the assist writes
// them) becomes after row 2's item 1 is typed present.
struct KindCase {
  Byte kind;
  String StepInRecord::*field;
  std::vector<std::string> edited;
};

const KindCase kKindCases[] = {
    {StepAssistBlocks, &StepInRecord::BlockList, {"", "", ""}},
    {StepAssistFixed, &StepInRecord::FixList, {"", "", ""}},
    {StepAssistMoving, &StepInRecord::MoveList, {"A1", "", ""}},
    {StepAssistWeights, &StepInRecord::WeightList, {"A1", "", ""}},
};

// The user's ways to change the state cells, each tried on the whole grid;
// true when any of them changed a cell.
bool AnEntryChangesACell(Sheet& sheet, Ui& ui) {
  const int lastCol = sheet.columnCount();
  const int lastRow = sheet.rowCount();
  const Block states(kFirstCol, kFirstRow, lastCol, lastRow);
  bool changed = false;
  for (int r = kFirstRow; r <= lastRow; ++r)
    for (int c = kFirstCol; c <= lastCol; ++c) {
      changed |= sheet.takesEntries(c, r);
      changed |= sheet.enter(c, r, sheet.text(c, r) == "1" ? "" : "1", ui);
    }
  changed |= !sheet.paste(states, "1\t\t1\n\t1\t\n", ui).empty();
  changed |= !sheet.clear(states).empty();
  changed |= !sheet.cut(states).changed.empty();
  return changed;
}

// A list the step generation refuses, in any row of any kind: the assist
// tells it as before, shows the states reached in a grid that takes no
// entry, and its close writes nothing, even from a grid the program has
// changed; every row keeps its text as typed. The same table with that row
// readable takes entries and is written back from the states.
TEST(StepAssistInput, ARefusedListOpensReadOnlyAndItsCloseWritesNothing) {
  // Two items of every kind but one counterweight; "2" is beyond the
  // weights' count only.
  const char* refused[] = {
      "A9",        // a number beyond the count
      "D1,A-1",    // a negative number behind a readable part
      "D9",        // beyond the count in the remove part
      "x",         // no list at all
      "１",        // a number without a letter
      "A1,x",      // a text among the numbers
      "A1,,1",     // an empty entry before entries typed behind it
      "A",         // a letter and nothing
      "A1,D1,A1",  // a part past the first A and D
      "D1,A1,D1", "Ａ１，Ｄ１，Ａ１",
  };
  const std::vector<std::string> readable = {"A 1", " D1", "A1,"};
  for (const KindCase& k : kKindCases) {
    for (const char* cell : refused) {
      for (std::size_t row = 0; row < readable.size(); ++row) {
        SCOPED_TRACE(std::to_string(k.kind) + " " + cell + " in row " + std::to_string(row + 1));
        std::vector<std::string> lists = readable;
        lists[row] = cell;
        Assist a(Project(2, k.kind, lists), k.kind);
        ASSERT_TRUE(a.ready);
        ASSERT_FALSE(a.ui.boxes().empty());
        for (const auto& box : a.ui.boxes()) {
          EXPECT_NE(box.text.find("（STEP=" + std::to_string(row + 1) + ","), std::string::npos)
              << box.text;
          EXPECT_EQ(box.title, "エラー");
        }
        const std::vector<std::string> shown = Shown(a.sheet);
        EXPECT_FALSE(AnEntryChangesACell(a.sheet, a.ui));
        EXPECT_EQ(Shown(a.sheet), shown);
        // The program's own setting reaches the cells; the close still
        // writes nothing.
        for (int r = kFirstRow; r <= a.sheet.rowCount(); ++r)
          for (int c = kFirstCol; c <= a.sheet.columnCount(); ++c)
            a.sheet.setText(c, r, a.sheet.text(c, r) == "1" ? "" : "1");
        const std::vector<StepInRecord> before = a.ds.StepInData;
        a.Close();
        EXPECT_EQ(Lists(a.ds, k.field), lists);
        EXPECT_EQ(a.ds.StepInData, before);
      }
    }
    SCOPED_TRACE(std::to_string(k.kind) + " readable");
    Assist a(Project(2, k.kind, readable), k.kind);
    ASSERT_TRUE(a.ready);
    EXPECT_TRUE(a.ui.boxes().empty());
    EXPECT_FALSE(a.sheet.readOnly());
    EXPECT_TRUE(a.sheet.enter(kFirstCol, kFirstRow + 1, "1", a.ui));
    a.Close();
    EXPECT_EQ(Lists(a.ds, k.field), k.edited);
  }
}

// A random list of `items` items for the refusal test: mostly readable
// parts, now and then one of the faults the step generation refuses.
std::string RandomListWithFaults(std::mt19937& rng, int items) {
  const char* faults[] = {"x", ",", "-1", "A", "D", "A1", "D1", "９９", "1e"};
  std::uniform_int_distribution<int> percent(0, 99);
  std::string list = RandomList(rng, items);
  const int roll = percent(rng);
  if (roll < 15) {
    list += std::string(",") + faults[rng() % std::size(faults)];
  } else if (roll < 20) {
    list = faults[rng() % std::size(faults)] + list;
  } else if (roll < 25) {
    list += "," + std::to_string(items + 1);
  }
  return list;
}

// Whether the step generation refuses the table of `ds`.
bool StepGenerationRefuses(DataSet ds) {
  ds.StepPitch = 1000;
  for (Long i = 1; i < ds.StepInCount; ++i) ds.StepInData[i].Feed = 1;
  ds.StepCount = *CountSteps(ds);
  const auto steps = static_cast<std::size_t>(ds.StepCount) + 1;
  ds.StepData.assign(steps, StepRecord{});
  ds.StepBlockOn.resize(steps, static_cast<std::size_t>(ds.BlockCount) + 1);
  ds.StepFixOn.resize(steps, static_cast<std::size_t>(ds.SupportCount) + 1);
  ds.StepMoveOn.resize(steps, static_cast<std::size_t>(ds.CarriageCount) + 1);
  ds.StepWeightOn.resize(steps, static_cast<std::size_t>(ds.WeightCount) + 1);
  return CutStepRows(ds).has_value();
}

// Generated tables (1 to 8 rows, 1 to 4 items of every kind, lists with and
// without the faults above in any row, after or before a readable list or
// as a number past the count): the assist on a kind is read-only exactly
// when the step generation refuses that kind's lists, and then its close
// writes nothing.
TEST(StepAssistInput, TheAssistRefusesTheListsTheStepGenerationRefuses) {
  std::mt19937 rng(20260115);
  int refusedTables = 0;
  for (int round = 0; round < 150; ++round) {
    SCOPED_TRACE(round);
    const int rows = 1 + static_cast<int>(rng() % 8);
    const int items = 1 + round % 4;
    DataSet ds = Project(items, 1, std::vector<std::string>(static_cast<std::size_t>(rows)));
    ds.SupportCount = items;
    ds.FixedSupports.resize(static_cast<std::size_t>(items) + 1);
    ds.CarriageCount = items;
    ds.Carriages.resize(static_cast<std::size_t>(items) + 1);
    ds.WeightCount = items;
    ds.CounterWeights.resize(static_cast<std::size_t>(items) + 1);
    for (const KindCase& k : kKindCases)
      for (int i = 0; i < rows; ++i)
        ds.StepInData[static_cast<std::size_t>(i)].*k.field = RandomListWithFaults(rng, items);
    for (const KindCase& k : kKindCases) {
      SCOPED_TRACE(int(k.kind));
      DataSet alone = ds;
      for (const KindCase& other : kKindCases)
        if (other.kind != k.kind)
          for (StepInRecord& r : alone.StepInData) r.*other.field = "";
      const bool refuses = StepGenerationRefuses(alone);
      refusedTables += refuses ? 1 : 0;
      Assist a(ds, k.kind);
      ASSERT_TRUE(a.ready);
      EXPECT_EQ(a.sheet.readOnly(), refuses) << ::testing::PrintToString(Lists(ds, k.field));
      EXPECT_EQ(a.ui.boxes().empty(), !refuses);
      a.Close();
      if (refuses) {
        EXPECT_EQ(a.ds.StepInData, ds.StepInData);
      }
    }
  }
  // The seed reaches both sides.
  EXPECT_GT(refusedTables, 100);
  EXPECT_LT(refusedTables, 500);
}

}  // namespace
}  // namespace girvane
