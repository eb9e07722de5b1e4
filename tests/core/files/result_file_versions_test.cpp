// Results files of every version built by hand, byte by byte, from the file
// layout: little-endian values, texts as a byte count and code page 932
// bytes, arrays with the first index fastest, and marker values at the
// offsets the record layouts give.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/navigation_tree.h"
#include "files/result_file_reader.h"
#include "files/result_file_writer.h"
#include "model/dataset.h"
#include "model/init.h"

namespace girvane {
namespace {

// Builds a file image as a string. Each call appends one field in the layout's byte order and
// returns the same builder, so a whole record can be written as one chained expression.
class Bytes {
 public:
  // Only the low eight bits of v are kept, so flags and small codes go in as single bytes.
  Bytes& u8(int v) {
    s_.push_back(static_cast<char>(v));
    return *this;
  }
  // The cast to unsigned keeps the two's complement bits: i32(-1) appends four 0xFF bytes, and
  // i32(3) appends 03 00 00 00.
  Bytes& i32(std::int32_t v) { return le(static_cast<std::uint32_t>(v), 4); }
  // The double's bits are moved unchanged into an integer and written low byte first. A value such
  // as 12.5 therefore reads back exactly, which the exact EXPECT_EQ comparisons below depend on.
  Bytes& f64(double v) { return le(std::bit_cast<std::uint64_t>(v), 8); }
  // The two-byte prefix counts bytes, not characters. kMainGirder goes in as 04 00 followed by its
  // four bytes, and an empty text is just 00 00, so every record size below is its size with empty
  // texts.
  Bytes& text(std::string_view cp932) {
    le(cp932.size(), 2);
    s_ += cp932;
    return *this;
  }
  // Runs of zero bytes stand for whole records, or the fields of a record, left at zero, so only
  // the marked values have to be spelled out.
  Bytes& zeros(std::size_t n) {
    s_.append(n, '\0');
    return *this;
  }
  Bytes& raw(const std::string& more) {
    s_ += more;
    return *this;
  }
  const std::string& str() const { return s_; }

 private:
  // Appends the n lowest bytes of v, least significant first, and drops the higher bytes, so the
  // caller picks n to match the field width.
  Bytes& le(std::uint64_t v, int n) {
    for (int i = 0; i < n; ++i) s_.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return *this;
  }
  std::string s_;
};

// These are already-encoded bytes and are passed to text() as they are. The reader has to turn
// them back into the labels that ExpectStepModel and ExpectWebCheck compare.
const std::string kMainGirder = "\x8e\xe5\x8c\x85";      // 主桁
const std::string kLaunch = "\x91\x97\x8f\x6f\x82\xb5";  // 送出し
const std::string kUpper = "\x8f\xe3\x92\x69";           // 上段

// One member, one section, one block, one fixed support, no carriage or
// counterweight, one main-girder member, one web panel row, one step (so
// every step array holds 2 entries) and E = 3 elements.
struct HandCounts {
  // Array sizes follow from these counts: step arrays hold n entries, and most tables indexed by a
  // count hold count + 1 entries, index 0 included.
  std::size_t n = 2, s = 1, c = 0, w = 0, b = 1, m = 1, sections = 1, mains = 1, v = 1;
  // Every element-indexed table is sized from this sum, so a test that sets s or b to 0 also
  // shrinks items 19, 20 and 24 to 27.
  std::size_t e() const { return m + b + s + c + w; }
};

// The reader sizes its arrays from the project, so these counts must be the ones the HandFile was
// built with. With other counts the file would not end where a block ends.
DataSet ProjectFor(const HandCounts& k) {
  DataSet ds;
  InitNewFile(ds);
  ds.MemberCount = static_cast<Long>(k.m);
  ds.SectionCount = static_cast<Long>(k.sections);
  ds.BlockCount = static_cast<Long>(k.b);
  ds.SupportCount = static_cast<Long>(k.s);
  ds.CarriageCount = static_cast<Long>(k.c);
  ds.WeightCount = static_cast<Long>(k.w);
  ds.MainGirderFirst = 0;
  // With MainGirderFirst at 0, the main girder covers members 0 to mains - 1, that is, mains
  // members.
  ds.MainGirderLast = static_cast<Long>(k.mains) - 1;
  ds.WebPanelCount = static_cast<Long>(k.v);
  return ds;
}

// The items of the file by their numbers, with markers where they exist.
class HandFile {
 public:
  explicit HandFile(HandCounts k) : k_(k) {}
  // This member is public so a test can append bytes that the items do not cover, as the version 1
  // test does for a tip-reach record that present() leaves out.
  Bytes out;

