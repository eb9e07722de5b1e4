/*
 * Carries out the Ui requests on Qt. Messages and questions run a modal QMessageBox over the
 * dialog parent, and file requests run Qt's file dialogs with filters from FilterText. Status and
 * progress write to the status label, and busy drives the application's override cursor. The small
 * converters map Ui's enums to Qt's icons and buttons and back. The busy pointer is counted: each
 * busy(true) pushes one cursor, and the destructor pops whatever is still pushed.
 */
#include "platform/qt_ui.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>

namespace girvane::gui {

namespace {

// Converts by length, so the view need not end in a nul.
QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QMessageBox::Icon BoxIcon(Icon icon) {
  switch (icon) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Error: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Information: return QMessageBox::Information;
    case Icon::Exclamation: return QMessageBox::Warning;
  }
  // Reached only for a value that is none of the enum's named cases.
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButton BoxButton(Answer answer) {
  switch (answer) {
    case Answer::Ok: return QMessageBox::Ok;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
  }
  return QMessageBox::Ok;
}

QMessageBox::StandardButtons BoxButtons(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok: return QMessageBox::Ok;
    case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

// The answer a box gives when it is closed without a button: Cancel where
// there is one, else No, else OK.
Answer EscapeAnswer(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok: return Answer::Ok;
    case Buttons::OkCancel:
    case Buttons::YesNoCancel: return Answer::Cancel;
    case Buttons::YesNo: return Answer::No;
  }
  return Answer::Cancel;
}

}  // namespace

QString FilterText(Filter filter) {
  switch (filter) {
    case Filter::Project: return QStringLiteral("通常(*.gsv);;すべてのファイル(*.*)");
    case Filter::Pdf: return QStringLiteral("通常(*.pdf);;すべてのファイル(*.*)");
    case Filter::Rtf: return QStringLiteral("通常(*.rtf);;すべてのファイル(*.*)");
  }
  return QStringLiteral("すべてのファイル(*.*)");
}

QtUi::QtUi(QWidget* dialogParent, QLabel* statusPanel)
    : parent_(dialogParent), statusPanel_(statusPanel) {}

QtUi::~QtUi() {
  while (busyDepth_ > 0) busy(false);
}

void QtUi::message(std::string_view text, std::string_view title, Icon icon) {
  QMessageBox box(BoxIcon(icon), Q(title), Q(text), QMessageBox::Ok, parent_);
  box.exec();
}

Answer QtUi::ask(std::string_view text, std::string_view title, Icon icon, Buttons buttons,
                 Answer defaultAnswer) {
  QMessageBox box(BoxIcon(icon), Q(title), Q(text), BoxButtons(buttons), parent_);
  box.setDefaultButton(BoxButton(defaultAnswer));
  switch (box.exec()) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    // Escape or the title bar's close gives no standard button; the answer is then EscapeAnswer's,
    // for example No for YesNo.
    default: return EscapeAnswer(buttons);
  }
}

std::optional<std::string> QtUi::openFile(Filter filter, std::string_view folder) {
  QString path =
      QFileDialog::getOpenFileName(parent_, QStringLiteral("開く"), Q(folder), FilterText(filter));
  // An empty path means the dialog was cancelled.
  if (path.isEmpty()) return std::nullopt;
  // Returned with the platform's separators, backslashes on Windows.
  return QDir::toNativeSeparators(path).toStdString();
}

std::optional<std::string> QtUi::saveFile(Filter filter, std::string_view folder,
                                          std::string_view name) {
  QString start = Q(folder);
  // The dialog starts at the name inside the folder: folder C:/work and name a.gsv start at
  // C:/work/a.gsv; with no folder the bare name starts it, with no name the folder alone.
  if (!name.empty()) start = start.isEmpty() ? Q(name) : QDir(start).filePath(Q(name));
  QString path = QFileDialog::getSaveFileName(parent_, QStringLiteral("名前を付けて保存"), start,
                                              FilterText(filter));
  if (path.isEmpty()) return std::nullopt;
  return QDir::toNativeSeparators(path).toStdString();
}

void QtUi::status(std::string_view text) {
  // A QPointer reads as null once its label is destroyed, so the text is then dropped.
  if (statusPanel_) statusPanel_->setText(Q(text));
}

void QtUi::busy(bool on) {
  if (on) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++busyDepth_;
  } else if (busyDepth_ > 0) {
    QApplication::restoreOverrideCursor();
    --busyDepth_;
  }
}

void QtUi::progress(std::string_view text) {
  status(text);
  // Repaint the status text, but let no user input start another command.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace girvane::gui
