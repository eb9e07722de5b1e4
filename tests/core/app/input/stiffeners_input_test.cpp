#include "app/input/stiffeners_input.h"

#include <gtest/gtest.h>

#include "core/files/temp_folder.h"
#include "files/data_file_writer.h"
#include "files/open_project.h"
#include "model/derive_girder.h"
#include "model/init.h"
#include "sample_project.h"
#include "scripted_ui.h"
#include "source_dir.h"

namespace girvane {
namespace {

using testing::ScriptedUi;

// A nose of 5 m, then `main` main-girder members of 10 m, nodes N1, N2, …,
// members confirmed; the stiffeners never confirmed.
DataSet Girder(int main = 1) {
  DataSet ds;
  InitNewFile(ds);
  ds.MemberCount = main + 1;
  SizeMemberArrays(ds);
  for (int i = 0; i <= ds.MemberCount; ++i) {
    MemberRecord& m = ds.Members[static_cast<std::size_t>(i)];
    m.Kind = i == 0 ? 0 : 2;
    m.Length = i == ds.MemberCount ? 0 : (i == 0 ? 5 : 10);
    m.NodeName = "N" + std::to_string(i + 1);
  }
  SetMemberPositions(ds);
  SetMainGirderRange(ds);
  SumFrameLength(ds);
  ds.InputStatus[1] = 1;
  return ds;
}

struct StiffWindow {
  explicit StiffWindow(DataSet start) : ds(std::move(start)) {
    PrepareStiffArrays(ds);
    SetSpreadInStiff(ds, widths, rows);
    ReadInStiff(ds, widths, rows);
  }
  // Typed into SpreadInStiff1 for record k; the cell-change rule follows.
  void Width(int k, int col, const std::string& text) {
    if (widths.enter(col, k + 3, text, ui)) StiffWidthsCellChanged(widths, rows, col, k + 3);
  }
  void Panels(int k, const std::string& text) { Width(k, Stiff1ColPanels, text); }
  void Spacing(int k, int panel, const std::string& text) {
    Width(k, Stiff1ColFirstWidth + panel, text);
  }
  bool Close() { return WriteInStiff(ds, widths, rows, ui); }
  double W(int k, int p) const { return ds.StiffPanels[k].Widths[p]; }
  DataSet ds;
  Sheet widths;
  Sheet rows;
  ScriptedUi ui;
};

TEST(StiffenersInput, MembersMustBeConfirmed) {
  DataSet ds = Girder();
  EXPECT_TRUE(StiffMembersConfirmed(ds));
  ds.InputStatus[1] = 2;
  EXPECT_FALSE(StiffMembersConfirmed(ds));
  ScriptedUi ui;
  ShowStiffMembersMissing(ui);
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].text, "先に部材を設定して下さい！");
  EXPECT_EQ(ui.boxes()[0].title, "確認メッセージ");
  EXPECT_EQ(ui.boxes()[0].icon, Icon::Error);
}

TEST(StiffenersInput, LayoutOfTheRun) {
  StiffWindow w(Girder(2));
  EXPECT_EQ(w.widths.rowCount(), 4);
  EXPECT_EQ(w.rows.rowCount(), 6);
  EXPECT_EQ(w.widths.text(Stiff1ColMember, 3), "2");  // member index 1, counted from 1
  EXPECT_EQ(w.widths.text(Stiff1ColNodes, 3), "N2-N3");
  EXPECT_EQ(w.widths.text(Stiff1ColLength, 4), "10.0000");
  EXPECT_EQ(w.widths.text(Stiff1ColFirstWidth + 2, 2), "3");
  EXPECT_EQ(w.rows.text(Stiff2ColItem, 3), "上側段数");
  EXPECT_EQ(w.rows.text(Stiff2ColItem, 4), "下側段数");
  EXPECT_EQ(w.rows.text(Stiff2ColNodes, 5), "N3-N4");
  EXPECT_EQ(w.widths.fontName(), "ＭＳ Ｐゴシック");
  EXPECT_EQ(w.widths.columnWidth(1), 4.25);
  EXPECT_EQ(w.rows.columnWidth(3), 7.87);
  // Never confirmed: a panel count of 0, shown as the 1 the close stores,
  // with its one spacing left empty and eight grey spacing cells.
  EXPECT_EQ(w.widths.text(Stiff1ColPanels, 3), "1");
  EXPECT_EQ(w.widths.text(Stiff1ColFirstWidth, 3), "");
  for (int p = 0; p < StiffMaxPanels; ++p) {
    const Rgb expected = p == 0 ? RgbWhite : RgbGrey;
    EXPECT_EQ(w.widths.background(Stiff1ColFirstWidth + p, 3), expected);
    EXPECT_EQ(w.rows.background(Stiff2ColFirstPanel + p, 4), expected);
  }
  ASSERT_TRUE(w.Close());
  EXPECT_EQ(w.ds.StiffPanels[0].PanelCount, 1);
  EXPECT_EQ(w.W(0, 0), 10.0);
}

