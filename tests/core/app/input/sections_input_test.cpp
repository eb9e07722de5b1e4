/*
 * Checks the sections input window against a DataSet. `SectWindow` lays a `Sheet` out from the
 * project and reads the stored sections into it, then sets a new count and lays the grid out again
 * without reading. Cells are typed through `Enter`, and `WriteInSect` stores the grid back: names,
 * kinds, lengths, positions, the total, the section-check arrays and the dimension statuses.
 * `ProjectWithSections` marks every stored value, so any kept, shifted or cleared value shows in
 * the results.
 */
#include "app/input/sections_input.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "model/init.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::ScriptedUi;

// The window opened on `ds`, then n typed into the count box (which lays the
// grid out again without reading it).
struct SectWindow {
  // The layout comes before the read so the read has cells to fill. The second layout follows the
  // count change with no read, so rows already shown keep their text.
  explicit SectWindow(DataSet project, int sections) : ds(std::move(project)) {
    SetSpreadInSect(ds, sheet);
    ReadInSect(ds, sheet);
    SetSectCount(ds, sections);
    SetSpreadInSect(ds, sheet);
  }
  explicit SectWindow(int sections) : SectWindow(NewProject(), sections) {}
  static DataSet NewProject() {
    DataSet ds;
    InitNewFile(ds);
    return ds;
  }
  void Enter(int col, int section, const std::string& text) {
    // Section i sits on grid row i + 3, below the heading rows. The assert fails the test when the
    // sheet refuses the entry.
    ASSERT_TRUE(sheet.enter(col, section + 3, text, ui));
  }
  DataSet ds;
  Sheet sheet;
  ScriptedUi ui;
};

// A project with `count` stored sections of 10 m and section-check input
// marked by its indices (web thickness = state * 100 + end + 1).
DataSet ProjectWithSections(int count) {
  DataSet ds = SectWindow::NewProject();
  ds.SectionCount = count;
  // Sections holds one record past the count, as the stored projects checked below expect (count 3
  // gives 4 records).
  ds.Sections.resize(static_cast<std::size_t>(count) + 1);
  for (int i = 0; i < count; ++i) {
    ds.Sections[i].Name = "S" + std::to_string(i + 1);
    ds.Sections[i].Length = 10;
  }
  // The table has 3 rows and 2 * count + 1 columns. Marking Tw as s * 100 + j + 1 gives cell (1,
  // 4) the value 105, so a moved or zeroed cell is easy to spot.
  ds.SectCheckData.resize(3, 2 * static_cast<std::size_t>(count) + 1);
  for (std::size_t s = 0; s < 3; ++s)
    for (std::size_t j = 0; j < ds.SectCheckData.cols(); ++j)
      ds.SectCheckData(s, j).Tw = static_cast<double>(s * 100 + j + 1);
  ds.SectionTotalLength = 10.0 * count;
  return ds;
}

// Starts and ends are running sums of the lengths: 10, 20 and 5 give 0–10, 10–30 and 30–35.
TEST(SectionsInput, LengthsGivePositionsAndTheTotal) {
  SectWindow w(3);
  w.Enter(SectColLength, 0, "10");
  w.Enter(SectColLength, 1, "20");
  w.Enter(SectColLength, 2, "5");
  w.Enter(SectColKind, 0, "手延機");
  EXPECT_EQ(SectLengthSum(w.ds, w.sheet), 35.0);
  ASSERT_TRUE(WriteInSect(w.ds, w.sheet, w.ui));
  const double starts[] = {0, 10, 30};
  const double ends[] = {10, 30, 35};
  const Byte kinds[] = {0, 2, 2};  // a kind never chosen is a main girder
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(w.ds.Sections[i].XStart, starts[i]);
    EXPECT_EQ(w.ds.Sections[i].XEnd, ends[i]);
    EXPECT_EQ(w.ds.Sections[i].Kind, kinds[i]);
  }
  EXPECT_EQ(w.ds.SectionTotalLength, 35.0);
  // With count 3 the store gives 4 records and 7 check columns. No message box means the store
  // went through without an error.
  EXPECT_EQ(w.ds.Sections.size(), 4u);
  EXPECT_EQ(w.ds.SectCheckData.rows(), 3u);
  EXPECT_EQ(w.ds.SectCheckData.cols(), 7u);
  EXPECT_TRUE(w.ui.boxes().empty());
}

// Lowering a count of 2 to 0 leaves only the spare default record and a zero total.
TEST(SectionsInput, CountZeroStoresAZeroTotalAndNoFormerSection) {
  DataSet project = ProjectWithSections(2);
  const DataSet before = project;
  SectWindow w(std::move(project), 0);
  ASSERT_TRUE(WriteInSect(w.ds, w.sheet, w.ui));
  EXPECT_TRUE(w.ui.boxes().empty());
  EXPECT_EQ(w.ds.SectionTotalLength, 0.0);
  EXPECT_EQ(w.ds.Sections, std::vector<SectionRecord>(1));
  // The section windows show their own records; they stay.
  EXPECT_EQ(w.ds.SectCheckData, before.SectCheckData);
}

