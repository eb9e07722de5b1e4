#include "draw/sheet.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/types.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::ScriptedUi;

struct EntryCase {
  const char* name;
  CellFormat format;
  const char* typed;
  std::string shown;             // what the cell shows afterwards
  std::optional<double> number;  // what it holds afterwards
};

// Typed or pasted alike.
TEST(SheetEntry, EachTypeTakesWhatItCanHold) {
  const EntryCase cases[] = {
      {"decimals", NumberCell(4), "1.23456", "1.2346", 1.2346},
      {"half away from zero", NumberCell(2), "1.005", "1.01", 1.01},
      {"negative", NumberCell(1), "-12.25", "-12.3", -12.3},
      {"exponent pasted", NumberCell(0), "1E+3", "1000", 1000.0},
      {"number above max", NumberCell(1, 0, 100), "250", "100.0", 100.0},
      {"number below min", NumberCell(1, 0, 100), "-3", "0.0", 0.0},
      {"empty number", NumberCell(2), "", "", std::nullopt},
      {"whole half down to even", IntegerCell(), "2.5", "2", 2.0},
      {"whole half up to even", IntegerCell(), "3.5", "4", 4.0},
      {"whole negative half", IntegerCell(), "-2.5", "-2", -2.0},
      {"whole above max", IntegerCell(0, 2), "7", "2", 2.0},
      {"byte field range", IntegerCellFor<Byte>(), "300", "255", 255.0},
      {"byte field below", IntegerCellFor<Byte>(), "-1", "0", 0.0},
      {"text cut", TextCell(5), "ABCDEFG", "ABCDE", std::nullopt},
      {"text cut in characters", TextCell(3), "格点名前", "格点名", std::nullopt},
      {"minus sign normalised", TextCell(8), "A−1", "A－1", std::nullopt},
      {"wave dash normalised", EditCell(), "1〜2", "1～2", std::nullopt},
      {"edit cell keeps number text", EditCell(), " 12.5 ", " 12.5 ", 12.5},
      {"box ticked", CheckCell(), "1", "1", 1.0},
      {"box unticked", CheckCell(), "0", "0", 0.0},
      {"list entry", ListCell("手延機\t連結構\t主桁"), "連結構", "連結構", 1.0},
      {"list emptied", ListCell("手延機\t連結構\t主桁"), "", "", std::nullopt},
      // What the Japanese input method types: full-width digits, period and
      // signs are their half-width number; text cells keep them as typed.
      {"full-width decimals", NumberCell(2), "１２．５", "12.50", 12.5},
      {"full-width minus", NumberCell(1), "－３．２５", "-3.3", -3.3},
      {"minus sign", NumberCell(1), "−２", "-2.0", -2.0},
      {"full-width plus, no leading digit", NumberCell(1), "＋．５", "0.5", 0.5},
      {"mixed widths", NumberCell(0), "1２", "12", 12.0},
      {"full-width whole number", IntegerCell(), "３", "3", 3.0},
      {"full-width whole number clamped", IntegerCell(0, 2), "３", "2", 2.0},
      {"edit cell keeps the full-width text", EditCell(), "３", "３", 3.0},
      {"text cell keeps the full-width text", TextCell(8), "－１２", "－１２", -12.0},
  };
  for (const EntryCase& c : cases) {
    for (bool pasted : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (pasted ? ", pasted" : ", typed"));
      Sheet sheet(2, 2);
      sheet.setFormat(Block(2, 2), c.format);
      ScriptedUi ui;
      if (pasted)
        sheet.paste(Block(2, 2), std::string(c.typed) + "\r\n", ui);
      else
        sheet.enter(2, 2, c.typed, ui);
      EXPECT_EQ(sheet.text(2, 2), c.shown);
      EXPECT_EQ(sheet.number(2, 2), c.number);
      EXPECT_TRUE(ui.boxes().empty());
    }
  }
}