  // Writes one whole item for the counts in k_. A two-dimensional table runs its first index
  // fastest, so place = first + rows * second, and a marked record is reached by first writing
  // place records of zeros. A record with a text takes one extra byte for each byte of that text.
  void item(int number) {
    const std::size_t n = k_.n, sc = k_.s + k_.c, e = k_.e();
    switch (number) {
      case 2:  // StepBlockOn (step, block): (0,0) (1,0) (0,1) (1,1)
        // Writes four bytes in place order. Only place 1, which is step 1 of block 0, is 0;
        // ExpectStepModel checks it as StepBlockOn(1, 0).
        for (std::size_t i = 0; i < n * (k_.b + 1); ++i) out.u8(i == 1 ? 0 : 1);
        return;
      case 3:  // BlockMarks
        // Writes one 35-byte record for each block index from 0 to b. The first record carries a
        // four-byte label, so it takes 39 bytes.
        out.u8(2).text(kMainGirder).f64(0).f64(12.5).f64(0.5).f64(1.0);
        for (std::size_t i = 1; i <= k_.b; ++i) out.zeros(35);
        return;
      // Writes n * (s + 1) flags. The first two set places 0 and 1, so StepFixOn(1, 0) reads 1.
      case 4: out.u8(1).u8(1).zeros(n * (k_.s + 1) - 2); return;
      case 5:
        // Writes s + 1 ten-byte records, each an empty text and a double. The first names P1 at
        // 3.0.
        out.text("P1").f64(3.0);
        out.zeros(10 * k_.s);
        return;
      // The second double lands at place 1, which is StepFixHeights(1, 0) = 0.2.
      case 6: out.f64(0.1).f64(0.2).zeros(8 * (n * (k_.s + 1) - 2)); return;
      case 7:
      // Item 7 holds one byte and item 9 one double for each entry of the same n * (c + 1) table.
      case 9: out.zeros((number == 9 ? 8 : 1) * n * (k_.c + 1)); return;
      case 8: out.zeros(10 * (k_.c + 1)); return;
      case 10:
      // Writes 16 bytes per entry over n * (3 * sc + 1) entries. With sc = 1 that makes 4 columns,
      // the StepSupportSpares1 width that ExpectStepModel checks.
      case 11: out.zeros(16 * n * (3 * sc + 1)); return;
      case 12: out.zeros(n * (k_.w + 1)); return;
      case 13: out.zeros(10 * (k_.w + 1)); return;
      case 14:  // StepData
        // A StepRecord is four texts and three doubles, 32 bytes when the texts are empty. The
        // first record is step 0; the second is STEP-2 with kLaunch as its remark and -7.5 as its
        // last double.
        out.text("STEP-1").f64(0).f64(0).text("").text("").text("").f64(-12.5);
        out.text("STEP-2").f64(5).f64(5).text(kLaunch).text("").text("").f64(-7.5);
        // This is zero for n = 2. It is written so that a larger step count still gets n records.
        out.zeros(32 * (n - 2));
        return;
      // The first 24-byte record stays zero. The second holds 1, 2 and 3, and its third field is
      // StepTipGaps[1].GapHigh.
      case 15: out.zeros(24).f64(1).f64(2).f64(3).zeros(24 * (n - 2)); return;
      // One Long per step. The 3 is the element count E of step 0, read back as StepElemCounts[0].
      case 16: out.i32(3).zeros(4 * (n - 1)); return;
      case 17: out.i32(1).zeros(4 * (n - 1)); return;
      // Step 0's entry is s + c.
      case 18: out.i32(static_cast<std::int32_t>(sc)).zeros(4 * (n - 1)); return;
      case 19:  // StepElems: element (0,2) at place 4
        // Place 4 = step 0 + n (2) * element 2. The 48-byte record has Length at offset 0 and Load
        // at offset 40. Of the n * (e + 1) = 8 records, five come before the tail.
        out.zeros(48 * 4).f64(2.5).zeros(32).f64(7.0).zeros(48 * (n * (e + 1) - 5));
        return;
      // Record 1 (step 1, element 0) of the n * (e + 1) 32-byte shape records starts with 0.01,
      // which is read as StartCamber.
      case 20: out.zeros(32).f64(0.01).zeros(24 + 32 * (n * (e + 1) - 2)); return;
      // Writes 12-byte records, a Long node and a double load, over n * (m + w + 2) places. Only
      // place 0 is set.
      case 21: out.i32(1).f64(4.5).zeros(12 * (n * (k_.m + k_.w + 2) - 1)); return;
      case 22:
        // A support record is a double, two Longs, a double and two bytes, 26 bytes in all.
        // PresetDisp 0.005, RestraintCode 10 and LiftOff 1 fill place 0 of n * (sc + 1).
        out.f64(0).i32(0).i32(0).f64(0.005).u8(10).u8(1).zeros(26 * (n * (sc + 1) - 1));
        return;
      // Four doubles per step. TurnStepData[0] reads the 20 as Overturning and the 5 as Ratio.
      case 23: out.f64(1).f64(100).f64(20).f64(5).zeros(32 * (n - 1)); return;
      // Writes 20-byte records, a Long and two doubles, over n * (e + 2) places. Place 1 is step
      // 1, node 0.
      case 24: out.zeros(20).i32(1).f64(-0.01).f64(0.002).zeros(20 * (n * (e + 2) - 2)); return;
      case 25: out.zeros(20 * n * (e + 2)); return;
      // The last of the n * (e + 2) = 10 places is step 1 + 2 * node 4. It holds 9.5 as Value1.
      case 26: out.zeros(20 * (n * (e + 2) - 1)).i32(0).f64(9.5).f64(0); return;
      // M1 sits 16 bytes into the first ElemForceRecord. The rest pads that record and the seven
      // after it.
      case 27: out.zeros(16).f64(150).zeros(24 + 48 * (n * (e + 1) - 1)); return;
      // A StepReactRecord is a Long and two doubles. The second double, 250, is the Reaction at
      // place 0.
      case 28: out.i32(1).f64(0).f64(250).zeros(20 * (n * (sc + 1) - 1)); return;
      // Writes sc + 1 two-byte entries. The first is {1, 1}, checked as ReactShowFlags[0].
      case 29: out.u8(1).u8(1).zeros(2 * sc); return;
      // Writes 17-byte records, a byte and then two doubles. Acting is 1 at place 0.
      case 30: out.u8(1).f64(0).f64(250).zeros(17 * (n * (sc + 1) - 1)); return;
      // Writes s + 1 forty-byte records. The first ends with Step 1, 36 bytes in.
      case 31: out.zeros(36).i32(1).zeros(40 * k_.s); return;
      // An n-by-3 table of doubles. Place 5 = step 1 + 2 * column 2, which holds the 0.75 of
      // TipHeightData(1, 2).
      case 32: out.zeros(8 * 5).f64(0.75).zeros(8 * 3 * (n - 2)); return;
      case 33:  // MaxForceSect (section, position): (1,2) at place 5
        // A (section, position) table of (sections + 1) * 4 records, where place 5 = section 1 + 2
        // * position 2. Each record is a label followed by six 45-byte cases. Case 0 holds M 300
        // as its second double and Step 2 as its Long.
        out.zeros(272 * 5).text("S1").f64(0).f64(300).f64(0).f64(0).i32(2).f64(0).u8(0);
        // Writes the five other cases of this record, then the two records after it. The label's
        // two bytes make this record 274 bytes long.
        out.zeros(45 * 5 + 272 * ((k_.sections + 1) * 4 - 6));
        return;
      case 34: out.zeros(272 * (k_.b + 1) * 3); return;
      case 35: out.zeros(272 * (k_.m + 1) * 4); return;
      // Writes (mains + 1) * 11 * 4 records. The last one, (1, 10, 3), carries the label end and
      // 270 zero bytes for its six cases.
      case 36: out.zeros(272 * ((k_.mains + 1) * 11 * 4 - 1)).text("end").zeros(270); return;
      // The fourth double of TurnRecord 1 is the Ratio 9999.999. Only version 6 files have this
      // item.
      case 37: out.zeros(32 + 24).f64(9999.999).zeros(32 * (n - 2)); return;
      // A count of 0, so no spare records follow. Version 4 files lack this item; see
      // sectionBlock(false).
      case 38: out.i32(0); return;
      case 41: {  // SectResultSect (state, section, position): (1,0,2) is last
        // States (2) times sections times positions (3). The marked record (1, 0, 2) is the last
        // of the six.
        const std::size_t count = 2 * k_.sections * 3;
        // Writes all the records before the last one, then the last record's case 0 in full.
        out.zeros(18132 * (count - 1) + 3022);
        // Writes case 1, 3022 bytes in all: Present at offset 0, Inertia at 948, and bytes at 2940
        // and 3021 that the reader gives back as Points[16].Ok and Ok.
        out.u8(1).zeros(947).f64(0.25).zeros(1984).u8(1).zeros(80).u8(1);  // case 1
        // Cases 2 to 5 stay zero, which is why ExpectSectionCheck compares case 2 with a default
        // record.
        out.zeros(3022 * 4);
        return;
      }
      // Unlike the earlier tables, these sizes have no + 1: they are states (2) times the count
      // times the positions.
      case 42: out.zeros(18132 * 2 * k_.b * 2); return;
      case 43: out.zeros(18132 * 2 * k_.m * 3); return;
      case 44: out.zeros(18132 * 2 * k_.mains * 10 * 3); return;
      case 45:  // ResistSect: element 0, entry 2
        // A ResistRecord is six 18-byte cases. Case 2, at offset 36, holds Present 1, Design -50,
        // Resist 80 and Exceeds 1. Three more cases and five more records follow.
        out.zeros(36).u8(1).f64(-50).f64(80).u8(1).zeros(54 + 108 * (2 * k_.sections * 3 - 1));
        return;
      case 46: out.zeros(108 * 2 * k_.b * 2); return;
      case 47: out.zeros(108 * 2 * k_.m * 3); return;
      case 48: out.zeros(108 * 2 * k_.mains * 10 * 3); return;
      // Ten Longs. The first and the sixth are 1, giving one point to each of the two lists that
      // item 50 holds.
      case 49: out.i32(1).i32(0).i32(0).i32(0).i32(0).i32(1).i32(0).i32(0).i32(0).i32(0); return;
      // Two 17-byte points, each two doubles and a flag. The first gives ResistFigMmax[0] its
      // Value 500 and Flag 1; the second gives ResistFigMmaxReinf[0] its X of 3.
      case 50: out.f64(2).f64(500).u8(1).f64(3).f64(600).u8(0); return;
      case 51: {  // WebResultDetail (state, web, row): element 3
        // Writes 4 * v records over (state, web, row). Element 3 = state 1 + 2 * web 1, which is
        // the last record when v = 1.
        out.zeros(2875 * (4 * k_.v - 1));
        // Five 134-byte upper sub-records and five 441-byte lower ones make up the 2875 bytes.
        // Upper 0 carries the label U1 and Nu 1.25, and its label adds two bytes.
        out.u8(1).text("U1").zeros(2 + 13 * 8).f64(1.25).zeros(16 + 1).zeros(134 * 4);
        // Lower 0 holds Method 1, Sigma1 120 and the label kUpper, which is four bytes longer than
        // an empty text. Its last byte is DastOK.
        out.u8(1).u8(1).f64(120).zeros(97 - 8).text(kUpper).zeros(2 + 33 + 304).u8(1);
        out.zeros(441 * 4);
        return;
      }
      case 52:
        // Record (0, 0, 0) is 271 bytes, plus six for its three two-character texts. The final
        // byte is read as LowerOK[4].
        out.u8(1).i32(0).text("H1").text("H2").text("V1").zeros(10 + 250 - 1).u8(1);
        out.zeros(271 * (4 * k_.v - 1));
        return;
      // The count of order-log records, read as WebOrderCount. Item 54 holds exactly this many.
      case 53: out.i32(1); return;
      case 54:
        // One 148-byte record plus six bytes of text. GroupNo 2 is its second Long, Governing -1
        // its third, and its last byte is SubOK[4].
        out.text("G1").i32(1).i32(2).u8(1).u8(0).i32(-1).text("1H2V").zeros(5 + 124).u8(1);
        return;
      case 55: out.u8(1); return;
      // Read as WebGuideOn. Only version 6 files have this flag.
      case 56: out.u8(1); return;
      case 57:  // WebResultGuide: element 2, sub-panel 1
        // A 1635-byte record is five 327-byte sub-panels. Skipping two records and one sub-panel
        // reaches element 2, sub-panel 1, which gets the label G and a last byte that is read as
        // OK.
        out.zeros(1635 * 2 + 327).u8(1).text("G").zeros(2 + 49 + 272).u8(1);
        // Writes the other three sub-panels of element 2, then the 4 * v - 3 records after it.
        out.zeros(327 * 3 + 1635 * (4 * k_.v - 3));
        return;
      // FAIL() returns from this void function, so an unknown number writes nothing and the test
      // fails.
      default: FAIL() << "no item " << number;
    }
  }
  // Whether the file holds an item for these counts.
  bool present(int number) const {
    // An item whose table is indexed by a count of zero is left out. With s = 0, for example,
    // items 4, 5, 6 and 31 are skipped.
    const std::size_t sc = k_.s + k_.c;
    switch (number) {
      case 4:
      case 5:
      case 6:
      case 31: return k_.s > 0;
      case 7:
      case 8:
      case 9: return k_.c > 0;
      case 10:
      case 11:
      case 22:
      case 28:
      case 29:
      case 30: return sc > 0;
      case 12:
      case 13: return k_.w > 0;
      case 36:
      case 44:
      case 48: return k_.mains > 0;
      case 51:
      case 52:
      case 57: return k_.v > 0;
      default: return true;
    }
  }
  // Writes the listed items in the order given and skips those that present() rejects. The version
  // 1 and version 2 blocks rely on this order.
  void items(std::initializer_list<int> numbers) {
    for (int number : numbers)
      if (present(number)) item(number);
  }
  void range(int first, int last) {
    for (int number = first; number <= last; ++number)
      if (present(number)) item(number);
  }