TEST(SectionsInput, SectionCheckInputFollowsTheCount) {
  struct Case {
    int from, to;
  };
  for (const Case c : {Case{5, 3}, Case{3, 5}, Case{2, 2}}) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    SectWindow w(ProjectWithSections(c.from), c.to);
    // Only the sections beyond the stored count get a typed length. The stored ones come from the
    // read.
    for (int i = c.from; i < c.to; ++i) w.Enter(SectColLength, i, "4");
    ASSERT_TRUE(WriteInSect(w.ds, w.sheet, w.ui));
    const std::size_t ends = 2 * static_cast<std::size_t>(c.to) + 1;
    ASSERT_EQ(w.ds.SectCheckData.rows(), 3u);
    ASSERT_EQ(w.ds.SectCheckData.cols(), ends);
    // Columns up to the old width keep their marks and the rest are zero. For 3 -> 5 that gives 11
    // columns, where columns 0–6 are kept and 7–10 are 0.
    const std::size_t kept = std::min<std::size_t>(ends, 2 * c.from + 1);
    for (std::size_t s = 0; s < 3; ++s)
      for (std::size_t j = 0; j < ends; ++j)
        EXPECT_EQ(w.ds.SectCheckData(s, j).Tw, j < kept ? static_cast<double>(s * 100 + j + 1) : 0)
            << s << "," << j;
    EXPECT_EQ(w.ds.Sections.size(), static_cast<std::size_t>(c.to) + 1);
    // For 3 -> 5 the total is 3 * 10 + 2 * 4 = 38. For 5 -> 3 it is 30.
    EXPECT_EQ(w.ds.SectionTotalLength,
              10.0 * std::min(c.from, c.to) + 4.0 * std::max(0, c.to - c.from));
    // Lowering the count leaves the rows in the grid.
    EXPECT_EQ(w.sheet.rowCount(), std::max(c.from, c.to) + 2);
  }
}

// Sections stored without dimensions send the confirmed dimension items back
// to "required and not yet confirmed"; others keep their statuses.
TEST(SectionsInput, SectionsAddedWithoutDimensionsAskForTheDimensionsAgain) {
  // Each count is stored in turn on the result of the store before it. For example {2, 3} lowers
  // the count and then raises it again.
  struct Case {
    std::vector<int> counts;  // stored one after another, from 3 sections
    bool added;
  };
  const Case cases[] = {
      {{3}, false}, {{2}, false}, {{5}, true}, {{2, 3}, true}, {{2, 2}, false}, {{0, 3}, false},
  };
  for (const Case& c : cases) {
    DataSet ds = ProjectWithSections(3);
    // Items 1 and 2 start at 1. Only they change, becoming 2 when sections were added without
    // dimensions.
    ds.SectInputStatus = {1, 1, 1, 4, 4, 4, 4, 4, 0};
    for (const int count : c.counts) {
      SectWindow w(ds, count);
      // ds.SectionCount is the count from the previous store, so only the rows new to this store
      // get a length.
      for (int i = ds.SectionCount; i < count; ++i) w.Enter(SectColLength, i, "10");
      ASSERT_TRUE(WriteInSect(w.ds, w.sheet, w.ui));
      ds = w.ds;
    }
    const Byte dims = c.added ? 2 : 1;
    EXPECT_EQ(ds.SectInputStatus, (std::array<Byte, 9>{1, dims, dims, 4, 4, 4, 4, 4, 0}))
        << c.counts.size() << " " << c.counts.back();
  }
  // Items not confirmed stay as they were.
  DataSet ds = ProjectWithSections(3);
  // No dimension item is at 1 here, so adding two sections leaves every status as it was.
  ds.SectInputStatus = {2, 4, 2, 5, 4, 4, 4, 4, 0};
  SectWindow w(ds, 5);
  for (int i = 3; i < 5; ++i) w.Enter(SectColLength, i, "10");
  ASSERT_TRUE(WriteInSect(w.ds, w.sheet, w.ui));
  EXPECT_EQ(w.ds.SectInputStatus, (std::array<Byte, 9>{2, 4, 2, 5, 4, 4, 4, 4, 0}));
}

