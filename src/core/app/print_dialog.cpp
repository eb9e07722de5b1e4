/*
 * Keeps the print dialog's check boxes, paper labels and paper buttons as plain records, in step
 * with the data set's print flags and report options. The tables built in the anonymous namespace
 * fix each box's id, caption and report item. load runs setPrintEnabled, setPaperLabel and
 * readPrint in that order, so boxes are read from flags already trimmed to what can print. Every
 * change of a box goes through setChecked, which runs changeRule; the rule may clear the box again
 * or enable its sub-boxes. The presets and clearAll also work box by box through setChecked, and
 * writePrint copies the boxes back before the preview functions open the report window.
 */
#include "app/print_dialog.h"

#include <initializer_list>
#include <stdexcept>

#include "files/result_availability.h"
#include "report/report_target.h"
#include "ui/error_table.h"

namespace girvane {

namespace {

// The boxes in the order readPrint sets them: a parent before its sub-boxes.
std::vector<PrintBox> DialogBoxes() {
  std::vector<PrintBox> boxes;
  // Every box starts enabled and cleared, with no report option; its item number is the PrtItems
  // index that readPrint and writePrint use.
  auto add = [&](int frame, int index, const char* caption, int item) {
    boxes.push_back({{frame, index}, caption, item, nullptr, true, false});
  };
  const char* locations[] = {"断面", "ﾌﾞﾛｯｸ", "格点", "ﾊﾟﾈﾙ"};
  add(1, 0, "表題", ItemCover);
  add(1, 1, "入力データ", ItemInData);
  const char* results[] = {"モデル図",   "ステップ図", "断面力図", "反力図",
                           "先端高さ図", "反力",       "先端高さ", "最大最小断面力"};
  // Boxes 2(0) to 2(7) map to eight consecutive items starting at ItemFigModel.
  for (int k = 0; k <= 7; ++k) add(2, k, results[k], ItemFigModel + k);
  // The location sub-boxes 2(21) to 2(24) take the four items from ItemForceMaxSect and are added
  // after 2(7), so readPrint sets them after their chapter.
  for (int k = 0; k < 4; ++k) add(2, 21 + k, locations[k], ItemForceMaxSect + k);
  add(2, 8, "転倒安定照査", ItemTabTurn);
  add(2, 81, "桁変形を考慮しない", ItemTurnStep);
  add(2, 82, "考慮する", ItemTurnForce);
  add(2, 10, "梁計算用入力・計算結果", ItemTabFrame);
  add(3, 0, "入力データ", ItemInSect);
  // The three state-and-location groups of frame 3 share one shape.
  struct Group {
    int index;
    const char* caption;
    int item;
  };
  for (Group g : {Group{1, "抵抗モーメント", ItemResistM}, Group{2, "応力度（一覧）", ItemStress},
                  Group{3, "応力度（詳細）", ItemStressDetail}}) {
    add(3, g.index, g.caption, g.item);
    // Each group relies on its items lying in the order chapter, two states, four locations. Group
    // 2 gives boxes 3(2), 3(21), 3(22) and 3(201) to 3(204) for items ItemStress to ItemStress +
    // 6.
    add(3, g.index * 10 + 1, "補強なし", g.item + 1);
    add(3, g.index * 10 + 2, "補強後", g.item + 2);
    for (int k = 0; k < 4; ++k) add(3, g.index * 100 + 1 + k, locations[k], g.item + 3 + k);
  }
  add(4, 0, "入力データ", ItemInWeb);
  for (Group g : {Group{1, "腹板座屈照査（一覧）", ItemWebBuckle},
                  Group{2, "腹板座屈照査（詳細）", ItemWebDetail}}) {
    add(4, g.index, g.caption, g.item);
    add(4, g.index * 10 + 1, "補強なし", g.item + 1);
    add(4, g.index * 10 + 2, "補強後", g.item + 2);
  }
  add(5, 0, "断面構成図", ItemFigSectStruct);
  struct Option {
    const char* caption;
    Byte ReportSettings::*member;
  };
  const Option options[] = {{"章項目を印刷", &ReportSettings::PrtChapHead},
                            {"章番号を印刷", &ReportSettings::PrtChapNo},
                            {"図番を印刷", &ReportSettings::PrtFigNo},
                            {"English", &ReportSettings::PrtEnglish}};
  // Option boxes carry item -1 and a member pointer; readPrint and writePrint test the pointer,
  // never the item, to tell them apart.
  for (int k = 0; k < 4; ++k)
    boxes.push_back({{6, k}, options[k].caption, -1, options[k].member, true, false});
  return boxes;
}

std::vector<PaperLabel> DialogLabels() {
  std::vector<PaperLabel> labels;
  auto add = [&](int frame, int index, int item) {
    // Labels start enabled and visible with empty text; setPaperLabel fills the text and
    // setPrintEnabled sets the enabled state.
    labels.push_back({frame, index, item, true, true, ""});
  };
  add(1, 1, ItemInData);
  for (int k = 0; k <= 7; ++k) add(2, k, ItemFigModel + k);
  add(2, 8, ItemTabTurn);
  add(2, 10, ItemTabFrame);
  add(3, 0, ItemInSect);
  add(3, 1, ItemResistM);
  add(3, 2, ItemStress);
  add(3, 3, ItemStressDetail);
  add(4, 0, ItemInWeb);
  add(4, 1, ItemWebBuckle);
  add(4, 2, ItemWebDetail);
  add(5, 0, ItemFigSectStruct);
  return labels;
}

std::vector<PaperButton> DialogPaperButtons() {
  std::vector<PaperButton> buttons;
  // Buttons 3(0) to 3(5) belong to the first six figure items. The frame 5 button starts disabled,
  // and setPrintEnabled never enables it.
  for (int k = 0; k <= 5; ++k) buttons.push_back({3, k, ItemFigModel + k, true});
  buttons.push_back({5, 0, ItemFigSectStruct, false});
  return buttons;
}

}  // namespace

std::string GetPaperText(Long paperSize, Byte orientation) {
  std::string text;
  // An unknown size yields only the orientation part, and an unknown orientation only the size
  // part: PaperA3 with orientation 1 gives "A3横".
  if (paperSize == PaperA4) text = "A4";
  if (paperSize == PaperA3) text = "A3";
  if (paperSize == PaperA2) text = "A2";
  if (orientation == 0) text += "縦";
  if (orientation == 1) text += "横";
  return text;
}

PrintDialogModel::PrintDialogModel(DataSet& ds)
    : ds_(ds), boxes_(DialogBoxes()), labels_(DialogLabels()), buttons_(DialogPaperButtons()) {}

// A linear search; an id that DialogBoxes did not create throws, so every rule and preset must
// name existing boxes.
PrintBox& PrintDialogModel::find(PrintBoxId id) {
  for (PrintBox& box : boxes_)
    if (box.id == id) return box;
  throw std::out_of_range("no such box in the print dialog");
}

const PrintBox& PrintDialogModel::box(PrintBoxId id) const {
  // Reuses find's search; the const_cast only lifts const for the lookup, and the box is handed
  // back read-only.
  return const_cast<PrintDialogModel*>(this)->find(id);
}

const PaperLabel& PrintDialogModel::label(int frame, int index) const {
  for (const PaperLabel& label : labels_)
    if (label.frame == frame && label.index == index) return label;
  throw std::out_of_range("no such paper label in the print dialog");
}

void PrintDialogModel::load() {
  // Availability comes first: setPrintEnabled clears the flags of what cannot print, so readPrint
  // never ticks a box for an unavailable item.
  setPrintEnabled();
  setPaperLabel();
  readPrint();
}

void PrintDialogModel::statusChanged() {
  // The ticks are saved first, so reading them back keeps each tick that the new availability
  // still allows.
  writePrint();
  // Cleared without their change rules, so that reading the flags back runs
  // each rule as the load does.
  for (PrintBox& box : boxes_) box.checked = false;
  load();
}

void PrintDialogModel::setEnabled(PrintBoxId id, bool enabled) {
  find(id).enabled = enabled;
}

void PrintDialogModel::setPrintEnabled() {
  // can is indexed by item number and taken once, so every rule here judges the same snapshot of
  // the statuses.
  const std::array<bool, PrtItemCount> can = PrintableItems(ds_);
  auto ok = [&](int item) { return can[static_cast<std::size_t>(item)]; };
  auto clear = [&](std::initializer_list<int> items) {
    for (int item : items) ds_.PrtItems[static_cast<std::size_t>(item)].PrintFlag = 0;
  };
  // A box that cannot be chosen clears the flags that go with it.
  auto rule = [&](PrintBoxId id, bool enabled, std::initializer_list<int> items) {
    setEnabled(id, enabled);
    if (!enabled) clear(items);
  };

  // The cover, the input data and the four report options can always be chosen.
  for (PrintBoxId id : {PrintBoxId{1, 0}, {1, 1}, {6, 0}, {6, 1}, {6, 2}, {6, 3}})
    setEnabled(id, true);
  for (int k = 0; k <= 7; ++k) rule({2, k}, ok(ItemFigModel + k), {ItemFigModel + k});
  // These sub-boxes follow the force-table item and lose no flags; when 2(7) is later ticked or
  // cleared, its change rule enables or disables them again.
  for (int k = 21; k <= 24; ++k) setEnabled({2, k}, ok(ItemTabForceMax));
  // An unavailable overturning chapter clears its own flag and the flags of both variants.
  rule({2, 8}, ok(ItemTabTurn), {ItemTabTurn, ItemTurnStep, ItemTurnForce});
  rule({2, 81}, ok(ItemTurnStep), {ItemTurnStep});
  rule({2, 82}, ok(ItemTurnForce), {ItemTurnForce});
  rule({2, 10}, ok(ItemTabFrame), {ItemTabFrame});

  rule({3, 0}, ok(ItemInSect), {ItemInSect});
  // Resisting moments (1) and stresses (2): a chapter, its two states and
  // its four location kinds, which keep their flags.
  for (int g = 1; g <= 2; ++g) {
    const int item = g == 1 ? ItemResistM : ItemStress;
    rule({3, g}, ok(item), {item, item + 1, item + 2});
    rule({3, g * 10 + 1}, ok(item + 1), {item + 1});
    rule({3, g * 10 + 2}, ok(item + 2), {item + 2});
    for (int k = 1; k <= 4; ++k) setEnabled({3, g * 100 + k}, ok(item));
  }
  // The stress detail prints nothing: its boxes are never enabled, and only
  // its chapter and states lose their flags, by the stages available.
  for (int index : {3, 31, 32, 301, 302, 303, 304}) setEnabled({3, index}, false);
  for (int item : {ItemStressDetail, ItemStressDetailBefore, ItemStressDetailAfter})
    if (!ok(item)) clear({item});

  rule({4, 0}, ok(ItemInWeb), {ItemInWeb});
  for (int g = 1; g <= 2; ++g) {
    const int item = g == 1 ? ItemWebBuckle : ItemWebDetail;
    rule({4, g}, ok(item), {item, item + 1, item + 2});
    rule({4, g * 10 + 1}, ok(item + 1), {item + 1});
    rule({4, g * 10 + 2}, ok(item + 2), {item + 2});
  }
  rule({5, 0}, ok(ItemFigSectStruct), {ItemFigSectStruct});

  // Labels and paper buttons follow their boxes.
  for (PaperLabel& label : labels_) {
    // Frame 1's label is always enabled, and the stress-detail label 3(3) is hidden and disabled.
    // Every other label copies the enabled state of the box with the same frame and index.
    if (label.frame == 1)
      label.enabled = true;
    else if (label.frame == 3 && label.index == 3)
      label.enabled = label.visible = false;
    else
      label.enabled = box({label.frame, label.index}).enabled;
  }
  // Paper button 3(k) follows figure box 2(k), not a box of frame 3; every other button ends
  // disabled.
  for (PaperButton& button : buttons_)
    button.enabled = button.frame == 3 && box({2, button.index}).enabled;
}

void PrintDialogModel::setPaperLabel() {
  for (PaperLabel& label : labels_) {
    // Each label shows the stored paper of its own item, which is why paperButton writes the
    // labels again.
    const PrtItemRecord& item = ds_.PrtItems[static_cast<std::size_t>(label.item)];
    label.text = GetPaperText(item.PaperSize, item.Orientation);
  }
}

void PrintDialogModel::readPrint() {
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    const PrintBox& box = boxes_[i];
    // Option boxes read their byte through the member pointer on the data set, and the other boxes
    // read the item's PrintFlag; only the value 1 ticks the box.
    Byte flag = box.option != nullptr ? ds_.*box.option
                                      : ds_.PrtItems[static_cast<std::size_t>(box.item)].PrintFlag;
    // Going through setChecked runs each newly ticked box's rule, and the parents-first order
    // means a parent's rule has run before its sub-boxes are read.
    setChecked(box.id, flag == 1);
  }
}