  // Settings records of versions 1 and 2.
  void axis(int auto_, double first) {
    // One 49-byte axis: the auto flag, then six consecutive values from first to first + 5. Each
    // field's expected value therefore shows which slot it came from.
    out.u8(auto_);
    for (int i = 0; i < 6; ++i) out.f64(first + i);
  }
  void modelFig() {
    // Two axes, three texts, a byte and two doubles: 121 bytes when the texts are empty.
    axis(0, 0);
    axis(0, 0);
    out.text("0.00").text("0.0").text("x").u8(1).f64(1.25).f64(1.5);
  }
  void stepFig() {
    // 88 bytes with empty texts. Of the twelve flags only index 5 is set; it is read as
    // FigStepShowHeightAdjust.
    out.i32(4).f64(-10).f64(90);
    for (int i = 0; i < 12; ++i) out.u8(i == 5 ? 1 : 0);
    out.f64(1).f64(2).f64(3).f64(4).text("0.0").text("0").text("a").text("b").f64(7).f64(8);
  }
  void forceFig() {
    // Four axes, three flags and two doubles: 215 bytes.
    axis(1, 10);
    axis(0, 20);
    axis(1, 30);
    axis(0, 40);
    out.u8(0).u8(1).u8(1).f64(0.5).f64(2.0);
  }
  void reactFig() {
    axis(1, 50);
    axis(0, 60);
    out.text("0.000").text("0.00").text("z").u8(3).f64(0.25).f64(0.75);
  }
  void dispFig() {
    axis(0, 70);
    axis(1, 80);
    out.text("0.0000").text("0.000").text("z").u8(0).f64(1.75).f64(2.25);
  }
  // Four texts and a flag, 9 bytes when the texts are empty. The first text is the only one the
  // tests vary.
  void tab(const char* first) { out.text(first).text("0.00").text("unused").text("0.0").u8(1); }

