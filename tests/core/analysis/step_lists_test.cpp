#include "analysis/step_lists.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "typed_full_width.h"

namespace girvane {
namespace {

using testing::TypedFullWidth;

struct ListCase {
  const char* list;
  Long n;
  Long add;
  Long del;
};

class StepLists : public ::testing::TestWithParam<ListCase> {};

TEST_P(StepLists, ReadTheNthNumberOfEachPart) {
  const ListCase& c = GetParam();
  EXPECT_EQ(GetAddNo(c.list, c.n), c.add) << c.list << " N=" << c.n;
  EXPECT_EQ(GetDelNo(c.list, c.n), c.del) << c.list << " N=" << c.n;
}

INSTANTIATE_TEST_SUITE_P(
    Lists, StepLists,
    ::testing::Values(
        ListCase{"A2,3,4", 1, 2, 0}, ListCase{"A2,3,4", 2, 3, 0}, ListCase{"A2,3,4", 3, 4, 0},
        ListCase{"A2,3,4", 4, 0, 0}, ListCase{"A2,3,D1", 2, 3, 0}, ListCase{"A2,3,D1", 3, 0, 0},
        ListCase{"A2,3,D1", 1, 2, 1}, ListCase{"D1,A2", 1, 2, 1}, ListCase{"D1,A2", 2, 0, 0},
        ListCase{"", 1, 0, 0}, ListCase{"A", 1, 0, 0}, ListCase{"Ax", 1, 0, 0},
        ListCase{"A2,3", 0, 0, 0}, ListCase{"A2,3", -1, 0, 0}, ListCase{"A2,", 2, 0, 0},
        ListCase{"A2,x,4", 2, 0, 0}, ListCase{"A2,x,4", 3, 4, 0}, ListCase{"D12", 1, 0, 12},
        ListCase{"A-3", 1, -3, 0}, ListCase{"A 5", 1, 5, 0}, ListCase{"D1,2,3", 3, 0, 3},
        ListCase{"A99999", 1, 99999, 0},
        // Typed with the input method: letters, commas, digits, signs and
        // blanks in full width, alone or mixed with half-width ones.
        ListCase{"Ａ２，３，Ｄ１", 2, 3, 0}, ListCase{"Ａ２，３，Ｄ１", 3, 0, 0},
        ListCase{"Ａ２，３，Ｄ１", 1, 2, 1}, ListCase{"Ｄ１，Ａ２", 1, 2, 1},
        ListCase{"Ｄ１，Ａ２", 2, 0, 0}, ListCase{"A２,３,D1", 2, 3, 0},
        ListCase{"A2，D1", 1, 2, 1}, ListCase{"Ａ", 1, 0, 0}, ListCase{"Ａ　５　", 1, 5, 0},
        ListCase{"Ｄ－３", 1, 0, -3}, ListCase{"Ａ２．５", 1, 2, 0}, ListCase{"Ａ３．５", 1, 4, 0},
        ListCase{"Ａ２，ｘ，４", 3, 4, 0}, ListCase{"Ｄ１，　Ａ２", 1, 2, 1},
        ListCase{"D1 , A2,3", 2, 3, 0}, ListCase{"A2, \tD1", 2, 0, 0},
        // Only the capital letters count, in either width.
        ListCase{"a1,d2", 1, 0, 0}, ListCase{"ａ１，ｄ２", 1, 0, 0}));

// The parts read whole give the entries one by one, and every entry's
// number is what the n-th reader gives.
TEST(StepLists, WholePartsReadLikeEntryByEntry) {
  std::vector<std::string> lists = {"A2,3,4", "A2,3,D1",      "D1,A2",  "",          "A",
                                    "Ax",     "A2,",          "A2,x,4", "D12",       "A-3",
                                    "A 5",    "D1,2,3,A7,,8", "A,D,",   "Ａ２，Ｄ，"};
  std::mt19937 rng(15);
  const std::vector<std::string> alphabet = {"A", "D", ",",  "0",  "1",  "2",  "3",  "-",  "x",
                                             ".", " ", "Ａ", "Ｄ", "，", "２", "　", "－", "ｘ"};
  for (int i = 0; i < 400; ++i) {
    std::string list;
    const int length = static_cast<int>(rng() % 16);
    for (int k = 0; k < length; ++k) list += alphabet[rng() % alphabet.size()];
    lists.push_back(list);
  }
  for (const std::string& list : lists) {
    const std::vector<ListEntry> add = GetAddEntries(list), del = GetDelEntries(list);
    for (Long n = 1; n <= static_cast<Long>(add.size()); ++n)
      EXPECT_EQ(add[static_cast<std::size_t>(n - 1)].Number.value_or(0), GetAddNo(list, n))
          << list << " N=" << n;
    for (Long n = 1; n <= static_cast<Long>(del.size()); ++n)
      EXPECT_EQ(del[static_cast<std::size_t>(n - 1)].Number.value_or(0), GetDelNo(list, n))
          << list << " N=" << n;
    EXPECT_EQ(GetAddNo(list, static_cast<Long>(add.size()) + 1), 0) << list;
    EXPECT_EQ(GetDelNo(list, static_cast<Long>(del.size()) + 1), 0) << list;
  }
  const std::vector<ListEntry> entries = GetAddEntries("Ａ２, ｘ　,,４ ，D1");
  ASSERT_EQ(entries.size(), 4u);
  const std::vector<std::string> texts = {"２", "ｘ", "", "４"};
  const std::vector<std::optional<Long>> numbers = {2, std::nullopt, std::nullopt, 4};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].Text, texts[i]) << i;
    EXPECT_EQ(entries[i].Number, numbers[i]) << i;
  }
}

