#pragma once
// The operating manual, a PDF file in the program's folder, opened with the
// desktop's viewer.
#include <QString>

namespace girvane::gui {

QString ManualPath(const QString& programFolder);

// True when the manual exists and a program to open it was found.
bool ManualAvailable(const QString& programFolder);

// Starts the viewer on the manual; false when it could not be started.
bool OpenManual(const QString& programFolder);

}  // namespace girvane::gui