TEST(StiffenersInput, EmptySpacingsShareTheRest) {
  struct Case {
    const char* spacings[3];
    double stored[3];
  };
  const Case cases[] = {
      {{"4", "", ""}, {4, 3, 3}},
      {{"", "", ""}, {3.3333, 3.3333, 3.3334}},
      {{"4", "0", ""}, {4, 3, 3}},
      {{"6", "5", ""}, {6, 5, -1}},  // refused below
  };
  for (const Case& k : cases) {
    StiffWindow w(Girder());
    w.Panels(0, "3");
    for (int p = 0; p < 3; ++p) w.Spacing(0, p, k.spacings[p]);
    const bool ok = w.Close();
    for (int p = 0; p < 3; ++p) EXPECT_NEAR(w.W(0, p), k.stored[p], 1e-12) << p;
    EXPECT_EQ(w.ds.StiffPanels[0].PanelCount, 3);
    EXPECT_EQ(ok, k.stored[2] > 0);
  }
}

TEST(StiffenersInput, EqualSharesAreShownEmptyAndFollowTheLength) {
  StiffWindow w(Girder());
  w.Panels(0, "3");
  ASSERT_TRUE(w.Close());
  StiffWindow again(w.ds);
  EXPECT_EQ(again.widths.text(Stiff1ColPanels, 3), "3");
  for (int p = 0; p < 3; ++p) EXPECT_EQ(again.widths.text(Stiff1ColFirstWidth + p, 3), "");
  EXPECT_EQ(again.widths.text(Stiff1ColTotal, 3), "");
  EXPECT_EQ(again.widths.background(Stiff1ColFirstWidth + 2, 3), RgbWhite);
  EXPECT_EQ(again.widths.background(Stiff1ColFirstWidth + 3, 3), RgbGrey);

  // The member grows to 12 m: equal shares follow it.
  DataSet longer = w.ds;
  longer.Members[1].Length = 12;
  StiffWindow follows(longer);
  ASSERT_TRUE(follows.Close());
  EXPECT_EQ(follows.W(0, 0), 4.0);
  EXPECT_EQ(follows.W(0, 2), 4.0);

  // Unequal spacings are shown as stored and fail against a new length.
  StiffWindow unequal(Girder());
  unequal.Panels(0, "2");
  unequal.Spacing(0, 0, "4");
  ASSERT_TRUE(unequal.Close());
  DataSet changed = unequal.ds;
  StiffWindow shown(changed);
  EXPECT_EQ(shown.widths.text(Stiff1ColFirstWidth, 3), "4.0000");
  EXPECT_EQ(shown.widths.text(Stiff1ColFirstWidth + 1, 3), "6.0000");
  EXPECT_EQ(shown.widths.text(Stiff1ColTotal, 3), "10.0000");
  changed.Members[1].Length = 12;
  StiffWindow fails(changed);
  EXPECT_FALSE(fails.Close());
  ASSERT_EQ(fails.ui.boxes().size(), 1u);
  EXPECT_EQ(fails.ui.boxes()[0].text, "部材N2の部材長と間隔合計の長さが違います！");
}

