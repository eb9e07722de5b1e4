/*
 * Describes the version-15 project data file once, as a chain of templates that transferVersion15
 * calls in file order. Each template hands every value to io.item and closes each line with
 * io.endLine. The data set is the only shared state, and it steers the walk: counts and flags
 * transferred early decide how many lines later groups hold. A reader and a writer that take the
 * same path through ds therefore meet the same layout. When reading, the if constexpr branches
 * rebuild arrays from those counts after the room check; when writing they compile away and only
 * the stored values go out.
 */
#pragma once
// The statements of the project data file, version 15, in file order. One
// list serves the reader and the writer, so both always agree on the layout:
// Io is a reading or a writing transfer (data_file_reader.cpp,
// data_file_writer.cpp); D is DataSet or const DataSet.
//
// Io provides:
//   static constexpr bool reading;
//   item(x) for Byte, Integer and Long; item(x, FieldName) for Double, String;
//   endLine();
//   at(vector, i), at(array2, i, j): the element, checked against its bounds;
//   fresh(count, valuesPerElement) before an array is allocated from a count.
//
// The statements are grouped into small functions so that the readers of the
// older format versions can share every statement whose layout is unchanged.
// A count statement takes the number of values one element holds in the
// file, which differs between versions, for the room check before the
// allocation.
#include <cstdint>

#include "files/value_writer.h"
#include "model/dataset.h"

