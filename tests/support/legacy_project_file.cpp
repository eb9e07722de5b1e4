/*
 * Writes a data set as a project data file of an older layout version, row by row in the order the
 * file holds them, and records each line with the name of its row so that tests can find and
 * replace single lines. Layout walks blocks A to E and chooses each row's name and items by
 * version. It hands every item to Lines, which formats it and, in sentinel mode, first stores a
 * new value into the data set's member; counted arrays are resized to the options' counts. After a
 * sentinel write the data set holds what the file says, and ApplyLegacyOpening then adjusts that
 * expectation for the fields an older file does not carry.
 */
#include "legacy_project_file.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <stdexcept>

#include "model/cp932.h"

namespace girvane::testing {

// rows holds one row name per line, in step with lines, so counting a name counts the lines of
// that row.
std::size_t LegacyFile::linesOf(std::string_view row) const {
  return static_cast<std::size_t>(std::count(rows.begin(), rows.end(), row));
}

// Gives the index into lines of the row's first line. A name never written throws, so a test
// asking for a row its version lacks fails at once.
std::size_t LegacyFile::firstLineOf(std::string_view row) const {
  auto it = std::find(rows.begin(), rows.end(), row);
  if (it == rows.end()) throw std::logic_error("no line of row " + std::string(row));
  return static_cast<std::size_t>(it - rows.begin());
}

// Rebuilds the whole file with line n replaced, each line ending in CRLF as WriteLegacyFile writes
// it; an n past the end replaces nothing.
std::string LegacyFile::withLine(std::size_t n, const std::string& text) const {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) out += (i == n ? text : lines[i]) + "\r\n";
  return out;
}

namespace {

// An item of a row that only some versions hold.
template <typename T>
struct Held {
  // held says whether the version being written has the item; value refers to the data set's
  // member, so a sentinel written through it lands in the data set.
  bool held;
  T& value;
};

// Writes the lines of a file; in sentinel mode every item first takes a new
// distinct value into its member.
class Lines {
 public:
  // file must outlive this writer, since end appends to its lines and rows.
  Lines(LegacyFile& file, bool sentinel) : file_(file), sentinel_(sentinel) {}

  bool sentinel() const { return sentinel_; }

  // Starts a row; the items put after it are joined by commas until end, which must follow for the
  // line to be kept.
  void begin(std::string row) {
    row_ = std::move(row);
    line_.clear();
    started_ = false;
  }
  // Appends the line and its row name together, keeping lines and rows the same length for linesOf
  // and firstLineOf.
  void end() {
    file_.lines.push_back(line_);
    file_.rows.push_back(row_);
  }

  void b(Byte& v) {
    // Sentinel bytes run from 1 to 255 on the shared counter and never take 0; n = 255 wraps back
    // to 1.
    if (sentinel_) v = static_cast<Byte>(1 + next() % 255);
    put(std::to_string(v));
  }
  void fixed(Byte& v, Byte value) {
    // Outside sentinel mode, value is ignored and the member is written as it stands.
    if (sentinel_) v = value;
    put(std::to_string(v));
  }
  void i(Integer& v) {
    // Sentinel Integers run from -1 down to -30000, so they are always negative.
    if (sentinel_) v = static_cast<Integer>(-1 - next() % 30000);
    put(std::to_string(v));
  }
  void l(Long& v) {
    if (sentinel_) {
      const Long n = next();
      // Odd counts give negatives and even counts positives, both above 1000 in magnitude: n = 7
      // writes -1007 and n = 8 writes 1008.
      v = n % 2 ? -(1000 + n) : 1000 + n;
    }
    put(std::to_string(v));
  }
  void fixed(Long& v, Long value) {
    if (sentinel_) v = value;
    put(std::to_string(v));
  }
  void d(Double& v) {
    if (!sentinel_) {
      put(numberText(v));
      return;
    }
    // The member is set by parsing the very text written, so it equals what a reader of that text
    // gets, with no rounding from formatting.
    const std::string text = sentinelNumber();
    v = std::strtod(text.c_str(), nullptr);
    put(text);
  }
  void s(String& v) {
    if (sentinel_) v = sentinelText();
    // Text is written as code page 932 bytes inside double quotes. Text with no such form throws,
    // and no line is written for it.
    std::optional<std::string> bytes = toCp932(v);
    if (!bytes) throw std::logic_error("text not in code page 932: " + v);
    put("\"" + *bytes + "\"");
  }
  void item(Byte& v) { b(v); }
  void item(Integer& v) { i(v); }
  void item(Long& v) { l(v); }
  void item(Double& v) { d(v); }
  void item(String& v) { s(v); }
  template <typename T>
  void item(Held<T> h) {
    // An item the version lacks writes nothing and, in sentinel mode, its member keeps whatever it
    // held.
    if (h.held) item(h.value);
  }
  // A status of the status table. A sentinel status never takes a value that
  // opening an older file changes (0, 1, 3, 4), so it opens as it stands.
  void status(Byte& v) {
    // Sentinel statuses run from 6 to 255: n = 1 gives 7 and n = 250 gives 6.
    if (sentinel_) v = static_cast<Byte>(6 + next() % 250);
    put(std::to_string(v));
  }
  // A value that the current data set no longer keeps.
  void dropped() { put(sentinel_ ? sentinelNumber() : "0"); }

