#pragma once
// The print dialog without its widgets: which boxes can be chosen, what each
// box shows, the rules that run whenever a box changes, the presets, the
// paper labels and buttons, and the two ways of starting the report. The
// dialog keeps nothing of its own: it reads the print flags and the report
// options of the data set when it loads and writes them back before every
// preview, before the chapter dialog and when it closes.
#include <functional>
#include <string>
#include <vector>

#include "app/shell_context.h"
#include "model/dataset.h"

namespace girvane {

inline constexpr const char* PrintDialogWindowId = "frmPrint";
inline constexpr const char* ReportPreviewWindowId = "frmPrintPreview";

// A check box of the dialog: frame 1 to 6, and its number within the frame
// (sub-boxes carry the parent's number and a digit: 21 to 24 under 2(7)).
struct PrintBoxId {
  int frame = 0;
  int index = 0;
  bool operator==(const PrintBoxId&) const = default;
};

struct PrintBox {
  PrintBoxId id;
  std::string caption;
  int item = -1;                           // the report item; -1 for a report option
  Byte ReportSettings::*option = nullptr;  // frame 6: the report option
  bool enabled = true;
  bool checked = false;
};

// The paper label Label<frame>(index) beside a box: the paper of its item.
struct PaperLabel {
  int frame = 0;
  int index = 0;
  int item = 0;
  bool enabled = true;
  bool visible = true;
  std::string text;
};

// A paper button "用紙": Command3(k) for item k + 3, and Command5(0) of the
// stiffener layout figure, which is never enabled.
struct PaperButton {
  int frame = 0;
  int index = 0;
  int item = 0;
  bool enabled = true;
};

// "A4縦": the paper part (9 "A4", 8 "A3", 66 "A2", else nothing) followed by
// the orientation part (0 "縦", 1 "横", else nothing).
std::string GetPaperText(Long paperSize, Byte orientation);

class PrintDialogModel {
 public:
  // Every box starts cleared, as the dialog's controls do when it is made.
  explicit PrintDialogModel(DataSet& ds);

  // What the dialog does when it loads: availability, paper labels, boxes.
  void load();
  // The statuses changed while the dialog is open (a calculation command
  // ended, an input window stored): the dialog shows what it would show if
  // it were opened now, with the boxes the user ticked kept where they can
  // still be chosen.
  void statusChanged();
  // Enables the boxes, labels and paper buttons by the status table and the
  // finished stages, and clears the flags of what cannot be printed.
  void setPrintEnabled();
  void setPaperLabel();
  // Print flags and report options into the boxes, parents before their
  // sub-boxes; a flag other than 1 shows as a cleared box.
  void readPrint();
  // The boxes into the print flags and report options, enabled or not.
  void writePrint() const;

  // A box set by a click or by the dialog itself: when its state changes,
  // its change rule runs at once (and may clear it again).
  void setChecked(PrintBoxId id, bool checked);

  void selectAll();  // "全選択"
  void standard();   // "標準"
  void clearAll();   // "全解除"

  // The paper button k: the item's paper goes to the paper dialog through
  // PaperSizeEdit and PaperOrientEdit, runPaperDialog shows it, and what it
  // hands back becomes the item's paper; the labels are written again.
  void paperButton(int k, AppState& app, const std::function<void()>& runPaperDialog);

  const std::vector<PrintBox>& boxes() const { return boxes_; }
  const PrintBox& box(PrintBoxId id) const;
  const std::vector<PaperLabel>& labels() const { return labels_; }
  const PaperLabel& label(int frame, int index) const;
  const std::vector<PaperButton>& paperButtons() const { return buttons_; }

 private:
  PrintBox& find(PrintBoxId id);
  void setEnabled(PrintBoxId id, bool enabled);
  void changeRule(PrintBoxId id);
  void presetAll(bool standard);

  DataSet& ds_;
  std::vector<PrintBox> boxes_;  // in the order readPrint sets them
  std::vector<PaperLabel> labels_;
  std::vector<PaperButton> buttons_;
};

// The RTF question and its save dialog: PrtRtfFlag stays 1 with PrtRtfFile
// set, or becomes 0 with the reason in the status bar (a cancelled dialog,
// or the open project's own files as the target).
void AskPrintFile(AppState& app, Ui& ui);

// "印　　刷　プレビュー": the boxes into the data set, then the preview, which
// only comes forward when it is open already.
void PrintPreview(ShellContext& ctx, const PrintDialogModel& model);

// "印刷内容 をファイルに保存": after the question and the file, the boxes into
// the data set and the preview built anew, so that the file is written.
void PrintPreviewWithRtf(ShellContext& ctx, const PrintDialogModel& model);

}  // namespace girvane