// A list typed with the input method, wholly or in part, reads as the same
// list typed half-width; only the wrong entries it reports keep the width
// they were typed in.
TEST(StepLists, FullWidthListsReadAsTheirHalfWidthForms) {
  std::mt19937 rng(84);
  const std::string alphabet = "AD,0123456789-+. x";
  for (int i = 0; i < 600; ++i) {
    std::string half;
    const int length = static_cast<int>(rng() % 14);
    for (int k = 0; k < length; ++k) half += alphabet[rng() % alphabet.size()];
    std::string which;
    for (const char c : alphabet)
      if (rng() % 2 == 0) which += c;
    const std::string typed = TypedFullWidth(half, which);
    SCOPED_TRACE(half + " typed " + typed);
    for (const bool adding : {true, false}) {
      const auto read = adding ? GetAddEntries : GetDelEntries;
      const std::vector<ListEntry> h = read(half), t = read(typed);
      ASSERT_EQ(h.size(), t.size());
      for (std::size_t k = 0; k < h.size(); ++k) {
        EXPECT_EQ(t[k].Number, h[k].Number) << k;
        EXPECT_EQ(t[k].Text, TypedFullWidth(h[k].Text, which)) << k;
      }
      const auto part = adding ? ReadAddPart : ReadDelPart;
      const ListPart ph = part(half, 9), pt = part(typed, 9);
      EXPECT_EQ(pt.Items, ph.Items);
      ASSERT_EQ(pt.Wrong.has_value(), ph.Wrong.has_value());
      // A wrong number is named as a number, a wrong text as typed.
      if (!ph.Wrong) continue;
      const std::optional<Long> number =
          ph.Items.size() < h.size() ? h[ph.Items.size()].Number : std::nullopt;
      const bool named = number && *number > std::numeric_limits<Long>::min() &&
                         *number < std::numeric_limits<Long>::max() &&
                         *ph.Wrong == std::to_string(*number);
      EXPECT_EQ(*pt.Wrong, named ? *ph.Wrong : TypedFullWidth(*ph.Wrong, which));
    }
  }
}

