#include "app/input/fixed_supports_input.h"

#include <algorithm>

#include "app/input/boxes_as_stored.h"
#include "app/input/edited_values.h"
#include "app/input/grid_headings.h"
#include "app/input/record_counts.h"
#include "model/derive_supports.h"
#include "model/digits_kept_format.h"

namespace girvane {

namespace {

constexpr const char* kHeightRefs = "基準からの絶対高さ\tｽﾃｰｼﾞからの相対高さ";

constexpr GridHeading kHeadings[FixColumnCount] = {
    {"No", "", 4},         {"支点名", "", 12}, {"支間長", "L[m]", 11},
    {"高さ", "H[mm]", 10}, {"基準", "", 20},
};

int SupportRow(int support) {
  return support + FixHeadingRows + 1;
}

// The supports the array holds records for, at most SupportCount.
int StoredSupports(const DataSet& ds) {
  return RecordsInUse(ds.SupportCount, ds.FixedSupports.size());
}

void ReadSupport(const FixedSupportRecord& s, Sheet& sheet, int row, bool withSpan) {
  sheet.setText(FixColName, row, s.Name);
  if (withSpan) sheet.setNumber(FixColSpan, row, s.Span);
  sheet.setNumber(FixColHeight, row, s.Height * 1000);
  sheet.setListIndex(FixColHeightRef, row, s.HeightRef);
}

void WriteSupport(const DataSet& ds, const Sheet& sheet, FixedSupportRecord& s, int row,
                  bool withSpan) {
  s.Name = sheet.text(FixColName, row);
  // A span cell that shows no number holds a new support's 0: the window
  // filled every span when it opened, and one still blank is the row of the
  // support that was the last, whose span no window showed.
  if (withSpan) s.Span = sheet.number(FixColSpan, row).value_or(0);
  if (std::optional<double> mm = sheet.number(FixColHeight, row))
    s.Height = FromGrid(*mm, s.Height, Millimetres);
  if (ds.ConsiderHeight != 1) s.Height = 0;
  const int ref = sheet.listIndex(FixColHeightRef, row);
  s.HeightRef = static_cast<Byte>(ref < 0 ? 0 : ref);
}

}  // namespace

void SetSpreadInFix(const DataSet& ds, Sheet& sheet) {
  const int count = std::max(0, ds.SupportCount);
  sheet.setColumnCount(FixColumnCount);
  ShowCountedRows(sheet, count + FixHeadingRows);
  LayOutHeadings(sheet, kHeadings);

  const bool heights = ds.ConsiderHeight == 1;
  sheet.setColumnHidden(FixColHeight, !heights);
  sheet.setColumnHidden(FixColHeightRef, !heights);

  if (count == 0) return;
  const int last = sheet.rowCount();
  sheet.setBackground(Block(1, FixHeadingRows + 1, FixColumnCount, last), RgbWhite);
  // The last support has no span. After the count was lowered that is the
  // last support's row, not the grid's last row.
  const int lastSupport = SupportRow(count - 1);

  const CellFormat name = TextCell(0);
  const CellFormat span = NumberCell(4);
  const CellFormat height = NumberCell(1);
  const CellFormat refs = ListCell(std::string_view(kHeightRefs));
  for (int i = 0; i < count; ++i) {
    const int row = SupportRow(i);
    sheet.setFormat(Block(FixColNumber, row), StaticCell());
    sheet.setBackground(Block(FixColNumber, row), RgbGrey);
    sheet.setAlignment(Block(FixColNumber, row), HAlign::Center);
    sheet.setNumber(FixColNumber, row, i + 1);
    sheet.setFormat(Block(FixColName, row), name);
    sheet.setAlignment(Block(FixColName, row), HAlign::Left);
    sheet.setFormat(Block(FixColSpan, row), span);
    sheet.setFormat(Block(FixColHeight, row), height);
    sheet.setAlignment(Block(FixColSpan, row, FixColHeight, row), HAlign::Right);
    sheet.setFormat(Block(FixColHeightRef, row), refs);
    ShowListDefault(sheet, FixColHeightRef, row, 0);
    sheet.setAlignment(Block(FixColHeightRef, row), HAlign::Left);
  }
  // The last support's span is never read: locked and empty. A row that was
  // the last one while a count passed through the box takes its span again,
  // the stored one.
  for (int i = 0; i + 1 < count; ++i) {
    const int row = SupportRow(i);
    if (!sheet.locked(FixColSpan, row)) continue;
    sheet.setLocked(Block(FixColSpan, row), false);
    if (static_cast<std::size_t>(i) < ds.FixedSupports.size())
      sheet.setNumber(FixColSpan, row, ds.FixedSupports[static_cast<std::size_t>(i)].Span);
  }
  sheet.setBackground(Block(FixColSpan, lastSupport), RgbGrey);
  sheet.clearCell(FixColSpan, lastSupport);
  sheet.setLocked(Block(FixColSpan, lastSupport), true);
}

void ReadInFix(const DataSet& ds, Sheet& sheet, NumberEntry& firstSupportPos) {
  firstSupportPos.put(ds.FirstSupportPos, formatKeepingDigits(ds.FirstSupportPos, "0.0000"));
  const int count = StoredSupports(ds);
  for (int i = 0; i < count; ++i) {
    const int row = SupportRow(i);
    if (!sheet.contains(FixColumnCount, row)) break;
    ReadSupport(ds.FixedSupports[static_cast<std::size_t>(i)], sheet, row, i < count - 1);
  }
}

void SetFixCount(DataSet& ds, int count) {
  ds.SupportCount = CountFromBox(count);
}

std::vector<NumberBoxField> FixedSupportBoxes(const NumberEntry& firstSupportPos) {
  return {{"Text2", "基準点から１番目の支点の位置[m]", &firstSupportPos}};
}

bool ShowFixBoxAsStored(const DataSet& ds, const Sheet& sheet, NumberEntry& firstSupportPos) {
  const BoxesStoreAndRead<NumberEntry> window{
      [&sheet](DataSet& d, NumberEntry& first, Ui& ui, WindowHost&, RefusedEntry* at) {
        return WriteInFix(d, sheet, first, ui, at);
      },
      [&sheet](DataSet& d, NumberEntry& first, Ui&, WindowHost&) {
        Sheet reopened = sheet;
        ReadInFix(d, reopened, first);
      },
      [](const NumberEntry& first) { return FixedSupportBoxes(first); }};
  return ShowBoxesAsStored(ds, firstSupportPos, window);
}

bool WriteInFix(DataSet& ds, const Sheet& sheet, const NumberEntry& firstSupportPos, Ui& ui,
                RefusedEntry* at) {
  if (RefuseUnreadBox(FixedSupportBoxes(firstSupportPos), ui)) {
    NameRefused(at, RefusedBox("Text2"));
    return false;
  }
  // A count of 0 leaves one spare record and no support.
  ds.SupportCount = std::max(0, ds.SupportCount);
  const bool lowered = CountWasLowered(ds.FixedSupports, ds.SupportCount, 1);
  SizeForCount(ds.FixedSupports, ds.SupportCount);
  // After a lowered count the last support had a span to the next one; the
  // last support has none.
  if (lowered && ds.SupportCount > 0)
    ds.FixedSupports[static_cast<std::size_t>(ds.SupportCount) - 1].Span = 0;
  if (std::optional<double> first = firstSupportPos.number()) ds.FirstSupportPos = *first;
  const int count = ds.SupportCount;
  for (int i = 0; i < count; ++i) {
    const int row = SupportRow(i);
    if (!sheet.contains(FixColumnCount, row)) break;
    WriteSupport(ds, sheet, ds.FixedSupports[static_cast<std::size_t>(i)], row, i < count - 1);
  }
  SetSupportPositions(ds);
  return true;
}

}  // namespace girvane
