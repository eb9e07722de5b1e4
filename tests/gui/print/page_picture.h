#pragma once
// A page of a document painted at 100 dpi and saved as PNG for review, into
// the folder named by GIRVANE_PICTURE_DIR, else the temporary folder.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdlib>

#include "draw/page_document.h"
#include "platform/page_painter.h"

namespace girvane::gui::testing {

inline bool SavePagePicture(const PageDocument& doc, int page, const QString& name) {
  const char* dir = std::getenv("GIRVANE_PICTURE_DIR");
  const QString folder = dir != nullptr ? QString::fromLocal8Bit(dir) : QDir::tempPath();
  const Page& p = doc.page(page);
  const double scale = 100.0 / 1440;
  QImage image(static_cast<int>(p.width * scale), static_cast<int>(p.height * scale),
               QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.scale(scale, scale);
  PaintPage(painter, doc, page);
  painter.end();
  return image.save(QDir(folder).filePath(name + ".png"));
}

}  // namespace girvane::gui::testing