void PrintDialogModel::writePrint() const {
  for (const PrintBox& box : boxes_) {
    // Disabled boxes are written too, so a box cleared by a rule also clears its flag here.
    Byte flag = box.checked ? 1 : 0;
    if (box.option != nullptr)
      ds_.*box.option = flag;
    else
      ds_.PrtItems[static_cast<std::size_t>(box.item)].PrintFlag = flag;
  }
}

void PrintDialogModel::setChecked(PrintBoxId id, bool checked) {
  PrintBox& box = find(id);
  // An unchanged state returns before the rule runs. This ends the recursion when a rule clears
  // its own box, because the second call finds the box already cleared.
  if (box.checked == checked) return;
  box.checked = checked;
  changeRule(id);
}

void PrintDialogModel::changeRule(PrintBoxId id) {
  const DataSet& s = ds_;
  const std::array<bool, PrtItemCount> can = PrintableItems(s);
  auto ok = [&](int item) { return can[static_cast<std::size_t>(item)]; };
  const bool checked = find(id).checked;
  // An unavailable figure box cannot stay ticked. The clearing call reruns this rule, which finds
  // the box cleared and returns, so the 2(7) sub-box branch below is never reached for an
  // unavailable 2(7).
  if (id.frame == 2 && id.index <= 7 && !ok(ItemFigModel + id.index)) {
    setChecked(id, false);
    return;
  }
  if (id == PrintBoxId{2, 8} && !ok(ItemTabTurn)) {
    setChecked(id, false);
    return;
  }
  if (id == PrintBoxId{2, 7}) {
    // The location kinds follow the chapter from its first change on.
    for (int k = 21; k <= 24; ++k) setEnabled({2, k}, checked);
    return;
  }
  if (id == PrintBoxId{2, 8}) {
    // Each overturning variant is enabled only while the chapter is ticked and the variant's own
    // item can print; the variants' ticks are left unchanged.
    setEnabled({2, 81}, checked && ok(ItemTurnStep));
    setEnabled({2, 82}, checked && ok(ItemTurnForce));
    return;
  }
  if (id == PrintBoxId{2, 10} && !ok(ItemTabFrame)) {
    setChecked(id, false);
    return;
  }
  if (id == PrintBoxId{3, 0}) {
    // The listing needs the conditions and one confirmed kind of section.
    const bool dimensions =
        s.SectInputStatus[1] == 1 || s.SectInputStatus[2] == 1 || s.SectInputStatus[3] == 1;
    // With SectInputStatus {1, 0, 2, 0} no kind is confirmed, so the box clears. This rule reads
    // the statuses, not the printable items.
    if (!(s.SectInputStatus[0] == 1 && dimensions)) setChecked(id, false);
    return;
  }
  if ((id == PrintBoxId{3, 1} && !ok(ItemResistM)) || (id == PrintBoxId{3, 2} && !ok(ItemStress)))
    setChecked(id, false);
}

