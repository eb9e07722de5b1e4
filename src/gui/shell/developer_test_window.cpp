/*
 * Builds a top-level window, though it has a parent, of labelled text boxes and numbered buttons,
 * each button wired to one test routine. Every widget gets an object name, and button and textBox
 * find them again by it. Command1 reads the first two boxes, Command3 writes the two memory boxes,
 * Command2 opens a status window kept for reuse, and Command11 opens the manual from the program
 * folder given at construction.
 */
#include "shell/developer_test_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "app/developer_test.h"
#include "shell/help_manual.h"
#include "shell/status_window.h"

namespace girvane::gui {

namespace {

// The object name is what textBox searches for, so names are meant to be unique among the window's
// children.
QLineEdit* TextBox(const QString& name, const QString& text, QWidget* parent) {
  auto* box = new QLineEdit(text, parent);
  box->setObjectName(name);
  return box;
}

// The name is "Command" followed by the number, which is what button(number) looks up; Button(10,
// ...) is found by button(10).
QPushButton* Button(int number, const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QStringLiteral("Command%1").arg(number));
  return button;
}

}  // namespace

DeveloperTestWindow::DeveloperTestWindow(const QString& programFolder,
                                         std::function<void()> makeWebPanelTable, QWidget* parent)
    : QWidget(parent, Qt::Window), programFolder_(programFolder) {
  setObjectName("frmTestForm");
  setWindowTitle(QStringLiteral("モジュールテスト"));
  auto* layout = new QGridLayout(this);

  auto* text1 = TextBox("Text1", "Text1", this);
  auto* text2 = TextBox("Text2", "Text2", this);
  layout->addWidget(new QLabel(QStringLiteral("Str"), this), 0, 0);
  layout->addWidget(text1, 0, 1);
  layout->addWidget(new QLabel(QStringLiteral("順"), this), 1, 0);
  layout->addWidget(text2, 1, 1);
  layout->addWidget(new QLabel(QStringLiteral("No"), this), 2, 0);
  layout->addWidget(TextBox("Text3", "Text3", this), 2, 1);

  auto* command1 = Button(1, "Command1", this);
  auto* command2 = Button(2, "Command2", this);
  auto* command3 = Button(3, "Command3", this);
  layout->addWidget(command1, 0, 2);
  layout->addWidget(command2, 1, 2);
  layout->addWidget(command3, 2, 2);

  // Both memory boxes start with the same placeholder text until Command3 overwrites them.
  auto* before = TextBox("Text4_0", "Text4", this);
  auto* after = TextBox("Text4_1", "Text4", this);
  layout->addWidget(new QLabel(QStringLiteral("メモリ再確保前"), this), 3, 0);
  layout->addWidget(before, 3, 1);
  layout->addWidget(new QLabel(QStringLiteral("メモリ再確保後"), this), 4, 0);
  layout->addWidget(after, 4, 1);

  // Command4 and Command9 have their group box as parent, which button still reaches since
  // findChild searches all descendants.
  auto* dast = new QGroupBox(QStringLiteral("Dast０１２チェック"), this);
  auto* dastLayout = new QVBoxLayout(dast);
  auto* command4 = Button(4, QStringLiteral("計算"), dast);
  dastLayout->addWidget(command4);
  auto* guide = new QGroupBox(QStringLiteral("鋼構造架設指針チェック"), this);
  auto* guideLayout = new QVBoxLayout(guide);
  auto* command9 = Button(9, QStringLiteral("計算"), guide);
  guideLayout->addWidget(command9);
  layout->addWidget(dast, 5, 0);
  layout->addWidget(guide, 5, 1);

  auto* command5 = Button(5, QStringLiteral("文字操作"), this);
  auto* command6 = Button(6, QStringLiteral("腹板詳細条件自動設定"), this);
  auto* command7 = Button(7, QStringLiteral("文字操作2"), this);
  auto* command8 = Button(8, QStringLiteral("ユーザー定義型内部比較"), this);
  auto* command10 = Button(10, QStringLiteral("arctan2のテスト"), this);
  auto* command11 = Button(11, QStringLiteral("Apppath"), this);
  layout->addWidget(command5, 6, 0);
  layout->addWidget(command6, 6, 1);
  layout->addWidget(command7, 7, 0);
  layout->addWidget(command8, 7, 1);
  layout->addWidget(command10, 8, 0);
  layout->addWidget(command11, 8, 1);

  // The buttons run their routines and show nothing of the outcome.
  connect(command1, &QPushButton::clicked, this, [text1, text2] {
    (void)ReadTextAndNumber(text1->text().toStdString(), text2->text().toStdString());
  });
  connect(command2, &QPushButton::clicked, this, &DeveloperTestWindow::showStatusWindow);
  // The test's result is read at indexes 0 and 1, before and after.
  connect(command3, &QPushButton::clicked, this, [before, after] {
    const auto shown = MemoryTest();
    before->setText(QString::fromStdString(shown[0]));
    after->setText(QString::fromStdString(shown[1]));
  });
  connect(command4, &QPushButton::clicked, this, [] { (void)DastPanelTest(); });
  connect(command5, &QPushButton::clicked, this, [] { (void)TextTest(); });
  // The function is moved into the lambda; an empty one leaves the button doing nothing.
  connect(command6, &QPushButton::clicked, this, [make = std::move(makeWebPanelTable)] {
    if (make) make();
  });
  connect(command7, &QPushButton::clicked, this, [] { (void)FitByteTest(); });
  // Two empty records made and dropped: nothing to run.
  connect(command8, &QPushButton::clicked, this, [] {});
  connect(command9, &QPushButton::clicked, this, [] { (void)GuidePanelTest(); });
  connect(command10, &QPushButton::clicked, this, [] { (void)ArcTan2Test(); });
  // OpenManual's result is dropped, so when the manual or its viewer is missing the button shows
  // nothing.
  connect(command11, &QPushButton::clicked, this, [this] { OpenManual(programFolder_); });
}

// Searches every descendant, so buttons inside the group boxes are found too; a number with no
// button, such as 12, gives null.
QPushButton* DeveloperTestWindow::button(int number) const {
  return findChild<QPushButton*>(QStringLiteral("Command%1").arg(number));
}

// Takes the full object name, such as "Text4_1" for the second memory box.
QLineEdit* DeveloperTestWindow::textBox(const QString& name) const {
  return findChild<QLineEdit*>(name);
}

// The status window is made on the first click and shown and raised again on later ones; as a
// child of this window it is deleted with it.
void DeveloperTestWindow::showStatusWindow() {
  if (statusWindow_ == nullptr) statusWindow_ = new StatusWindow(this);
  statusWindow_->show();
  statusWindow_->raise();
}

}  // namespace girvane::gui