// Spacings left empty are stored as equal shares rounded to four decimals,
// the last taking what the rounding leaves, which can be more than 0.0001
// from the others (1.4286 six times, then 1.4284): opened again, they show
// empty all the same, and a close stores the same shares.
TEST(StiffenersInput, EmptySpacingsShowEmptyOpenedAgainForEveryCountAndLength) {
  for (double length : {10.0, 7.3, 12.3457, 33.3333, 1.0, 0.5}) {
    for (int count = 1; count <= StiffMaxPanels; ++count) {
      SCOPED_TRACE(std::to_string(length) + " m, " + std::to_string(count) + " panels");
      DataSet ds = Girder();
      ds.Members[1].Length = length;
      StiffWindow w(ds);
      w.Panels(0, std::to_string(count));
      ASSERT_TRUE(w.Close());
      StiffWindow again(w.ds);
      for (int p = 0; p < count; ++p)
        EXPECT_EQ(again.widths.text(Stiff1ColFirstWidth + p, 3), "") << "panel " << p + 1;
      EXPECT_EQ(again.widths.text(Stiff1ColTotal, 3), "");
      ASSERT_TRUE(again.Close());
      EXPECT_EQ(again.ds.StiffPanels[0], w.ds.StiffPanels[0]);
    }
  }
}