TEST(SheetEntry, RefusedEntriesLeaveTheCellAsItWas) {
  struct Case {
    const char* name;
    CellFormat format;
    const char* before;
    const char* typed;
  };
  const Case cases[] = {
      {"box text", CheckCell(), "1", "yes"},
      {"box empty", CheckCell(), "1", ""},
      {"no such entry", ListCell("手延機\t連結構\t主桁"), "主桁", "桁"},
      {"static", StaticCell(), "No", "5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sheet sheet(1, 1);
    sheet.setFormat(Block(1, 1), c.format);
    sheet.setText(1, 1, c.before);
    const std::string shown = sheet.text(1, 1);
    ScriptedUi ui;
    EXPECT_FALSE(sheet.enter(1, 1, c.typed, ui));
    EXPECT_EQ(sheet.text(1, 1), shown);
    EXPECT_TRUE(ui.boxes().empty());
  }
}

// A typed text that is no number stands in a number cell as typed, as a
// pasted one does: the cell holds no number, and says it was typed, not
// pasted, until an entry or the program puts something in.
TEST(SheetEntry, ATypedTextThatIsNoNumberStandsInANumberCell) {
  struct Case {
    CellFormat format;
    const char* typed;
  };
  const Case cases[] = {
      {NumberCell(2), "2,5"}, {NumberCell(2), "1,000"},   {NumberCell(2), "2.5.3"},
      {NumberCell(2), "1e"},  {IntegerCell(0, 9), "1,0"}, {NumberCell(2), "abc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Sheet sheet(1, 1);
    sheet.setFormat(Block(1, 1), c.format);
    sheet.setNumber(1, 1, 1.5);
    ScriptedUi ui;
    EXPECT_TRUE(sheet.enter(1, 1, c.typed, ui));
    EXPECT_EQ(sheet.text(1, 1), c.typed);
    EXPECT_FALSE(sheet.holdsNumber(1, 1));
    EXPECT_TRUE(sheet.holdsUnreadTyping(1, 1));
    EXPECT_FALSE(sheet.holdsUnreadPaste(1, 1));
    EXPECT_EQ(sheet.copy(Block(1, 1)), std::string(c.typed) + "\n");
    EXPECT_TRUE(ui.boxes().empty());
    // A number typed over it, or set by the program, ends it.
    EXPECT_TRUE(sheet.enter(1, 1, "4", ui));
    EXPECT_FALSE(sheet.holdsUnreadTyping(1, 1));
    sheet.enter(1, 1, c.typed, ui);
    sheet.setNumber(1, 1, 2);
    EXPECT_FALSE(sheet.holdsUnreadTyping(1, 1));
    // Emptied, it is a cell the user emptied.
    sheet.enter(1, 1, c.typed, ui);
    sheet.clear(Block(1, 1));
    EXPECT_TRUE(sheet.emptiedByEntry(1, 1));
    EXPECT_FALSE(sheet.holdsUnreadTyping(1, 1));
  }
}

// How a refused character is told: naming the cell by the grid's namer.
TEST(SheetEntry, ARefusedCharacterNamesTheCellByTheSheetsNamer) {
  Sheet sheet(2, 3);
  sheet.setFormat(Block(1, 1, 2, 3), TextCell(8));
  sheet.nameCellsBy([](const Sheet&, CellPos at) {
    return "列" + std::to_string(at.col) + "行" + std::to_string(at.row);
  });
  ScriptedUi ui;
  EXPECT_FALSE(sheet.enter(2, 3, "A\"", ui));
  sheet.paste(Block(1, 2), "ok\tB\"\nC\"\n", ui);  // the first refused one is named
  ASSERT_EQ(ui.boxes().size(), 2u);
  EXPECT_EQ(ui.boxes()[0].text, "列2行3に入力できない文字（\"）が含まれています。");
  EXPECT_EQ(ui.boxes()[1].text, "列2行2に入力できない文字（\"）が含まれています。");
}

TEST(SheetEntry, TextWithACharacterTheFileCannotHoldIsRefusedWithItsName) {
  struct Case {
    const char* typed;
    const char* named;
  };
  const Case cases[] = {
      {"AB\"C", "\""},
      {"桁\xF0\x9F\x98\x80\"", "\xF0\x9F\x98\x80"},  // the first one is named
      {"Caf\xC3\xA9", "\xC3\xA9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Sheet sheet(1, 1);
    sheet.setFormat(Block(1, 1), TextCell(8));
    sheet.setText(1, 1, "元");
    ScriptedUi ui;
    EXPECT_FALSE(sheet.enter(1, 1, c.typed, ui));
    EXPECT_EQ(sheet.text(1, 1), "元");
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].text,
              std::string("入力できない文字（") + c.named + "）が含まれています。");
    EXPECT_EQ(ui.boxes()[0].title, "入力エラー");
    EXPECT_EQ(ui.boxes()[0].icon, Icon::Error);
  }
}

TEST(SheetValues, TheProgramsValueKeepsFullPrecisionAndOnlyTheDisplayRounds) {
  Sheet sheet(1, 1);
  sheet.setFormat(Block(1, 1), NumberCell(1, 0, 10));
  sheet.setNumber(1, 1, 12.345678901234);
  EXPECT_EQ(sheet.text(1, 1), "12.3");
  EXPECT_EQ(sheet.number(1, 1), 12.345678901234);  // neither rounded nor clamped
  // Setting the same type again (a new layout) keeps it exactly.
  sheet.setFormat(Block(1, 1), NumberCell(1, 0, 10));
  EXPECT_EQ(sheet.number(1, 1), 12.345678901234);
}

TEST(SheetValues, ChangingATypeTakesTheShownText) {
  Sheet sheet(3, 1);
  sheet.setText(1, 1, "2.5");
  sheet.setFormat(Block(1, 1), NumberCell(2));
  EXPECT_EQ(sheet.text(1, 1), "2.50");
  sheet.setFormat(Block(2, 1), ListCell("a\tb"));
  sheet.setListIndex(2, 1, 1);
  sheet.setFormat(Block(2, 1), ListCell("a"));  // the entry is gone
  EXPECT_EQ(sheet.listIndex(2, 1), -1);
  sheet.setFormat(Block(3, 1), ListCell("a\tb"));
  sheet.setListIndex(3, 1, 7);  // a stored code outside the entries
  EXPECT_EQ(sheet.text(3, 1), "");
  EXPECT_EQ(sheet.number(3, 1), std::nullopt);
}

// Columns: 1 static number, 2 list, 3 number (hidden), 4 number, 5 text, 6 box.
Sheet InputGrid(int rows) {
  Sheet sheet(6, rows);
  sheet.setFormat(Block(1, 1, 1, rows), StaticCell());
  sheet.setFormat(Block(2, 1, 2, rows), ListCell("手延機\t連結構\t主桁"));
  sheet.setFormat(Block(3, 1, 4, rows), NumberCell(2));
  sheet.setFormat(Block(5, 1, 5, rows), TextCell(8));
  sheet.setFormat(Block(6, 1, 6, rows), CheckCell());
  sheet.setColumnHidden(3, true);
  for (int r = 1; r <= rows; ++r) sheet.setNumber(1, r, r);
  return sheet;
}

TEST(SheetClipboard, CopyGivesWhatCellsShowWithoutStaticCellsAndHiddenColumns) {
  Sheet sheet = InputGrid(3);
  sheet.setListIndex(2, 1, 2);
  sheet.setNumber(3, 1, 99);
  sheet.setNumber(4, 1, 10.126);
  sheet.setText(5, 1, "A1");
  sheet.setChecked(6, 1, true);
  sheet.setNumber(4, 2, -1);
  EXPECT_EQ(sheet.copy(Block(1, 1, 6, 2)), "\t主桁\t10.13\tA1\t1\n\t\t-1.00\t\t0\n");
  // Corners in any order.
  EXPECT_EQ(sheet.copy(Block(6, 2, 1, 1)), sheet.copy(Block(1, 1, 6, 2)));
  sheet.setReadOnly(true);
  EXPECT_EQ(sheet.copy(Block(1, 1, 2, 1)), "1\t主桁\n");
}

TEST(SheetClipboard, CopyThenPasteElsewhereSkipsStaticCellsAndHiddenColumns) {
  Sheet sheet = InputGrid(4);
  sheet.setListIndex(2, 1, 0);
  sheet.setNumber(3, 1, 99);
  sheet.setNumber(4, 1, 10.5);
  sheet.setText(5, 1, "A1");
  sheet.setChecked(6, 1, true);
  sheet.setListIndex(2, 2, 1);
  sheet.setNumber(4, 2, 20);
  const std::string text = sheet.copy(Block(1, 1, 6, 2));

  ScriptedUi ui;
  ChangedCells changed = sheet.paste(Block(1, 3, 6, 4), text, ui);
  EXPECT_EQ(sheet.text(1, 3), "3");  // static: kept
  EXPECT_EQ(sheet.text(2, 3), "手延機");
  EXPECT_FALSE(sheet.holdsNumber(3, 3));  // hidden: takes no field
  EXPECT_EQ(sheet.number(4, 3), 10.5);
  EXPECT_EQ(sheet.text(5, 3), "A1");
  EXPECT_TRUE(sheet.checked(6, 3));
  EXPECT_EQ(sheet.text(2, 4), "連結構");
  EXPECT_EQ(sheet.number(4, 4), 20.0);
  EXPECT_FALSE(sheet.checked(6, 4));
  // Row by row, left to right; the unticked box of row 4 did not change.
  const ChangedCells expected = {{2, 3}, {4, 3}, {5, 3}, {6, 3}, {2, 4}, {4, 4}};
  EXPECT_EQ(changed, expected);
  EXPECT_TRUE(ui.boxes().empty());
}

TEST(SheetClipboard, PasteIsCutAtTheEdgeAndNeverGrowsTheSheet) {
  Sheet sheet(3, 3);
  sheet.setFormat(Block(1, 1, 3, 3), NumberCell(0));
  ScriptedUi ui;
  ChangedCells changed = sheet.paste(Block(2, 2), "1\t2\t3\n4\t5\t6\n7\t8\t9\n", ui);
  EXPECT_EQ(sheet.columnCount(), 3);
  EXPECT_EQ(sheet.rowCount(), 3);
  EXPECT_EQ(sheet.copy(Block(1, 1, 3, 3)), "\t\t\n\t1\t2\n\t4\t5\n");
  EXPECT_EQ(changed.size(), 4u);
}

TEST(SheetClipboard, PasteReadsCrlfLfAndAnOptionalLastLineBreak) {
  const char* texts[] = {"1\t2\r\n3\t4\r\n", "1\t2\n3\t4\n", "1\t2\r\n3\t4", "1\t2\n3\t4"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    Sheet sheet(2, 3);
    sheet.setFormat(Block(1, 1, 2, 3), NumberCell(0));
    sheet.setNumber(1, 3, 9);
    ScriptedUi ui;
    sheet.paste(Block(1, 1), text, ui);
    EXPECT_EQ(sheet.copy(Block(1, 1, 2, 3)), "1\t2\n3\t4\n9\t\n");
  }
}

TEST(SheetClipboard, PastedFieldsThatACellRefusesLeaveItAndOneMessageNamesTheFirst) {
  Sheet sheet = InputGrid(2);
  sheet.setText(5, 1, "元");
  sheet.setNumber(4, 1, 1);
  ScriptedUi ui;
  ChangedCells changed = sheet.paste(Block(2, 1), "桁\tabc\tA\"\t2\n主桁\t3\t\xC3\xA9\t1\n", ui);
  EXPECT_EQ(sheet.listIndex(2, 1), -1);  // no such entry: kept unselected
  EXPECT_EQ(sheet.text(4, 1), "abc");    // no number: shown as pasted, holding none
  EXPECT_EQ(sheet.number(4, 1), std::nullopt);
  EXPECT_EQ(sheet.text(5, 1), "元");  // refused character: kept
  EXPECT_FALSE(sheet.checked(6, 1));  // "2": kept
  EXPECT_EQ(sheet.text(2, 2), "主桁");
  EXPECT_EQ(sheet.number(4, 2), 3.0);
  EXPECT_TRUE(sheet.checked(6, 2));
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].text, "入力できない文字（\"）が含まれています。");
  const ChangedCells expected = {{4, 1}, {2, 2}, {4, 2}, {6, 2}};
  EXPECT_EQ(changed, expected);
}

