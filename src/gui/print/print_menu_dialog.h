#pragma once
// "印刷メニュー": the print dialog over its model. It is owned by the main
// window and stays above it without being modal; it reads the print flags
// when it opens and writes them back before a preview, before the chapter
// dialog and when it closes.
#include <QDialog>
#include <array>
#include <map>
#include <memory>
#include <utility>

#include "app/print_dialog.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace girvane::gui {

class MainWindow;

class PrintMenuDialog : public QDialog {
  Q_OBJECT
 public:
  PrintMenuDialog(ShellContext& ctx, MainWindow& main);

  const PrintDialogModel& model() const { return model_; }
  QCheckBox* box(PrintBoxId id) const { return boxes_.at({id.frame, id.index}); }
  QLabel* paperLabel(int frame, int index) const { return labels_.at({frame, index}); }
  // Command1(k): 0 preview, 1 close, 2 select all, 3 clear all, 4 standard,
  // 5 preview with RTF output.
  QPushButton* command(int k) const { return commands_.at(static_cast<std::size_t>(k)); }
  // Command3(k) for k 0 to 5, Command5(0) as frame 5.
  QPushButton* paperButton(int frame, int index) const { return paperButtons_.at({frame, index}); }
  QPushButton* coverButton() const { return cover_; }
  QPushButton* chapterButton() const { return chapter_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Losing the focus to another window of the program, it comes to the
  // front again without taking the focus back; not while the preview is
  // shown, which it would hide.
  void changeEvent(QEvent* event) override;
  void reject() override;

 private:
  bool previewShown() const;
  QWidget* buildFrame(int frame);
  QWidget* buildButtons();
  void boxClicked(PrintBoxId id, bool checked);
  void showModel();
  void paperClicked(int k);

  ShellContext& ctx_;
  MainWindow& main_;
  PrintDialogModel model_;
  std::map<std::pair<int, int>, QCheckBox*> boxes_;
  std::map<std::pair<int, int>, QLabel*> labels_;
  std::map<std::pair<int, int>, QPushButton*> paperButtons_;
  std::array<QPushButton*, 6> commands_{};
  QPushButton* cover_ = nullptr;
  QPushButton* chapter_ = nullptr;
};

}  // namespace girvane::gui