 private:
  // Pre-incremented, so the first sentinel uses 1. One counter serves every kind of item, so each
  // new item draws the next count.
  long next() { return ++n_; }
  void put(const std::string& text) {
    // No comma comes before a row's first item; each later item is preceded by one.
    if (started_) line_ += ",";
    line_ += text;
    started_ = true;
  }
  // The first three numbers of a write are fixed texts with no leading zero, a sign and an
  // exponent. The rest follow the counter's remainder of 4: n = 8 gives 8.75, n = 9 gives -9.5, n
  // = 10 gives .101 and n = 11 gives 11E-05.
  std::string sentinelNumber() {
    const long n = next();
    switch (++doubles_) {
      case 1: return ".5";
      case 2: return "-.25";
      case 3: return "1E-05";
      default: break;
    }
    const std::string k = std::to_string(n);
    switch (n % 4) {
      case 0: return k + ".75";
      case 1: return "-" + k + ".5";
      case 2: return "." + k + "1";
      default: return k + "E-05";
    }
  }
  // Three text shapes follow the counter's remainder of 3: full-width text with a comma,
  // half-width kana and a circled digit; text with spaces at both ends; and an ASCII text with a
  // comma inside. The commas sit inside the quotes that s writes.
  std::string sentinelText() {
    const long n = next();
    const std::string k = std::to_string(n);
    switch (n % 3) {
      case 0: return "名前" + k + ", ｶﾅ ①";
      case 1: return " 空白 " + k + " ";
      default: return "x,y" + k;
    }
  }
  // Gives the shortest text that reads back to the same double, with the exponent letter
  // upper-cased: 1e-05 becomes 1E-05.
  static std::string numberText(Double v) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    std::string text(buffer, result.ptr);
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
  }

  LegacyFile& file_;
  bool sentinel_;
  long n_ = 0;
  long doubles_ = 0;
  std::string row_;
  std::string line_;
  bool started_ = false;
};

// The rows of the layout, block by block; v is the version being written.
class Layout {
 public:
  // v is fixed for the whole write, and every block and row decides its shape from it.
  Layout(Lines& out, DataSet& ds, const LegacyFileOptions& o)
      : out_(out), ds_(ds), o_(o), v(o.version) {}

  void write() {
    out_.begin("version");
    // The version row is written through a local copy, so no data set member takes it.
    Byte version = static_cast<Byte>(v);
    out_.fixed(version, version);
    out_.end();
    // Blocks follow in file order, and each one ends the file when lastBlock is below it. C needs
    // version 5, E version 8 and D version 9, so a version 8 file goes from block C straight to E.
    blockA();
    if (o_.lastBlock >= 'B') blockB();
    if (o_.lastBlock >= 'C' && v >= 5) blockC();
    if (o_.lastBlock >= 'D' && v >= 9) blockD();
    if (o_.lastBlock >= 'E' && v >= 8) blockE();
  }

 private:
  template <typename F>
  void row(const char* name, F&& items) {
    out_.begin(name);
    items();
    out_.end();
  }
  template <typename... T>
  void line(const char* name, T&&... items) {
    out_.begin(name);
    (out_.item(std::forward<T>(items)), ...);
    out_.end();
  }
  // An item that the versions from `from` on hold.
  template <typename T>
  Held<T> since(int from, T& value) const {
    // The item is held when the version is at least from: since(9, x) writes x in versions 9 and
    // later only.
    return {v >= from, value};
  }
  // A row of the elements from .. to of an array.
  template <typename A>
  void span(const char* name, A& array, std::size_t from, std::size_t to) {
    // Both bounds are inclusive: span(name, a, 0, 9) writes ten elements.
    out_.begin(name);
    for (std::size_t k = from; k <= to; ++k) out_.item(array[k]);
    out_.end();
  }
  // A row of statuses: the elements of array at the given indices.
  template <std::size_t N>
  void statuses(const char* name, std::array<Byte, N>& array, std::initializer_list<int> indices) {
    out_.begin(name);
    for (int k : indices) out_.status(array[static_cast<std::size_t>(k)]);
    out_.end();
  }
  // A count row; a sentinel's count is value, and its array is made anew
  // with spare records after the counted ones.
  template <typename T>
  void countRow(const char* name, Long& count, Long value, std::vector<T>& array, Long spare) {
    // The count is written before fresh runs, so in sentinel mode the array is rebuilt as count +
    // spare default records. For example, records 3 with spare 1 gives four records, and the loops
    // below fill only the counted ones.
    out_.begin(name);
    out_.fixed(count, value);
    out_.end();
    fresh(array, count, count + spare);
  }
  template <typename T>
  void fresh(std::vector<T>& array, Long count, Long slots) {
    // This happens only in sentinel mode and for a positive count. A count of 0 or less leaves the
    // array as it was, and no records are written for it.
    if (out_.sentinel() && count > 0) array.assign(static_cast<std::size_t>(slots), T{});
  }
  template <typename T>
  void fresh(Array2<T>& array, std::size_t rows, Long count, Long slots) {
    // rows sizes the first dimension of the two-dimensional array and slots the second.
    if (out_.sentinel() && count > 0) array.resize(rows, static_cast<std::size_t>(slots));
  }
  Long count() const { return o_.records; }
  // Rib maxima exceed the record count by one, so counts of records + 1 fit within them; a count
  // of 0 or less passes through unchanged.
  Long ribMax() const { return o_.records > 0 ? o_.records + 1 : o_.records; }
  Long ribCount(Long extra) const { return o_.records > 0 ? o_.records + extra : o_.records; }
  void axis(const char* name, AxisScaleRecord& a) {
    line(name, a.Auto, a.AutoMin, a.AutoMax, a.AutoStep, a.Min, a.Max, a.Step);
  }
  // The items of a cover-page line run in the reverse of the record's order.
  void title(const char* name, TitleLineRecord& t) {
    line(name, t.FontStyle, t.FontName, t.Size, t.Text);
  }

