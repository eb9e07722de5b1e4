#pragma once
// The drawing control of the figure windows: shows a Canvas on a grey
// background, the whole page fitted (view mode 3) or enlarged by its zoom,
// with scroll bars once the page is larger than the control. A double click
// enlarges the view by half; a right click is reported to the window. The
// Edit menu's Copy puts the drawing on the clipboard as an image.
#include <QAbstractScrollArea>

#include "app/edit_commands.h"
#include "draw/canvas.h"
#include "platform/qt_text_metrics.h"

namespace girvane::gui {

class CanvasView : public QAbstractScrollArea, public EditableControl {
  Q_OBJECT
 public:
  explicit CanvasView(QWidget* parent = nullptr);

  Canvas& canvas() { return canvas_; }
  const Canvas& canvas() const { return canvas_; }

  // Shows what the canvas now holds; call after drawing into it.
  void refresh();
  // The whole page fitted into the control (zoom 1).
  void showWholePage();
  // Multiplies the zoom; a zoom that would make the page larger than 2^30
  // pixels is not taken.
  void zoomBy(double factor);
  // The page's place in the viewport's coordinates.
  QRectF pageRect() const;

  // EditableControl: a drawing only copies, as a 200-dpi image.
  EditControlKind editKind() const override { return EditControlKind::Drawing; }
  void copyToClipboard() override;

 signals:
  void doubleClicked();
  // The right mouse button was pressed, at this global position.
  void rightClicked(const QPoint& globalPos);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  double fittedScale() const;
  void updateScrollBars();

  QtTextMetrics metrics_;
  Canvas canvas_;
};

}  // namespace girvane::gui