void PrintDialogModel::presetAll(bool standard) {
  const std::array<bool, PrtItemCount> can = PrintableItems(ds_);
  auto ok = [&](int item) { return can[static_cast<std::size_t>(item)]; };
  // The standard report leaves out the reaction and tip-height figures, the
  // beam model per step and the node variants.
  auto set = [&](PrintBoxId id, bool checked) {
    // selectAll ticks these boxes by availability like the rest; only standard forces them clear.
    const bool leftOut = id == PrintBoxId{2, 3} || id == PrintBoxId{2, 4} ||
                         id == PrintBoxId{2, 23} || id == PrintBoxId{3, 103} ||
                         id == PrintBoxId{3, 203} || id == PrintBoxId{2, 10};
    // Presets also go through setChecked, so change rules still run and may clear a box again. The
    // report options of frame 6 are never touched here.
    setChecked(id, checked && !(standard && leftOut));
  };
  set({1, 0}, true);
  set({1, 1}, true);
  for (int k = 0; k <= 7; ++k) set({2, k}, ok(ItemFigModel + k));
  // Set after 2(7), whose rule has already enabled or disabled these sub-boxes by its new state.
  for (int k = 21; k <= 24; ++k) set({2, k}, ok(ItemTabForceMax));
  set({2, 8}, ok(ItemTabTurn));
  set({2, 81}, ok(ItemTurnStep));
  set({2, 82}, ok(ItemTurnForce));
  set({2, 10}, ok(ItemTabFrame));
  set({3, 0}, ok(ItemInSect));
  for (int g = 1; g <= 2; ++g) {
    const int item = g == 1 ? ItemResistM : ItemStress;
    set({3, g}, ok(item));
    set({3, g * 10 + 1}, ok(item + 1));
    set({3, g * 10 + 2}, ok(item + 2));
    for (int k = 1; k <= 4; ++k) set({3, g * 100 + k}, ok(item));
  }
  // Both presets always clear the stress-detail boxes.
  for (int index : {3, 31, 32, 301, 302, 303, 304}) set({3, index}, false);
  set({4, 0}, ok(ItemInWeb));
  for (int g = 1; g <= 2; ++g) {
    const int item = g == 1 ? ItemWebBuckle : ItemWebDetail;
    set({4, g}, ok(item));
    set({4, g * 10 + 1}, ok(item + 1));
    set({4, g * 10 + 2}, ok(item + 2));
  }
  set({5, 0}, ok(ItemFigSectStruct));
}

