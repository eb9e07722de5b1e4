/*
 * Shows one page of a page document that the widget does not own, together with a page spin box.
 * PageView paints the current page fitted to its area and forwards keys and the wheel to the
 * owner, reading the owner's private state as a friend. showPage is the one place where the page
 * changes: it clamps the number, updates the spin box with its signals blocked so nothing
 * re-enters, repaints, and emits pageShown. pageImage renders a page off-screen for the clipboard.
 */
#include "platform/page_preview_widget.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "draw/page_document.h"
#include "platform/page_painter.h"

namespace girvane::gui {

// The area that paints the page shown, fitted with a margin on a grey ground.
class PageView : public QWidget {
 public:
  explicit PageView(PagePreviewWidget& owner) : QWidget(&owner), owner_(owner) {
    // Strong focus lets the page keys reach the view; the opaque flag fits because paintEvent
    // fills the whole rect.
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(120, 120);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(128, 128, 128));
    const PageDocument* document = owner_.document_;
    // page_ 0 means there is no page to show, so only the grey ground is painted.
    if (document == nullptr || owner_.page_ < 1) return;
    const Page& page = document->page(owner_.page_);
    const double margin = 12;
    // Takes the smaller of the two fits; for example, a page 12000 by 16000 in a 624 by 424 view
    // gives min(600/12000, 400/16000) = 0.025, so the height limits.
    double scale =
        std::min((width() - 2 * margin) / page.width, (height() - 2 * margin) / page.height);
    // A view too small for its margins shows no paper.
    if (scale <= 0) return;
    QRectF paper((width() - page.width * scale) / 2, (height() - page.height * scale) / 2,
                 page.width * scale, page.height * scale);
    // Draws a dark shadow offset by 3 pixels behind the paper.
    painter.fillRect(paper.translated(3, 3), QColor(64, 64, 64));
    painter.fillRect(paper, Qt::white);
    painter.translate(paper.topLeft());
    painter.scale(scale, scale);
    // The clip keeps items beyond the paper's edge off the grey ground.
    painter.setClipRect(QRectF(0, 0, page.width, page.height));
    PaintPage(painter, *document, owner_.page_);
  }
  void mousePressEvent(QMouseEvent* event) override {
    setFocus(Qt::MouseFocusReason);
    // Reports right clicks in global screen coordinates.
    if (event->button() == Qt::RightButton)
      emit owner_.rightClicked(event->globalPosition().toPoint());
    event->accept();
  }
  void keyPressEvent(QKeyEvent* event) override { owner_.keyPressEvent(event); }
  void wheelEvent(QWheelEvent* event) override { owner_.wheelEvent(event); }

 private:
  PagePreviewWidget& owner_;
};

PagePreviewWidget::PagePreviewWidget(QWidget* parent) : QWidget(parent) {
  pageBox_ = new QSpinBox(this);
  pageBox_->setObjectName("PageBox");
  pageBox_->setRange(0, 0);
  // With keyboard tracking off, typed digits change the page only when committed, not on each
  // keystroke.
  pageBox_->setKeyboardTracking(false);
  pageBox_->setAlignment(Qt::AlignRight);
  countLabel_ = new QLabel(" / 0", this);
  view_ = new PageView(*this);
  view_->setObjectName("PageView");

  auto* bar = new QHBoxLayout;
  bar->setContentsMargins(4, 2, 4, 2);
  bar->addWidget(pageBox_);
  bar->addWidget(countLabel_);
  bar->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addLayout(bar);
  layout->addWidget(view_, 1);
  setFocusProxy(view_);

  connect(pageBox_, qOverload<int>(&QSpinBox::valueChanged), this, [this](int value) {
    // Value 0 (no document) is ignored, and so is the page already shown, because showPage itself
    // set it.
    if (value >= 1 && value != page_) showPage(value);
  });
}

QWidget* PagePreviewWidget::pageView() const {
  return view_;
}

int PagePreviewWidget::pageCount() const {
  return document_ == nullptr ? 0 : document_->pageCount();
}

void PagePreviewWidget::setDocument(const PageDocument* document) {
  document_ = document;
  // Resetting page_ to 0 makes showPage(1) count as a change, so pageShown is emitted for the new
  // document.
  page_ = 0;
  int count = pageCount();
  countLabel_->setText(QStringLiteral(" / %1").arg(count));
  {
    // The signals are blocked so the range change cannot call showPage before the document's state
    // is set.
    QSignalBlocker block(pageBox_);
    pageBox_->setRange(count > 0 ? 1 : 0, count);
  }
  if (count > 0) {
    showPage(1);
  } else {
    // With no pages, the view repaints to a bare grey ground.
    view_->update();
  }
}

void PagePreviewWidget::showPage(int number) {
  int count = pageCount();
  if (count == 0) return;
  // Clamping means PageDown on the last page keeps that page, and no signal is emitted.
  number = std::clamp(number, 1, count);
  bool changed = number != page_;
  page_ = number;
  {
    QSignalBlocker block(pageBox_);
    pageBox_->setValue(number);
  }
  view_->update();
  // pageShown is emitted only when the page actually changed.
  if (changed) emit pageShown(number);
}

void PagePreviewWidget::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_PageDown: showPage(page_ + 1); return;
    case Qt::Key_PageUp: showPage(page_ - 1); return;
    case Qt::Key_Home: showPage(1); return;
    case Qt::Key_End: showPage(pageCount()); return;
    default: QWidget::keyPressEvent(event);
  }
}

void PagePreviewWidget::wheelEvent(QWheelEvent* event) {
  // One notch (120) turns one page: down to the next, up to the previous.
  wheelAngle_ += event->angleDelta().y();
  // Accumulates small deltas from fine-grained wheels; for example, two deltas of -60 add up to
  // -120 and turn one page forward, and any remainder is kept.
  while (wheelAngle_ <= -120) {
    wheelAngle_ += 120;
    showPage(page_ + 1);
  }
  while (wheelAngle_ >= 120) {
    wheelAngle_ -= 120;
    showPage(page_ - 1);
  }
  event->accept();
}

QImage PagePreviewWidget::pageImage(int number, int widthPixels) const {
  // Returns a null image for a missing document, an out-of-range page or a width below 1.
  if (document_ == nullptr || number < 1 || number > document_->pageCount() || widthPixels < 1)
    return {};
  const Page& page = document_->page(number);
  double scale = widthPixels / page.width;
  // The height follows the page's proportions and is at least 1 pixel.
  QImage image(widthPixels, std::max(1, static_cast<int>(page.height * scale)),
               QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.scale(scale, scale);
  PaintPage(painter, *document_, number);
  return image;
}

void PagePreviewWidget::copyToClipboard() {
  // About 150 dots to the inch: sharp enough to paste into a document.
  if (page_ < 1) return;
  const Page& page = document_->page(page_);
  // The width in pixels is the page width in inches times 150; for example, a page 8 inches wide
  // gives 1200 pixels.
  QImage image = pageImage(page_, static_cast<int>(page.width / TwipsPerInch * 150));
  if (!image.isNull()) QApplication::clipboard()->setImage(image);
}

}  // namespace girvane::gui
