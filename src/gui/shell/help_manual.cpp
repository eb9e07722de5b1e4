/*
 * The manual is a fixed file name in the program folder; it counts as available only when that
 * file exists and xdg-open is found on the search path, and opening starts xdg-open detached on
 * it.
 */
#include "shell/help_manual.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace girvane::gui {

namespace {

QString Viewer() {
  return QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
}

}  // namespace

QString ManualPath(const QString& programFolder) {
  return QDir(programFolder).filePath(QStringLiteral("操作マニュアル.pdf"));
}

bool ManualAvailable(const QString& programFolder) {
  return QFileInfo(ManualPath(programFolder)).isFile() && !Viewer().isEmpty();
}

bool OpenManual(const QString& programFolder) {
  if (!ManualAvailable(programFolder)) return false;
  return QProcess::startDetached(Viewer(), {ManualPath(programFolder)});
}

}  // namespace girvane::gui
