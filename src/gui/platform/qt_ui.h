#pragma once
// Ui on Qt: modal message boxes, file dialogs, the status-bar text and the
// busy pointer.
#include <QPointer>

#include "ui/ui.h"

class QLabel;
class QWidget;

namespace girvane::gui {

class QtUi : public Ui {
 public:
  // dialogParent owns the boxes; statusPanel (may be null) shows status texts.
  QtUi(QWidget* dialogParent, QLabel* statusPanel);
  ~QtUi() override;

  void message(std::string_view text, std::string_view title, Icon icon) override;
  Answer ask(std::string_view text, std::string_view title, Icon icon, Buttons buttons,
             Answer defaultAnswer) override;
  std::optional<std::string> openFile(Filter filter, std::string_view folder) override;
  std::optional<std::string> saveFile(Filter filter, std::string_view folder,
                                      std::string_view name) override;
  void status(std::string_view text) override;
  void busy(bool on) override;
  void progress(std::string_view text) override;

 private:
  QPointer<QWidget> parent_;
  QPointer<QLabel> statusPanel_;
  int busyDepth_ = 0;
};

// "通常(*.gsv);;すべてのファイル(*.*)" and the like, in Qt's filter form.
QString FilterText(Filter filter);

}  // namespace girvane::gui