// The engineer sees what a number cell could not read until a number, an
// emptying or the program replaces it; the cell holds no number meanwhile.
TEST(SheetClipboard, APastedTextThatIsNoNumberStandsInTheNumberCell) {
  Sheet sheet(2, 1);
  sheet.setFormat(Block(1, 1), NumberCell(4));
  sheet.setFormat(Block(2, 1), IntegerCell(0, 9));
  sheet.setNumber(1, 1, 10);
  sheet.setNumber(2, 1, 3);
  ScriptedUi ui;
  EXPECT_EQ(sheet.paste(Block(1, 1), "12,5\t2.5.1\n", ui), (ChangedCells{{1, 1}, {2, 1}}));
  EXPECT_EQ(sheet.text(1, 1), "12,5");
  EXPECT_EQ(sheet.text(2, 1), "2.5.1");
  EXPECT_FALSE(sheet.holdsNumber(1, 1));
  EXPECT_FALSE(sheet.holdsNumber(2, 1));
  EXPECT_EQ(sheet.copy(Block(1, 1, 2, 1)), "12,5\t2.5.1\n");
  EXPECT_TRUE(sheet.paste(Block(1, 1), "12,5", ui).empty());  // the same again: no change
  // A typed text stands as typed, no longer a paste; a number replaces it.
  EXPECT_TRUE(sheet.enter(1, 1, "12,6", ui));
  EXPECT_EQ(sheet.text(1, 1), "12,6");
  EXPECT_FALSE(sheet.holdsUnreadPaste(1, 1));
  EXPECT_TRUE(sheet.holdsUnreadTyping(1, 1));
  EXPECT_TRUE(sheet.enter(1, 1, "12.5", ui));
  EXPECT_EQ(sheet.text(1, 1), "12.5000");
  EXPECT_EQ(sheet.number(1, 1), 12.5);
  // A new layout of the same type keeps the text; clearing or the program's
  // value replaces it.
  sheet.setFormat(Block(2, 1), IntegerCell(0, 9));
  EXPECT_EQ(sheet.text(2, 1), "2.5.1");
  EXPECT_EQ(sheet.clear(Block(2, 1)), (ChangedCells{{2, 1}}));
  EXPECT_EQ(sheet.text(2, 1), "");
  sheet.paste(Block(2, 1), "x", ui);
  sheet.setNumber(2, 1, 4);
  EXPECT_EQ(sheet.text(2, 1), "4");
  sheet.paste(Block(1, 1), "   ", ui);  // blanks only: emptied
  EXPECT_EQ(sheet.text(1, 1), "");
  EXPECT_TRUE(ui.boxes().empty());
}

