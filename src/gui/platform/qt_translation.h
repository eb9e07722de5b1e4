#pragma once
// Qt's own texts (the buttons of message boxes, the file and print dialogs)
// in Japanese, as the standard dialogs of the original platform spoke.
class QCoreApplication;
class QTranslator;

namespace girvane::gui {

// Installs Qt's Japanese translation into app and returns it (app owns it).
// nullptr, and nothing changed, when it is not installed on this machine:
// the dialogs then keep Qt's English texts.
QTranslator* InstallQtJapanese(QCoreApplication& app);

}  // namespace girvane::gui