// What a part asks the step generation for: the items up to a 0 or a last
// empty entry, or up to the first wrong entry, named as typed when it is no
// number; a part that yields nothing, or holds an empty entry before entries
// typed behind it, is named whole.
TEST(StepLists, PartsEndAtALastEmptyEntryOrZeroAndStopAtAWrongOne) {
  struct Case {
    const char* list;
    Long count;
    std::vector<Long> add;
    std::optional<std::string> wrongAdd;
    std::vector<Long> del;
    std::optional<std::string> wrongDel;
  };
  const Case cases[] = {
      {"", 3, {}, {}, {}, {}},
      {"A", 3, {}, "A", {}, {}},  // a letter alone yields nothing
      {"A ,D1", 3, {}, "A", {1}, {}},
      {"Ａ，３", 3, {}, "Ａ，３", {}, {}},
      {"A2,3,D1", 3, {2, 3}, {}, {1}, {}},
      {"A2,,3", 3, {2}, "A2,,3", {}, {}},        // an empty entry before more
      {"A2, 　,3", 3, {2}, "A2, 　,3", {}, {}},  // one of blanks only
      {"D1,A2,,3", 3, {2}, "A2,,3", {1}, {}},
      {"A2,,3,D1", 3, {2}, "A2,,3", {1}, {}},
      {"A2,", 3, {2}, {}, {}, {}},  // a last empty entry ends it quietly
      {"A2,,D1", 3, {2}, {}, {1}, {}},
      {"A1,0,2", 3, {1}, {}, {}, {}},  // a 0 ends it quietly
      {"A0", 3, {}, {}, {}, {}},
      {"A1,0,,2", 3, {1}, {}, {}, {}},
      {"A2,x,3", 3, {2}, "x", {}, {}},  // a text stops it
      {"Ax", 3, {}, "x", {}, {}},
      {"A2, ｘ ,3", 3, {2}, "ｘ", {}, {}},  // named as typed, blanks aside
      {"Ａ１，２ｍ，Ｄ２", 3, {1}, "２ｍ", {2}, {}},
      {"D1,A2,x", 3, {2}, "x", {1}, {}},
      {"A1,D3,1,2", 3, {1}, {}, {3, 1, 2}, {}},
      {"A1,7", 3, {1}, "7", {}, {}},  // a number out of range is named
      {"D-1", 3, {}, {}, {}, "-1"},
      {"Ａ４", 3, {}, "4", {}, {}},
      {"Ａ２．６", 3, {3}, {}, {}, {}},  // rounded first
      {"A3", 2, {}, "3", {}, {}},
      {"A1,1e400", 3, {1}, "1e400", {}, {}},  // beyond any number: as typed
      {"A1,1e20", 3, {1}, "1e20", {}, {}},    // held at the limit: as typed
      {"D-1e20", 3, {}, {}, {}, "-1e20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    const ListPart add = ReadAddPart(c.list, c.count);
    EXPECT_EQ(add.Items, c.add);
    EXPECT_EQ(add.Wrong, c.wrongAdd);
    const ListPart del = ReadDelPart(c.list, c.count);
    EXPECT_EQ(del.Items, c.del);
    EXPECT_EQ(del.Wrong, c.wrongDel);
  }
}

// A cell whose text does not start with a list's letter asks for nothing
// the engineer typed: it is named whole, as typed, and read no further.
TEST(StepLists, ACellNotStartingWithALetterIsNamedWhole) {
  struct Case {
    const char* cell;
    std::optional<std::string> wrong;
    std::vector<Long> add;
    std::vector<Long> del;
  };
  const Case cases[] = {
      {"a1", "a1", {}, {}},         {"ａ１", "ａ１", {}, {}},
      {"１", "１", {}, {}},         {"1,2", "1,2", {}, {}},
      {"x A2", "x A2", {}, {}},     {"ｘＡ２", "ｘＡ２", {}, {}},
      {" d1,A2 ", "d1,A2", {}, {}}, {",A2", ",A2", {}, {}},
      {"　x　", "x", {}, {}},       {"", {}, {}, {}},
      {" 　\t", {}, {}, {}},  // blanks only are an empty cell
      {"A2,3", {}, {2, 3}, {}},     {" 　A2", {}, {2}, {}},
      {"Ｄ１，Ａ２", {}, {2}, {1}}, {"D1,A2,3", {}, {2, 3}, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    const StepListCell cell = ReadStepListCell(c.cell, 3);
    EXPECT_EQ(cell.Wrong, c.wrong);
    EXPECT_EQ(cell.Add.Items, c.add);
    EXPECT_EQ(cell.Del.Items, c.del);
    EXPECT_FALSE(cell.Add.Wrong);
    EXPECT_FALSE(cell.Del.Wrong);
  }
}

// Only the first "A" and the first "D" start a part: what is typed after
// both parts is not read, and its first part is named as typed, from its
// letter to the comma before the next letter. The parts read stay as they
// were read.
TEST(StepLists, APartAfterTheTwoPartsReadIsNamedAsTyped) {
  struct Case {
    const char* cell;
    std::optional<std::string> unread;
    std::vector<Long> add;
    std::vector<Long> del;
  };
  const Case cases[] = {
      {"A2,D5,A1", "A1", {2}, {5}},
      {"D5,A2,D4,A1", "D4", {2}, {5}},
      {"A2,D5,A1,3", "A1,3", {2}, {5}},
      {"A2,3,D1,A4,D2", "A4", {2, 3}, {1}},
      {"Ａ２，Ｄ５，Ａ１", "Ａ１", {2}, {5}},
      {"A2, D5 ,  A1 ", "A1", {2}, {5}},
      {"A2,D5,,A1", "A1", {2}, {5}},
      {"A2,D5,A", "A", {2}, {5}},
      {"D1,A2,D", "D", {2}, {1}},
      // Nothing behind the parts read.
      {"A2,D5", {}, {2}, {5}},
      {"A2,D5,", {}, {2}, {5}},
      {"A2,D5, ，　", {}, {2}, {5}},
      {"D5,A2,3", {}, {2, 3}, {5}},
      {"A2,3", {}, {2, 3}, {}},
      {"", {}, {}, {}},
      // A second letter inside the part read is one of its entries.
      {"A2,A1", {}, {2}, {}},
      {"A2,D1,D3", {}, {2}, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    const StepListCell cell = ReadStepListCell(c.cell, 5);
    EXPECT_FALSE(cell.Wrong);
    EXPECT_EQ(cell.Unread, c.unread);
    EXPECT_EQ(cell.Add.Items, c.add);
    EXPECT_EQ(cell.Del.Items, c.del);
  }
  // A cell named whole is read no further.
  EXPECT_FALSE(ReadStepListCell("a1,D2,A3,D4", 5).Unread);
}

TEST(StepLists, WrongEntriesAreToldWithTheKindRowAndEntry) {
  const std::pair<StepListKind, const char*> kinds[] = {
      {StepListKind::Blocks, "ブロックグループ番号が間違っています！（STEP=3,ｸﾞﾙｰﾌﾟNo=ｘ）"},
      {StepListKind::FixedSupports, "固定支点番号が間違っています！（STEP=3,支点No=ｘ）"},
      {StepListKind::Carriages, "移動支点番号が間違っています！（STEP=3,支点No=ｘ）"},
      {StepListKind::Weights, "カウンターウェイト番号が間違っています！（STEP=3,ｳｪｲﾄNo=ｘ）"},
  };
  for (const auto& [kind, text] : kinds) EXPECT_EQ(WrongListEntryText(kind, 3, "ｘ"), text);
}

TEST(StepLists, WritesPartsAsPlainNumbers) {
  EXPECT_EQ(MakeListPart('D', {2, 3, 4}), "D2,3,4");
  EXPECT_EQ(MakeListPart('A', {12}), "A12");
  EXPECT_EQ(MakeListPart('A', {}), "");
}

}  // namespace
}  // namespace girvane
