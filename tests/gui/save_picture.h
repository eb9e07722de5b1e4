#pragma once
// Window pictures for review: QWidget::grab saved as PNG into the folder
// named by GIRVANE_PICTURE_DIR, else the temporary folder.
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <cstdlib>

namespace girvane::gui::testing {

inline QString PictureFolder() {
  const char* dir = std::getenv("GIRVANE_PICTURE_DIR");
  return dir != nullptr ? QString::fromLocal8Bit(dir) : QDir::tempPath();
}

inline bool SavePicture(QWidget& widget, const QString& name) {
  QPixmap picture = widget.grab();
  return !picture.isNull() && picture.save(QDir(PictureFolder()).filePath(name + ".png"));
}

// A rendered page or figure saved beside the window pictures.
inline bool SaveImagePicture(const QImage& image, const QString& name) {
  return image.save(QDir(PictureFolder()).filePath(name + ".png"));
}

}  // namespace girvane::gui::testing