void PrintDialogModel::selectAll() {
  presetAll(false);
}

void PrintDialogModel::standard() {
  presetAll(true);
}

void PrintDialogModel::clearAll() {
  // Frame 6 is not in this order, so clearing all keeps the report options.
  std::vector<PrintBoxId> order = {{1, 0}, {1, 1}};
  for (int k = 0; k <= 8; ++k) order.push_back({2, k});
  for (int k : {10, 21, 22, 23, 24, 81, 82}) order.push_back({2, k});
  // Frames 3 to 5 in the order of readPrint.
  for (const PrintBox& box : boxes_)
    if (box.id.frame >= 3 && box.id.frame <= 5) order.push_back(box.id);
  // Each box is cleared through setChecked. Clearing a ticked 2(7) whose item can print disables
  // 2(21) to 2(24), and clearing a ticked 2(8) whose item can print disables 2(81) and 2(82).
  for (PrintBoxId id : order) setChecked(id, false);
}

void PrintDialogModel::paperButton(int k, AppState& app,
                                   const std::function<void()>& runPaperDialog) {
  // Button k edits the paper of item ItemFigModel + k through the AppState exchange fields, so a
  // dialog that leaves those fields untouched leaves the item's paper as it was.
  PrtItemRecord& item = ds_.PrtItems[static_cast<std::size_t>(ItemFigModel + k)];
  app.PaperSizeEdit = item.PaperSize;
  app.PaperOrientEdit = item.Orientation;
  runPaperDialog();
  item.PaperSize = app.PaperSizeEdit;
  item.Orientation = app.PaperOrientEdit;
  setPaperLabel();
}

