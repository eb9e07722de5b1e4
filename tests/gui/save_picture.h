#pragma once
// Window pictures for review: QWidget::grab saved as PNG into the folder
// named by GIRVANE_PICTURE_DIR, else the temporary folder.
#include <QDir>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <cstdlib>

namespace girvane::gui::testing {

inline bool SavePicture(QWidget& widget, const QString& name) {
  const char* dir = std::getenv("GIRVANE_PICTURE_DIR");
  const QString folder = dir != nullptr ? QString::fromLocal8Bit(dir) : QDir::tempPath();
  QPixmap picture = widget.grab();
  return !picture.isNull() && picture.save(QDir(folder).filePath(name + ".png"));
}

}  // namespace girvane::gui::testing
