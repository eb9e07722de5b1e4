#pragma once
// "印刷－章の設定": the chapter numbers of the report items that head a
// chapter or part and the captions of the figures, each row editable only
// when its item is selected for printing. Closing it stores every box.
#include <QDialog>
#include <vector>

#include "app/shell_context.h"

namespace girvane::gui {

class StorableLineEdit;

class PrintChapterDialog : public QDialog {
  Q_OBJECT
 public:
  PrintChapterDialog(ShellContext& ctx, QWidget* owner);

  // The chapter-number box and caption box (null without one) of row i of
  // ChapterRows().
  StorableLineEdit* numberBox(std::size_t row) const { return numbers_.at(row); }
  StorableLineEdit* captionBox(std::size_t row) const { return captions_.at(row); }

  void done(int result) override;

 private:
  ShellContext& ctx_;
  std::vector<StorableLineEdit*> numbers_;
  std::vector<StorableLineEdit*> captions_;
};

}  // namespace girvane::gui
