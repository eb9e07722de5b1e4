/*
 * Describes the input windows and what their close does, and checks a window's grids before it
 * stores them. Two static tables hold one row per window and are searched by window id.
 * ConfirmInputWindow turns a successful close into a status code, a cleared open flag and
 * refreshed menus and tree. FindUnreadCell first scans every grid for a cell whose text its store
 * would not keep, and only then asks each grid's overflow check. RefuseUnreadCell reports the
 * first such cell in an error box, and CountChanged only refreshes the Results state after a count
 * box edit.
 */
#include "app/input/input_frame.h"

#include "app/command_states.h"
#include "app/input/grid_headings.h"
#include "app/input/number_entry_refusal.h"
#include "model/number_parse.h"
#include "ui/ui.h"

namespace girvane {

// The function-local static is built once on first call, so the returned reference and pointers
// into it stay valid for the program's life. Rows without a statusItem keep -1, as the two modal
// step dialogs do. The web-check rows reuse items 0 and 1 because statusItem indexes within its
// own status group.
const std::vector<InputWindowDef>& InputWindowDefs() {
  static const std::vector<InputWindowDef> defs = {
      {.windowId = "frmInCond", .caption = "入力－１）基本条件", .statusItem = 0},
      {.windowId = "frmInFrame",
       .caption = "入力－２）格点および格点間",
       .statusItem = 1,
       .confirmCount = &DataSet::MemberCount,
       .resizeMargins = 1.5,
       .countCaption = "格点間数："},
      {.windowId = "frmInFix",
       .caption = "入力－３）固定支点",
       .statusItem = 2,
       .resizeMargins = 2,
       .countCaption = "支点数ｎ："},
      {.windowId = "frmInStage",
       .caption = "入力－４）ステージ勾配",
       .statusItem = 3,
       .confirmed = 3,
       .resizeMargins = 1.5,
       .countCaption = "勾配変化数："},
      {.windowId = "frmInSect",
       .caption = "入力－５）断面長",
       .statusItem = 4,
       .confirmCount = &DataSet::SectionCount,
       .resizeMargins = 1.5,
       .countCaption = "断面数："},
      {.windowId = "frmInBlock",
       .caption = "入力－６）ブロック（ジョイント間）",
       .statusItem = 5,
       .confirmCount = &DataSet::BlockCount,
       .resizeMargins = 1.5,
       .countCaption = "ブロック数："},
      {.windowId = "frmInStiff", .caption = "入力－７）補剛材", .statusItem = 6},
      {.windowId = "frmInMove",
       .caption = "入力－８）移動支点",
       .statusItem = 7,
       .confirmed = 3,
       .resizeMargins = 1.5,
       .countCaption = "台車数："},
      {.windowId = "frmInWeight",
       .caption = "入力－９）カウンターウェイト",
       .statusItem = 8,
       .confirmed = 3,
       .resizeMargins = 1.5,
       .countCaption = "ウェイト数："},
      {.windowId = "frmInStep",
       .caption = "入力－１０）ステップ",
       .statusItem = 9,
       .setMenuCalc = true},
      {.windowId = "frmInStepManual",
       .caption = "入力－１０）ステップ（手動設定）",
       .modal = true,
       .resizeMargins = 1.5,
       .countCaption = "ステップ設定数："},
      {.windowId = "frmInStepManual2",
       .caption = "入力－１０）ステップ（手動設定－入力支援）",
       .modal = true,
       .resizeMargins = 1.5},
      {.windowId = "frmInWebCond",
       .caption = "腹板座屈照査－基本条件",
       .statusItem = 0,
       .statusGroup = StatusGroup::WebInput},
      {.windowId = "frmInWebCond2",
       .caption = "腹板座屈照査－条件（詳細）",
       .statusItem = 1,
       .countCaption = "照査パネル数：",
       .statusGroup = StatusGroup::WebInput},
  };
  return defs;
}

// Every row is in the SectInput group, so items 0 to 7 index SectInputStatus in menu order.
const std::vector<InputWindowDef>& SectInputWindowDefs() {
  using G = StatusGroup;
  static const std::vector<InputWindowDef> defs = {
      {.windowId = "frmInSectCond",
       .caption = "断面照査－断面条件",
       .statusItem = 0,
       .statusGroup = G::SectInput},
      {.windowId = "frmInSectOG",
       .caption = "断面照査－断面諸条件入力（汎用、腹板座屈照査のみ）",
       .statusItem = 1,
       .statusGroup = G::SectInput},
      {.windowId = "frmInSectIG",
       .caption = "断面照査－鈑桁断面の入力",
       .statusItem = 2,
       .statusGroup = G::SectInput},
      {.windowId = "frmInSectBG",
       .caption = "断面照査－箱桁断面の入力",
       .statusItem = 3,
       .statusGroup = G::SectInput},
      {.windowId = "frmInSectDIG",
       .caption = "断面照査－鋼床版鈑桁断面の入力",
       .statusItem = 4,
       .statusGroup = G::SectInput},
      {.windowId = "frmInSectDBG",
       .caption = "断面照査－鋼床版箱桁断面の入力",
       .statusItem = 5,
       .statusGroup = G::SectInput},
      {.windowId = "frmInSectOBG",
       .caption = "断面照査－開箱桁断面の入力",
       .statusItem = 6,
       .statusGroup = G::SectInput},
      {.windowId = "frmInSectALLG",
       .caption = "断面照査－全断面簡易版",
       .statusItem = 7,
       .statusGroup = G::SectInput},
  };
  return defs;
}

// A linear search of the main table, then the section table; the first row whose id matches wins.
const InputWindowDef* FindInputWindowDef(std::string_view windowId) {
  for (const auto* table : {&InputWindowDefs(), &SectInputWindowDefs()})
    for (const InputWindowDef& def : *table)
      if (windowId == def.windowId) return &def;
  return nullptr;
}

void ConfirmInputWindow(ShellContext& ctx, const InputWindowDef& def) {
  // A modal dialog (statusItem -1) confirms nothing: its status, open flag, menus and tree are
  // left as they were.
  if (def.statusItem < 0) return;
  const auto item = static_cast<std::size_t>(def.statusItem);
  // The group picks which status array the item indexes; at() throws std::out_of_range for an item
  // beyond that array.
  Byte& status = def.statusGroup == StatusGroup::WebInput    ? ctx.ds.WebInputStatus.at(item)
                 : def.statusGroup == StatusGroup::SectInput ? ctx.ds.SectInputStatus.at(item)
                                                             : ctx.ds.InputStatus.at(item);
  // A window with no count member always counts. frmInFrame counts only while MemberCount > 0, so
  // storing zero members keeps its old status.
  const bool counted = def.confirmCount == nullptr || ctx.ds.*def.confirmCount > 0;
  // A status of 0 is never raised. For example, frmInStage at status 1 becomes 3, and frmInFrame
  // at 2 with 5 members becomes 1.
  if (status != 0 && counted) status = def.confirmed;
  // The open flag is cleared even when the status stayed as it was.
  ItemOpenFlag(ctx.app, {def.statusGroup, def.statusItem}) = 0;
  if (def.setMenuCalc) SetMenuCalc(ctx.ds, ctx.shell.commands);
  // Every store may change a count the results were made for.
  SetMenuOut(ctx.ds, ctx.shell.commands);
  // The refresh comes after the command states are set, so the tree and menus show the new states.
  ctx.host.refreshTreeAndMenus();
}

void CountChanged(ShellContext& ctx) {
  SetMenuOut(ctx.ds, ctx.shell.commands);
  ctx.host.refreshTreeAndMenus();
}

namespace {

// This applies only to Edit cells that read numbers. Text holding any character besides spaces and
// tabs that parseEnteredNumber rejects counts as typed text: "abc" does, "  " does not.
bool HoldsTypedText(const Sheet& sheet, int col, int row) {
  if (sheet.type(col, row) != CellType::Edit || !sheet.format(col, row).readsNumber) return false;
  const std::string text = sheet.text(col, row);
  return text.find_first_not_of(" \t") != std::string::npos && !parseEnteredNumber(text);
}

// Number and Integer cells, and Edit cells that read numbers, show no number when they hold none
// and their text is blank.
bool ShowsNoNumber(const Sheet& sheet, int col, int row) {
  const CellFormat& format = sheet.format(col, row);
  const bool numberCell = format.type == CellType::Number || format.type == CellType::Integer ||
                          (format.type == CellType::Edit && format.readsNumber);
  return numberCell && !sheet.holdsNumber(col, row) &&
         sheet.text(col, row).find_first_not_of(" \t") == std::string::npos;
}

// A blank is refused only when the grid refuses blanks and its column is not one of leftToStore.
bool BlankRefused(const BlankNumbers& blanks, const Sheet& sheet, int col, int row) {
  if (!blanks.refused || !ShowsNoNumber(sheet, col, row)) return false;
  for (int left : blanks.leftToStore)
    if (left == col) return false;
  return true;
}

std::optional<UnreadWhy> UnreadIn(const CheckedGrid& grid, int col, int row) {
  const Sheet& sheet = *grid.sheet;
  // Unread pastes and typing are returned before the own-meanings test below, so a grid's meanings
  // never excuse them.
  if (sheet.holdsUnreadPaste(col, row)) return UnreadWhy::Pasted;
  // A number cell's meaning for an empty entry is not one for a typed text.
  if (sheet.holdsUnreadTyping(col, row)) return UnreadWhy::Typed;
  std::optional<UnreadWhy> why;
  // An emptied list cell is Unchosen; any other emptied cell is Emptied.
  if (sheet.emptiedByEntry(col, row))
    why = sheet.type(col, row) == CellType::List ? UnreadWhy::Unchosen : UnreadWhy::Emptied;
  else if (HoldsTypedText(sheet, col, row))
    why = UnreadWhy::Typed;
  else if (BlankRefused(grid.blanks, sheet, col, row))
    why = UnreadWhy::Emptied;
  // Where the grid gives this cell's entry a meaning of its own, the store keeps what it shows, so
  // nothing is reported.
  if (why && HasOwnMeaning(grid.meanings, col, row)) return std::nullopt;
  return why;
}

// Grids are searched in order, rows and columns from 1, skipping hidden rows and columns and cells
// that take no entry. The index i lets the caller find the grid again.
std::optional<UnreadCell> FindUnreadText(std::span<const CheckedGrid> grids) {
  for (std::size_t i = 0; i < grids.size(); ++i) {
    const Sheet& sheet = *grids[i].sheet;
    for (int row = 1; row <= sheet.rowCount(); ++row) {
      if (sheet.rowHidden(row)) continue;
      for (int col = 1; col <= sheet.columnCount(); ++col) {
        if (sheet.columnHidden(col) || !sheet.takesEntries(col, row)) continue;
        if (std::optional<UnreadWhy> why = UnreadIn(grids[i], col, row))
          return UnreadCell{i, {col, row}, *why};
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<UnreadCell> FindUnreadCell(std::span<const CheckedGrid> grids) {
  if (std::optional<UnreadCell> at = FindUnreadText(grids)) return at;
  // Overflow is checked only after no grid holds unread text, so a non-number in a later grid is
  // reported before an overflow in an earlier one. An empty std::function means the grid has no
  // overflow check.
  for (std::size_t i = 0; i < grids.size(); ++i)
    if (grids[i].overflow)
      if (std::optional<CellPos> cell = grids[i].overflow(*grids[i].sheet))
        return UnreadCell{i, *cell, UnreadWhy::TooLarge};
  return std::nullopt;
}

std::string UnreadCellMessage(const Sheet& sheet, const UnreadCell& at) {
  const std::string name = CellEntryName(sheet, at.cell);
  const std::string text = sheet.text(at.cell.col, at.cell.row);
  switch (at.why) {
    case UnreadWhy::Pasted: return PastedNotANumberMessage(name, text);
    case UnreadWhy::Typed: return NotANumberMessage(name, text);
    case UnreadWhy::Emptied: return NoNumberMessage(name);
    case UnreadWhy::Unchosen: return NoChoiceMessage(name);
    case UnreadWhy::TooLarge: {
      const std::optional<double> v = sheet.number(at.cell.col, at.cell.row);
      // A held number is shown in short form; otherwise the cell's raw text is shown.
      return TooLargeMessage(name, v ? ShortNumberText(*v) : text);
    }
  }
  // Reached only for a value outside the enumerators; it yields an empty message.
  return {};
}

std::optional<UnreadCell> RefuseUnreadCell(std::span<const CheckedGrid> grids, Ui& ui) {
  const std::optional<UnreadCell> at = FindUnreadCell(grids);
  // at->sheet is the grid index from the search and picks the sheet whose cell is named.
  if (at) ui.message(UnreadCellMessage(*grids[at->sheet].sheet, *at), "入力エラー", Icon::Error);
  return at;
}

}  // namespace girvane
