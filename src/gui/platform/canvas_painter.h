#pragma once
// Turns a Canvas into pixels: on screen, on a printer, into an image. The
// logical coordinates go onto the page by the canvas's own x and y scales,
// the page onto the device by the rectangle it is given; dashes and hatching
// are measured on the page, so they look alike at any size.
#include <QImage>
#include <QRectF>
#include <QString>

#include "draw/canvas.h"

class QPainter;
class QPrinter;

namespace girvane::gui {

// Paints the whole page of canvas into target (device coordinates). A target
// of other proportions than the page stretches the drawing.
void PaintCanvas(QPainter& painter, const Canvas& canvas, const QRectF& target);

// The page fitted into area with its proportions kept, centred.
QRectF FittedPageRect(const Canvas& canvas, const QRectF& area);

// Places the picture of canvas in rect: mode 10 fits it centred, 11 stretches it.
void DrawCanvasPicture(QPainter& painter, const Canvas& canvas, const QRectF& rect, int mode);

// The page as an image of the given resolution, on white.
QImage RenderCanvasToImage(const Canvas& canvas, double dotsPerInch = 200.0);
bool SaveCanvasPng(const Canvas& canvas, const QString& path, double dotsPerInch = 200.0);

// Prints the page fitted onto one sheet of printer. False when the printer
// cannot be painted on.
bool PrintCanvas(const Canvas& canvas, QPrinter& printer);

}  // namespace girvane::gui
