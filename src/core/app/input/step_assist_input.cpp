/*
 * Supports the step-table input aids. Each shows one kind of item (block groups, fixed supports,
 * carriages or counterweights) as a grid of steps by items, with "1" marking an item present in
 * that step. Each step's list for the kind records deletions and additions relative to the step
 * before. ListsToStates replays the lists into per-step states, and StatesToLists turns states
 * back into lists that name only the items that changed. ReadAssist fills the grid from the lists
 * and WriteAssist stores the grid back; both leave the lists alone when the step generation would
 * refuse any of them. SetSpreadAssist must run before ReadAssist so that the grid has its rows and
 * columns.
 */
#include "app/input/step_assist_input.h"

#include <algorithm>
#include <cmath>

#include "analysis/step_lists.h"
#include "app/input/grid_headings.h"
#include "ui/ui.h"

namespace girvane {

namespace {

// One entry per aid: the StepInRecord list it edits, each item's state before the first step, the
// window caption, and the error text, title and list kind used in messages.
struct AssistKind {
  String StepInRecord::*list;
  Byte before;  // every item's state before the first row
  const char* caption;
  const char* missing;
  const char* missingTitle;
  StepListKind listKind;
};

// Entries are looked up by kind - 1. Blocks and fixed supports start as present before the first
// step; carriages and weights start as absent.
const AssistKind kKinds[] = {
    {&StepInRecord::BlockList, 1, "入力－ステップ（手動設定－ブロックの入力支援）",
     "ステップ以外のデータができていません", "エラー", StepListKind::Blocks},
    {&StepInRecord::FixList, 1, "入力－ステップ（手動設定－固定支点の入力支援）",
     "固定支点が設定されていません！", "確認メッセージ", StepListKind::FixedSupports},
    {&StepInRecord::MoveList, 0, "入力－ステップ（手動設定－移動支点の入力支援）",
     "移動支点が設定されていません！", "確認メッセージ", StepListKind::Carriages},
    {&StepInRecord::WeightList, 0, "入力－ステップ（手動設定－カウンターウェイトの入力支援）",
     "カウンターウェイトが設定されていません！", "確認メッセージ", StepListKind::Weights},
};

const AssistKind* KindOf(Byte kind) {
  // A kind outside 1 to 4 gives null. SetSpreadAssist and ReadAssist dereference the result
  // without checking it, so their callers must pass a valid kind.
  return kind >= 1 && kind <= 4 ? &kKinds[kind - 1] : nullptr;
}

int RowCount(const DataSet& ds) {
  // The row count is StepInCount, clamped between 0 and the number of stored StepInData records.
  return static_cast<int>(
      std::clamp<Long>(ds.StepInCount, 0, static_cast<Long>(ds.StepInData.size())));
}

int GridRow(int i) {
  // Step i (from 0) sits just below the heading rows.
  return i + StepAssistHeadingRows + 1;
}

int GridColumn(int j) {
  // Item j (from 1) sits in column j + StepAssistFirstItemColumn - 1, so item 1 is in the first
  // item column.
  return j + StepAssistFirstItemColumn - 1;
}

std::string ItemName(const DataSet& ds, Byte kind, int j) {
  // j is 1-based. An item beyond the stored supports, carriages or weights gets an empty name.
  const auto k = static_cast<std::size_t>(j - 1);
  switch (kind) {
    case StepAssistBlocks: return "ｸﾞﾙｰﾌﾟ" + std::to_string(j);
    case StepAssistFixed: return k < ds.FixedSupports.size() ? ds.FixedSupports[k].Name : "";
    case StepAssistMoving: return k < ds.Carriages.size() ? ds.Carriages[k].Name : "";
    case StepAssistWeights: return k < ds.CounterWeights.size() ? ds.CounterWeights[k].Name : "";
    default: return "";
  }
}

std::string SetSpreadAssist(const DataSet& ds, Byte kind, Sheet& sheet) {
  const int rows = RowCount(ds);
  const int items = StepAssistItemCount(ds, kind);
  sheet.setRowCount(rows + StepAssistHeadingRows);
  // There is one column per item, after the leading columns.
  sheet.setColumnCount(items + StepAssistFirstItemColumn - 1);
  sheet.setColumnWidth(1, 5.37);
  // Headings and row numbers are shown, never read back.
  SetHeadingCells(sheet, sheet.columnCount(), StepAssistHeadingRows);
  // These blocks end at GridRow(rows - 1), which would fall inside the headings when there are no
  // rows, so they are skipped then.
  if (rows > 0) {
    const Block numbers(1, GridRow(0), 1, GridRow(rows - 1));
    sheet.setFormat(numbers, StaticCell());
    sheet.setBackground(numbers, RgbGrey);
    sheet.setAlignment(numbers, HAlign::Center);
    // The spacer column is never read: it takes no entry.
    const Block spacer(2, GridRow(0), 2, GridRow(rows - 1));
    sheet.setBackground(spacer, RgbGrey);
    sheet.setLocked(spacer, true);
    if (items > 0) {
      const Block states(GridColumn(1), GridRow(0), GridColumn(items), GridRow(rows - 1));
      sheet.setFormat(states, NumberEntryCell());  // plain cells, read back as numbers
      sheet.setAlignment(states, HAlign::Center);
    }
  }
  for (int i = 0; i < rows; ++i) sheet.setText(1, GridRow(i), std::to_string(i + 1));
  for (int j = 1; j <= items; ++j) {
    // Heading row 1 shows the item's number and heading row 2 its name.
    sheet.setText(GridColumn(j), 1, std::to_string(j));
    sheet.setText(GridColumn(j), 2, ItemName(ds, kind, j));
  }
  // KindOf is dereferenced here, so kind must be 1 to 4.
  return KindOf(kind)->caption;
}

// The kind's list of every row of the table, as typed.
std::vector<std::string> TypedLists(const DataSet& ds, const AssistKind& k) {
  const int rows = RowCount(ds);
  std::vector<std::string> lists;
  lists.reserve(static_cast<std::size_t>(rows));
  for (int i = 0; i < rows; ++i)
    lists.push_back(ds.StepInData[static_cast<std::size_t>(i)].*k.list);
  return lists;
}

// Whether the step generation would refuse a list of the kind in any row.
// States read from such a list are not what the engineer meant, so nothing
// written back from them may replace the lists.
bool AnyListRefused(const std::vector<std::string>& lists, int items) {
  return std::any_of(lists.begin(), lists.end(), [items](const std::string& list) {
    return RefusedListEntry(ReadStepListCell(list, items)).has_value();
  });
}

bool ReadAssist(const DataSet& ds, Byte kind, Sheet& sheet, Ui& ui) {
  const AssistKind& k = *KindOf(kind);
  const int rows = RowCount(ds);
  const int items = StepAssistItemCount(ds, kind);
  // With no steps or no items, an error is shown and the grid stays as SetSpreadAssist laid it
  // out.
  if (rows <= 0 || items <= 0) {
    ui.message(k.missing, k.missingTitle, Icon::Error);
    return false;
  }
  const std::vector<std::string> lists = TypedLists(ds, k);
  std::vector<WrongListEntry> wrong;
  const StepStates states = ListsToStates(lists, items, k.before, &wrong);
  for (const WrongListEntry& w : wrong)
    ui.message(WrongListEntryText(k.listKind, w.row + 1, w.entry), "エラー", Icon::Error);
  // Every item cell is rewritten, with "1" for present and empty for absent.
  for (int i = 0; i < rows; ++i)
    for (int j = 1; j <= items; ++j)
      sheet.setText(
          GridColumn(j), GridRow(i),
          states[static_cast<std::size_t>(i)][static_cast<std::size_t>(j - 1)] ? "1" : "");
  // The states of a refused list are shown for reference only: the lists
  // are corrected in the table, not here.
  sheet.setReadOnly(AnyListRefused(lists, items));
  return true;
}

bool Present(const Sheet& sheet, int col, int row) {
  if (!sheet.contains(col, row)) return false;
  const std::optional<double> v = sheet.number(col, row);
  // A cell whose number rounds to 1 or more is present: 0.6 counts as present, while 0.4, 0 and
  // non-numeric text count as absent.
  return v && std::nearbyint(*v) >= 1;
}

void WriteAssist(DataSet& ds, Byte kind, const Sheet& sheet) {
  const AssistKind* k = KindOf(kind);
  if (k == nullptr) return;
  const int rows = RowCount(ds);
  const int items = StepAssistItemCount(ds, kind);
  // When any list would be refused, the lists are left as typed, matching the read-only grid that
  // ReadAssist shows in that case.
  if (AnyListRefused(TypedLists(ds, *k), items)) return;
  StepStates states(static_cast<std::size_t>(rows),
                    std::vector<Byte>(static_cast<std::size_t>(items)));
  for (int i = 0; i < rows; ++i)
    for (int j = 1; j <= items; ++j)
      states[static_cast<std::size_t>(i)][static_cast<std::size_t>(j - 1)] =
          Present(sheet, GridColumn(j), GridRow(i)) ? 1 : 0;
  // The lists are rebuilt from the same starting state that ReadAssist replayed from.
  std::vector<std::string> lists = StatesToLists(states, k->before);
  for (int i = 0; i < rows; ++i)
    ds.StepInData[static_cast<std::size_t>(i)].*k->list =
        std::move(lists[static_cast<std::size_t>(i)]);
}

// One list part applied to a row's states; a wrong entry is noted.
void ApplyPart(const ListPart& part, Byte value, int row, std::vector<Byte>& state,
               std::vector<WrongListEntry>* wrong) {
  // Item numbers in a part are 1-based.
  for (const Long g : part.Items) state[static_cast<std::size_t>(g - 1)] = value;
  if (part.Wrong && wrong != nullptr) wrong->push_back({row, *part.Wrong});
}

}  // namespace

StepStates ListsToStates(const std::vector<std::string>& lists, int items, Byte before,
                         std::vector<WrongListEntry>* wrong) {
  StepStates states;
  states.reserve(lists.size());
  // The state carries over from one step to the next: each row starts from the previous row's
  // state, and the first row starts from before. A negative items gives an empty state.
  std::vector<Byte> state(static_cast<std::size_t>(std::max(items, 0)), before);
  for (std::size_t i = 0; i < lists.size(); ++i) {
    const std::string& list = lists[i];
    const int row = static_cast<int>(i);
    const StepListCell cell = ReadStepListCell(list, items);
    // Within a row, additions are applied before deletions, so an item named in both parts ends up
    // absent.
    if (cell.Wrong && wrong != nullptr) wrong->push_back({row, *cell.Wrong});
    ApplyPart(cell.Add, 1, row, state, wrong);
    ApplyPart(cell.Del, 0, row, state, wrong);
    if (cell.Unread && wrong != nullptr) wrong->push_back({row, *cell.Unread});
    // A copy of the state is pushed, so later rows' changes do not reach earlier states.
    states.push_back(state);
  }
  return states;
}

std::vector<std::string> StatesToLists(const StepStates& states, Byte before) {
  std::vector<std::string> lists;
  lists.reserve(states.size());
  const std::vector<Byte>* previous = nullptr;
  for (const std::vector<Byte>& state : states) {
    std::vector<Long> added;
    std::vector<Long> removed;
    for (std::size_t j = 0; j < state.size(); ++j) {
      // Each item is compared with its state in the previous row, or with before in the first row;
      // previous points into states, which is not modified.
      const Byte was = previous != nullptr && j < previous->size() ? (*previous)[j] : before;
      // Any nonzero value counts as present.
      const Byte now = state[j] != 0 ? 1 : 0;
      if (now == (was != 0 ? 1 : 0)) continue;
      (now ? added : removed).push_back(static_cast<Long>(j + 1));
    }
    const std::string d = MakeListPart('D', removed);
    const std::string a = MakeListPart('A', added);
    // The deletion part comes first, and a comma joins the two parts only when both are non-empty.
    // A row with no change gets an empty list.
    lists.push_back(d.empty() || a.empty() ? d + a : d + "," + a);
    previous = &state;
  }
  return lists;
}

int StepAssistItemCount(const DataSet& ds, Byte kind) {
  switch (kind) {
    case StepAssistBlocks: {
      Long highest = 0;
      // The item count is the highest group among the blocks in use, so unused lower group numbers
      // still get columns, and only negative or absent groups give 0.
      const auto blocks = std::clamp<Long>(ds.BlockCount, 0, static_cast<Long>(ds.Blocks.size()));
      for (Long i = 0; i < blocks; ++i)
        highest = std::max(highest, ds.Blocks[static_cast<std::size_t>(i)].Group);
      return static_cast<int>(highest);
    }
    // A negative count gives no items.
    case StepAssistFixed: return static_cast<int>(std::max<Long>(ds.SupportCount, 0));
    case StepAssistMoving: return static_cast<int>(std::max<Long>(ds.CarriageCount, 0));
    case StepAssistWeights: return static_cast<int>(std::max<Long>(ds.WeightCount, 0));
    default: return 0;
  }
}

std::string SetSpreadAssistBlock(const DataSet& ds, Sheet& sheet) {
  return SetSpreadAssist(ds, StepAssistBlocks, sheet);
}
std::string SetSpreadAssistFix(const DataSet& ds, Sheet& sheet) {
  return SetSpreadAssist(ds, StepAssistFixed, sheet);
}
std::string SetSpreadAssistMove(const DataSet& ds, Sheet& sheet) {
  return SetSpreadAssist(ds, StepAssistMoving, sheet);
}
std::string SetSpreadAssistWeight(const DataSet& ds, Sheet& sheet) {
  return SetSpreadAssist(ds, StepAssistWeights, sheet);
}

bool ReadAssistBlock(const DataSet& ds, Sheet& sheet, Ui& ui) {
  return ReadAssist(ds, StepAssistBlocks, sheet, ui);
}
bool ReadAssistFix(const DataSet& ds, Sheet& sheet, Ui& ui) {
  return ReadAssist(ds, StepAssistFixed, sheet, ui);
}
bool ReadAssistMove(const DataSet& ds, Sheet& sheet, Ui& ui) {
  return ReadAssist(ds, StepAssistMoving, sheet, ui);
}
bool ReadAssistWeight(const DataSet& ds, Sheet& sheet, Ui& ui) {
  return ReadAssist(ds, StepAssistWeights, sheet, ui);
}

void WriteAssistBlock(DataSet& ds, const Sheet& sheet) {
  WriteAssist(ds, StepAssistBlocks, sheet);
}
void WriteAssistFix(DataSet& ds, const Sheet& sheet) {
  WriteAssist(ds, StepAssistFixed, sheet);
}
void WriteAssistMove(DataSet& ds, const Sheet& sheet) {
  WriteAssist(ds, StepAssistMoving, sheet);
}
void WriteAssistWeight(DataSet& ds, const Sheet& sheet) {
  WriteAssist(ds, StepAssistWeights, sheet);
}

bool ReadInStepManual2(const DataSet& ds, Byte kind, Sheet& sheet, Ui& ui, std::string& caption) {
  // An unknown kind is refused before anything is laid out.
  if (KindOf(kind) == nullptr) return false;
  caption = SetSpreadAssist(ds, kind, sheet);
  return ReadAssist(ds, kind, sheet, ui);
}

void WriteInStepManual2(DataSet& ds, Byte kind, const Sheet& sheet) {
  WriteAssist(ds, kind, sheet);
}

bool ShowAssistStateAsStored(Sheet& sheet, int col, int row) {
  // Heading rows, non-item columns, cells outside the sheet and cells holding an unread paste are
  // left alone.
  if (row <= StepAssistHeadingRows || col < StepAssistFirstItemColumn ||
      !sheet.contains(col, row) || sheet.holdsUnreadPaste(col, row))
    return false;
  // The cell is redrawn as WriteAssist would read it: "2" becomes "1" and "0" becomes empty. The
  // result is true only when the text actually changed.
  const char* state = Present(sheet, col, row) ? "1" : "";
  if (sheet.text(col, row) == state) return false;
  sheet.setText(col, row, state);
  return true;
}

}  // namespace girvane