// A member's spacings stored, then the window opened on them, edited as
// the case says (every entry shown as the window shows it, as it does after
// each change) and closed: what the close stores.
TEST(StiffenersInput, StoredSharesOfTheLengthAreKeptAsStored) {
  struct Typed {
    int panel;  // -1: the panel count
    const char* text;
  };
  struct Case {
    const char* what;
    double length;                 // the member's length when the window opens
    std::vector<double> stored;    // the spacings stored; none: never confirmed
    std::vector<Typed> typed;      // in order
    std::vector<double> expected;  // the spacings the close stores
    bool exact = true;             // bit for bit; else within 1e-12 m
  };
  const std::vector<double> sharesOf8_5 = {2.8333, 2.8333, 2.8334};
  const Case cases[] = {
      // Equal shares as a file holds them: shown empty, kept bit for bit
      // (made again they would be 2.8333999999999997, 2.6666000000000003,
      // 3.1666000000000003 and 1.4284000000000001).
      {"shares of 8.5 m", 8.5, sharesOf8_5, {}, sharesOf8_5},
      {"shares of 8 m", 8, {2.6667, 2.6667, 2.6666}, {}, {2.6667, 2.6667, 2.6666}},
      {"shares of 9.5 m", 9.5, {3.1667, 3.1667, 3.1666}, {}, {3.1667, 3.1667, 3.1666}},
      {"seven shares of 10 m",
       10,
       {1.4286, 1.4286, 1.4286, 1.4286, 1.4286, 1.4286, 1.4284},
       {},
       {1.4286, 1.4286, 1.4286, 1.4286, 1.4286, 1.4286, 1.4284}},
      // Typed within 0.0001 m of each other and adding up: shown empty (as
      // equal shares), kept as typed.
      {"typed equal, the larger first",
       10,
       {3.33334, 3.33333, 3.33333},
       {},
       {3.33334, 3.33333, 3.33333}},
      // Shares an earlier version stored a few micrometres off the length:
      // they pass the close's check (within 0.00001 m) and are kept.
      {"shares 5e-6 m over the length",
       8.5,
       {2.8333, 2.8333, 2.833405},
       {},
       {2.8333, 2.8333, 2.833405}},
      {"shares 5e-6 m under the length",
       8.5,
       {2.8333, 2.8333, 2.833395},
       {},
       {2.8333, 2.8333, 2.833395}},
      {"the length changed by 5e-6 m", 8.500005, sharesOf8_5, {}, sharesOf8_5},
      {"a spacing typed and emptied again", 8.5, sharesOf8_5, {{0, "3"}, {0, ""}}, sharesOf8_5},
      {"the count retyped as it stands", 8.5, sharesOf8_5, {{-1, "3"}}, sharesOf8_5},
      // New shares where the length, the count or a spacing is new.
      {"the length changed", 9, sharesOf8_5, {}, {3, 3, 3}},
      {"the length changed by 0.0001 m", 8.5001, sharesOf8_5, {}, {2.8334, 2.8334, 2.8333}, false},
      // 8.500005 m of older spacings on a member now 1.5e-5 m longer or
      // shorter: beyond the close's check, so new shares.
      {"older shares, the length 1.5e-5 m longer",
       8.50002,
       {2.8333, 2.8333, 2.833405},
       {},
       {2.8333, 2.8333, 2.83342},
       false},
      {"older shares, the length 1.5e-5 m shorter",
       8.49999,
       {2.8333, 2.8333, 2.833405},
       {},
       {2.8333, 2.8333, 2.83339},
       false},
      {"older shares, a spacing entered",
       8.5,
       {2.8333, 2.8333, 2.833405},
       {{0, "3"}},
       {3, 2.75, 2.75}},
      // A spacing typed as the share the window shows for it: the member
      // shows equal shares again, every cell empty as before the entry.
      {"older shares, a spacing typed as its share",
       8.5,
       {2.8333, 2.8333, 2.833405},
       {{2, "2.8334"}},
       {2.8333, 2.8333, 2.833405}},
      {"the count changed", 8.5, sharesOf8_5, {{-1, "4"}}, {2.125, 2.125, 2.125, 2.125}},
      {"a spacing entered", 8.5, sharesOf8_5, {{0, "3"}}, {3, 2.75, 2.75}},
      {"never confirmed", 8.5, {}, {}, {8.5}},
      {"unequal spacings", 8.5, {2, 3, 3.5}, {}, {2, 3, 3.5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DataSet ds = Girder();
    ds.Members[1].Length = c.length;
    StiffPanelRecord& r = ds.StiffPanels[0];
    r.PanelCount = static_cast<Long>(c.stored.size());
    for (std::size_t p = 0; p < c.stored.size(); ++p) r.Widths[p] = c.stored[p];
    StiffWindow w(ds);
    StiffShares shares;
    for (const Typed& t : c.typed) {
      if (t.panel < 0)
        w.Panels(0, t.text);
      else
        w.Spacing(0, t.panel, t.text);
      const int member[] = {0};
      ShowStiffAsStored(w.ds, w.widths, w.rows, member, shares);
    }
    ASSERT_TRUE(w.Close());
    const StiffPanelRecord& after = w.ds.StiffPanels[0];
    ASSERT_EQ(after.PanelCount, static_cast<Long>(c.expected.size()));
    for (std::size_t p = 0; p < c.expected.size(); ++p) {
      if (c.exact)
        EXPECT_EQ(after.Widths[p], c.expected[p]) << "panel " << p + 1;
      else
        EXPECT_NEAR(after.Widths[p], c.expected[p], 1e-12) << "panel " << p + 1;
    }
  }
}

TEST(StiffenersInput, SumsAreCheckedWithinATolerance) {
  struct Case {
    const char* last;
    bool ok;
  };
  for (const Case k : {Case{"5.00002", false}, Case{"5.000005", true}}) {
    StiffWindow w(Girder());
    w.Panels(0, "2");
    w.Spacing(0, 0, "5");
    // The grid keeps four decimals of a typed value: put the value in as
    // the program does.
    w.widths.setNumber(Stiff1ColFirstWidth + 1, 3, std::stod(k.last));
    EXPECT_EQ(w.Close(), k.ok) << k.last;
    if (!k.ok) {
      ASSERT_EQ(w.ui.boxes().size(), 1u);
      EXPECT_EQ(w.ui.boxes()[0].text, "部材N2の部材長と間隔合計の長さが違います！");
      EXPECT_EQ(w.ui.boxes()[0].title, "入力エラー");
      EXPECT_EQ(w.ui.boxes()[0].icon, Icon::Error);
      EXPECT_EQ(w.W(0, 1), 5.00002);  // stored all the same
    }
  }
}

TEST(StiffenersInput, WidthsNotAboveZeroAreRefused) {
  StiffWindow w(Girder(3));
  for (int k = 0; k < 3; ++k) {
    w.Panels(k, "3");
    w.Spacing(k, 0, "6");
    w.Spacing(k, 1, "6");
  }
  w.Spacing(1, 2, "1");  // all entered: 13 m on a 10 m member
  EXPECT_FALSE(w.Close());
  std::vector<std::string> texts;
  for (const auto& box : w.ui.boxes()) texts.push_back(box.text);
  const std::vector<std::string> expected = {
      "部材N2の補剛材間隔に０以下の値があります！",
      "部材N3の部材長と間隔合計の長さが違います！",
      "部材N4の補剛材間隔に０以下の値があります！",
  };
  EXPECT_EQ(texts, expected);
  EXPECT_EQ(w.W(0, 2), -2.0);  // stored, and refused
}

TEST(StiffenersInput, PanelCountCellIsHeldToOneToNine) {
  struct Case {
    const char* typed;
    const char* shown;
    int white;
  };
  const Case cases[] = {{"12", "9", 9}, {"0", "1", 1},   {"-4", "1", 1},
                        {"x", "1", 1},  {"2.5", "2", 2}, {"3.5", "4", 4}};
  for (const Case& k : cases) {
    StiffWindow w(Girder());
    w.Panels(0, "5");  // a change from the count shown
    w.Panels(0, k.typed);
    EXPECT_EQ(w.widths.text(Stiff1ColPanels, 3), k.shown) << k.typed;
    for (int p = 0; p < StiffMaxPanels; ++p) {
      const Rgb expected = p < k.white ? RgbWhite : RgbGrey;
      EXPECT_EQ(w.widths.background(Stiff1ColFirstWidth + p, 3), expected) << p;
      EXPECT_EQ(w.rows.background(Stiff2ColFirstPanel + p, 3), expected) << p;
      EXPECT_EQ(w.rows.background(Stiff2ColFirstPanel + p, 4), expected) << p;
    }
  }
  // A count that reaches the store without the rule (a program's text).
  StiffWindow w(Girder());
  w.widths.setText(Stiff1ColPanels, 3, "12");
  ASSERT_TRUE(w.Close());
  EXPECT_EQ(w.ds.StiffPanels[0].PanelCount, 9);
  EXPECT_NEAR(w.W(0, 8), 10.0 - 8 * 1.1111, 1e-12);
}

TEST(StiffenersInput, SpacingsUpdateTheTotal) {
  StiffWindow w(Girder());
  w.Panels(0, "3");
  w.Spacing(0, 0, "2.5");
  EXPECT_EQ(w.widths.text(Stiff1ColTotal, 3), "2.5000");
  w.Spacing(0, 2, "4");
  EXPECT_EQ(w.widths.text(Stiff1ColTotal, 3), "6.5000");
  w.Spacing(0, 3, "7");  // beyond the panel count: not counted
  EXPECT_EQ(w.widths.text(Stiff1ColTotal, 3), "6.5000");
  w.Spacing(0, 0, "");
  w.Spacing(0, 2, "");
  EXPECT_EQ(w.widths.text(Stiff1ColTotal, 3), "");
}

TEST(StiffenersInput, HorizontalStiffenerRows) {
  StiffWindow w(Girder());
  w.Panels(0, "2");
  Sheet& rows = w.rows;
  rows.enter(Stiff2ColFirstPanel, 3, "1", w.ui);
  rows.enter(Stiff2ColFirstPanel + 1, 4, "2", w.ui);
  rows.enter(Stiff2ColFirstPanel + 1, 3, "5", w.ui);  // held to 2 by the cell
  rows.enter(Stiff2ColFirstPanel + 2, 3, "1", w.ui);  // beyond the panels
  ASSERT_TRUE(w.Close());
  EXPECT_EQ(w.ds.HorizStiffs(0, 0).UpperRows, 1);
  EXPECT_EQ(w.ds.HorizStiffs(0, 0).LowerRows, 0);
  EXPECT_EQ(w.ds.HorizStiffs(1, 0).UpperRows, 2);
  EXPECT_EQ(w.ds.HorizStiffs(1, 0).LowerRows, 2);
  EXPECT_EQ(w.ds.HorizStiffs(2, 0).UpperRows, 0);
  StiffWindow again(w.ds);
  EXPECT_EQ(again.rows.text(Stiff2ColFirstPanel, 3), "1");
  EXPECT_EQ(again.rows.text(Stiff2ColFirstPanel, 4), "");  // 0 stays empty

  // A pasted count of 5 reaching the store as text is held to 2.
  StiffWindow pasted(w.ds);
  pasted.rows.setFormat(Block(Stiff2ColFirstPanel, 3), EditCell());
  pasted.rows.setText(Stiff2ColFirstPanel, 3, "5");
  ASSERT_TRUE(pasted.Close());
  EXPECT_EQ(pasted.ds.HorizStiffs(0, 0).UpperRows, 2);
}

TEST(StiffenersInput, MissingArraysAreSizedFirst) {
  DataSet ds = Girder(2);
  ds.StiffPanels.assign(1, {});
  ds.HorizStiffs.resize(10, 1);
  ds.StiffReserved.resize(9, 1);
  StiffWindow w(ds);
  EXPECT_EQ(w.ds.StiffPanels.size(), 4u);
  EXPECT_EQ(w.ds.HorizStiffs.cols(), 4u);
  EXPECT_EQ(w.widths.rowCount(), 4);
  ASSERT_TRUE(w.Close());
  EXPECT_EQ(w.W(1, 0), 10.0);
}

TEST(StiffenersInput, SampleProjectSurvivesAnUnchangedOpenAndClose) {
  const DataSet sample = testing::MakeSampleProject();
  StiffWindow w(sample);
  EXPECT_EQ(w.widths.rowCount(), 13 + 2);
  for (int k = 0; k < 13; ++k) {
    EXPECT_EQ(w.widths.text(Stiff1ColPanels, k + 3), "4");
    for (int p = 0; p < 4; ++p) EXPECT_EQ(w.widths.text(Stiff1ColFirstWidth + p, k + 3), "");
  }
  ASSERT_TRUE(w.Close());
  EXPECT_EQ(w.ds, sample);
}

// A project file holding spacings an earlier version stored when they were
// typed: member 1 of 8.5 m in three panels of 2.8333, 2.8333 and 2.833405 m,
// 5e-6 m over the length, within what the close accepts. The window opened
// and closed with no edit keeps the file's bytes; with the length changed by
// more than the close accepts, or a spacing typed, the member takes new
// spacings.
TEST(StiffenersInput, OlderSpacingsOfAFileAreKeptByAnUneditedClose) {
  const std::string path =
      testing::SourcePath("tests/core/files/fixtures/older_stiffener_spacings.gsv");
  const std::string bytes = testing::readAll(path);
  ASSERT_NE(bytes.find("\r\n3,2.8333,2.8333,2.833405,0,0,0,0,0,0\r\n"), std::string::npos);
  DataSet opened;
  ScriptedUi openUi;
  ASSERT_TRUE(OpenProjectFile(opened, path, openUi));
  ASSERT_EQ(opened.MainGirderFirst, 0);
  ASSERT_EQ(opened.Members[0].Length, 8.5);
  ASSERT_EQ(opened.InputStatus[6], 1);

  StiffWindow unedited(opened);
  EXPECT_EQ(unedited.widths.text(Stiff1ColFirstWidth + 2, 3), "");  // shown as a share
  ASSERT_TRUE(unedited.Close());
  EXPECT_EQ(DataFileBytes(unedited.ds), bytes);

  DataSet longer = opened;
  longer.Members[0].Length = 8.50002;
  StiffWindow lengthened(longer);
  ASSERT_TRUE(lengthened.Close());
  EXPECT_EQ(lengthened.W(0, 0), 2.8333);
  EXPECT_EQ(lengthened.W(0, 1), 2.8333);
  EXPECT_NEAR(lengthened.W(0, 2), 2.83342, 1e-12);

  StiffWindow typed(opened);
  typed.Spacing(0, 0, "3");
  ASSERT_TRUE(typed.Close());
  EXPECT_EQ(typed.W(0, 0), 3.0);
  EXPECT_EQ(typed.W(0, 1), 2.75);
  EXPECT_EQ(typed.W(0, 2), 2.75);
}

}  // namespace
}  // namespace girvane
