#pragma once
// A checksum of everything a page document holds (pages, items with their
// places and sizes to the bit, texts, styles, tags, chapter entries), so that
// a change meant only to make the report faster can show it prints the same.
#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "draw/canvas.h"
#include "draw/page_document.h"

namespace girvane::bench {

class Fnv1a {
 public:
  void bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ p[i]) * 1099511628211ull;
  }
  void text(std::string_view t) {
    std::uint64_t size = t.size();
    bytes(&size, sizeof size);
    bytes(t.data(), t.size());
  }
  template <typename T>
  void value(T v) {
    bytes(&v, sizeof v);
  }
  std::uint64_t hash() const { return hash_; }

 private:
  std::uint64_t hash_ = 14695981039346656037ull;
};

inline std::string DocumentChecksum(const PageDocument& doc) {
  Fnv1a h;
  for (int n = 1; n <= doc.pageCount(); ++n) {
    const Page& page = doc.page(n);
    h.value(page.paperSize);
    h.value(page.orientation);
    h.value(page.width);
    h.value(page.height);
    h.value(page.items.size());
    for (const PageItem& item : page.items) {
      h.value(item.kind);
      h.value(item.align);
      h.value(item.angle);
      h.value(page.styleOf(item));
      for (float f : {item.x, item.y, item.w, item.h}) h.value(std::bit_cast<std::uint32_t>(f));
      h.value(item.aux);
      h.text(page.textOf(item));
    }
    for (float f : page.points) h.value(std::bit_cast<std::uint32_t>(f));
  }
  for (const DocumentTag& tag : doc.tags()) {
    h.text(tag.text);
    h.value(tag.page);
    h.value(tag.y);
  }
  for (const ChapterEntry& entry : doc.chapterEntries()) {
    h.text(entry.key);
    h.text(entry.text);
  }
  for (const std::string& font : doc.fonts()) h.text(font);
  char out[17];
  std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h.hash()));
  return out;
}

// A checksum of the texts drawn on a canvas and where they stand, so that
// a change meant only to make a figure faster can show it draws the same.
inline std::string CanvasTextsChecksum(const Canvas& canvas) {
  Fnv1a h;
  for (const CanvasText& text : canvas.texts()) {
    h.text(text.text);
    h.value(text.x);
    h.value(text.y);
    h.value(text.align);
    h.value(text.fontSize);
  }
  char out[17];
  std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h.hash()));
  return out;
}

// A checksum of everything a canvas draws, in its order: each item's
// kind, and its lines, points, pens and fills or its text, where it stands
// and how it is set, so that a change meant to leave a figure as it was
// can show it draws the same.
inline std::string CanvasChecksum(const Canvas& canvas) {
  Fnv1a h;
  auto pen = [&](const CanvasPen& p) {
    h.value(p.color.r), h.value(p.color.g), h.value(p.color.b);
    h.value(p.width);
    h.value(p.style);
  };
  auto fill = [&](const CanvasFill& f) {
    h.value(f.color.r), h.value(f.color.g), h.value(f.color.b);
    h.value(f.style);
  };
  auto points = [&](const std::vector<CanvasPoint>& ps) {
    h.value(ps.size());
    for (const CanvasPoint& p : ps) h.value(p.x), h.value(p.y);
  };
  for (const CanvasItem& item : canvas.items()) {
    h.value(item.kind);
    switch (item.kind) {
      case CanvasItemKind::Line: {
        const CanvasLine& l = canvas.lines()[item.index];
        h.value(l.x1), h.value(l.y1), h.value(l.x2), h.value(l.y2);
        pen(l.pen);
        break;
      }
      case CanvasItemKind::Circle: {
        const CanvasCircle& c = canvas.circles()[item.index];
        h.value(c.x), h.value(c.y), h.value(c.radius);
        pen(c.pen);
        fill(c.fill);
        break;
      }
      case CanvasItemKind::Polygon: {
        const CanvasPolygon& p = canvas.polygons()[item.index];
        points(p.points);
        pen(p.pen);
        fill(p.fill);
        break;
      }
      case CanvasItemKind::Polyline: {
        const CanvasPolyline& p = canvas.polylines()[item.index];
        points(p.points);
        pen(p.pen);
        break;
      }
      case CanvasItemKind::Text: {
        const CanvasText& t = canvas.texts()[item.index];
        h.text(t.text);
        h.text(t.fontName);
        h.value(t.x), h.value(t.y), h.value(t.fontSize);
        h.value(t.color.r), h.value(t.color.g), h.value(t.color.b);
        h.value(t.angle);
        h.value(t.align);
        break;
      }
    }
  }
  char out[17];
  std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h.hash()));
  return out;
}

// The document's checksum and that of each drawing placed on its pages:
// the document itself holds only where a picture goes.
inline std::string PrintedChecksum(const PageDocument& doc) {
  std::string checksum = DocumentChecksum(doc);
  for (const PagePicture& picture : doc.pictures())
    checksum += " " + CanvasTextsChecksum(*picture.canvas);
  return checksum;
}

}  // namespace girvane::bench
