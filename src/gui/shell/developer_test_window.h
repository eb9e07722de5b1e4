#pragma once
// The hidden developer test window ("モジュールテスト"): buttons that run single
// routines for trying them by hand. Only the memory test writes anything
// into the window.
#include <functional>

#include <QString>
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace girvane::gui {

class StatusWindow;

class DeveloperTestWindow : public QWidget {
  Q_OBJECT
 public:
  // programFolder: where the operating manual lies; makeWebPanelTable builds
  // the web panel table of the open project ("Command6").
  DeveloperTestWindow(const QString& programFolder, std::function<void()> makeWebPanelTable,
                      QWidget* parent = nullptr);

  // A button by its name, "Command1" to "Command11"; null when there is none.
  QPushButton* button(int number) const;
  QLineEdit* textBox(const QString& name) const;

 private:
  void showStatusWindow();

  QString programFolder_;
  StatusWindow* statusWindow_ = nullptr;
};

}  // namespace girvane::gui
