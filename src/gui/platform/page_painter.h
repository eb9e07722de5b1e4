#pragma once
// The one painter of document pages behind every output: the preview, the
// printer and the PDF file draw a page with it.
class QPainter;

namespace girvane {
class PageDocument;
}

namespace girvane::gui {

// Paints page number (from 1) with the painter's coordinates in twips, the
// origin at the paper's top-left corner. Paints nothing for a page the
// document does not have.
void PaintPage(QPainter& painter, const PageDocument& document, int number);

}  // namespace girvane::gui