void AskPrintFile(AppState& app, Ui& ui) {
  Answer answer = ui.ask(
      "印刷内容をファイル(ﾘｯﾁﾃｷｽﾄ形式)で保存しますか？\r\n"
      "尚、図はファイルに含みません。また行列数・ページ数は同じではありません。",
      "問合せ", Icon::Question, Buttons::YesNo, Answer::Yes);
  // Any answer but Yes turns the RTF output off; this function never sets PrtRtfFlag to 1, so the
  // caller sets it beforehand.
  if (answer != Answer::Yes) {
    app.PrtRtfFlag = 0;
    return;
  }
  std::optional<std::string> path = ui.saveFile(Filter::Rtf, app.NowDir, "");
  // A missing path and an empty path are both reported as a cancelled dialog.
  if (!path || path->empty()) {
    ui.status(errorText(SaveAsErrorText, ErrorCode::DialogCancelled));
    app.PrtRtfFlag = 0;
    return;
  }
  // The report must not replace the project it was made from.
  if (std::optional<std::string> refusal = ReportTargetRefusal(app, *path)) {
    ui.status(*refusal);
    app.PrtRtfFlag = 0;
    return;
  }
  // Only on this path does the flag stay as the caller set it, now with the target file recorded.
  app.PrtRtfFile = *path;
}

void PrintPreview(ShellContext& ctx, const PrintDialogModel& model) {
  // Cleared so that an earlier RTF request does not carry over into a plain preview.
  ctx.app.PrtRtfFlag = 0;
  model.writePrint();
  ctx.host.showWindow(ReportPreviewWindowId);
}

void PrintPreviewWithRtf(ShellContext& ctx, const PrintDialogModel& model) {
  // Set before asking, because AskPrintFile only ever clears the flag.
  ctx.app.PrtRtfFlag = 1;
  AskPrintFile(ctx.app, ctx.ui);
  // Nothing is written or opened once the question, the save dialog or the target check has turned
  // the output off.
  if (ctx.app.PrtRtfFlag == 0) return;
  model.writePrint();
  // An open preview was built without the file: it is built anew.
  ctx.host.closeWindow(ReportPreviewWindowId);
  ctx.host.showWindow(ReportPreviewWindowId);
}

}  // namespace girvane