namespace girvane::data_file {

// One line per axis: the Auto value, then six doubles. The FieldName carries name with -1 for both
// indices because the axis is not an array element; ReadTransfer ignores it.
template <typename Io, typename D>
void axisScale(Io& io, D& s, std::string_view name) {
  io.item(s.Auto);
  io.item(s.AutoMin, {name, -1, -1, "AutoMin"});
  io.item(s.AutoMax, {name, -1, -1, "AutoMax"});
  io.item(s.AutoStep, {name, -1, -1, "AutoStep"});
  io.item(s.Min, {name, -1, -1, "Min"});
  io.item(s.Max, {name, -1, -1, "Max"});
  io.item(s.Step, {name, -1, -1, "Step"});
  io.endLine();
}

// FontStyle, FontName, Size, Text: the order of the cover-page lines.
template <typename Io, typename D>
void titleLine(Io& io, D& t, std::string_view name, long i, long j) {
  io.item(t.FontStyle, {name, i, j, "FontStyle"});
  io.item(t.FontName, {name, i, j, "FontName"});
  io.item(t.Size);
  io.item(t.Text, {name, i, j, "Text"});
  io.endLine();
}

// A file of a program version without these items holds 0 for them.
inline void correctFigureAndPrintStatus(StatusTable& ds) {
  // Example: an old file holding 0 and 0 leaves 5 and 20 in ds, and any nonzero value from the
  // file stays. Only statusTable's reading branch calls this, so a later write of the same data
  // set stores 5 and 20.
  if (ds.SectStructStatus == 0) ds.SectStructStatus = 5;
  if (ds.PrintNodeImage == 0) ds.PrintNodeImage = 20;
}

// Ten values, InputStatus[0] to [9]. Index 6 later decides whether statements 40 to 42 exist, so
// this row must be transferred before blocksAndStiffeners runs.
template <typename Io, typename D>
void inputStatusRow(Io& io, D& ds) {
  for (int i = 0; i <= 9; ++i) io.item(ds.InputStatus[i]);  // 2
  io.endLine();
}

// Seven values, SectInputStatus[0] to [6], on statement 4's line.
template <typename Io, typename D>
void sectInputStatusRow(Io& io, D& ds) {
  for (int i = 0; i <= 6; ++i) io.item(ds.SectInputStatus[i]);  // 4
  io.endLine();
}

// Statements 5 to 7: three lines of two values each, indices 0 and 1.
template <typename Io, typename D>
void checkStatusRows(Io& io, D& ds) {
  for (int i = 0; i <= 1; ++i) io.item(ds.SectOutputStatus[i]);  // 5
  io.endLine();
  for (int i = 0; i <= 1; ++i) io.item(ds.WebInputStatus[i]);  // 6
  io.endLine();
  for (int i = 0; i <= 1; ++i) io.item(ds.WebOutputStatus[i]);  // 7
  io.endLine();
}

// Six values, CalcDone[0] to [5].
template <typename Io, typename D>
void calcDoneRow(Io& io, D& ds) {
  for (int i = 0; i <= 5; ++i) io.item(ds.CalcDone[i]);  // 8
  io.endLine();
}

// Statement 1 takes every element of TreeGroupFlag, however many the array has, with
// SectStructStatus and PrintNodeImage on the same line.
template <typename Io, typename D>
void statusTable(Io& io, D& ds) {
  for (auto& v : ds.TreeGroupFlag) io.item(v);  // 1
  io.item(ds.SectStructStatus);
  io.item(ds.PrintNodeImage);
  io.endLine();
  inputStatusRow(io, ds);                                    // 2
  for (int i = 0; i <= 9; ++i) io.item(ds.OutputStatus[i]);  // 3
  io.endLine();
  sectInputStatusRow(io, ds);                                // 4
  checkStatusRows(io, ds);                                   // 5 to 7
  calcDoneRow(io, ds);                                       // 8
  for (int i = 0; i <= 9; ++i) io.item(ds.WebDataReady[i]);  // 9
  io.endLine();
  // The correction runs after all nine lines and only when reading. It assigns to ds, which a
  // writer's const DataSet would not allow, and it must see the values as the file held them.
  if constexpr (Io::reading) correctFigureAndPrintStatus(ds);
}

// Statements 10 to 16, one line each; 13, 14 and 16 carry several values.
template <typename Io, typename D>
void basicConditionRows(Io& io, D& ds) {
  io.item(ds.ProjectTitle, {"ProjectTitle"});  // 10
  io.endLine();
  io.item(ds.BridgeType);  // 11
  io.endLine();
  io.item(ds.LaunchDirection);  // 12
  io.endLine();
  io.item(ds.ConsiderHeight);  // 13
  io.item(ds.StiffnessInput);
  io.item(ds.JointPosition);
  io.endLine();
  io.item(ds.WeightPerMember);  // 14
  io.item(ds.WeightPerSection);
  io.item(ds.WeightPerBlock);
  io.item(ds.WeightConstant);
  io.item(ds.ConstantWeight, {"ConstantWeight"});
  io.endLine();
  io.item(ds.ConcLoadInput);  // 15
  io.item(ds.ConcLoadMode);
  io.endLine();
  io.item(ds.SteelSpec);  // 16
  io.item(ds.WeatheringSteel);
  io.item(ds.SteelRegion);
  io.item(ds.SteelNameMode);
  io.item(ds.YoungModulus, {"YoungModulus"});
  io.endLine();
}

// Statements 18 and 19; TurnSafetyFactor sits between two spare values on 19's line.
template <typename Io, typename D>
void basicConditionSpareRows(Io& io, D& ds) {
  io.item(ds.BasicCondSpare1);  // 18
  io.endLine();
  io.item(ds.BasicCondSpare2);  // 19
  io.item(ds.TurnSafetyFactor, {"TurnSafetyFactor"});
  io.item(ds.BasicCondSpare3);
  io.endLine();
}

// Statement 17, the nose elevation, is transferred inline between the two row groups as one line
// of three values.
template <typename Io, typename D>
void basicConditions(Io& io, D& ds) {
  basicConditionRows(io, ds);  // 10 to 16
  io.item(ds.NoseElevMode);    // 17
  io.item(ds.NoseElevation, {"NoseElevation"});
  io.item(ds.NoseElevNode);
  io.endLine();
  basicConditionSpareRows(io, ds);  // 18, 19
}

// A count read from the file, then its array made anew with `slots` fresh
// elements once the rest of the file has been found able to hold `held`
// elements of valuesPerElement values each. A count of 0 or less keeps the
// array as it is.
template <typename Io, typename Array>
void freshArray(Io& io, Array& array, Long count, std::int64_t extraSlots, std::int64_t extraHeld,
                std::int64_t valuesPerElement) {
  // Example for a support count of 3 with the defaults (extraSlots 1, extraHeld 0): room for 3
  // elements is checked, then the array gets 4. When writing nothing happens here; only the count
  // itself was transferred.
  if constexpr (Io::reading) {
    if (count > 0) {
      // The room check comes first, so a failing check stops before the allocation is reached. The
      // sum is taken in std::int64_t, so adding the extra cannot wrap a narrower Long.
      io.fresh(std::int64_t{count} + extraHeld, valuesPerElement);
      array = Array(static_cast<std::size_t>(std::int64_t{count} + extraSlots));
    }
  }
}

// A count on a line of its own, then its array made anew as freshArray does.
template <typename Io, typename Count, typename Array>
void countLine(Io& io, Count& count, Array& array, std::int64_t valuesPerElement,
               std::int64_t extraSlots = 1, std::int64_t extraHeld = 0) {
  // The count is transferred and its line closed before the array is touched, so on reading the
  // new size comes from the value just read. With the default extraSlots of 1 the array has count
  // + 1 elements, while the element loops after each default count line use only indices 0 to
  // count - 1.
  io.item(count);
  io.endLine();
  freshArray(io, array, count, extraSlots, extraHeld, valuesPerElement);
}

// Example: MemberCount 4 checks room for 5 elements of valuesPerMember values (four members and
// the end node) and makes 6 slots, indices 0 to 5. memberLines then reads indices 0 to 4.
template <typename Io, typename D>
void memberCountRow(Io& io, D& ds, std::int64_t valuesPerMember) {
  // 20. Members 0 To MemberCount + 1: the file holds the end node's line too.
  countLine(io, ds.MemberCount, ds.Members, valuesPerMember, 2, 1);
}

// Statements 21 and 22, one value per line.
template <typename Io, typename D>
void mainGirderRangeRows(Io& io, D& ds) {
  io.item(ds.MainGirderFirst);  // 21
  io.endLine();
  io.item(ds.MainGirderLast);  // 22
  io.endLine();
}

template <typename Io, typename D>
void memberTotalLengthRow(Io& io, D& ds) {
  io.item(ds.MemberTotalLength, {"MemberTotalLength"});  // 24
  io.endLine();
}

template <typename Io, typename D>
void memberTotalsRow(Io& io, D& ds) {
  io.item(ds.MemberTotalConcLoad, {"MemberTotalConcLoad"});  // 25
  io.item(ds.MemberTotalWeight, {"MemberTotalWeight"});
  io.endLine();
}

// The loop runs to MemberCount inclusive, one line more than the count: the end node that
// memberCountRow's extraHeld of 1 made room for. A count of 0 or less transfers no member line
// and, on reading, leaves Members as it was.
template <typename Io, typename D>
void memberLines(Io& io, D& ds) {
  if (ds.MemberCount > 0) {  // 26: the members and the end node
    for (long i = 0; i <= ds.MemberCount; ++i) {
      auto& m = io.at(ds.Members, i);
      io.item(m.Kind);
      io.item(m.Length, {"Members", i, -1, "Length"});
      io.item(m.XStart, {"Members", i, -1, "XStart"});
      io.item(m.XEnd, {"Members", i, -1, "XEnd"});
      io.item(m.Stiffness, {"Members", i, -1, "Stiffness"});
      io.item(m.SpareDouble, {"Members", i, -1, "SpareDouble"});
      io.item(m.Weight, {"Members", i, -1, "Weight"});
      io.item(m.NodeName, {"Members", i, -1, "NodeName"});
      io.item(m.Camber, {"Members", i, -1, "Camber"});
      io.item(m.ConcLoad, {"Members", i, -1, "ConcLoad"});
      io.item(m.Crossbeam);
      io.endLine();
    }
  }
}

template <typename Io, typename D>
void members(Io& io, D& ds) {
  // 11 is the number of values on each statement-26 line, Kind to Crossbeam.
  memberCountRow(io, ds, 11);                          // 20
  mainGirderRangeRows(io, ds);                         // 21, 22
  // Statement 23: the lengths before, of and after the main girder, on one line.
  io.item(ds.LengthBeforeMain, {"LengthBeforeMain"});  // 23
  io.item(ds.MainGirderLength, {"MainGirderLength"});
  io.item(ds.LengthAfterMain, {"LengthAfterMain"});
  io.endLine();
  memberTotalLengthRow(io, ds);  // 24
  memberTotalsRow(io, ds);       // 25
  memberLines(io, ds);           // 26
}

template <typename Io, typename D>
void supportCountRows(Io& io, D& ds, std::int64_t valuesPerSupport) {
  // Statement 27's count line, then FirstSupportPos alone on statement 28's line.
  countLine(io, ds.SupportCount, ds.FixedSupports, valuesPerSupport);  // 27
  io.item(ds.FirstSupportPos, {"FirstSupportPos"});                    // 28
  io.endLine();
}

template <typename Io, typename D>
void stageCountRow(Io& io, D& ds, std::int64_t valuesPerSegment) {
  countLine(io, ds.StageCount, ds.StageData, valuesPerSegment);  // 30
}

template <typename Io, typename D>
void sectionCountRows(Io& io, D& ds, std::int64_t valuesPerSection) {
  countLine(io, ds.SectionCount, ds.Sections, valuesPerSection);  // 32
  io.item(ds.SectionTotalLength, {"SectionTotalLength"});         // 33
  io.endLine();
}

template <typename Io, typename D>
void supportLines(Io& io, D& ds) {
  // One line per support, indices 0 to SupportCount - 1. io.at checks each index against
  // FixedSupports, which freshArray sized to the count plus one whenever the count was above 0.
  for (long i = 0; i < ds.SupportCount; ++i) {  // 29
    auto& s = io.at(ds.FixedSupports, i);
    io.item(s.Name, {"FixedSupports", i, -1, "Name"});
    io.item(s.Span, {"FixedSupports", i, -1, "Span"});
    io.item(s.Position, {"FixedSupports", i, -1, "Position"});
    io.item(s.Height, {"FixedSupports", i, -1, "Height"});
    io.item(s.SpareDouble, {"FixedSupports", i, -1, "SpareDouble"});
    io.item(s.HeightRef);
    io.endLine();
  }
}

template <typename Io, typename D>
void stageLines(Io& io, D& ds) {
  for (long i = 0; i < ds.StageCount; ++i) {  // 31
    auto& s = io.at(ds.StageData, i);
    io.item(s.Interval, {"StageData", i, -1, "Interval"});
    io.item(s.Gradient, {"StageData", i, -1, "Gradient"});
    io.item(s.XStart, {"StageData", i, -1, "XStart"});
    io.item(s.XEnd, {"StageData", i, -1, "XEnd"});
    io.item(s.HeightStart, {"StageData", i, -1, "HeightStart"});
    io.item(s.HeightEnd, {"StageData", i, -1, "HeightEnd"});
    io.endLine();
  }
}

template <typename Io, typename D>
void sectionLines(Io& io, D& ds) {
  for (long i = 0; i < ds.SectionCount; ++i) {  // 34
    auto& s = io.at(ds.Sections, i);
    io.item(s.Name, {"Sections", i, -1, "Name"});
    io.item(s.Kind);
    io.item(s.Length, {"Sections", i, -1, "Length"});
    io.item(s.XStart, {"Sections", i, -1, "XStart"});
    io.item(s.XEnd, {"Sections", i, -1, "XEnd"});
    io.item(s.Stiffness, {"Sections", i, -1, "Stiffness"});
    io.item(s.SpareDouble, {"Sections", i, -1, "SpareDouble"});
    io.endLine();
  }
}

template <typename Io, typename D>
void supportsStageSections(Io& io, D& ds) {
  // The per-element value counts 6, 6 and 7 match the items on the lines of statements 29, 31 and
  // 34. A layout change there must change these too, or the room check counts the wrong number of
  // values.
  supportCountRows(io, ds, 6);  // 27, 28
  supportLines(io, ds);         // 29
  stageCountRow(io, ds, 6);     // 30
  stageLines(io, ds);           // 31
  sectionCountRows(io, ds, 7);  // 32, 33
  sectionLines(io, ds);         // 34
}

template <typename Io, typename D>
void blockCountRows(Io& io, D& ds, std::int64_t valuesPerBlock) {
  countLine(io, ds.BlockCount, ds.Blocks, valuesPerBlock);  // 35
  // GroupCount on statement 36 sizes no array; only BlockCount does.
  io.item(ds.GroupCount);                                   // 36
  io.endLine();
  io.item(ds.BlockTotalLength, {"BlockTotalLength"});  // 37
  io.endLine();
}

template <typename Io, typename D>
void blockTotalWeightRow(Io& io, D& ds) {
  io.item(ds.BlockTotalWeight, {"BlockTotalWeight"});  // 38
  io.endLine();
}

template <typename Io, typename D>
void blockLines(Io& io, D& ds) {
  for (long i = 0; i < ds.BlockCount; ++i) {  // 39
    auto& b = io.at(ds.Blocks, i);
    io.item(b.Name, {"Blocks", i, -1, "Name"});
    io.item(b.Kind);
    io.item(b.Group);
    io.item(b.Length, {"Blocks", i, -1, "Length"});
    io.item(b.XStart, {"Blocks", i, -1, "XStart"});
    io.item(b.XEnd, {"Blocks", i, -1, "XEnd"});
    io.item(b.Weight, {"Blocks", i, -1, "Weight"});
    io.item(b.WeightPerLength, {"Blocks", i, -1, "WeightPerLength"});
    io.item(b.SpareLong1);
    io.item(b.SpareLong2);
    io.item(b.SpareDouble1, {"Blocks", i, -1, "SpareDouble1"});
    io.item(b.SpareLong3);
    io.item(b.SpareLong4);
    io.item(b.SpareDouble2, {"Blocks", i, -1, "SpareDouble2"});
    io.endLine();
  }
}

// The stiffener panels, horizontal stiffener rows and reserved slots of every
// member; the three arrays are made anew from the member count first.
template <typename Io, typename D>
void stiffenerRows(Io& io, D& ds) {
  if constexpr (Io::reading) {
    if (ds.MemberCount > 0) {
      // Each member holds 10 + 9 * 5 + 8 * 2 = 71 values: PanelCount and nine widths, nine lines
      // of five, and eight lines of two. Example: MemberCount 4 asks room for 284 values and gives
      // the arrays 5 slots, while the loops below use members 0 to 3 only.
      io.fresh(ds.MemberCount, 10 + 9 * 5 + 8 * 2);
      const auto slots = static_cast<std::size_t>(ds.MemberCount) + 1;
      // StiffPanels is replaced by fresh records; the two tables are resized to the slot count.
      ds.StiffPanels = std::vector<StiffPanelRecord>(slots);
      ds.HorizStiffs.resize(10, slots);
      ds.StiffReserved.resize(9, slots);
    }
  }
  // Statement 40 comes for every member first, then 41 for every member, then 42, so the file
  // groups these by statement, not by member.
  for (long m = 0; m < ds.MemberCount; ++m) {  // 40
    auto& p = io.at(ds.StiffPanels, m);
    io.item(p.PanelCount);
    for (long w = 0; w <= 8; ++w) io.item(p.Widths[w], {"StiffPanels", m, -1, "Widths"});
    io.endLine();
  }
  for (long m = 0; m < ds.MemberCount; ++m) {  // 41
    for (long p = 0; p <= 8; ++p) {
      // HorizStiffs is indexed (row, member), row first, so io.at checks p against the table's
      // first dimension and m against its second.
      auto& h = io.at(ds.HorizStiffs, p, m);
      io.item(h.UpperRows);
      io.item(h.LowerRows);
      io.item(h.SpareDouble1, {"HorizStiffs", p, m, "SpareDouble1"});
      io.item(h.SpareDouble2, {"HorizStiffs", p, m, "SpareDouble2"});
      io.item(h.SpareByte);
      io.endLine();
    }
  }
  for (long m = 0; m < ds.MemberCount; ++m) {  // 42
    for (long k = 0; k <= 7; ++k) {
      auto& r = io.at(ds.StiffReserved, k, m);
      io.item(r.SpareDouble1, {"StiffReserved", k, m, "SpareDouble1"});
      io.item(r.SpareDouble2, {"StiffReserved", k, m, "SpareDouble2"});
      io.endLine();
    }
  }
}

template <typename Io, typename D>
void blocksAndStiffeners(Io& io, D& ds) {
  // 14 is the number of values on each statement-39 line, Name to SpareDouble2.
  blockCountRows(io, ds, 14);   // 35 to 37
  blockTotalWeightRow(io, ds);  // 38
  blockLines(io, ds);           // 39
  // Stiffeners are stored only once their input is confirmed.
  if (ds.InputStatus[6] == 1) stiffenerRows(io, ds);  // 40 to 42
  // Statement 43 is transferred whether or not the stiffener rows were.
  io.item(ds.StiffSpareLong);                         // 43
  io.endLine();
}

template <typename Io, typename D>
void carriageCountRow(Io& io, D& ds, std::int64_t valuesPerCarriage) {
  countLine(io, ds.CarriageCount, ds.Carriages, valuesPerCarriage);  // 44
}

template <typename Io, typename D>
void weightCountRow(Io& io, D& ds, std::int64_t valuesPerWeight) {
  countLine(io, ds.WeightCount, ds.CounterWeights, valuesPerWeight);  // 46
}

template <typename Io, typename D>
void carriagesAndWeights(Io& io, D& ds) {
  // 9 here and 7 for the weights are the values on each statement-45 and statement-47 line.
  carriageCountRow(io, ds, 9);                   // 44
  for (long i = 0; i < ds.CarriageCount; ++i) {  // 45
    auto& c = io.at(ds.Carriages, i);
    io.item(c.Name, {"Carriages", i, -1, "Name"});
    io.item(c.Height, {"Carriages", i, -1, "Height"});
    io.item(c.RefKind);
    io.item(c.SpareText, {"Carriages", i, -1, "SpareText"});
    io.item(c.NodeNo);
    io.item(c.SpareLong1);
    io.item(c.Position, {"Carriages", i, -1, "Position"});
    io.item(c.NoWebCheck);
    io.item(c.SpareLong2);
    io.endLine();
  }
  weightCountRow(io, ds, 7);                   // 46
  for (long i = 0; i < ds.WeightCount; ++i) {  // 47
    auto& w = io.at(ds.CounterWeights, i);
    io.item(w.Name, {"CounterWeights", i, -1, "Name"});
    io.item(w.Weight, {"CounterWeights", i, -1, "Weight"});
    io.item(w.RefKind);
    io.item(w.SpareText, {"CounterWeights", i, -1, "SpareText"});
    io.item(w.NodeNo);
    io.item(w.SpareLong);
    io.item(w.Position, {"CounterWeights", i, -1, "Position"});
    io.endLine();
  }
}

template <typename Io, typename D>
void steps(Io& io, D& ds) {
  // Statements 48 to 50 are fixed single lines; 51 and 52 are a count line and its records of 9
  // values each.
  io.item(ds.StepStart, {"StepStart"});  // 48
  io.item(ds.StepTotal, {"StepTotal"});
  io.item(ds.StepSpareLong);
  io.item(ds.StepSpareDouble, {"StepSpareDouble"});
  io.item(ds.StepPitch, {"StepPitch"});
  io.endLine();
  io.item(ds.StepPierBefore);  // 49
  io.item(ds.StepPierOn);
  io.item(ds.StepPierAfter);
  io.item(ds.StepPierBeforeDist, {"StepPierBeforeDist"});
  io.item(ds.StepPierAfterDist, {"StepPierAfterDist"});
  io.endLine();
  io.item(ds.StepAutoMode);  // 50
  io.item(ds.BlockAddMode);
  io.item(ds.StepSpareByte1);
  io.item(ds.StepSpareByte2);
  io.item(ds.BlockAddDistA, {"BlockAddDistA"});
  io.item(ds.BlockAddDistB, {"BlockAddDistB"});
  io.item(ds.MoveRemoveDist, {"MoveRemoveDist"});
  io.endLine();
  countLine(io, ds.StepInCount, ds.StepInData, 9);  // 51
  for (long i = 0; i < ds.StepInCount; ++i) {       // 52
    auto& s = io.at(ds.StepInData, i);
    io.item(s.BeforeChange);
    io.item(s.Feed, {"StepInData", i, -1, "Feed"});
    io.item(s.BlockList, {"StepInData", i, -1, "BlockList"});
    io.item(s.FixList, {"StepInData", i, -1, "FixList"});
    io.item(s.MoveList, {"StepInData", i, -1, "MoveList"});
    io.item(s.WeightList, {"StepInData", i, -1, "WeightList"});
    io.item(s.FixHeightAdjust, {"StepInData", i, -1, "FixHeightAdjust"});
    io.item(s.MoveHeightAdjust, {"StepInData", i, -1, "MoveHeightAdjust"});
    io.item(s.Remark, {"StepInData", i, -1, "Remark"});
    io.endLine();
  }
}

template <typename Io, typename D>
void sectionConditionRows(Io& io, D& ds) {
  // Statements 53 and 54: the section-check switches, then their factors and girder heights on one
  // line of ten.
  io.item(ds.WebSpacingMode);  // 53
  io.item(ds.WebHeightMode);
  io.item(ds.UsePrincipalAxes);
  io.item(ds.SectCondSpare);
  io.item(ds.DastAllowInc);
  io.endLine();
  io.item(ds.AllowIncFactor, {"AllowIncFactor"});  // 54
  io.item(ds.UnevenFactorM, {"UnevenFactorM"});
  io.item(ds.UnevenFactorS, {"UnevenFactorS"});
  io.item(ds.UnevenFactorR, {"UnevenFactorR"});
  io.item(ds.GirderHeightMode, {"GirderHeightMode"});
  io.item(ds.GirderHeightIG, {"GirderHeightIG"});
  io.item(ds.GirderHeightBGL, {"GirderHeightBGL"});
  io.item(ds.GirderHeightBGR, {"GirderHeightBGR"});
  io.item(ds.SectCondSpareLong);
  io.item(ds.ReinforceMode);
  io.endLine();
}

template <typename Io, typename D>
void thicknessAndRibStepRows(Io& io, D& ds) {
  io.item(ds.MaxThickIG, {"MaxThickIG"});  // 55
  io.item(ds.MaxThickBG, {"MaxThickBG"});
  io.item(ds.ThickEscapeUpper);
  io.item(ds.ThickEscapeLower);
  io.endLine();
  // Ten values, RibCountSteps[0] to [9].
  for (int i = 0; i <= 9; ++i) io.item(ds.RibCountSteps[i]);  // 56
  io.endLine();
}

template <typename Io, typename D>
void ribCountSpareRow(Io& io, D& ds) {
  // Ten values, RibCountSpare[0] to [9].
  for (int i = 0; i <= 9; ++i) io.item(ds.RibCountSpare[i]);  // 57
  io.endLine();
}

template <typename Io, typename D>
void webConditionRows(Io& io, D& ds) {
  io.item(ds.BearingWidth, {"BearingWidth"});  // 58, sharing its line with 59
  io.item(ds.AllowLoadCase);
  io.item(ds.HStiffPos1, {"HStiffPos1"});
  io.item(ds.HStiffPos21, {"HStiffPos21"});
  io.item(ds.HStiffPos22, {"HStiffPos22"});
  io.item(ds.WebReinforceMode, {"WebReinforceMode"});  // 59
  io.item(ds.UpperAutoLevels);
  io.item(ds.LowerAutoSequence);
  io.endLine();
}

template <typename Io, typename D>
void lowerCheckMethodRow(Io& io, D& ds) {
  io.item(ds.LowerCheckMethod);  // 60
  io.item(ds.GuideSafetyFactor, {"GuideSafetyFactor"});
  io.endLine();
}

template <typename Io, typename D>
void webOptionRow(Io& io, D& ds) {
  io.item(ds.LowerTensionCheck);  // 61
  io.item(ds.WebSameStiffening);
  io.item(ds.UpperForceMode);
  io.item(ds.LowerForceMode);
  io.item(ds.LowerFlangeInReaction);
  io.item(ds.WebStressState);
  io.endLine();
}

template <typename Io, typename D>
void webSpareRow(Io& io, D& ds) {
  io.item(ds.WebCondSpare);  // 62
  io.item(ds.WebCondSpareDouble, {"WebCondSpareDouble"});
  io.endLine();
}

template <typename Io, typename D>
void conditions(Io& io, D& ds) {
  // Statements 53 to 62 hold no counts, and no array is rebuilt among them.
  sectionConditionRows(io, ds);     // 53, 54
  thicknessAndRibStepRows(io, ds);  // 55, 56
  ribCountSpareRow(io, ds);         // 57
  webConditionRows(io, ds);         // 58, 59
  lowerCheckMethodRow(io, ds);      // 60
  webOptionRow(io, ds);             // 61
  webSpareRow(io, ds);              // 62
}

// SectCheckData made anew as (0 To 2, 0 To 2 * SectionCount) once the rest of
// the file has been found able to hold its groups.
template <typename Io, typename D>
void freshSectionDimensions(Io& io, D& ds, std::int64_t groupsHeld, std::int64_t valuesPerGroup) {
  if constexpr (Io::reading) {
    if (ds.SectionCount > 0) {
      io.fresh(groupsHeld, valuesPerGroup);
      // Example: SectionCount 3 gives 7 columns, indices 0 to 6, for the six sides 0 to 5 that
      // sectionDimensions reads.
      ds.SectCheckData.resize(3, 2 * static_cast<std::size_t>(ds.SectionCount) + 1);
    }
  }
}

// Statements 63 to 69: grades, flanges, web, ribs, fixed distances and the
// entered resisting values of one section side.
template <typename Io, typename C>
void sectionGroupHead(Io& io, C& c, long s, long j) {
  constexpr std::string_view n = "SectCheckData";
  // Every statement closes with endLine, so one group spans eight lines: these seven and statement
  // 70.
  io.item(c.GradeUpper);  // 63
  io.item(c.GradeLower);
  io.item(c.GradeWeb);
  io.endLine();
  io.item(c.Bful, {n, s, j, "Bful"});  // 64
  io.item(c.Bfu, {n, s, j, "Bfu"});
  io.item(c.Bfur, {n, s, j, "Bfur"});
  io.item(c.Efu, {n, s, j, "Efu"});
  io.item(c.Tfu, {n, s, j, "Tfu"});
  io.endLine();
  io.item(c.Bfll, {n, s, j, "Bfll"});  // 65
  io.item(c.Bfl, {n, s, j, "Bfl"});
  io.item(c.Bflr, {n, s, j, "Bflr"});
  io.item(c.Efl, {n, s, j, "Efl"});
  io.item(c.Tfl, {n, s, j, "Tfl"});
  io.endLine();
  io.item(c.Hwl, {n, s, j, "Hwl"});  // 66
  io.item(c.Hwr, {n, s, j, "Hwr"});
  io.item(c.Tw, {n, s, j, "Tw"});
  io.endLine();
  io.item(c.Hru, {n, s, j, "Hru"});  // 67
  io.item(c.Tru, {n, s, j, "Tru"});
  io.item(c.UpperRibSpare);
  io.item(c.Hrl, {n, s, j, "Hrl"});
  io.item(c.Trl, {n, s, j, "Trl"});
  io.item(c.LowerRibSpare);
  io.endLine();
  io.item(c.Lu, {n, s, j, "Lu"});  // 68
  io.item(c.Ll, {n, s, j, "Ll"});
  io.endLine();
  io.item(c.MrMax, {n, s, j, "MrMax"});  // 69
  io.item(c.MrMin, {n, s, j, "MrMin"});
  io.item(c.SrMax, {n, s, j, "SrMax"});
  io.item(c.SrMin, {n, s, j, "SrMin"});
  io.item(c.RrMax, {n, s, j, "RrMax"});
  io.endLine();
}

// Statement 70 without its last value: the general section.
template <typename Io, typename C>
void generalSectionValues(Io& io, C& c, long s, long j) {
  constexpr std::string_view n = "SectCheckData";
  // Ends without endLine: the caller adds HeightCorrection to the same line.
  io.item(c.I, {n, s, j, "I"});  // 70
  io.item(c.As, {n, s, j, "As"});
  io.item(c.Yfu, {n, s, j, "Yfu"});
  io.item(c.Yfl, {n, s, j, "Yfl"});
  io.item(c.Ywu, {n, s, j, "Ywu"});
  io.item(c.Ywl, {n, s, j, "Ywl"});
  io.item(c.SigmaTua, {n, s, j, "SigmaTua"});
  io.item(c.SigmaTla, {n, s, j, "SigmaTla"});
  io.item(c.SigmaCua, {n, s, j, "SigmaCua"});
  io.item(c.SigmaCla, {n, s, j, "SigmaCla"});
  io.item(c.TauA, {n, s, j, "TauA"});
}

template <typename Io, typename D>
void sectionDimensions(Io& io, D& ds) {
  // Two sides per section, doubled in std::int64_t. A SectionCount of 0 or less gives no sides, so
  // no group is transferred.
  const std::int64_t sides = 2 * std::int64_t{ds.SectionCount};
  // Each group holds 3 + 5 + 5 + 3 + 6 + 2 + 5 + 12 = 41 values, one term per line of statements
  // 63 to 70, and there are 2 * sides groups. Example: SectionCount 3 gives 6 sides, 12 groups and
  // 492 values checked.
  freshSectionDimensions(io, ds, 2 * sides, 3 + 5 + 5 + 3 + 6 + 2 + 5 + 12);
  // s is the outer loop: all sides for index 0, then all for index 1.
  for (long s = 0; s <= 1; ++s) {
    for (long j = 0; j < sides; ++j) {
      auto& c = io.at(ds.SectCheckData, s, j);
      sectionGroupHead(io, c, s, j);      // 63 to 69
      generalSectionValues(io, c, s, j);  // 70
      // The twelfth value of statement 70; the endLine after it closes the line that
      // generalSectionValues left open.
      io.item(c.HeightCorrection, {"SectCheckData", s, j, "HeightCorrection"});
      io.endLine();
    }
  }
}

// A rib count must fit the array it counts; checked before any of its
// records is read.
template <typename Io, typename Ribs, typename Counts>
void requireCountsFit(Io& io, Ribs& ribs, const Counts& counts) {
  if constexpr (Io::reading) {
    for (long s = 0; s <= 1; ++s) {
      // Only the last index of each row needs checking, because the loop below uses indices 0 to
      // counts[s] - 1 of that row, all at or below it. A count of 0 or less is not checked and
      // transfers nothing.
      if (counts[s] > 0) (void)io.at(ribs, s, counts[s] - 1);
    }
  }
}

template <typename Io, typename Ribs, typename Counts>
void longitudinalRibRuns(Io& io, Ribs& ribs, const Counts& counts, std::string_view n) {
  requireCountsFit(io, ribs, counts);
  for (long s = 0; s <= 1; ++s) {
    for (long r = 0; r < counts[s]; ++r) {
      auto& l = io.at(ribs, s, r);
      io.item(l.StartNode);
      io.item(l.StartPanel);
      io.item(l.Reserved1, {n, s, r, "Reserved1"});
      io.item(l.EndNode);
      io.item(l.EndPanel);
      io.item(l.Reserved2, {n, s, r, "Reserved2"});
      io.item(l.RunLength, {n, s, r, "RunLength"});
      io.item(l.RibCount);
      io.endLine();
    }
  }
}

// The second line of a transverse-rib registration: the rib's sizes.
template <typename Io, typename T>
void transverseRibSizes(Io& io, T& t, long s, long r, std::string_view n) {
  io.item(t.Hw, {n, s, r, "Hw"});
  io.item(t.Tw, {n, s, r, "Tw"});
  io.item(t.Bf, {n, s, r, "Bf"});
  io.item(t.Tf, {n, s, r, "Tf"});
  io.item(t.Reserved2);
  io.item(t.Reserved3, {n, s, r, "Reserved3"});
  io.endLine();
}

template <typename Io, typename Ribs, typename Counts>
void transverseRibRegistrations(Io& io, Ribs& ribs, const Counts& counts, std::string_view n) {
  requireCountsFit(io, ribs, counts);
  for (long s = 0; s <= 1; ++s) {
    for (long r = 0; r < counts[s]; ++r) {
      // Each registration takes two lines, so statements 75 and 76 (or 77 and 78) alternate for
      // every r.
      auto& t = io.at(ribs, s, r);
      io.item(t.Reserved1);
      io.item(t.EndMember);
      io.item(t.Divisions);
      for (auto& spacing : t.Spacings) io.item(spacing, {n, s, r, "Spacings"});
      io.endLine();
      transverseRibSizes(io, t, s, r, n);
    }
  }
}

// Called only inside if constexpr (Io::reading), since it resizes the table, which a writer's
// const data set could not. A bound of 0 or less keeps the existing table, and requireCountsFit
// then checks the counts against that.
template <typename Io, typename Ribs>
void allocateRibs(Io& io, Ribs& ribs, Long bound, std::int64_t valuesPerRib) {
  if (bound > 0) {
    // The bound is the larger of the two states' counts, so the file holds at
    // least that many ribs.
    io.fresh(bound, valuesPerRib);
    ribs.resize(3, static_cast<std::size_t>(bound) + 1);
  }
}

template <typename Io, typename D>
void longitudinalRibHead(Io& io, D& ds) {
  // Statement 71: the two bounds, then each table's counts for indices 0 and 1. The bounds size
  // the tables and the counts are checked against them.
  io.item(ds.LRibMaxUpper);  // 71
  io.item(ds.LRibMaxLower);
  io.item(ds.LRibCountUpper[0]);
  io.item(ds.LRibCountUpper[1]);
  io.item(ds.LRibCountLower[0]);
  io.item(ds.LRibCountLower[1]);
  io.endLine();
  if constexpr (Io::reading) {
    // 8 is the number of values on each run line of statements 72 and 73.
    allocateRibs(io, ds.LRibsUpper, ds.LRibMaxUpper, 8);
    allocateRibs(io, ds.LRibsLower, ds.LRibMaxLower, 8);
  }
}

template <typename Io, typename D>
void transverseRibHead(Io& io, D& ds, std::int64_t valuesPerRegistration) {
  io.item(ds.TRibMaxUpper);  // 74
  io.item(ds.TRibMaxLower);
  io.item(ds.TRibCountUpper[0]);
  io.item(ds.TRibCountUpper[1]);
  io.item(ds.TRibCountLower[0]);
  io.item(ds.TRibCountLower[1]);
  io.endLine();
  if constexpr (Io::reading) {
    // valuesPerRegistration covers both lines of a registration: the three leading values and
    // Spacings on the first, the six sizes on the second.
    allocateRibs(io, ds.TRibsUpper, ds.TRibMaxUpper, valuesPerRegistration);
    allocateRibs(io, ds.TRibsLower, ds.TRibMaxLower, valuesPerRegistration);
  }
}

template <typename Io, typename D>
void ribs(Io& io, D& ds) {
  // The head lines come first because their bounds size the tables that the runs and registrations
  // are read into.
  longitudinalRibHead(io, ds);                                                     // 71
  longitudinalRibRuns(io, ds.LRibsUpper, ds.LRibCountUpper, "LRibsUpper");         // 72
  longitudinalRibRuns(io, ds.LRibsLower, ds.LRibCountLower, "LRibsLower");         // 73
  transverseRibHead(io, ds, 19);                                                   // 74
  transverseRibRegistrations(io, ds.TRibsUpper, ds.TRibCountUpper, "TRibsUpper");  // 75, 76
  transverseRibRegistrations(io, ds.TRibsLower, ds.TRibCountLower, "TRibsLower");  // 77, 78
}

// Twelve statements: 80 to 91 for the upper half, 92 to 103 for the lower.
template <typename Io, typename P>
void webPanelPart(Io& io, P& p, long w, long row, std::string_view n) {
  io.item(p.Label, {n, w, row, "Label"});
  io.item(p.Group);
  io.item(p.MemberNo);
  io.item(p.PanelNo);
  io.item(p.UpperFlangeThick, {n, w, row, "UpperFlangeThick"});
  io.item(p.UpperEscape);
  io.item(p.LowerFlangeThick, {n, w, row, "LowerFlangeThick"});
  io.item(p.LowerEscape);
  io.item(p.WebHeight, {n, w, row, "WebHeight"});
  io.item(p.PanelWidth, {n, w, row, "PanelWidth"});
  io.item(p.WebThick, {n, w, row, "WebThick"});
  io.item(p.BearingWidth, {n, w, row, "BearingWidth"});
  io.endLine();
  io.item(p.YieldStress, {n, w, row, "YieldStress"});
  io.item(p.Grade);
  io.item(p.SigmaU, {n, w, row, "SigmaU"});
  io.item(p.SigmaL, {n, w, row, "SigmaL"});
  io.item(p.Tau, {n, w, row, "Tau"});
  io.item(p.Reaction, {n, w, row, "Reaction"});
  io.endLine();
  // Stiffener counts and positions: each field's state 0, then its state 1.
  for (auto* counts : {&p.HRowsUpper, &p.HRowsLower, &p.VStiffCount}) {
    for (auto& v : *counts) io.item(v);
  }
  io.endLine();
  for (auto* positions : {&p.PosUpper1, &p.PosUpper21, &p.PosUpper22}) {
    for (auto& v : *positions) io.item(v, {n, w, row, "PosUpper"});
  }
  io.endLine();
  for (auto* positions : {&p.PosLower1, &p.PosLower21, &p.PosLower22}) {
    for (auto& v : *positions) io.item(v, {n, w, row, "PosLower"});
  }
  io.endLine();
  // endLine after every sixth spare value; the 42 that webPanels' room check counts make seven
  // lines, which with the five lines above give twelve statements.
  for (std::size_t k = 0; k < p.SpareValues.size(); ++k) {
    io.item(p.SpareValues[k], {n, w, row, "SpareValues"});
    if (k % 6 == 5) io.endLine();
  }
}

template <typename Io, typename D>
void webPanels(Io& io, D& ds) {
  io.item(ds.WebPanelCount);  // 79
  io.item(ds.WebGroupMax);
  io.item(ds.WebSameCountInGroup);
  io.endLine();
  if constexpr (Io::reading) {
    if (ds.WebPanelCount > 0) {
      // Each index of w (0 and 1) holds WebPanelCount panels of two parts, and each part holds 12
      // + 6 + 6 + 12 + 42 = 78 values. Example: WebPanelCount 5 checks room for 10 panels of 156
      // values.
      io.fresh(2 * std::int64_t{ds.WebPanelCount}, 2 * (12 + 6 + 6 + 12 + 42));
      ds.WebPanels.resize(3, static_cast<std::size_t>(ds.WebPanelCount) + 1);
    }
  }
  // w is the outer loop and row the inner, with Upper before Lower within each panel.
  for (long w = 0; w <= 1; ++w) {
    for (long row = 0; row < ds.WebPanelCount; ++row) {
      auto& panel = io.at(ds.WebPanels, w, row);
      webPanelPart(io, panel.Upper, w, row, "WebPanels.Upper");
      webPanelPart(io, panel.Lower, w, row, "WebPanels.Lower");
    }
  }
}

template <typename Io, typename D>
void modelStepAndForceAxes(Io& io, D& ds) {
  // Statement 104; 105 to 108 follow, each on its own line.
  io.item(ds.FigModelFmtDim, {"FigModelFmtDim"});  // 104
  io.item(ds.FigModelFmtWeight, {"FigModelFmtWeight"});
  io.item(ds.FigModelShowCarriage);
  io.item(ds.FigModelShowWeight);
  io.item(ds.FigModelShowName);
  io.item(ds.FigModelRatioSpare, {"FigModelRatioSpare"});
  io.item(ds.FigModelRatioH, {"FigModelRatioH"});
  io.endLine();
  io.item(ds.FigStepPerPage);  // 105
  io.item(ds.FigStepXMin, {"FigStepXMin"});
  io.item(ds.FigStepXMax, {"FigStepXMax"});
  io.endLine();
  io.item(ds.FigStepShowName);  // 106
  io.item(ds.FigStepShowAmount);
  io.item(ds.FigStepShowState);
  io.item(ds.FigStepShowGirder);
  io.item(ds.FigStepShowDim);
  io.item(ds.FigStepShowSpare);
  io.item(ds.FigStepShowHeightAdjust);
  io.endLine();
  io.item(ds.FigStepShowReact);  // 107
  io.item(ds.FigStepShowMoment);
  io.item(ds.FigStepShowMomentValue);
  io.item(ds.FigStepShowShear);
  io.item(ds.FigStepShowShearValue);
  io.item(ds.FigStepShowTurn);
  io.endLine();
  // Every FigStepReserved value, then six format and ratio values, on statement 108's line.
  for (auto& v : ds.FigStepReserved) io.item(v, {"FigStepReserved"});  // 108
  io.item(ds.FigStepFmtLength, {"FigStepFmtLength"});
  io.item(ds.FigStepFmtReact, {"FigStepFmtReact"});
  io.item(ds.FigStepFmtSpare1, {"FigStepFmtSpare1"});
  io.item(ds.FigStepFmtSpare2, {"FigStepFmtSpare2"});
  io.item(ds.FigStepRatioSpare1, {"FigStepRatioSpare1"});
  io.item(ds.FigStepRatioSpare2, {"FigStepRatioSpare2"});
  io.endLine();
  // Four axis lines, 109 to 112, one per scale.
  axisScale(io, ds.FigForceScaleX, "FigForceScaleX");          // 109
  axisScale(io, ds.FigForceScaleM, "FigForceScaleM");          // 110
  axisScale(io, ds.FigForceScaleS, "FigForceScaleS");          // 111
  axisScale(io, ds.FigForceScaleSpare, "FigForceScaleSpare");  // 112
}

template <typename Io, typename D>
void forceSwitchRow(Io& io, D& ds) {
  io.item(ds.FigForceShowGirder);  // 113
  io.item(ds.FigForceShowSectDim);
  io.item(ds.FigForceShowNode);
  io.item(ds.FigForceShowResist);
  io.item(ds.FigForceShowResistReinf);
  io.item(ds.FigForceRatioSpare, {"FigForceRatioSpare"});
  io.item(ds.FigForceRatioH, {"FigForceRatioH"});
  io.endLine();
}

template <typename Io, typename D>
void reactionAndTipHeight(Io& io, D& ds) {
  axisScale(io, ds.FigReactScaleX, "FigReactScaleX");    // 115
  axisScale(io, ds.FigReactScaleY, "FigReactScaleY");    // 116
  io.item(ds.TabReactFmtAmount, {"TabReactFmtAmount"});  // 117
  io.item(ds.TabReactFmtReact, {"TabReactFmtReact"});
  io.item(ds.TabReactSpare);
  io.item(ds.FigReactRatioSpare, {"FigReactRatioSpare"});
  io.item(ds.FigReactRatioH, {"FigReactRatioH"});
  io.endLine();
  axisScale(io, ds.FigDispScaleX, "FigDispScaleX");    // 118
  axisScale(io, ds.FigDispScaleY, "FigDispScaleY");    // 119
  io.item(ds.TabDispFmtAmount, {"TabDispFmtAmount"});  // 120
  io.item(ds.TabDispFmtHeight, {"TabDispFmtHeight"});
  io.item(ds.FigDispShowNote);
  io.item(ds.FigDispRatioSpare, {"FigDispRatioSpare"});
  io.item(ds.FigDispRatioH, {"FigDispRatioH"});
  io.endLine();
}

template <typename Io, typename D>
void launchFigures(Io& io, D& ds) {
  modelStepAndForceAxes(io, ds);                   // 104 to 112
  forceSwitchRow(io, ds);                          // 113
  // Statement 114 is every element of FigForceReserved on one line.
  for (auto& v : ds.FigForceReserved) io.item(v);  // 114
  io.endLine();
  reactionAndTipHeight(io, ds);  // 115 to 120
}

template <typename Io, typename D>
void launchAndSectionTables(Io& io, D& ds) {
  // Statements 121 to 124: the format values of one result table per line, each ending with a
  // spare.
  io.item(ds.TabMaxForceFmtPos, {"TabMaxForceFmtPos"});  // 121
  io.item(ds.TabMaxForceFmtForce, {"TabMaxForceFmtForce"});
  io.item(ds.TabMaxForceFmtSpare, {"TabMaxForceFmtSpare"});
  io.item(ds.TabMaxForceSpare);
  io.endLine();
  io.item(ds.TabTurnFmtAmount, {"TabTurnFmtAmount"});  // 122
  io.item(ds.TabTurnFmtMoment, {"TabTurnFmtMoment"});
  io.item(ds.TabTurnFmtFactor, {"TabTurnFmtFactor"});
  io.item(ds.TabTurnSpare);
  io.endLine();
  io.item(ds.TabSectResistFmtPos, {"TabSectResistFmtPos"});  // 123
  io.item(ds.TabSectResistFmtForce, {"TabSectResistFmtForce"});
  io.item(ds.TabSectResistFmtSpare, {"TabSectResistFmtSpare"});
  io.item(ds.TabSectResistSpare);
  io.endLine();
  io.item(ds.TabSectStressFmtPos, {"TabSectStressFmtPos"});  // 124
  io.item(ds.TabSectStressFmtStress, {"TabSectStressFmtStress"});
  io.item(ds.TabSectStressFmtRatio, {"TabSectStressFmtRatio"});
  io.item(ds.TabSectStressFmtSpare, {"TabSectStressFmtSpare"});
  io.item(ds.TabSectStressSpare);
  io.endLine();
}

template <typename Io, typename D>
void resultTables(Io& io, D& ds) {
  launchAndSectionTables(io, ds);                                  // 121 to 124
  // Statement 125, the web-look table, closes the tables group.
  io.item(ds.TabWebLookFmtFigStress, {"TabWebLookFmtFigStress"});  // 125
  io.item(ds.TabWebLookFmtStress, {"TabWebLookFmtStress"});
  io.item(ds.TabWebLookFmtFactor, {"TabWebLookFmtFactor"});
  io.item(ds.TabWebLookSpare);
  io.endLine();
}

template <typename Io, typename D>
void stiffenerLayoutFigure(Io& io, D& ds) {
  // Statement 126: one text value alone on its line.
  io.item(ds.FigSectStructSpareText, {"FigSectStructSpareText"});  // 126
  io.endLine();
  // One axis line per element of FigSectStructScales.
  for (auto& scale : ds.FigSectStructScales) {  // 127 to 130
    axisScale(io, scale, "FigSectStructScales");
  }
  // 131 to 134: the flags 0-2, 3-9, 10-15 and 16-20.
  for (std::size_t k = 0; k < ds.FigSectStructFlags.size(); ++k) {
    io.item(ds.FigSectStructFlags[k]);
    if (k == 2 || k == 9 || k == 15 || k == 20) io.endLine();
  }
  io.item(ds.FigSectStructRatioSpare, {"FigSectStructRatioSpare"});  // 135
  io.item(ds.FigSectStructRatioH, {"FigSectStructRatioH"});
  io.endLine();
  for (auto& v : ds.FigSectStructReserved) io.item(v);  // 136
  io.endLine();
}

template <typename Io, typename D>
void coverPage(Io& io, D& ds) {
  // group is the outer loop and i the inner, while TitleLines is indexed (i, group): the three
  // addressee lines come first, then the three subject lines.
  for (long group = 0; group <= 1; ++group) {  // 137 addressees, 138 subjects
    for (long i = 0; i <= 2; ++i) {
      titleLine(io, io.at(ds.TitleLines, i, group), "TitleLines", i, group);
    }
  }
  // The date goes through titleLine with -1 indices; TitleDateFormat then gets a line of its own.
  titleLine(io, ds.TitleDate, "TitleDate", -1, -1);  // 139
  io.item(ds.TitleDateFormat, {"TitleDateFormat"});  // 140
  io.endLine();
  // Two author lines, TitleAuthors[0] and [1].
  for (long i = 0; i <= 1; ++i) titleLine(io, ds.TitleAuthors[i], "TitleAuthors", i, -1);  // 141
}

template <typename Io, typename D>
void reportFontRow(Io& io, D& ds) {
  io.item(ds.PrtFont.Text, {"PrtFont", -1, -1, "Text"});  // 142, in the record's own order
  io.item(ds.PrtFont.Size);
  io.item(ds.PrtFont.FontName, {"PrtFont", -1, -1, "FontName"});
  io.item(ds.PrtFont.FontStyle, {"PrtFont", -1, -1, "FontStyle"});
  io.endLine();
}

template <typename Io, typename D>
void report(Io& io, D& ds) {
  coverPage(io, ds);                         // 137 to 141
  reportFontRow(io, ds);                     // 142
  // PrtItems is indexed directly, not through io.at, because the loop bound is the constant
  // PrtItemCount, not a count from the file. Index 0 is never transferred.
  for (long k = 1; k < PrtItemCount; ++k) {  // 143 to 191
    auto& item = ds.PrtItems[k];
    io.item(item.PrintFlag);
    io.item(item.PaperSize);
    io.item(item.Orientation);
    io.item(item.Reserved);
    io.item(item.ChapNo, {"PrtItems", k, -1, "ChapNo"});
    io.item(item.ChapTitle, {"PrtItems", k, -1, "ChapTitle"});
    io.item(item.Caption, {"PrtItems", k, -1, "Caption"});
    io.endLine();
  }
  io.item(ds.PrtChapNo);  // 192
  io.item(ds.PrtChapHead);
  io.item(ds.PrtSpareByte);
  io.item(ds.PrtSpareLong);
  io.item(ds.PrtFigNo);
  io.endLine();
}

// Statements 104 to 136.
template <typename Io, typename D>
void displaySettings(Io& io, D& ds) {
  // Within 104 to 136 the order is the figures, then the tables, then the stiffener layout figure.
  launchFigures(io, ds);
  resultTables(io, ds);
  stiffenerLayoutFigure(io, ds);
}

// Statements 1 to 192.
template <typename Io, typename D>
void transferVersion15(Io& io, D& ds) {
  // The order is the file's and also a dependency order. statusTable sets InputStatus[6] and
  // members sets MemberCount before blocksAndStiffeners uses both, and supportsStageSections sets
  // SectionCount before sectionDimensions sizes by it.
  statusTable(io, ds);
  basicConditions(io, ds);
  members(io, ds);
  supportsStageSections(io, ds);
  blocksAndStiffeners(io, ds);
  carriagesAndWeights(io, ds);
  steps(io, ds);
  conditions(io, ds);
  sectionDimensions(io, ds);
  ribs(io, ds);
  webPanels(io, ds);
  displaySettings(io, ds);
  report(io, ds);
}

}  // namespace girvane::data_file
