#include "app/input/members_input.h"

#include <algorithm>

#include "app/input/blank_cells.h"
#include "app/input/edited_values.h"
#include "app/input/girder_kinds.h"
#include "app/input/grid_headings.h"
#include "app/input/record_counts.h"
#include "model/derive_girder.h"
#include "model/number_format.h"
#include "ui/ui.h"

namespace girvane {

namespace {

constexpr GridHeading kHeadings[FrameColumnCount] = {
    {"格点間", "番号", 5},      {"種別", "", 8},           {"格点間距離", "[m]", 10},
    {"剛度", "[m4]", 11},       {"分布荷重", "[kN/m]", 9}, {"格点名", "", 9},
    {"製作ｷｬﾝﾊﾞｰ", "[mm]", 10}, {"集中荷重", "[kN]", 9},   {"横桁位置", "でない", 8},
};

int MemberRow(int member) {
  return member + FrameHeadingRows + 1;
}

// The members the arrays hold records for, at most MemberCount.
int StoredMembers(const DataSet& ds) {
  // The record after the last member holds the end node.
  return RecordsInUse(ds.MemberCount, ds.Members.empty() ? 0 : ds.Members.size() - 1);
}

void ReadNode(DataSet& ds, Sheet& sheet, MemberRecord& m, int row) {
  sheet.setText(FrameColName, row, m.NodeName);
  sheet.setNumber(FrameColCamber, row, m.Camber * 1000);
  sheet.setNumber(FrameColConcLoad, row, m.ConcLoad);
  if (ds.InputStatus[1] != 1) m.Crossbeam = 1;
  sheet.setChecked(FrameColNotCrossbeam, row, 1 - m.Crossbeam != 0);
}

void WriteNode(const DataSet& ds, const Sheet& sheet, MemberRecord& m, int row) {
  m.NodeName = sheet.text(FrameColName, row);
  if (std::optional<double> mm = sheet.number(FrameColCamber, row))
    m.Camber = FromGrid(*mm, m.Camber, Millimetres);
  if (ds.ConsiderHeight == 0) m.Camber = 0;
  if (std::optional<double> load = sheet.number(FrameColConcLoad, row)) m.ConcLoad = *load;
  m.Crossbeam = sheet.checked(FrameColNotCrossbeam, row) ? 0 : 1;
}

}  // namespace

void SetSpreadInFrame(const DataSet& ds, Sheet& sheet) {
  const int count = std::max(0, ds.MemberCount);
  sheet.setColumnCount(FrameColumnCount);
  // Without members there is no end node either: the headings alone.
  ShowCountedRows(sheet, count > 0 ? count + FrameHeadingRows + 1 : FrameHeadingRows);
  LayOutHeadings(sheet, kHeadings);

  sheet.setColumnHidden(FrameColStiffness, ds.StiffnessInput != 0);
  sheet.setColumnHidden(FrameColWeight, ds.WeightPerMember != 1);
  sheet.setColumnHidden(FrameColCamber, ds.ConsiderHeight != 1);
  sheet.setColumnHidden(FrameColConcLoad, ds.ConcLoadInput != 1);
  sheet.setColumnHidden(FrameColNotCrossbeam, ds.BridgeType != 1);

  // The end node's row has no member number: it is no part of the member
  // above it, and names itself by its node.
  for (int row = FrameHeadingRows + 1; row <= sheet.rowCount(); ++row) sheet.setRowNaming(row, 0);
  if (count == 0) return;
  const int last = sheet.rowCount();
  const int endRow = MemberRow(count);
  sheet.setBackground(Block(1, FrameHeadingRows + 1, FrameColConcLoad, last), RgbWhite);
  // The end node has no member: its member cells are grey. After the count
  // was lowered that is the end node's row, not the grid's last row.
  sheet.setBackground(Block(1, endRow, FrameColWeight, endRow), RgbGrey);

  const CellFormat kinds = ListCell(GirderKindEntries);
  const CellFormat length = NumberCell(4);
  const CellFormat stiffness = NumberCell(8);
  const CellFormat name = TextCell(FrameNameLength);
  const CellFormat camber = NumberCell(1);
  const CellFormat box = CheckCell();
  // The end node's row gets the member cells too: while a count passes
  // through the box, a member's row is the end node's for a moment, and its
  // kind, length and stiffness must still be there when it is a member again.
  for (int i = 0; i <= count; ++i) {
    const int row = MemberRow(i);
    sheet.setFormat(Block(FrameColKind, row), kinds);
    sheet.setAlignment(Block(FrameColKind, row), HAlign::Left);
    sheet.setFormat(Block(FrameColLength, row), length);
    sheet.setFormat(Block(FrameColStiffness, row), stiffness);
    sheet.setFormat(Block(FrameColWeight, row), length);
    sheet.setAlignment(Block(FrameColLength, row, FrameColWeight, row), HAlign::Right);
    sheet.setFormat(Block(FrameColName, row), i < count ? name : TextCell(FrameEndNameLength));
    sheet.setAlignment(Block(FrameColName, row), HAlign::Left);
    sheet.setFormat(Block(FrameColCamber, row), camber);
    sheet.setFormat(Block(FrameColConcLoad, row), length);
    sheet.setAlignment(Block(FrameColCamber, row, FrameColConcLoad, row), HAlign::Right);
    sheet.setFormat(Block(FrameColNotCrossbeam, row), box);
    sheet.setAlignment(Block(FrameColNotCrossbeam, row), HAlign::Center);
    if (i < count) SetRowNumberCell(sheet, FrameColNumber, row, i + 1);
    if (i < count) ShowListDefault(sheet, FrameColKind, row, KindMainGirder);
  }
  // The end node has no member: no number, and its member cells are shown
  // but take no entry.
  sheet.setFormat(Block(FrameColNumber, endRow), StaticCell());
  sheet.setText(FrameColNumber, endRow, "");
  sheet.setRowNaming(endRow, FrameColName, "終点格点");
  sheet.setLocked(Block(FrameColKind, FrameHeadingRows + 1, FrameColWeight, last), false);
  sheet.setLocked(Block(FrameColKind, endRow, FrameColWeight, endRow), true);
}

void KeepEndRowMembers(const DataSet& ds, Sheet& sheet, EndRowMembers& kept) {
  const int count = std::max(0, ds.MemberCount);
  const int endRow = count > 0 ? MemberRow(count) : 0;
  if (kept.row == endRow) return;
  if (kept.row != 0 && sheet.contains(FrameColWeight, kept.row)) {
    // The row is no end node's now, but a count lowered to it or below
    // leaves it hidden, and a count of 0 lays nothing out, so still locked:
    // clear leaves hidden rows and locked cells alone.
    const bool hidden = sheet.rowHidden(kept.row);
    sheet.setRowHidden(kept.row, false);
    sheet.setLocked(Block(FrameColKind, kept.row, FrameColWeight, kept.row), false);
    int col = FrameColKind;
    for (std::size_t i = 0; i < kept.texts.size(); ++i, ++col) {
      const std::string& text = kept.texts[i];
      if (!text.empty()) {
        sheet.setText(col, kept.row, text);
      } else if (kept.emptied[i]) {
        // Emptied again as the user left it, so that the close still
        // refuses it rather than store a new member's 0 or main girder.
        sheet.setNumber(col, kept.row, 0);
        (void)sheet.clear(Block(col, kept.row));
      } else {
        sheet.clearCell(col, kept.row);
      }
    }
    sheet.setRowHidden(kept.row, hidden);
    if (kept.row < endRow) ShowListDefault(sheet, FrameColKind, kept.row, KindMainGirder);
  }
  kept = EndRowMembers{};
  if (endRow == 0 || !sheet.contains(FrameColWeight, endRow)) return;
  kept.row = endRow;
  for (int col = FrameColKind; col <= FrameColWeight; ++col) {
    kept.texts.push_back(sheet.text(col, endRow));
    kept.emptied.push_back(sheet.emptiedByEntry(col, endRow));
    sheet.clearCell(col, endRow);
  }
}

void ShowNewFrameCells(const DataSet& ds, Sheet& sheet) {
  const int count = std::max(0, ds.MemberCount);
  if (count == 0) return;
  for (int i = 0; i <= count; ++i) {
    const int row = MemberRow(i);
    if (!sheet.contains(FrameColumnCount, row)) break;
    // The close stores a member cell showing no number as 0, whatever the
    // record held.
    if (i < count) {
      ShowNumberDefault(sheet, FrameColStiffness, row, 0);
      ShowNumberDefault(sheet, FrameColWeight, row, 0);
    }
    // A node cell showing no number keeps what the record holds.
    const auto record = static_cast<std::size_t>(i);
    const MemberRecord kept = record < ds.Members.size() ? ds.Members[record] : MemberRecord{};
    ShowNumberDefault(sheet, FrameColCamber, row, ds.ConsiderHeight == 0 ? 0 : kept.Camber * 1000);
    ShowNumberDefault(sheet, FrameColConcLoad, row, kept.ConcLoad);
  }
}

void LayOutInFrame(const DataSet& ds, Sheet& sheet, EndRowMembers& kept) {
  SetSpreadInFrame(ds, sheet);
  KeepEndRowMembers(ds, sheet, kept);
  ShowNewFrameCells(ds, sheet);
}

void ReadInFrame(DataSet& ds, Sheet& sheet) {
  const int count = StoredMembers(ds);
  for (int i = 0; i < count; ++i) {
    MemberRecord& m = ds.Members[static_cast<std::size_t>(i)];
    const int row = MemberRow(i);
    if (!sheet.contains(FrameColumnCount, row)) break;
    sheet.setListIndex(FrameColKind, row, m.Kind);
    sheet.setNumber(FrameColLength, row, m.Length);
    sheet.setNumber(FrameColStiffness, row, m.Stiffness);
    sheet.setNumber(FrameColWeight, row, m.Weight);
    ReadNode(ds, sheet, m, row);
  }
  if (count > 0 && sheet.contains(FrameColumnCount, MemberRow(count)))
    ReadNode(ds, sheet, ds.Members[static_cast<std::size_t>(count)], MemberRow(count));
}

void SetFrameCount(DataSet& ds, int count) {
  ds.MemberCount = CountFromBox(count);
  // Records beyond a smaller count stay until the window stores: a count
  // typed digit by digit passes through smaller ones on its way.
  const auto records = static_cast<std::size_t>(ds.MemberCount) + 2;
  if (ds.MemberCount > 0 && ds.Members.size() < records) ds.Members.resize(records);
}

namespace {

// The records the members window stores for its count: the members, the end
// node and a new spare, as Open makes them. After a lowered count the end
// node's record was a member's: its member fields go, its node fields stay.
void SizeMembersForCount(DataSet& ds) {
  if (ds.MemberCount <= 0) {
    ds.Members = std::vector<MemberRecord>(1);
    return;
  }
  const auto count = static_cast<std::size_t>(ds.MemberCount);
  const bool lowered = CountWasLowered(ds.Members, ds.MemberCount, 2);
  SizeMemberArrays(ds);
  ds.Members[count + 1] = MemberRecord{};
  if (lowered) {
    const MemberRecord& end = ds.Members[count];
    ds.Members[count] = MemberRecord{.NodeName = end.NodeName,
                                     .Camber = end.Camber,
                                     .ConcLoad = end.ConcLoad,
                                     .Crossbeam = end.Crossbeam};
  }
}

}  // namespace

bool WriteInFrame(DataSet& ds, const Sheet& sheet, Ui& ui, RefusedEntry* at) {
  SizeMembersForCount(ds);
  if (ds.MemberCount <= 0) {
    // No members: no length, weight or load either.
    SetMemberPositions(ds);
    return true;
  }
  const int count = ds.MemberCount;
  for (int i = 0; i < count; ++i) {
    MemberRecord& m = ds.Members[static_cast<std::size_t>(i)];
    const int row = MemberRow(i);
    // Rows the grid does not have yet read as empty cells.
    const bool inGrid = sheet.contains(FrameColumnCount, row);
    const int kind = inGrid ? sheet.listIndex(FrameColKind, row) : -1;
    m.Kind = kind < 0 ? KindMainGirder : static_cast<Byte>(kind);
    // A member cell that shows no number holds a new member's 0: the window
    // filled every member's cells when it opened, and one still blank is a
    // row that was the end node's, whose member fields no window showed.
    if (inGrid) m.Length = sheet.number(FrameColLength, row).value_or(0);
    if (m.Length <= 0) {
      ui.message("部材長に０以下が入力されています。", "入力エラー", Icon::Error);
      NameRefused(at, RefusedCell(sheet, FrameColLength, row));
      return false;
    }
    if (!inGrid) continue;
    m.Stiffness = sheet.number(FrameColStiffness, row).value_or(0);
    m.Weight = ds.WeightPerMember == 1 ? sheet.number(FrameColWeight, row).value_or(0) : 0;
    WriteNode(ds, sheet, m, row);
  }
  if (sheet.contains(FrameColumnCount, MemberRow(count)))
    WriteNode(ds, sheet, ds.Members[static_cast<std::size_t>(count)], MemberRow(count));
  SetMemberPositions(ds);
  return true;
}

bool CloseInFrame(DataSet& ds, const Sheet& sheet, Ui& ui, RefusedEntry* at) {
  const bool stored = WriteInFrame(ds, sheet, ui, at);
  SetMainGirderRange(ds);
  SumFrameLength(ds);
  return stored;
}

double FrameLengthSum(const DataSet& ds, const Sheet& sheet) {
  return ColumnSum(sheet, FrameColLength, MemberRow(0), ds.MemberCount);
}

std::string TotalText(double length) {
  return formatNumber(length, "0.0000").value_or("");
}

FrameTotals FrameTotalTexts(const DataSet& ds) {
  return {TotalText(ds.MemberTotalLength), TotalText(ds.SectionTotalLength),
          TotalText(ds.BlockTotalLength)};
}

}  // namespace girvane