// Clearing section 2's length counts it as 0 in the running sum (12.5 + 0 + 10 = 22.5). The store
// keeps its stored 10, so the total is 12.5 + 10 + 10 = 32.5.
TEST(SectionsInput, AClearedLengthKeepsTheStoredOneAndLeavesTheRunningTotal) {
  SectWindow w(ProjectWithSections(3), 3);
  w.Enter(SectColLength, 0, "12.5");
  w.sheet.clearCell(SectColLength, 3 + 1);
  EXPECT_EQ(SectLengthSum(w.ds, w.sheet), 22.5);
  ASSERT_TRUE(WriteInSect(w.ds, w.sheet, w.ui));
  EXPECT_EQ(w.ds.Sections[1].Length, 10.0);
  EXPECT_EQ(w.ds.SectionTotalLength, 32.5);
}

// The stiffness column is shown only when StiffnessInput is 1, but an entry in it is stored either
// way. An untouched value keeps all its digits, not the digits shown in the grid.
TEST(SectionsInput, StiffnessPassesThroughHiddenOrShown) {
  for (Byte stiffnessInput : {Byte{0}, Byte{1}}) {
    SCOPED_TRACE(stiffnessInput);
    DataSet project = ProjectWithSections(2);
    project.StiffnessInput = stiffnessInput;
    project.Sections[0].Stiffness = 0.0123456789;
    SectWindow w(std::move(project), 2);
    EXPECT_EQ(w.sheet.columnHidden(SectColStiffness), stiffnessInput != 1);
    w.Enter(SectColStiffness, 1, "0.35");
    ASSERT_TRUE(WriteInSect(w.ds, w.sheet, w.ui));
    EXPECT_EQ(w.ds.Sections[0].Stiffness, 0.0123456789);
    EXPECT_EQ(w.ds.Sections[1].Stiffness, 0.35);
  }
}

// The boundary is a difference of 1e-6 in either direction: 1e-6 turns red and 9e-7 does not.
TEST(SectionsInput, TotalIsRedFromAMillionthOfAMetreOff) {
  struct Case {
    double members, sum;
    bool red;
  };
  const Case cases[] = {
      {1e-6, 0, true}, {9e-7, 0, false}, {35, 35, false}, {35, 34, true}, {0, 1e-6, true},
  };
  for (const Case& c : cases) {
    DataSet ds;
    ds.MemberTotalLength = c.members;
    EXPECT_EQ(SectTotalColour(ds, c.sum), c.red ? RgbTotalMismatch : RgbBlack)
        << c.members << " vs " << c.sum;
  }
}

// An empty length counts as not above zero. Rows before the refused one are stored, along with the
// refused row's name. Later rows and the total are not stored, and the arrays are already resized
// for count 3.
TEST(SectionsInput, ARefusedRowKeepsTheResizedArraysAndTheOldTotal) {
  for (const char* length : {"0", "-3", ""}) {
    SCOPED_TRACE(length);
    SectWindow w(ProjectWithSections(1), 3);
    w.Enter(SectColLength, 0, "8");
    w.Enter(SectColName, 1, "bad");
    if (*length != '\0') w.Enter(SectColLength, 1, length);
    w.Enter(SectColLength, 2, "5");
    ASSERT_FALSE(WriteInSect(w.ds, w.sheet, w.ui));
    ASSERT_EQ(w.ui.boxes().size(), 1u);
    EXPECT_EQ(w.ui.boxes()[0].text, "断面長に０以下が入力されています。");
    EXPECT_EQ(w.ui.boxes()[0].title, "入力エラー");
    EXPECT_EQ(w.ui.boxes()[0].icon, Icon::Error);
    EXPECT_EQ(w.ds.Sections.size(), 4u);
    EXPECT_EQ(w.ds.SectCheckData.cols(), 7u);
    EXPECT_EQ(w.ds.Sections[0].Length, 8.0);
    EXPECT_EQ(w.ds.Sections[0].XEnd, 0.0);  // positions only on success
    EXPECT_EQ(w.ds.Sections[1].Name, "bad");
    EXPECT_EQ(w.ds.Sections[2].Length, 0.0);
    EXPECT_EQ(w.ds.SectionTotalLength, 10.0);
  }
}

// Section 2 is on row 4. Kind 1 shows its name, the length shows four decimals, the number column
// counts from 1, and row 2 holds the length heading.
TEST(SectionsInput, ReadShowsTheStoredSections) {
  DataSet project = ProjectWithSections(2);
  project.Sections[1].Kind = 1;
  SectWindow w(std::move(project), 2);
  EXPECT_EQ(w.sheet.text(SectColName, 4), "S2");
  EXPECT_EQ(w.sheet.text(SectColKind, 4), "連結構");
  EXPECT_EQ(w.sheet.text(SectColLength, 4), "10.0000");
  EXPECT_EQ(w.sheet.text(SectColNumber, 4), "2");
  EXPECT_EQ(w.sheet.text(SectColLength, 2), "Ｌ[m]");
}

}  // namespace
}  // namespace girvane