// What a store reading a cell's number would not find in it: a pasted text
// that is no number, in a number cell or a plain cell read as a number, for
// as long as it stands there. Typed and program texts and text cells never
// count; a plain entry cell keeps a typed text as any plain cell does.
TEST(SheetClipboard, APastedTextAStoreCannotReadIsKnownUntilItIsReplaced) {
  enum class Then { Nothing, Typed, Set, Cleared, PastedNumber, Relaid };
  struct Case {
    const char* name;
    CellFormat format;
    const char* pasted;
    Then then;
    bool unread;
    std::string shown;
  };
  const Case cases[] = {
      {"number, thousands separator", NumberCell(1), "1,234.5", Then::Nothing, true, "1,234.5"},
      {"whole number, text", IntegerCell(0, 9), "abc", Then::Nothing, true, "abc"},
      {"number, a number", NumberCell(1), "12", Then::Nothing, false, "12.0"},
      {"number, full width", NumberCell(1), "１２", Then::Nothing, false, "12.0"},
      {"number, blanks", NumberCell(1), "  ", Then::Nothing, false, ""},
      {"entry, text", NumberEntryCell(), "abc", Then::Nothing, true, "abc"},
      {"entry, decimal comma", NumberEntryCell(), "12,5", Then::Nothing, true, "12,5"},
      {"entry, a number", NumberEntryCell(), "12", Then::Nothing, false, "12"},
      {"entry, full width", NumberEntryCell(), "１２", Then::Nothing, false, "１２"},
      {"entry, blanks", NumberEntryCell(), "  ", Then::Nothing, false, "  "},
      {"plain, text", EditCell(), "abc", Then::Nothing, false, "abc"},
      {"text cell", TextCell(10), "abc", Then::Nothing, false, "abc"},
      {"list", ListCell("a\tb"), "c", Then::Nothing, false, ""},
      {"number, then typed", NumberCell(1), "x", Then::Typed, false, "7.0"},
      {"number, then set", NumberCell(1), "x", Then::Set, false, "5.0"},
      {"number, then cleared", NumberCell(1), "x", Then::Cleared, false, ""},
      {"number, then a pasted number", NumberCell(1), "x", Then::PastedNumber, false, "7.0"},
      {"number, laid out again", NumberCell(1), "x", Then::Relaid, true, "x"},
      {"entry, then typed", NumberEntryCell(), "x", Then::Typed, false, "7"},
      {"entry, then set", NumberEntryCell(), "x", Then::Set, false, "5"},
      {"entry, then cleared", NumberEntryCell(), "x", Then::Cleared, false, ""},
      {"entry, then a pasted number", NumberEntryCell(), "x", Then::PastedNumber, false, "7"},
      {"entry, laid out again", NumberEntryCell(), "x", Then::Relaid, true, "x"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Sheet sheet(2, 1);
    sheet.setFormat(Block(1, 1), k.format);
    ScriptedUi ui;
    sheet.paste(Block(1, 1), k.pasted, ui);
    switch (k.then) {
      case Then::Nothing: break;
      case Then::Typed: EXPECT_TRUE(sheet.enter(1, 1, "7", ui)); break;
      case Then::Set: sheet.setText(1, 1, "5"); break;
      case Then::Cleared: sheet.clear(Block(1, 1)); break;
      case Then::PastedNumber: sheet.paste(Block(1, 1), "7", ui); break;
      case Then::Relaid: sheet.setFormat(Block(1, 1), k.format); break;
    }
    EXPECT_EQ(sheet.holdsUnreadPaste(1, 1), k.unread);
    EXPECT_EQ(sheet.text(1, 1), k.shown);
    EXPECT_FALSE(sheet.holdsUnreadPaste(2, 1));  // a fresh cell beside it
    EXPECT_TRUE(ui.boxes().empty());
  }
}

// A number cell the user empties, by any of the ways a grid gives, is told
// apart from one that was empty all along or that the program emptied: a
// store reading it finds no number and would keep what it had. An entry or
// the program putting something in ends it.
TEST(SheetEntry, ANumberCellEmptiedByTheUserIsToldApart) {
  enum class Held { Number, PastedText, Nothing };
  enum class Empty { TypedEmpty, TypedBlanks, PastedEmpty, Cleared, Cut, ByProgram };
  enum class Then { Nothing, TypedNumber, Set, PastedText, TypedText, EmptiedAgain, Relaid };
  struct Case {
    const char* name;
    CellFormat format;
    Held held;
    Empty empty;
    Then then;
    bool emptied;
    const char* shown;
  };
  const CellFormat number = NumberCell(2);
  const CellFormat whole = IntegerCell(0, 9);
  const Case cases[] = {
      {"number, typed empty", number, Held::Number, Empty::TypedEmpty, Then::Nothing, true, ""},
      {"number, typed blanks", number, Held::Number, Empty::TypedBlanks, Then::Nothing, true, ""},
      {"number, pasted empty", number, Held::Number, Empty::PastedEmpty, Then::Nothing, true, ""},
      {"number, cleared", number, Held::Number, Empty::Cleared, Then::Nothing, true, ""},
      {"number, cut", number, Held::Number, Empty::Cut, Then::Nothing, true, ""},
      {"whole number, cleared", whole, Held::Number, Empty::Cleared, Then::Nothing, true, ""},
      {"pasted text, cleared", number, Held::PastedText, Empty::Cleared, Then::Nothing, true, ""},
      {"emptied by the program", number, Held::Number, Empty::ByProgram, Then::Nothing, false, ""},
      {"empty all along, cleared", number, Held::Nothing, Empty::Cleared, Then::Nothing, false, ""},
      {"empty all along, typed empty", number, Held::Nothing, Empty::TypedEmpty, Then::Nothing,
       false, ""},
      {"cleared, then typed", number, Held::Number, Empty::Cleared, Then::TypedNumber, false,
       "4.00"},
      {"cleared, then set", number, Held::Number, Empty::Cleared, Then::Set, false, "5.00"},
      {"cleared, then a pasted text", number, Held::Number, Empty::Cleared, Then::PastedText, false,
       "x"},
      {"cleared, then a typed text", number, Held::Number, Empty::Cleared, Then::TypedText, false,
       "x"},
      {"cleared, then cleared again", number, Held::Number, Empty::Cleared, Then::EmptiedAgain,
       true, ""},
      {"cleared, laid out again", number, Held::Number, Empty::Cleared, Then::Relaid, true, ""},
      {"plain cell read as a number", NumberEntryCell(), Held::Number, Empty::Cleared,
       Then::Nothing, false, ""},
      {"text cell", TextCell(5), Held::Number, Empty::TypedEmpty, Then::Nothing, false, ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Sheet sheet(2, 1);
    sheet.setFormat(Block(1, 1, 2, 1), k.format);
    ScriptedUi ui;
    if (k.held == Held::Number) sheet.setNumber(1, 1, 3);
    if (k.held == Held::PastedText) sheet.paste(Block(1, 1), "x", ui);
    switch (k.empty) {
      case Empty::TypedEmpty: sheet.enter(1, 1, "", ui); break;
      case Empty::TypedBlanks: sheet.enter(1, 1, "  ", ui); break;
      case Empty::PastedEmpty: sheet.paste(Block(1, 1), "\t\n", ui); break;
      case Empty::Cleared: sheet.clear(Block(1, 1)); break;
      case Empty::Cut: sheet.cut(Block(1, 1)); break;
      case Empty::ByProgram: sheet.clearCell(1, 1); break;
    }
    switch (k.then) {
      case Then::Nothing: break;
      case Then::TypedNumber: EXPECT_TRUE(sheet.enter(1, 1, "4", ui)); break;
      case Then::Set: sheet.setNumber(1, 1, 5); break;
      case Then::PastedText: sheet.paste(Block(1, 1), "x", ui); break;
      case Then::TypedText: EXPECT_TRUE(sheet.enter(1, 1, "x", ui)); break;
      case Then::EmptiedAgain: sheet.clear(Block(1, 1)); break;
      case Then::Relaid: sheet.setFormat(Block(1, 1), k.format); break;
    }
    EXPECT_EQ(sheet.emptiedByEntry(1, 1), k.emptied);
    EXPECT_EQ(sheet.text(1, 1), k.shown);
    if (k.emptied) {
      EXPECT_FALSE(sheet.holdsNumber(1, 1));
    }
    EXPECT_FALSE(sheet.emptiedByEntry(2, 1));  // a fresh cell beside it
    EXPECT_TRUE(ui.boxes().empty());
  }
}

// A list cell the user empties, by any of the ways a grid gives, is told
// apart from one the program left without a choice: a store reading it finds
// no choice and would store its default, which the cell never showed. A
// choice, or the program putting one in or emptying the cell, ends it; a
// pasted text that is no entry of the list leaves the cell as it was.
TEST(SheetEntry, AListCellEmptiedByTheUserIsToldApart) {
  enum class Held { Choice, Nothing };
  enum class Empty {
    TypedEmpty,
    TypedBlanks,
    PastedEmpty,
    Cleared,
    Cut,
    ByProgram,
    UnselectedByProgram,
    PastedNoEntry,
  };
  enum class Then {
    Nothing,
    Chosen,
    Set,
    SetText,
    PastedEntry,
    PastedNoEntry,
    EmptiedAgain,
    Relaid
  };
  struct Case {
    const char* name;
    Held held;
    Empty empty;
    Then then;
    bool emptied;
    const char* shown;
  };
  const Case cases[] = {
      {"choice, typed empty", Held::Choice, Empty::TypedEmpty, Then::Nothing, true, ""},
      {"choice, typed blanks", Held::Choice, Empty::TypedBlanks, Then::Nothing, true, ""},
      {"choice, pasted empty", Held::Choice, Empty::PastedEmpty, Then::Nothing, true, ""},
      {"choice, cleared", Held::Choice, Empty::Cleared, Then::Nothing, true, ""},
      {"choice, cut", Held::Choice, Empty::Cut, Then::Nothing, true, ""},
      {"choice, emptied by the program", Held::Choice, Empty::ByProgram, Then::Nothing, false, ""},
      {"choice, unselected by the program", Held::Choice, Empty::UnselectedByProgram, Then::Nothing,
       false, ""},
      {"choice, pasted no entry", Held::Choice, Empty::PastedNoEntry, Then::Nothing, false, "内"},
      {"no choice all along, cleared", Held::Nothing, Empty::Cleared, Then::Nothing, false, ""},
      {"no choice all along, pasted empty", Held::Nothing, Empty::PastedEmpty, Then::Nothing, false,
       ""},
      {"cleared, then chosen", Held::Choice, Empty::Cleared, Then::Chosen, false, "外"},
      {"cleared, then set", Held::Choice, Empty::Cleared, Then::Set, false, "他"},
      {"cleared, then set by its text", Held::Choice, Empty::Cleared, Then::SetText, false, "外"},
      {"cleared, then an entry pasted", Held::Choice, Empty::Cleared, Then::PastedEntry, false,
       "他"},
      {"cleared, then no entry pasted", Held::Choice, Empty::Cleared, Then::PastedNoEntry, true,
       ""},
      {"cleared, then cleared again", Held::Choice, Empty::Cleared, Then::EmptiedAgain, true, ""},
      {"cleared, laid out again", Held::Choice, Empty::Cleared, Then::Relaid, true, ""},
  };
  const CellFormat list = ListCell("外\t内\t他");
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Sheet sheet(2, 1);
    sheet.setFormat(Block(1, 1, 2, 1), list);
    sheet.setListIndex(2, 1, 1);
    ScriptedUi ui;
    if (k.held == Held::Choice) sheet.setListIndex(1, 1, 1);
    switch (k.empty) {
      case Empty::TypedEmpty: sheet.enter(1, 1, "", ui); break;
      case Empty::TypedBlanks: sheet.enter(1, 1, "  ", ui); break;
      case Empty::PastedEmpty: sheet.paste(Block(1, 1), "\n", ui); break;
      case Empty::Cleared: sheet.clear(Block(1, 1)); break;
      case Empty::Cut: sheet.cut(Block(1, 1)); break;
      case Empty::ByProgram: sheet.clearCell(1, 1); break;
      case Empty::UnselectedByProgram: sheet.setListIndex(1, 1, -1); break;
      case Empty::PastedNoEntry: sheet.paste(Block(1, 1), "xyz", ui); break;
    }
    switch (k.then) {
      case Then::Nothing: break;
      case Then::Chosen: EXPECT_TRUE(sheet.enter(1, 1, "外", ui)); break;
      case Then::Set: sheet.setListIndex(1, 1, 2); break;
      case Then::SetText: sheet.setText(1, 1, "外"); break;
      case Then::PastedEntry: sheet.paste(Block(1, 1), "他", ui); break;
      case Then::PastedNoEntry: sheet.paste(Block(1, 1), "xyz", ui); break;
      case Then::EmptiedAgain: sheet.clear(Block(1, 1)); break;
      case Then::Relaid: sheet.setFormat(Block(1, 1), list); break;
    }
    EXPECT_EQ(sheet.emptiedByEntry(1, 1), k.emptied);
    EXPECT_EQ(sheet.text(1, 1), k.shown);
    if (k.emptied) {
      EXPECT_EQ(sheet.listIndex(1, 1), -1);
      EXPECT_FALSE(sheet.holdsNumber(1, 1));
      EXPECT_EQ(sheet.copy(Block(1, 1)), "\n");
    }
    EXPECT_FALSE(sheet.emptiedByEntry(2, 1));  // the cell beside it
    EXPECT_EQ(sheet.text(2, 1), "内");
    EXPECT_TRUE(ui.boxes().empty());
  }
}

// A plain cell read as a number takes what the user types as any plain cell
// does: a text stands as typed, for the window's own rule to read.
TEST(SheetEntry, ANumberEntryCellTakesTypedTextAsAPlainCell) {
  Sheet sheet(1, 1);
  sheet.setFormat(Block(1, 1), NumberEntryCell());
  EXPECT_EQ(sheet.type(1, 1), CellType::Edit);
  EXPECT_FALSE(NumberEntryCell() == EditCell());
  ScriptedUi ui;
  EXPECT_TRUE(sheet.enter(1, 1, "abc", ui));
  EXPECT_EQ(sheet.text(1, 1), "abc");
  EXPECT_FALSE(sheet.holdsNumber(1, 1));
  EXPECT_FALSE(sheet.holdsUnreadPaste(1, 1));
  // The same text pasted over the typed one is a paste now; typed over the
  // pasted one, it is typed again: each is a change.
  EXPECT_EQ(sheet.paste(Block(1, 1), "abc", ui), (ChangedCells{{1, 1}}));
  EXPECT_TRUE(sheet.holdsUnreadPaste(1, 1));
  EXPECT_TRUE(sheet.enter(1, 1, "abc", ui));
  EXPECT_FALSE(sheet.holdsUnreadPaste(1, 1));
}

// Fields as spreadsheets put them on the clipboard: a quoted field may hold
// tabs, line breaks and doubled quotes, and the rows after it stay where
// they belong. The number cells show every field that is no number as it
// arrived.
TEST(SheetClipboard, PasteSplitsTheTextAsSpreadsheetsWriteIt) {
  struct Case {
    const char* name;
    const char* text;
    std::vector<std::vector<std::string>> shown;  // 3 x 3
  };
  const Case cases[] = {
      {"tab in quotes", "\"a\tb\"\tc\n1\t2\n", {{"a\tb", "c", ""}, {"1", "2", ""}, {"", "", ""}}},
      {"line break in quotes",
       "\"x\ny\"\t5\r\n6\t7\r\n8\r\n",
       {{"x\ny", "5", ""}, {"6", "7", ""}, {"8", "", ""}}},
      {"CRLF in quotes", "\"a\r\nb\"\r\n\"c\"", {{"a\r\nb", "", ""}, {"c", "", ""}, {"", "", ""}}},
      {"doubled quotes",
       "\"say \"\"hi\"\"\"\t1\n",
       {{"say \"hi\"", "1", ""}, {"", "", ""}, {"", "", ""}}},
      {"empty quoted field", "\"\"\t1\n2", {{"", "1", ""}, {"2", "", ""}, {"", "", ""}}},
      {"quoted numbers", "\"1\"\t\"2\"\n", {{"1", "2", ""}, {"", "", ""}, {"", "", ""}}},
      {"a quote inside a field stays",
       "a\"b\tc\"\n2",
       {{"a\"b", "c\"", ""}, {"2", "", ""}, {"", "", ""}}},
      {"an open quote is a character",
       "\"open\t1\n2\t3",
       {{"\"open", "1", ""}, {"2", "3", ""}, {"", "", ""}}},
      {"text after the closing quote",
       "\"12\"3\t4\n5",
       {{"\"12\"3", "4", ""}, {"5", "", ""}, {"", "", ""}}},
      {"empty lines", "\n\n9", {{"", "", ""}, {"", "", ""}, {"9", "", ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sheet sheet(3, 3);
    sheet.setFormat(Block(1, 1, 3, 3), NumberCell(0));
    ScriptedUi ui;
    sheet.paste(Block(1, 1), c.text, ui);
    for (int r = 1; r <= 3; ++r)
      for (int col = 1; col <= 3; ++col)
        EXPECT_EQ(sheet.text(col, r),
                  c.shown[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(col - 1)])
            << "cell " << col << "," << r;
    EXPECT_TRUE(ui.boxes().empty());
  }
}

// A text cell refuses a field with a line end by its own rule; the next
// row's fields still land in the next row.
TEST(SheetClipboard, AQuotedFieldWithALineBreakMeetsTheTextCellsRule) {
  Sheet sheet(2, 2);
  sheet.setFormat(Block(1, 1, 1, 2), NumberCell(4));
  sheet.setFormat(Block(2, 1, 2, 2), TextCell(20));
  sheet.setText(2, 1, "元");
  ScriptedUi ui;
  sheet.paste(Block(1, 1), "5\t\"一行目\n二行目\"\r\n6\t備考\r\n", ui);
  EXPECT_EQ(sheet.number(1, 1), 5.0);
  EXPECT_EQ(sheet.text(2, 1), "元");
  EXPECT_EQ(sheet.number(1, 2), 6.0);
  EXPECT_EQ(sheet.text(2, 2), "備考");
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].text, "入力できない文字（\n）が含まれています。");
  EXPECT_EQ(ui.boxes()[0].title, "入力エラー");
}

TEST(SheetClipboard, ClearEmptiesEachTypeAndLeavesStaticAndHiddenCells) {
  Sheet sheet = InputGrid(2);
  sheet.setListIndex(2, 1, 1);
  sheet.setNumber(3, 1, 5);
  sheet.setNumber(4, 1, 6);
  sheet.setText(5, 1, "名");
  sheet.setChecked(6, 1, true);
  sheet.setRowHidden(2, true);
  sheet.setNumber(4, 2, 7);
  ChangedCells changed = sheet.clear(Block(1, 1, 6, 2));
  EXPECT_EQ(sheet.text(1, 1), "1");
  EXPECT_EQ(sheet.listIndex(2, 1), -1);
  EXPECT_EQ(sheet.number(3, 1), 5.0);  // hidden column
  EXPECT_FALSE(sheet.holdsNumber(4, 1));
  EXPECT_EQ(sheet.text(5, 1), "");
  EXPECT_FALSE(sheet.checked(6, 1));
  EXPECT_EQ(sheet.number(4, 2), 7.0);  // hidden row
  const ChangedCells expected = {{2, 1}, {4, 1}, {5, 1}, {6, 1}};
  EXPECT_EQ(changed, expected);
}

TEST(SheetClipboard, CutCopiesThenClears) {
  Sheet sheet = InputGrid(1);
  sheet.setNumber(4, 1, 2.5);
  sheet.setText(5, 1, "X");
  Sheet::CutResult cut = sheet.cut(Block(4, 1, 5, 1));
  EXPECT_EQ(cut.text, "2.50\tX\n");
  EXPECT_EQ(sheet.copy(Block(4, 1, 5, 1)), "\t\n");
  EXPECT_EQ(cut.changed.size(), 2u);
}

TEST(SheetClipboard, AReadOnlySheetTakesNothing) {
  Sheet sheet(2, 1);
  sheet.setText(1, 1, "a");
  sheet.setReadOnly(true);
  ScriptedUi ui;
  EXPECT_FALSE(sheet.enter(1, 1, "b", ui));
  EXPECT_TRUE(sheet.paste(Block(1, 1), "c\td", ui).empty());
  EXPECT_TRUE(sheet.clear(Block(1, 1, 2, 1)).empty());
  EXPECT_EQ(sheet.text(1, 1), "a");
}

// A locked cell keeps its type and content and takes nothing the user
// does, but the program still sets it; unlocked, it takes entries again.
TEST(SheetClipboard, ALockedCellKeepsItsContentAndTypeAndTakesNoEntry) {
  Sheet sheet(3, 2);
  sheet.setFormat(Block(1, 1, 1, 2), ListCell("手延機\t連結構\t主桁"));
  sheet.setFormat(Block(2, 1, 2, 2), NumberCell(4));
  sheet.setFormat(Block(3, 1, 3, 2), CheckCell());
  sheet.setListIndex(1, 2, 0);
  sheet.setNumber(2, 2, 30);
  sheet.setChecked(3, 2, true);
  sheet.setLocked(Block(1, 2, 3, 2), true);
  ScriptedUi ui;
  EXPECT_TRUE(sheet.locked(2, 2));
  EXPECT_FALSE(sheet.takesEntries(2, 2));
  EXPECT_TRUE(sheet.takesEntries(2, 1));
  EXPECT_FALSE(sheet.enter(2, 2, "5", ui));
  EXPECT_FALSE(sheet.enter(1, 2, "主桁", ui));
  EXPECT_FALSE(sheet.enter(3, 2, "0", ui));
  const ChangedCells pasted = sheet.paste(Block(1, 1), "主桁\t1\t1\n連結構\t2\t0\n", ui);
  EXPECT_EQ(pasted, (ChangedCells{{1, 1}, {2, 1}, {3, 1}}));
  EXPECT_EQ(sheet.clear(Block(1, 2, 3, 2)), ChangedCells{});
  EXPECT_EQ(sheet.copy(Block(1, 2, 3, 2)), "\t\t\n");
  EXPECT_EQ(sheet.text(1, 2), "手延機");
  EXPECT_EQ(sheet.number(2, 2), 30.0);
  EXPECT_TRUE(sheet.checked(3, 2));
  EXPECT_EQ(sheet.type(2, 2), CellType::Number);
  sheet.setNumber(2, 2, 40);  // the program sets it
  EXPECT_EQ(sheet.number(2, 2), 40.0);
  sheet.setLocked(Block(1, 2, 3, 2), false);
  EXPECT_TRUE(sheet.enter(2, 2, "5", ui));
  EXPECT_EQ(sheet.number(2, 2), 5.0);
  EXPECT_TRUE(ui.boxes().empty());
}

TEST(SheetLayout, GrowingKeepsContentAndCuttingDropsIt) {
  Sheet sheet(2, 2);
  sheet.setText(2, 2, "x");
  sheet.setBackground(Block(2, 2), RgbGrey);
  sheet.setColumnHidden(2, true);
  sheet.setFrozenRows(2);
  sheet.setColumnCount(4);
  sheet.setRowCount(5);
  EXPECT_EQ(sheet.text(2, 2), "x");
  EXPECT_EQ(sheet.background(2, 2), RgbGrey);
  EXPECT_TRUE(sheet.columnHidden(2));
  EXPECT_EQ(sheet.background(4, 5), RgbWhite);
  EXPECT_EQ(sheet.type(4, 5), CellType::Edit);
  sheet.setRowCount(1);
  EXPECT_EQ(sheet.frozenRows(), 1);
  sheet.setRowCount(2);
  EXPECT_EQ(sheet.text(2, 2), "");  // cut away, then grown fresh
  EXPECT_THROW(sheet.text(5, 1), std::out_of_range);
  EXPECT_THROW(sheet.text(1, 0), std::out_of_range);
}

TEST(SheetLayout, BordersOutlineGridLinesAndLineUnder) {
  Sheet sheet(4, 4);
  sheet.setOutline(Block(2, 2, 3, 3));
  EXPECT_EQ(sheet.borders(2, 2), BorderLeft | BorderTop);
  EXPECT_EQ(sheet.borders(3, 3), BorderRight | BorderBottom);
  EXPECT_EQ(sheet.borders(1, 1), BorderNone);
  sheet.setGridLines(Block(1, 4, 2, 4));
  EXPECT_EQ(sheet.borders(1, 4), BorderAll);
  sheet.setLineUnder(1, 1, 4);
  EXPECT_EQ(sheet.borders(4, 1), BorderBottom);
  sheet.clearBorders(Block(1, 1, 4, 4));
  EXPECT_EQ(sheet.borders(2, 2), BorderNone);
}

TEST(SheetLayout, AutoAlignmentFollowsTheType) {
  Sheet sheet(3, 1);
  sheet.setFormat(Block(1, 1), NumberCell(2));
  sheet.setFormat(Block(2, 1), CheckCell());
  EXPECT_EQ(sheet.shownHAlign(1, 1), HAlign::Right);
  EXPECT_EQ(sheet.shownHAlign(2, 1), HAlign::Center);
  EXPECT_EQ(sheet.shownHAlign(3, 1), HAlign::Left);
  sheet.setAlignment(Block(1, 1), HAlign::Center);
  EXPECT_EQ(sheet.shownHAlign(1, 1), HAlign::Center);
}

}  // namespace
}  // namespace girvane