  void blockA() {
    auto& ds = ds_;
    // Version 1 files hold no status row ahead of A5.
    if (v >= 2) {
      // The first row widens in versions 4 and 11.
      out_.begin(v <= 3 ? "A1" : v <= 10 ? "A2" : "A3");
      for (auto& f : ds.TreeGroupFlag) out_.status(f);
      if (v >= 4) out_.status(ds.SectStructStatus);
      if (v >= 11) out_.status(ds.PrintNodeImage);
      out_.end();
    }
    // CalcDone goes in A4 for versions 2 to 10 and in A14 from version 11, with the same six
    // elements.
    const std::initializer_list<int> calcDone = {0, 1, 2, 3, 4, 5};
    if (v >= 2 && v <= 10) statuses("A4", ds.CalcDone, calcDone);
    out_.begin("A5");
    for (int k = 0; k <= 9; ++k) {
      // The stiffener input status takes the options' value instead of a sentinel, because from
      // version 8 block B writes its stiffener rows only when that status is 1.
      if (k == 6)
        out_.fixed(ds.InputStatus[6], o_.stiffenerStatus);
      else
        out_.status(ds.InputStatus[static_cast<std::size_t>(k)]);
    }
    out_.end();
    // OutputStatus gains its tenth element in version 11.
    if (v <= 10)
      statuses("A6", ds.OutputStatus, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    else
      statuses("A7", ds.OutputStatus, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    // Versions 6 to 9 skip element 3, which version 10 adds; versions up to 5 hold only the first
    // three elements.
    if (v <= 5)
      statuses("A8", ds.SectInputStatus, {0, 1, 2});
    else if (v <= 9)
      statuses("A9", ds.SectInputStatus, {0, 1, 2, 4, 5, 6});
    else
      statuses("A10", ds.SectInputStatus, {0, 1, 2, 3, 4, 5, 6});
    statuses("A11", ds.SectOutputStatus, {0, 1});
    statuses("A12", ds.WebInputStatus, {0, 1});
    statuses("A13", ds.WebOutputStatus, {0, 1});
    if (v >= 11) {
      statuses("A14", ds.CalcDone, calcDone);
      statuses("A15", ds.WebDataReady, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    }
    line("A16", ds.ProjectTitle);
    line("A17", ds.BridgeType);
    line("A18", ds.LaunchDirection);
    line("A19", ds.ConsiderHeight, ds.StiffnessInput, ds.JointPosition);
    row("A20", [&] {
      // In sentinel mode the weight-per-member and weight-per-block switches are fixed at 1, while
      // the other two items take sentinels.
      out_.fixed(ds.WeightPerMember, 1);
      out_.b(ds.WeightPerSection);
      out_.fixed(ds.WeightPerBlock, 1);
      out_.b(ds.WeightConstant);
      out_.d(ds.ConstantWeight);
    });
    line("A21", ds.ConcLoadInput, ds.ConcLoadMode);
    line("A22", ds.SteelSpec, ds.WeatheringSteel, ds.SteelRegion, ds.SteelNameMode,
         ds.YoungModulus);
    line(v <= 10 ? "A23" : "A24", ds.NoseElevMode, ds.NoseElevation, since(11, ds.NoseElevNode));
    line("A25", ds.BasicCondSpare1);
    line("A26", ds.BasicCondSpare2, ds.TurnSafetyFactor, ds.BasicCondSpare3);
    // The spare is 2 because the member loop below writes records 0 to MemberCount, one more than
    // the count.
    countRow("A27", ds.MemberCount, o_.members, ds.Members, 2);
    // In sentinel mode the main-girder range is fixed to first 1 and last 2.
    row("A28", [&] { out_.fixed(ds.MainGirderFirst, 1); });
    row("A29", [&] { out_.fixed(ds.MainGirderLast, 2); });
    if (v >= 11) line("A30", ds.LengthBeforeMain, ds.MainGirderLength, ds.LengthAfterMain);
    line("A31", ds.MemberTotalLength);
    if (v >= 3) line("A32", ds.MemberTotalConcLoad, ds.MemberTotalWeight);
    // No member rows are written when the count is 0 or less; otherwise MemberCount + 1 rows are
    // written, record 0 included.
    if (ds.MemberCount > 0) {
      for (Long k = 0; k <= ds.MemberCount; ++k) {
        MemberRecord& m = ds.Members[k];
        // The row shape follows the version: A33 up to version 3 has no X range, A34 adds it from
        // version 4, and A35 adds the crossbeam from version 9.
        line(v <= 3   ? "A33"
             : v <= 8 ? "A34"
                      : "A35",
             m.Kind, m.Length, since(4, m.XStart), since(4, m.XEnd), m.Stiffness, m.SpareDouble,
             m.Weight, m.NodeName, m.Camber, m.ConcLoad, since(9, m.Crossbeam));
      }
    }
    // The other counted arrays take the options' record count and one spare, and their loops write
    // only the counted records.
    countRow("A36", ds.SupportCount, count(), ds.FixedSupports, 1);
    line("A37", ds.FirstSupportPos);
    for (Long k = 0; k < ds.SupportCount; ++k) {
      FixedSupportRecord& s = ds.FixedSupports[k];
      // Version 9 inserts the spare double before the height reference.
      line(v <= 8 ? "A38" : "A39", s.Name, s.Span, s.Position, s.Height, since(9, s.SpareDouble),
           s.HeightRef);
    }
    countRow("A40", ds.StageCount, count(), ds.StageData, 1);
    for (Long k = 0; k < ds.StageCount; ++k) {
      StageRecord& s = ds.StageData[k];
      // Stage rows gain their X and height ranges in version 9.
      line(v <= 8 ? "A41" : "A42", s.Interval, s.Gradient, since(9, s.XStart), since(9, s.XEnd),
           since(9, s.HeightStart), since(9, s.HeightEnd));
    }
    countRow("A43", ds.SectionCount, count(), ds.Sections, 1);
    line("A44", ds.SectionTotalLength);
    for (Long k = 0; k < ds.SectionCount; ++k) {
      SectionRecord& s = ds.Sections[k];
      line(v <= 3 ? "A45" : "A46", s.Name, s.Kind, s.Length, since(4, s.XStart), since(4, s.XEnd),
           s.Stiffness, s.SpareDouble);
    }
  }

  void blockB() {
    auto& ds = ds_;
    countRow("B1", ds.BlockCount, count(), ds.Blocks, 1);
    line("B2", ds.GroupCount);
    line("B3", ds.BlockTotalLength);
    if (v >= 3) line("B4", ds.BlockTotalWeight);
    for (Long k = 0; k < ds.BlockCount; ++k) {
      BlockRecord& b = ds.Blocks[k];
      // Weight per length joins in version 3 (B6) and the X range in version 4 (B7).
      line(v <= 2   ? "B5"
           : v == 3 ? "B6"
                    : "B7",
           b.Name, b.Kind, b.Group, b.Length, since(4, b.XStart), since(4, b.XEnd), b.Weight,
           since(3, b.WeightPerLength), b.SpareLong1, b.SpareLong2, b.SpareDouble1, b.SpareLong3,
           b.SpareLong4, b.SpareDouble2);
    }
    // Stiffener rows are in every file up to version 7, but from version 8 only when the stiffener
    // input status written in A5 is 1. In sentinel mode that status is the options' value, so the
    // options decide.
    if (v <= 7 || ds.InputStatus[6] == 1) {
      const Long members = ds.MemberCount;
      // Each array is rebuilt with one spare member column. The two-dimensional ones get 10 and 9
      // rows, of which the loops below write rows 0 to 8 and 0 to 7.
      fresh(ds.StiffPanels, members, members + 1);
      fresh(ds.HorizStiffs, 10, members, members + 1);
      fresh(ds.StiffReserved, 9, members, members + 1);
      for (Long m = 0; m < members; ++m) {
        // Each member writes its panel count, then nine widths.
        row("B8", [&] {
          out_.l(ds.StiffPanels[m].PanelCount);
          for (int w = 0; w <= 8; ++w) out_.d(ds.StiffPanels[m].Widths[w]);
        });
      }
      for (Long m = 0; m < members; ++m) {
        // Members run outer and rows inner, so member 0's nine rows come first, then member 1's.
        for (std::size_t p = 0; p <= 8; ++p) {
          HorizStiffRecord& h = ds.HorizStiffs(p, static_cast<std::size_t>(m));
          line("B9", h.UpperRows, h.LowerRows, h.SpareDouble1, h.SpareDouble2, h.SpareByte);
        }
      }
      for (Long m = 0; m < members; ++m) {
        for (std::size_t slot = 0; slot <= 7; ++slot) {
          StiffReservedRecord& r = ds.StiffReserved(slot, static_cast<std::size_t>(m));
          line("B10", r.SpareDouble1, r.SpareDouble2);
        }
      }
    }
    if (v >= 9) line("B11", ds.StiffSpareLong);
    countRow("B12", ds.CarriageCount, count(), ds.Carriages, 1);
    for (Long k = 0; k < ds.CarriageCount; ++k) {
      CarriageRecord& c = ds.Carriages[k];
      // Version 9 adds a text after the reference kind and Longs after the
      // node and at the end.
      line(v <= 8 ? "B13" : "B14", c.Name, c.Height, c.RefKind, since(9, c.SpareText), c.NodeNo,
           since(9, c.SpareLong1), c.Position, c.NoWebCheck, since(9, c.SpareLong2));
    }
    countRow("B15", ds.WeightCount, count(), ds.CounterWeights, 1);
    for (Long k = 0; k < ds.WeightCount; ++k) {
      CounterWeightRecord& w = ds.CounterWeights[k];
      line(v <= 8 ? "B16" : "B17", w.Name, w.Weight, w.RefKind, since(9, w.SpareText), w.NodeNo,
           since(9, w.SpareLong), w.Position);
    }
    line("B18", ds.StepStart, ds.StepTotal, ds.StepSpareLong, ds.StepSpareDouble, ds.StepPitch);
    line("B19", ds.StepPierBefore, ds.StepPierOn, ds.StepPierAfter, ds.StepPierBeforeDist,
         ds.StepPierAfterDist);
    line("B20", ds.StepAutoMode, ds.BlockAddMode, ds.StepSpareByte1, ds.StepSpareByte2,
         ds.BlockAddDistA, ds.BlockAddDistB, ds.MoveRemoveDist);
    countRow("B21", ds.StepInCount, count(), ds.StepInData, 1);
    for (Long k = 0; k < ds.StepInCount; ++k) {
      StepInRecord& s = ds.StepInData[k];
      line("B22", s.BeforeChange, s.Feed, s.BlockList, s.FixList, s.MoveList, s.WeightList,
           s.FixHeightAdjust, s.MoveHeightAdjust, s.Remark);
    }
  }

  // Rows C14 to C20 are in every version, and version 5 ends a section's group after them.
  void sectionGroup(SectCheckRecord& c) {
    line("C14", c.GradeUpper, c.GradeLower, c.GradeWeb);
    line("C15", c.Bful, c.Bfu, c.Bfur, c.Efu, c.Tfu);
    line("C16", c.Bfll, c.Bfl, c.Bflr, c.Efl, c.Tfl);
    line("C17", c.Hwl, c.Hwr, c.Tw);
    line("C18", c.Hru, c.Tru, c.UpperRibSpare, c.Hrl, c.Trl, c.LowerRibSpare);
    line("C19", c.Lu, c.Ll);
    line("C20", c.MrMax, c.MrMin, c.SrMax, c.SrMin, c.RrMax);
    if (v == 5) return;
    // C22 replaces C21 when version 14 appends the height correction.
    line(v <= 13 ? "C21" : "C22", c.I, c.As, c.Yfu, c.Yfl, c.Ywu, c.Ywl, c.SigmaTua, c.SigmaTla,
         c.SigmaCua, c.SigmaCla, c.TauA, since(14, c.HeightCorrection));
    // Versions up to 8 follow each group with 30 pairs of rows, 11 and 12 values each, 690 values
    // the data set no longer keeps.
    if (v <= 8) {
      for (int k = 0; k < 30; ++k) {
        row("C23", [&] {
          for (int x = 0; x < 11; ++x) out_.dropped();
        });
        row("C24", [&] {
          for (int x = 0; x < 12; ++x) out_.dropped();
        });
      }
    }
  }

  // Maxima and counts of the ribs; a sentinel has counts (r, r + 1) and
  // (r + 1, r) of upper and lower, swapped by swap = 1, and maxima r + 1.
  void ribHead(const char* name, Long& maxUpper, Long& maxLower, std::array<Long, 3>& upper,
               std::array<Long, 3>& lower, Long swap) {
    out_.begin(name);
    out_.fixed(maxUpper, ribMax());
    out_.fixed(maxLower, ribMax());
    // With records 3 and swap 0, the upper counts are 3 and 4, the lower counts 4 and 3, and both
    // maxima 4. With records 0, every count and maximum is 0.
    out_.fixed(upper[0], ribCount(swap));
    out_.fixed(upper[1], ribCount(1 - swap));
    out_.fixed(lower[0], ribCount(1 - swap));
    out_.fixed(lower[1], ribCount(swap));
    out_.end();
  }

  void lRuns(const char* name, Array2<LRibRecord>& ribs, std::array<Long, 3>& counts) {
    // Rows 0 and 1 each write their counted runs in order, using the first two count entries.
    for (std::size_t s = 0; s <= 1; ++s) {
      for (Long r = 0; r < counts[s]; ++r) {
        LRibRecord& l = ribs(s, static_cast<std::size_t>(r));
        line(name, l.StartNode, l.StartPanel, l.Reserved1, l.EndNode, l.EndPanel, l.Reserved2,
             l.RunLength, l.RibCount);
      }
    }
  }

  void tRegs(const char* first, const char* second, Array2<TRibRecord>& ribs,
             std::array<Long, 3>& counts) {
    for (std::size_t s = 0; s <= 1; ++s) {
      for (Long r = 0; r < counts[s]; ++r) {
        TRibRecord& t = ribs(s, static_cast<std::size_t>(r));
        out_.begin(first);
        // Version 12 adds two items before the division count and a tenth spacing at the end;
        // version 11 writes only the divisions and nine spacings.
        out_.item(since(12, t.Reserved1));
        out_.item(since(12, t.EndMember));
        out_.item(t.Divisions);
        for (std::size_t k = 0; k <= 8; ++k) out_.item(t.Spacings[k]);
        out_.item(since(12, t.Spacings[9]));
        out_.end();
        line(second, t.Hw, t.Tw, t.Bf, t.Tf, t.Reserved2, t.Reserved3);
      }
    }
  }

  void panelPart(const char* first, WebPanelPartRecord& p) {
    // Rows C35 to C40 (upper part) or C41 to C46 (lower part).
    const int base = first[1] == '3' ? 35 : 41;
    auto name = [&](int k) { return "C" + std::to_string(base + k); };
    std::string n0 = name(0), n1 = name(1), n2 = name(2), n3 = name(3), n4 = name(4), n5 = name(5);
    line(n0.c_str(), p.Label, p.Group, p.MemberNo, p.PanelNo, p.UpperFlangeThick, p.UpperEscape,
         p.LowerFlangeThick, p.LowerEscape, p.WebHeight, p.PanelWidth, p.WebThick, p.BearingWidth);
    line(n1.c_str(), p.YieldStress, p.Grade, p.SigmaU, p.SigmaL, p.Tau, p.Reaction);
    line(n2.c_str(), p.HRowsUpper[0], p.HRowsUpper[1], p.HRowsLower[0], p.HRowsLower[1],
         p.VStiffCount[0], p.VStiffCount[1]);
    // Positions by (state, k): (0,0), (1,0), (0,1), (1,1), (0,2), (1,2).
    line(n3.c_str(), p.PosUpper1[0], p.PosUpper1[1], p.PosUpper21[0], p.PosUpper21[1],
         p.PosUpper22[0], p.PosUpper22[1]);
    line(n4.c_str(), p.PosLower1[0], p.PosLower1[1], p.PosLower21[0], p.PosLower21[1],
         p.PosLower22[0], p.PosLower22[1]);
    // The 42 spare values go in seven rows of six: k = 0, 6, ..., 36 covers elements 0 to 41.
    for (std::size_t k = 0; k < 42; k += 6) span(n5.c_str(), p.SpareValues, k, k + 5);
  }

  void blockC() {
    auto& ds = ds_;
    // The spacing row begins in version 6, and version 14 adds two items at its end as C2.
    if (v >= 6)
      line(v <= 13 ? "C1" : "C2", ds.WebSpacingMode, ds.WebHeightMode,
           since(14, ds.UsePrincipalAxes), since(14, ds.SectCondSpare));
    line(v <= 9 ? "C3" : "C4", ds.AllowIncFactor, ds.UnevenFactorM, ds.UnevenFactorS,
         ds.UnevenFactorR, ds.GirderHeightMode, ds.GirderHeightIG, since(10, ds.GirderHeightBGL),
         since(10, ds.GirderHeightBGR), ds.ReinforceMode);
    line("C5", ds.MaxThickIG, ds.MaxThickBG, ds.ThickEscapeUpper, ds.ThickEscapeLower);
    span("C6", ds.RibCountSteps, 0, 9);
    if (v >= 9) span("C7", ds.RibCountSpare, 0, 9);
    // C9 and C10 share one line, of the shape of C8.
    line(v <= 10 ? "C8" : "C9", ds.BearingWidth, ds.AllowLoadCase, ds.HStiffPos1, ds.HStiffPos21,
         ds.HStiffPos22, ds.WebReinforceMode, ds.UpperAutoLevels, ds.LowerAutoSequence);
    if (v >= 13) line("C11", ds.LowerCheckMethod, ds.GuideSafetyFactor);
    if (v >= 11)
      line("C12", ds.LowerTensionCheck, ds.WebSameStiffening, ds.UpperForceMode, ds.LowerForceMode,
           ds.LowerFlangeInReaction, ds.WebStressState);
    if (v == 14) line("C13", ds.WebCondSpare, ds.WebCondSpareDouble);

    const Long sections = ds.SectionCount;
    // The section check data is rebuilt as 3 state rows of 2 × sections + 1 columns, two sides per
    // section.
    fresh(ds.SectCheckData, 3, sections, 2 * sections + 1);
    // Up to version 6 the file holds one group per section and state, with sections outer: section
    // 0's states 0 and 1 come first, then section 1's.
    if (v <= 6) {
      // One record per section and state; both sides of the section take it.
      for (Long i = 0; i < sections; ++i) {
        for (std::size_t s = 0; s <= 1; ++s) {
          SectCheckRecord& c = ds.SectCheckData(s, static_cast<std::size_t>(2 * i));
          sectionGroup(c);
          // The copy gives the unwritten side the record just written, so the expectation matches
          // both sides holding it. Outside sentinel mode the data set is not touched.
          if (out_.sentinel()) ds.SectCheckData(s, static_cast<std::size_t>(2 * i + 1)) = c;
        }
      }
    } else {
      // From version 7 each side has its own group, with states outer: all 2 × sections groups of
      // state 0, then those of state 1.
      for (std::size_t s = 0; s <= 1; ++s) {
        for (Long j = 0; j < 2 * sections; ++j) {
          sectionGroup(ds.SectCheckData(s, static_cast<std::size_t>(j)));
        }
      }
    }
    // Rib and web panel data exist from version 11 only.
    if (v <= 10) return;

    // Longitudinal ribs take counts (r, r + 1) upper and (r + 1, r) lower, and transverse ribs
    // take them swapped, so each row of either kind is written once with r and once with r + 1
    // records.
    ribHead("C25", ds.LRibMaxUpper, ds.LRibMaxLower, ds.LRibCountUpper, ds.LRibCountLower, 0);
    // The arrays are rebuilt after the maxima are written, with one column past the maximum.
    fresh(ds.LRibsUpper, 3, ds.LRibMaxUpper, ds.LRibMaxUpper + 1);
    fresh(ds.LRibsLower, 3, ds.LRibMaxLower, ds.LRibMaxLower + 1);
    lRuns("C26", ds.LRibsUpper, ds.LRibCountUpper);
    // Lower runs and lower registers are written from version 12. In version 11 their counts and
    // maxima are still in the head rows, but their records are not.
    if (v >= 12) lRuns("C27", ds.LRibsLower, ds.LRibCountLower);
    ribHead("C28", ds.TRibMaxUpper, ds.TRibMaxLower, ds.TRibCountUpper, ds.TRibCountLower, 1);
    fresh(ds.TRibsUpper, 3, ds.TRibMaxUpper, ds.TRibMaxUpper + 1);
    fresh(ds.TRibsLower, 3, ds.TRibMaxLower, ds.TRibMaxLower + 1);
    // The first row of an upper register is C29 in version 11 and C30 from version 12.
    tRegs(v == 11 ? "C29" : "C30", "C31", ds.TRibsUpper, ds.TRibCountUpper);
    if (v >= 12) tRegs("C32", "C33", ds.TRibsLower, ds.TRibCountLower);

    row("C34", [&] {
      // In sentinel mode the panel count is fixed to the record count, while the group maximum and
      // the same-count flag take sentinels.
      out_.fixed(ds.WebPanelCount, count());
      out_.l(ds.WebGroupMax);
      out_.b(ds.WebSameCountInGroup);
    });
    fresh(ds.WebPanels, 3, ds.WebPanelCount, ds.WebPanelCount + 1);
    // Both web rows are written with all their panels, and each panel writes its upper part, then
    // its lower part, twelve lines apiece.
    for (std::size_t w = 0; w <= 1; ++w) {
      for (Long p = 0; p < ds.WebPanelCount; ++p) {
        WebPanelRecord& panel = ds.WebPanels(w, static_cast<std::size_t>(p));
        panelPart("C35", panel.Upper);
        panelPart("C41", panel.Lower);
      }
    }
  }

  void blockD() {
    auto& ds = ds_;
    // Block D exists from version 9, so only versions 10 and 11 change its rows.
    line("D1", ds.FigModelFmtDim, ds.FigModelFmtWeight, ds.FigModelShowCarriage,
         ds.FigModelShowWeight, ds.FigModelShowName, ds.FigModelRatioSpare, ds.FigModelRatioH);
    line("D2", ds.FigStepPerPage, ds.FigStepXMin, ds.FigStepXMax);
    line("D3", ds.FigStepShowName, ds.FigStepShowAmount, ds.FigStepShowState, ds.FigStepShowGirder,
         ds.FigStepShowDim, ds.FigStepShowSpare, ds.FigStepShowHeightAdjust);
    line("D4", ds.FigStepShowReact, ds.FigStepShowMoment, ds.FigStepShowMomentValue,
         ds.FigStepShowShear, ds.FigStepShowShearValue, ds.FigStepShowTurn);
    auto& reserved = ds.FigStepReserved;
    line("D5", reserved[0], reserved[1], reserved[2], reserved[3], ds.FigStepFmtLength,
         ds.FigStepFmtReact, ds.FigStepFmtSpare1, ds.FigStepFmtSpare2, ds.FigStepRatioSpare1,
         ds.FigStepRatioSpare2);
    axis("D6", ds.FigForceScaleX);
    axis("D7", ds.FigForceScaleM);
    axis("D8", ds.FigForceScaleS);
    axis("D9", ds.FigForceScaleSpare);
    // Version 10 adds the node switch third and the resisting curve after
    // reinforcement fifth.
    line(v == 9 ? "D10" : "D11", ds.FigForceShowGirder, ds.FigForceShowSectDim,
         since(10, ds.FigForceShowNode), ds.FigForceShowResist,
         since(10, ds.FigForceShowResistReinf), ds.FigForceRatioSpare, ds.FigForceRatioH);
    if (v >= 11) span("D12", ds.FigForceReserved, 0, 3);
    axis("D13", ds.FigReactScaleX);
    axis("D14", ds.FigReactScaleY);
    line("D15", ds.TabReactFmtAmount, ds.TabReactFmtReact, ds.TabReactSpare, ds.FigReactRatioSpare,
         ds.FigReactRatioH);
    axis("D16", ds.FigDispScaleX);
    axis("D17", ds.FigDispScaleY);
    line("D18", ds.TabDispFmtAmount, ds.TabDispFmtHeight, ds.FigDispShowNote, ds.FigDispRatioSpare,
         ds.FigDispRatioH);
    line("D19", ds.TabMaxForceFmtPos, ds.TabMaxForceFmtForce, ds.TabMaxForceFmtSpare,
         ds.TabMaxForceSpare);
    line("D20", ds.TabTurnFmtAmount, ds.TabTurnFmtMoment, ds.TabTurnFmtFactor, ds.TabTurnSpare);
    line("D21", ds.TabSectResistFmtPos, ds.TabSectResistFmtForce, ds.TabSectResistFmtSpare,
         ds.TabSectResistSpare);
    line("D22", ds.TabSectStressFmtPos, ds.TabSectStressFmtStress, ds.TabSectStressFmtRatio,
         ds.TabSectStressFmtSpare, ds.TabSectStressSpare);
    // The remaining figure and table settings join in version 11.
    if (v <= 10) return;
    line("D23", ds.TabWebLookFmtFigStress, ds.TabWebLookFmtStress, ds.TabWebLookFmtFactor,
         ds.TabWebLookSpare);
    line("D24", ds.FigSectStructSpareText);
    axis("D25", ds.FigSectStructScales[0]);
    axis("D26", ds.FigSectStructScales[1]);
    axis("D27", ds.FigSectStructScales[2]);
    axis("D28", ds.FigSectStructScales[3]);
    // The 21 section-structure flags are spread over four rows of 3, 7, 6 and 5.
    span("D29", ds.FigSectStructFlags, 0, 2);
    span("D30", ds.FigSectStructFlags, 3, 9);
    span("D31", ds.FigSectStructFlags, 10, 15);
    span("D32", ds.FigSectStructFlags, 16, 20);
    line("D33", ds.FigSectStructRatioSpare, ds.FigSectStructRatioH);
    span("D34", ds.FigSectStructReserved, 0, 3);
  }

  void blockE() {
    auto& ds = ds_;
    // The three cover lines of the first column come first, then the three of the second.
    for (std::size_t i = 0; i <= 2; ++i) title("E1", ds.TitleLines(i, 0));
    for (std::size_t i = 0; i <= 2; ++i) title("E2", ds.TitleLines(i, 1));
    title("E3", ds.TitleDate);
    line("E4", ds.TitleDateFormat);
    for (int i = 0; i <= 1; ++i) title("E5", ds.TitleAuthors[i]);
    // Unlike the cover lines, the print font is written in the record's order.
    if (v >= 9)
      line("E6", ds.PrtFont.Text, ds.PrtFont.Size, ds.PrtFont.FontName, ds.PrtFont.FontStyle);
    if (v <= 10) {
      // Up to version 10 only these print items are written, in ascending order. Versions 9 and 10
      // insert item 34 before 41, making 20 rows against 19 for version 8.
      std::vector<int> items = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 18, 19, 20, 27, 41, 42, 45, 49};
      if (v >= 9) items.insert(items.begin() + 15, 34);
      for (int k : items) {
        PrtItemRecord& item = ds.PrtItems[k];
        line(v == 8 ? "E7" : "E8", item.PrintFlag, item.PaperSize, item.Orientation,
             since(9, item.Reserved));
      }
      return;
    }
    // From version 11 every item from 1 to 49 is written with its chapter fields, followed by the
    // chapter settings row.
    for (int k = 1; k <= 49; ++k) {
      PrtItemRecord& item = ds.PrtItems[k];
      line("E9", item.PrintFlag, item.PaperSize, item.Orientation, item.Reserved, item.ChapNo,
           item.ChapTitle, item.Caption);
    }
    line("E10", ds.PrtChapNo, ds.PrtChapHead, ds.PrtSpareByte, ds.PrtSpareLong, ds.PrtFigNo);
  }

  Lines& out_;
  DataSet& ds_;
  const LegacyFileOptions& o_;
  const int v;
};

}  // namespace

// In sentinel mode ds is changed throughout, and afterwards it holds what the file's rows say.
// Every line, the last included, ends in CRLF.
LegacyFile WriteLegacyFile(DataSet& ds, const LegacyFileOptions& options) {
  LegacyFile file;
  Lines lines(file, options.sentinel);
  Layout(lines, ds, options).write();
  for (const std::string& line : file.lines) file.bytes += line + "\r\n";
  return file;
}

void ApplyLegacyOpening(DataSet& expected, const DataSet& opened, int version) {
  // Files up to version 3 hold no SectStructStatus and those up to version 10 no PrintNodeImage
  // (see blockA), so the expectation sets them to 5 and 20.
  if (version <= 3) expected.SectStructStatus = 5;
  if (version <= 10) expected.PrintNodeImage = 20;
  // Where the records differ in number, the comparison shows it.
  auto take = [](auto& to, const auto& from, auto field) {
    for (std::size_t k = 0; k < std::min(to.size(), from.size()); ++k) field(to[k], from[k]);
  };
  // For files up to version 3, the X ranges, weight per length, group count and totals are taken
  // from the opened set, so the comparison does not check them.
  if (version <= 3) {
    take(expected.Members, opened.Members, [](MemberRecord& to, const MemberRecord& from) {
      to.XStart = from.XStart;
      to.XEnd = from.XEnd;
    });
    expected.MemberTotalLength = opened.MemberTotalLength;
    expected.MemberTotalConcLoad = opened.MemberTotalConcLoad;
    expected.MemberTotalWeight = opened.MemberTotalWeight;
    take(expected.Sections, opened.Sections, [](SectionRecord& to, const SectionRecord& from) {
      to.XStart = from.XStart;
      to.XEnd = from.XEnd;
    });
    expected.SectionTotalLength = opened.SectionTotalLength;
    take(expected.Blocks, opened.Blocks, [](BlockRecord& to, const BlockRecord& from) {
      to.XStart = from.XStart;
      to.XEnd = from.XEnd;
      to.WeightPerLength = from.WeightPerLength;
    });
    expected.GroupCount = opened.GroupCount;
    expected.BlockTotalLength = opened.BlockTotalLength;
    expected.BlockTotalWeight = opened.BlockTotalWeight;
  }
  // Stage X and height ranges join the file in version 9.
  if (version <= 8) {
    take(expected.StageData, opened.StageData, [](StageRecord& to, const StageRecord& from) {
      to.XStart = from.XStart;
      to.XEnd = from.XEnd;
      to.HeightStart = from.HeightStart;
      to.HeightEnd = from.HeightEnd;
    });
  }
  // The three main-girder lengths of row A30 join the file in version 11.
  if (version <= 10) {
    expected.LengthBeforeMain = opened.LengthBeforeMain;
    expected.MainGirderLength = opened.MainGirderLength;
    expected.LengthAfterMain = opened.LengthAfterMain;
  }
}

}  // namespace girvane::testing
