#pragma once
// The preview of a page document: one page at a time, fitted into the view.
// PageUp and PageDown, the mouse wheel and the "n / N" box turn the pages;
// Copy puts the page shown on the clipboard as a picture. Any mouse button
// on the page gives it the focus; the right one also reports where.
#include <QWidget>

#include "app/edit_commands.h"

class QSpinBox;
class QLabel;

namespace girvane {
class PageDocument;
}

namespace girvane::gui {

class PageView;

class PagePreviewWidget : public QWidget, public EditableControl {
  Q_OBJECT
 public:
  explicit PagePreviewWidget(QWidget* parent = nullptr);

  // The document shown; not owned, it must outlive the widget or be replaced.
  // Shows its first page (none when it has no page).
  void setDocument(const PageDocument* document);
  const PageDocument* document() const { return document_; }
  int pageCount() const;
  // The page shown, from 1; 0 while there is none.
  int shownPage() const { return page_; }
  // Shows page number, kept within the document's pages.
  void showPage(int number);
  QSpinBox* pageBox() const { return pageBox_; }
  QWidget* pageView() const;
  // The page shown as a picture of the given width in pixels.
  QImage pageImage(int number, int widthPixels) const;

  // EditableControl
  EditControlKind editKind() const override { return EditControlKind::Preview; }
  void copyToClipboard() override;

 signals:
  void pageShown(int number);
  void rightClicked(const QPoint& globalPos);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  friend class PageView;
  const PageDocument* document_ = nullptr;
  int page_ = 0;
  int wheelAngle_ = 0;
  QSpinBox* pageBox_ = nullptr;
  QLabel* countLabel_ = nullptr;
  PageView* view_ = nullptr;
};

}  // namespace girvane::gui