  // Block 1, the step model, is items 2 to 23. Block 2, the forces, is items 24 to 37.
  void v6Block1() { range(2, 23); }
  void v6Block2() { range(24, 37); }
  void sectionBlock(bool withSpares) {
    // Version 4 files lack item 38 and start the section block with the tables of item 41.
    if (withSpares) item(38);
    range(41, 50);
  }
  // Block 4 ends with item 55. Version 6 files follow it with items 56 and 57.
  void webBlock() { range(51, 55); }

  void oldBlock1(int version) {
    // Older versions open with figure settings and have no element shapes (item 20). Their item 23
    // comes at the end of block 2 instead.
    modelFig();
    stepFig();
    if (version == 2) {
      range(2, 19);
      items({21, 22});
    } else {
      // Version 1 puts the step data first, and its items must be read in exactly this order.
      items({14, 10, 11, 2, 4, 3, 5, 6, 15, 16, 17, 18, 19, 21, 22});  // no carriage or weight
    }
  }
  void oldBlock2() {
    // Items 25, 26 and 37 are missing here, which leaves the arrays that ExpectOldGaps checks at
    // zero. The settings records sit between the items.
    items({24, 27, 28});
    forceFig();
    reactFig();
    items({29, 30});
    dispFig();
    items({31, 32});
    tab("0.0000");
    items({33, 34, 35, 36});
    tab("0.00000");
    item(23);
  }

 private:
  HandCounts k_;
};

std::string FileOf(int version, HandFile& file) {
  // The header is the version byte and then a Long of 1, read as StepCount, so every table is
  // sized for n = 2.
  return Bytes().u8(version).i32(1).str() + file.out.str();
}

// Checks the values marked in items 2 to 22. All three step-block layouts must give these back.
void ExpectStepModel(const DataSet& ds) {
  EXPECT_EQ(ds.StepCount, 1);
  ASSERT_EQ(ds.StepBlockOn.rows(), 2u);
  ASSERT_EQ(ds.StepBlockOn.cols(), 2u);
  EXPECT_EQ(ds.StepBlockOn(0, 0), 1);
  EXPECT_EQ(ds.StepBlockOn(1, 0), 0);
  EXPECT_EQ(ds.StepBlockOn(0, 1), 1);
  ASSERT_EQ(ds.BlockMarks.size(), 2u);
  EXPECT_EQ(ds.BlockMarks[0].Type, 2);
  EXPECT_EQ(ds.BlockMarks[0].Label, "主桁");
  EXPECT_EQ(ds.BlockMarks[0].XEnd, 12.5);
  EXPECT_EQ(ds.BlockMarks[0].EndFactor, 1.0);
  EXPECT_EQ(ds.StepFixOn(1, 0), 1);
  EXPECT_EQ(ds.FixSupportNames[0].Name, "P1");
  EXPECT_EQ(ds.FixSupportNames[0].X, 3.0);
  EXPECT_EQ(ds.StepFixHeights(1, 0), 0.2);
  EXPECT_EQ(ds.StepSupportSpares1.rows(), 2u);
  EXPECT_EQ(ds.StepSupportSpares1.cols(), 4u);
  ASSERT_EQ(ds.StepData.size(), 2u);
  EXPECT_EQ(ds.StepData[1].Name, "STEP-2");
  EXPECT_EQ(ds.StepData[1].Remark, "送出し");
  EXPECT_EQ(ds.StepData[1].Origin, -7.5);
  EXPECT_EQ(ds.StepTipGaps[1].GapHigh, 3.0);
  EXPECT_EQ(ds.StepElemCounts[0], 3);
  EXPECT_EQ(ds.StepSupportCounts[0], 1);
  EXPECT_EQ(ds.StepElems(0, 2).Length, 2.5);
  EXPECT_EQ(ds.StepElems(0, 2).Load, 7.0);
  EXPECT_EQ(ds.StepPointLoads(0, 0).Node, 1);
  EXPECT_EQ(ds.StepPointLoads(0, 0).Load, 4.5);
  EXPECT_EQ(ds.StepSupports(0, 0).PresetDisp, 0.005);
  EXPECT_EQ(ds.StepSupports(0, 0).RestraintCode, 10);
  EXPECT_EQ(ds.StepSupports(0, 0).LiftOff, 1);
}

// Checks the values marked in the force items 23 to 36.
void ExpectForces(const DataSet& ds) {
  EXPECT_EQ(ds.TurnStepData[0].Overturning, 20.0);
  EXPECT_EQ(ds.TurnStepData[0].Ratio, 5.0);
  EXPECT_EQ(ds.StepNodeDisps(1, 0).Node, 1);
  EXPECT_EQ(ds.StepNodeDisps(1, 0).Value2, 0.002);
  EXPECT_EQ(ds.StepElemForces(0, 0).M1, 150.0);
  EXPECT_EQ(ds.StepReacts(0, 0).Reaction, 250.0);
  EXPECT_EQ(ds.ReactShowFlags[0], (ReactShowEntry{1, 1}));
  EXPECT_EQ(ds.StepReactData(0, 0).Acting, 1);
  EXPECT_EQ(ds.TipReachData[0].Step, 1);
  EXPECT_EQ(ds.TipHeightData(1, 2), 0.75);
  EXPECT_EQ(ds.MaxForceSect(1, 2).Label, "S1");
  EXPECT_EQ(ds.MaxForceSect(1, 2).Cases[0].M, 300.0);
  EXPECT_EQ(ds.MaxForceSect(1, 2).Cases[0].Step, 2);
  // 2 * 11 * 4 = 88 records, the count item 36 writes when mains = 1.
  ASSERT_EQ(ds.MaxForcePanel.size(), 2u * 11 * 4);
  EXPECT_EQ(ds.MaxForcePanel(1, 10, 3).Label, "end");
}

void ExpectSectionCheck(const DataSet& ds) {
  const SectCaseResult& c = ds.SectResultSect(1, 0, 2).Cases[1];
  EXPECT_EQ(c.Present, 1);
  EXPECT_EQ(c.Inertia, 0.25);
  EXPECT_EQ(c.Points[16].Ok, 1);
  EXPECT_EQ(c.Ok, 1);
  EXPECT_EQ(ds.SectResultSect(1, 0, 2).Cases[2], SectCaseResult{});
  EXPECT_EQ(ds.SectResultPanel.size(), 2u * 1 * 10 * 3);
  const ResistCase& r = ds.ResistSect(0, 0, 0).Cases[2];
  EXPECT_EQ(r.Present, 1);
  EXPECT_EQ(r.Design, -50.0);
  EXPECT_EQ(r.Resist, 80.0);
  EXPECT_EQ(r.Exceeds, 1);
  EXPECT_EQ(ds.ResistFigMmaxCount, 1);
  ASSERT_EQ(ds.ResistFigMmax.size(), 1u);
  EXPECT_EQ(ds.ResistFigMmax[0].Value, 500.0);
  EXPECT_EQ(ds.ResistFigMmax[0].Flag, 1);
  ASSERT_EQ(ds.ResistFigMmaxReinf.size(), 1u);
  EXPECT_EQ(ds.ResistFigMmaxReinf[0].X, 3.0);
}

void ExpectWebCheck(const DataSet& ds) {
  // Element 3 of item 51 in (state, web, row) order, the record whose subs item 51 fills in.
  const WebDetailRecord& d = ds.WebResultDetail(1, 1, 0);
  EXPECT_EQ(d.UpperSub[0].Label, "U1");
  EXPECT_EQ(d.UpperSub[0].Nu, 1.25);
  EXPECT_EQ(d.LowerSub[0].Method, 1);
  EXPECT_EQ(d.LowerSub[0].Sigma1, 120.0);
  EXPECT_EQ(d.LowerSub[0].Label, "上段");
  EXPECT_EQ(d.LowerSub[0].DastOK, 1);
  const WebSumRecord& sum = ds.WebResultSum(0, 0, 0);
  EXPECT_EQ(sum.VertStiffText, "V1");
  EXPECT_EQ(sum.LowerOK[4], 1);
  ASSERT_EQ(ds.WebOrderCount, 1);
  ASSERT_EQ(ds.WebOrderLog.size(), 1u);
  EXPECT_EQ(ds.WebOrderLog[0].GroupNo, 2);
  EXPECT_EQ(ds.WebOrderLog[0].Governing, -1);
  EXPECT_EQ(ds.WebOrderLog[0].Stiffener, "1H2V");
  EXPECT_EQ(ds.WebOrderLog[0].SubOK[4], 1);
}

using Done = std::array<Byte, 7>;

TEST(ResultFileVersions, Version6WithEveryBlock) {
  HandFile file({});
  file.v6Block1();
  file.v6Block2();
  file.sectionBlock(true);
  file.webBlock();
  file.items({56, 57});
  DataSet ds = ProjectFor({});
  // The return value is the number of blocks taken, here all four.
  ASSERT_EQ(ReadResultBytes(ds, FileOf(6, file)), 4);
  ExpectStepModel(ds);
  EXPECT_EQ(ds.StepElemShapes(1, 0).StartCamber, 0.01);
  ExpectForces(ds);
  EXPECT_EQ(ds.StepNodeHeights(1, 4).Value1, 9.5);
  EXPECT_EQ(ds.TurnForceData[1].Ratio, 9999.999);
  ExpectSectionCheck(ds);
  ExpectWebCheck(ds);
  EXPECT_EQ(ds.WebGuideOn, 1);
  EXPECT_EQ(ds.WebResultGuide(0, 1, 0).GuideSub[1].Label, "G");
  EXPECT_EQ(ds.WebResultGuide(0, 1, 0).GuideSub[1].OK, 1);
  EXPECT_EQ(ds.CalcDone, (Done{1, 1, 1, 1, 1, 1, 0}));
  EXPECT_EQ(ds.ResultFileVersion, 6);
}

TEST(ResultFileVersions, Version6AfterStepGenerationOnly) {
  HandFile file({});
  file.v6Block1();
  DataSet ds = ProjectFor({});
  ASSERT_EQ(ReadResultBytes(ds, FileOf(6, file)), 1);
  ExpectStepModel(ds);
  EXPECT_EQ(ds.OutputStatus[1], 1);
  EXPECT_EQ(ds.OutputStatus[8], 1);
  EXPECT_EQ(ds.OutputStatus[2], 5);
  EXPECT_EQ(ds.CalcDone, (Done{1, 0, 0, 0, 0, 0, 0}));
}

TEST(ResultFileVersions, Version6WithoutSupportsCarriagesOrWeights) {
  HandCounts k;
  k.s = 0;
  HandFile file(k);
  file.items({2, 3, 14, 15, 16, 17, 18, 19, 20, 21, 23});
  file.items({24, 25, 26, 27, 32, 33, 34, 35, 36, 37});
  DataSet ds = ProjectFor(k);
  ASSERT_EQ(ReadResultBytes(ds, FileOf(6, file)), 2);
  EXPECT_EQ(ds.StepData[1].Name, "STEP-2");
  EXPECT_EQ(ds.StepPointLoads(0, 0).Load, 4.5);
  EXPECT_EQ(ds.StepElemForces(0, 0).M1, 150.0);
  EXPECT_EQ(ds.MaxForcePanel(1, 10, 3).Label, "end");
}

TEST(ResultFileVersions, Version5HasNoGuideResults) {
  HandFile file({});
  file.v6Block1();
  file.v6Block2();
  file.sectionBlock(true);
  file.webBlock();
  DataSet ds = ProjectFor({});
  // Set beforehand so that the read has to clear it: a version 5 file holds no guide flag.
  ds.WebGuideOn = 1;
  ASSERT_EQ(ReadResultBytes(ds, FileOf(5, file)), 4);
  ExpectWebCheck(ds);
  EXPECT_EQ(ds.WebGuideOn, 0);
  EXPECT_EQ(ds.CalcDone, (Done{1, 1, 1, 1, 1, 1, 0}));

  // A version 5 file does not go on after the web block.
  DataSet longer = ProjectFor({});
  // The web block's end is no longer the end of the file. A file that does not end where a block
  // ends is not taken at all, so the read returns 0.
  file.items({56, 57});
  EXPECT_EQ(ReadResultBytes(longer, FileOf(5, file)), 0);
}

TEST(ResultFileVersions, Version4SectionBlockStartsWithTheTables) {
  HandFile file({});
  file.v6Block1();
  file.v6Block2();
  file.sectionBlock(false);
  file.webBlock();
  DataSet ds = ProjectFor({});
  ASSERT_EQ(ReadResultBytes(ds, FileOf(4, file)), 4);
  ExpectSectionCheck(ds);
  ExpectWebCheck(ds);
  EXPECT_EQ(ds.SpareResultCount, 0);
}

TEST(ResultFileVersions, Version3EndsAfterTheForces) {
  HandFile file({});
  file.v6Block1();
  file.v6Block2();
  DataSet ds = ProjectFor({});
  ASSERT_EQ(ReadResultBytes(ds, FileOf(3, file)), 2);
  ExpectStepModel(ds);
  ExpectForces(ds);
  EXPECT_EQ(ds.CalcDone, (Done{1, 1, 0, 0, 0, 0, 0}));
  // Each output status from 1 to 8 reads 1 after the two blocks.
  for (std::size_t i = 1; i <= 8; ++i) EXPECT_EQ(ds.OutputStatus[i], 1) << i;
  EXPECT_EQ(ds.SectOutputStatus[0], 5);
  EXPECT_EQ(ds.WebOutputStatus[0], 5);
}

// The values come from the settings records of oldBlock1 and oldBlock2. Each axis value shows its
// slot: axis(1, 10) gives AutoMin 10 and Step 15.
void ExpectOldSettings(const DataSet& ds) {
  EXPECT_EQ(ds.FigModelFmtDim, "0.00");
  EXPECT_EQ(ds.FigModelFmtWeight, "0.0");
  EXPECT_EQ(ds.FigModelRatioH, 1.5);
  EXPECT_EQ(ds.FigStepPerPage, 4);
  EXPECT_EQ(ds.FigStepXMax, 90.0);
  EXPECT_EQ(ds.FigStepShowHeightAdjust, 1);
  EXPECT_EQ(ds.FigStepShowName, 0);
  EXPECT_EQ(ds.FigStepShowSpare, 1);  // not in the record
  EXPECT_EQ(ds.FigStepReserved, (std::array<Double, 4>{1, 2, 3, 4}));
  EXPECT_EQ(ds.FigStepFmtSpare2, "b");
  EXPECT_EQ(ds.FigStepRatioSpare2, 8.0);
  // Horizontal axes: AutoMin, AutoMax, AutoStep, Min, Max, Step.
  EXPECT_EQ(ds.FigForceScaleX.Auto, 1);
  EXPECT_EQ(ds.FigForceScaleX.AutoMin, 10.0);
  EXPECT_EQ(ds.FigForceScaleX.Step, 15.0);
  // Vertical axes: AutoMax, AutoMin, AutoStep, Max, Min, Step.
  EXPECT_EQ(ds.FigForceScaleM.AutoMax, 20.0);
  EXPECT_EQ(ds.FigForceScaleM.AutoMin, 21.0);
  EXPECT_EQ(ds.FigForceScaleM.Max, 23.0);
  EXPECT_EQ(ds.FigForceScaleM.Min, 24.0);
  EXPECT_EQ(ds.FigForceScaleSpare.Step, 45.0);
  EXPECT_EQ(ds.FigForceShowSectDim, 1);
  EXPECT_EQ(ds.FigForceShowResist, 1);
  EXPECT_EQ(ds.FigForceRatioH, 2.0);
  EXPECT_EQ(ds.FigReactScaleX.AutoMin, 50.0);
  EXPECT_EQ(ds.FigReactScaleY.AutoMax, 60.0);
  EXPECT_EQ(ds.TabReactFmtReact, "0.00");
  EXPECT_EQ(ds.TabReactSpare, 3);
  EXPECT_EQ(ds.FigDispScaleX.AutoMin, 70.0);
  EXPECT_EQ(ds.FigDispScaleY.Auto, 1);
  EXPECT_EQ(ds.FigDispScaleY.Min, 84.0);
  EXPECT_EQ(ds.TabDispFmtAmount, "0.0000");
  EXPECT_EQ(ds.FigDispRatioH, 2.25);
  EXPECT_EQ(ds.TabMaxForceFmtPos, "0.0000");
  EXPECT_EQ(ds.TabMaxForceFmtSpare, "0.0");
  EXPECT_EQ(ds.TabTurnFmtAmount, "0.00000");
  EXPECT_EQ(ds.TabTurnFmtFactor, "0.0");
  EXPECT_EQ(ds.TabTurnSpare, 1);
}

// Arrays the old versions lack are shaped for a later save and left zero.
void ExpectOldGaps(const DataSet& ds) {
  // With E = 3, the shape table is e + 1 = 4 columns wide and the node table e + 2 = 5.
  EXPECT_EQ(ds.StepElemShapes.rows(), 2u);
  EXPECT_EQ(ds.StepElemShapes.cols(), 4u);
  EXPECT_EQ(ds.StepElemShapes(1, 0), ElemShapeRecord{});
  EXPECT_EQ(ds.StepNodeHeights.cols(), 5u);
  EXPECT_EQ(ds.StepNodeHeights(1, 4), NodeValueRecord{});
  ASSERT_EQ(ds.TurnForceData.size(), 2u);
  EXPECT_EQ(ds.TurnForceData[1], TurnRecord{});
}

TEST(ResultFileVersions, Version2CarriesFigureSettings) {
  HandFile file({});
  file.oldBlock1(2);
  file.oldBlock2();
  DataSet ds = ProjectFor({});
  ASSERT_EQ(ReadResultBytes(ds, FileOf(2, file)), 2);
  ExpectStepModel(ds);
  ExpectForces(ds);
  ExpectOldSettings(ds);
  ExpectOldGaps(ds);
  EXPECT_EQ(ds.CalcDone, (Done{1, 1, 0, 0, 0, 0, 0}));
  // After reading a version 2 file, ResultFileVersion holds 6.
  EXPECT_EQ(ds.ResultFileVersion, 6);
}

TEST(ResultFileVersions, Version2StepModelAloneLeavesForceSettings) {
  HandFile file({});
  file.oldBlock1(2);
  DataSet ds = ProjectFor({});
  // Its overturning table belongs to block 2: without it the step model
  // cannot be saved in the current format, and it is not offered.
  ASSERT_EQ(ReadResultBytes(ds, FileOf(2, file)), 0);
  EXPECT_EQ(ds.OutputStatus[1], 5);
  EXPECT_EQ(ds.OutputStatus[8], 5);
  EXPECT_EQ(ds.CalcDone[0], 0);
  // The step figure settings lie before the step items and are read. The force figure settings lie
  // in block 2 and keep their defaults.
  EXPECT_EQ(ds.FigStepPerPage, 4);
  EXPECT_EQ(ds.FigForceRatioH, DataSet{}.FigForceRatioH);
}

TEST(ResultFileVersions, Version1ReadsItsOwnOrder) {
  HandFile file({});
  file.oldBlock1(1);
  file.oldBlock2();
  DataSet ds = ProjectFor({});
  ASSERT_EQ(ReadResultBytes(ds, FileOf(1, file)), 2);
  ExpectStepModel(ds);
  ExpectForces(ds);
  ExpectOldSettings(ds);
  ExpectOldGaps(ds);
  EXPECT_EQ(ds.CalcDone, (Done{1, 1, 0, 0, 0, 0, 0}));
}

TEST(ResultFileVersions, Version1ReadsTipReachEvenWithoutFixedSupports) {
  HandCounts k;
  // s = 0 drops item 31 from present(), and with sc = 0 items 10, 11, 22 and 28 to 30 go as well.
  k.s = 0;
  HandFile file(k);
  file.modelFig();
  file.stepFig();
  file.items({14, 2, 3, 15, 16, 17, 18, 19, 21});
  file.item(24);
  file.item(27);
  file.forceFig();
  file.reactFig();
  file.dispFig();
  file.out.zeros(36).i32(7);  // item 31 with its one spare entry
  file.item(32);
  file.tab("0.0000");
  file.items({33, 34, 35, 36});
  file.tab("0.00000");
  file.item(23);
  DataSet ds = ProjectFor(k);
  ASSERT_EQ(ReadResultBytes(ds, FileOf(1, file)), 2);
  ASSERT_EQ(ds.TipReachData.size(), 1u);
  EXPECT_EQ(ds.TipReachData[0].Step, 7);
  EXPECT_EQ(ds.MaxForcePanel(1, 10, 3).Label, "end");
}

TEST(ResultFileVersions, Version1WithoutBlocksStopsAfterTheStepModel) {
  HandCounts k;
  // b = 0 drops items 2 and 3 and leaves each block table with a single column.
  k.b = 0;
  HandFile file(k);
  file.modelFig();
  file.stepFig();
  file.items({14, 10, 11, 4, 5, 6, 15, 16, 17, 18, 19, 21, 22});
  DataSet ds = ProjectFor(k);
  // Without the overturning table of block 2 the step model is not offered:
  // the current format could not save it.
  ASSERT_EQ(ReadResultBytes(ds, FileOf(1, file)), 0);
  EXPECT_EQ(ds.OutputStatus[1], 5);
  EXPECT_EQ(ds.StepData[1].Remark, "送出し");
  // The block arrays it does not hold are shaped for the current counts.
  EXPECT_EQ(ds.StepBlockOn.rows(), 2u);
  EXPECT_EQ(ds.StepBlockOn.cols(), 1u);
  EXPECT_EQ(ds.BlockMarks.size(), 1u);
}

// The lower-side method each state's results were made with, told by the
// records: the file's web block checks the lower side of element (1, 1, 0)
// by its detail records; the guideline block, when present, holds one
// checked sub-panel at the element given (-1: none).
TEST(ResultFileVersions, WebCheckMethodInferredFromTheRecords) {
  // Each case gives the version, the guide-table place to mark (-1 for none), the method taken
  // from the data file, and the method expected for each state.
  struct Case {
    int version;
    int guideElement;
    Byte fileMethod;
    Byte state0, state1;
  };
  const Case cases[] = {
      {6, 2, 3, 3, 0},                    // state 0 guideline only: the file's method
      {6, 2, 0, 2, 0},                    // ... the file naming none: the 2012 guideline
      {6, 2, 1, 1, 0}, {6, -1, 3, 3, 0},  // state 0 neither: the file's method
      {6, 3, 1, 1, 1},                    // state 1 both: the file's method
      {6, 3, 0, 0, 0}, {5, -1, 2, 0, 0},  // no guideline block: method 0
  };
  for (const Case& c : cases) {
    HandFile file({});
    file.v6Block1();
    file.v6Block2();
    file.sectionBlock(true);
    file.webBlock();
    // Item 56 sets the guide flag. The guide table of 4 * v = 4 records of 1635 bytes follows.
    if (c.version == 6) {
      file.item(56);
      constexpr std::size_t record = 1635, elements = 4;
      // With v = 1, place = state + 2 * web, so place 2 is state 0 and place 3 is state 1, the
      // state whose detail record item 51 marks. Only the first byte of the chosen record is set.
      for (std::size_t e = 0; e < elements; ++e) {
        if (static_cast<int>(e) == c.guideElement)
          file.out.u8(1).zeros(record - 1);
        else
          file.out.zeros(record);
      }
    }
    DataSet ds = ProjectFor({});
    // The method from the data file. The reader keeps it or replaces it according to what the
    // records show, as the case table gives.
    ds.LowerCheckMethod = c.fileMethod;
    ASSERT_EQ(ReadResultBytes(ds, FileOf(c.version, file)), 4);
    EXPECT_EQ(ds.WebCheckMethod[0], c.state0)
        << c.version << " " << c.guideElement << " " << int(c.fileMethod);
    EXPECT_EQ(ds.WebCheckMethod[1], c.state1)
        << c.version << " " << c.guideElement << " " << int(c.fileMethod);
  }
}

// A file of any version written for its data file ends where one of its
// blocks ends, and is taken; one byte more or one byte fewer, and it is
// taken no more. Version 6 with and without the guide results (which follow
// their flag only while the panel table has rows).
TEST(ResultFileVersions, AFileFitsWhenItEndsWhereOneOfItsBlocksEnds) {
  // -1 is a value no block count takes. std::max later turns it into an expected 0 blocks.
  constexpr int misfit = -1;
  struct Case {
    const char* name;
    int version;
    std::size_t panelRows;
    std::function<void(HandFile&)> build;
    int blocks;
    int blocksOneByteShort;  // misfit: the file then ends inside a block
  };
  // every(guide) builds the full file of version 5 or 6, with or without items 56 and 57.
  const auto every = [](bool guide) {
    return [guide](HandFile& f) {
      f.v6Block1();
      f.v6Block2();
      f.sectionBlock(true);
      f.webBlock();
      if (guide) f.items({56, 57});
    };
  };
  const Case cases[] = {
      {"version 6, steps", 6, 1, [](HandFile& f) { f.v6Block1(); }, 1, misfit},
      {"version 6, forces", 6, 1,
       [](HandFile& f) {
         f.v6Block1();
         f.v6Block2();
       },
       2, misfit},
      {"version 6, section check", 6, 1,
       [](HandFile& f) {
         f.v6Block1();
         f.v6Block2();
         f.sectionBlock(true);
       },
       3, misfit},
      {"version 6, web check without guide results", 6, 1, every(false), 4, misfit},
      {"version 6, web check with guide results", 6, 1, every(true), 4, misfit},
      // Without panel rows the guide flag is the last byte; the file without
      // it ends where the web block does.
      {"version 6, guide flag without panel rows", 6, 0, every(true), 4, 4},
      {"version 5", 5, 1, every(false), 4, misfit},
      {"version 4", 4, 1,
       [](HandFile& f) {
         f.v6Block1();
         f.v6Block2();
         f.sectionBlock(false);
         f.webBlock();
       },
       4, misfit},
      {"version 3", 3, 1,
       [](HandFile& f) {
         f.v6Block1();
         f.v6Block2();
       },
       2, misfit},
      {"version 2", 2, 1,
       [](HandFile& f) {
         f.oldBlock1(2);
         f.oldBlock2();
       },
       2, misfit},
      {"version 1", 1, 1,
       [](HandFile& f) {
         f.oldBlock1(1);
         f.oldBlock2();
       },
       2, misfit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HandCounts counts;
    // panelRows sets v. A value of 0 drops items 51, 52 and 57 and leaves item 56 as the file's
    // last byte.
    counts.v = c.panelRows;
    HandFile file(counts);
    c.build(file);
    const std::string whole = FileOf(c.version, file);
    DataSet ds = ProjectFor(counts);
    ResultsRead read = ReadResults(ds, whole);
    EXPECT_FALSE(read.mismatched);
    EXPECT_EQ(read.blocks, c.blocks);

    DataSet longer = ProjectFor(counts);
    // With one extra byte nothing is taken, and every done flag is left clear.
    read = ReadResults(longer, whole + std::string(1, '\1'));
    EXPECT_TRUE(read.mismatched);
    EXPECT_EQ(read.blocks, 0);
    EXPECT_EQ(longer.CalcDone, (Done{}));

    DataSet shorter = ProjectFor(counts);
    // With one byte fewer the last block is cut, so the file is a misfit, unless that byte was the
    // only content after the web block, as with the guide flag alone.
    read = ReadResults(shorter, std::string_view(whole).substr(0, whole.size() - 1));
    EXPECT_EQ(read.mismatched, c.blocksOneByteShort == misfit);
    EXPECT_EQ(read.blocks, std::max(c.blocksOneByteShort, 0));
  }
}

// Opening a pair whose results file the project cannot save again as it is
// (an older file whose step block lacks what the current format keeps with
// it): what the tree offers after Open is what the next save writes, and
// reading that file back offers the same.
TEST(ResultFileVersions, WhatOpenOffersIsWhatTheNextSaveWrites) {
  struct Case {
    const char* name;
    int version;
    std::function<void(HandFile&)> build;
  };
  const Case cases[] = {
      {"version 6, every block", 6,
       [](HandFile& f) {
         f.v6Block1();
         f.v6Block2();
         f.sectionBlock(true);
         f.webBlock();
         f.items({56, 57});
       }},
      {"version 6, steps", 6, [](HandFile& f) { f.v6Block1(); }},
      {"version 3, steps and forces", 3,
       [](HandFile& f) {
         f.v6Block1();
         f.v6Block2();
       }},
      {"version 2, steps and forces", 2,
       [](HandFile& f) {
         f.oldBlock1(2);
         f.oldBlock2();
       }},
      {"version 2, steps alone", 2, [](HandFile& f) { f.oldBlock1(2); }},
  };
  // Tree node indices whose pictures are compared. Only equality matters here, not what each
  // picture value is.
  const int nodes[] = {21, 22, 23, 24, 25, 26, 27, 28, 29, 38, 39, 42, 43};
  auto pictures = [&](const DataSet& ds) {
    const TreeView tree = TreePicture(ds);
    std::vector<int> out;
    for (int node : nodes) out.push_back(tree[static_cast<std::size_t>(node)].picture);
    return out;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HandFile file({});
    c.build(file);
    DataSet opened = ProjectFor({});
    // The block count is not checked here; only the tree after the read is compared.
    ReadResultBytes(opened, FileOf(c.version, file));
    const std::vector<int> offered = pictures(opened);

    // Saves the opened project. Reading that file into a fresh project must offer the same
    // pictures.
    const ResultFileContent saved = ResultFileBytes(opened);
    ASSERT_FALSE(saved.error.has_value());
    DataSet reopened = ProjectFor({});
    ReadResultBytes(reopened, saved.bytes);
    EXPECT_EQ(pictures(reopened), offered);
  }
  // The step model of a version 2 file comes without its overturning table,
  // which that version keeps with the forces: it cannot be saved alone, and
  // it is not offered.
  HandFile stepsAlone({});
  stepsAlone.oldBlock1(2);
  DataSet ds = ProjectFor({});
  ReadResultBytes(ds, FileOf(2, stepsAlone));
  // None of the read blocks can be written again, so the save would carry no block.
  EXPECT_EQ(WritableResultBlocks(ds), 0);
  EXPECT_EQ(TreePicture(ds)[22].picture, 5);
}

}  // namespace
}  // namespace girvane
