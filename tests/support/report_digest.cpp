/*
 * Builds the whole report from a copy of the data set, then folds every page item with its text
 * and style, the drawings placed on the pages, the outline tags and the chapter entries into one
 * 64-bit FNV-1a digest, and the rich-text output into a second. Digest only takes bytes; text,
 * number and colour turn each value into bytes, so the order of feeding matters: the same values
 * in another order give another digest. A document that did not end yields an empty ReportDigests.
 */
#include "report_digest.h"

#include <cstdint>
#include <cstdio>
#include <string_view>

#include "draw/canvas.h"
#include "draw/page_document.h"
#include "model/app_state.h"
#include "report/report_context.h"
#include "report/report_driver.h"
#include "report/rtf_writer.h"

namespace girvane::testing {
namespace {

// FNV-1a, 64 bits, fed value by value.
class Digest {
 public:
  // Each byte is XORed into the hash and then multiplied by the 64-bit FNV-1a prime; the product
  // wraps modulo 2^64 on the unsigned type.
  void bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
      hash_ ^= p[i];
      hash_ *= 1099511628211ull;
    }
  }
  void text(std::string_view s) {
    // The length goes in before the bytes, so texts "ab","c" and "a","bc" give different digests.
    number(static_cast<double>(s.size()));
    bytes(s.data(), s.size());
  }
  // The double's own bytes are hashed, so every integer and float is widened to double first to
  // share one encoding.
  void number(double value) { bytes(&value, sizeof value); }
  // Packs the channels into one number, e.g. r=1, g=2, b=3 gives 65536+512+3 = 66051.
  void colour(Rgb c) { number(c.r * 65536.0 + c.g * 256.0 + c.b); }
  std::string hex() const {
    // Sixteen hex digits plus the terminator fill the 17 bytes.
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(hash_));
    return out;
  }

 private:
  std::uint64_t hash_ = 14695981039346656037ull;
};

// Lists are fed kind by kind, then the item list of kinds and indices, so the same shapes in
// another drawing order still digest differently.
void AddCanvas(Digest& d, const Canvas& canvas) {
  for (const CanvasLine& l : canvas.lines()) {
    for (double v : {l.x1, l.y1, l.x2, l.y2, l.pen.width}) d.number(v);
    d.colour(l.pen.color);
    d.number(l.pen.style);
  }
  for (const CanvasCircle& c : canvas.circles()) {
    for (double v : {c.x, c.y, c.radius, c.pen.width}) d.number(v);
    d.colour(c.pen.color);
    d.colour(c.fill.color);
    d.number(c.fill.style);
  }
  for (const CanvasPolygon& p : canvas.polygons()) {
    for (const CanvasPoint& point : p.points) {
      d.number(point.x);
      d.number(point.y);
    }
    d.colour(p.pen.color);
    d.colour(p.fill.color);
    d.number(p.fill.style);
  }
  for (const CanvasPolyline& p : canvas.polylines()) {
    for (const CanvasPoint& point : p.points) {
      d.number(point.x);
      d.number(point.y);
    }
    d.colour(p.pen.color);
  }
  for (const CanvasText& t : canvas.texts()) {
    for (double v : {t.x, t.y, t.fontSize}) d.number(v);
    d.text(t.text);
    d.text(t.fontName);
    d.colour(t.color);
    d.number(t.angle);
    d.number(t.align);
  }
  for (const CanvasItem& item : canvas.items()) {
    d.number(static_cast<double>(item.kind));
    d.number(item.index);
  }
}

}  // namespace

// ds is taken by value, so switching every print item on and setting the language leave the
// caller's data set as it was.
ReportDigests DigestWholeReport(DataSet ds, bool english, const TextMetrics& metrics) {
  for (PrtItemRecord& item : ds.PrtItems) item.PrintFlag = 1;
  ds.PrtEnglish = english ? 1 : 0;
  AppState app;
  PageDocument doc(metrics);
  ReportContext ctx(ds, app, doc);
  MakePrintDoc(ctx, StandardChapters());
  if (!doc.ended()) return {};

  Digest d;
  for (int n = 1; n <= doc.pageCount(); ++n) {
    const Page& page = doc.page(n);
    d.number(static_cast<double>(page.paperSize));
    d.number(page.orientation);
    for (const PageItem& item : page.items) {
      d.number(static_cast<double>(item.kind));
      d.number(static_cast<double>(item.align));
      d.number(item.angle);
      for (float v : {item.x, item.y, item.w, item.h}) d.number(v);
      d.number(item.aux);
      d.text(page.textOf(item));
      for (float v : page.pointsOf(item)) d.number(v);
      // Text items contribute font name, size and colour; other items but pictures contribute pen
      // and brush; a picture's drawing is digested from doc.pictures() below.
      if (HoldsText(item.kind)) {
        const TextStyle& style = doc.textStyle(page.styleOf(item));
        d.text(doc.fonts().at(style.font));
        d.number(style.size);
        d.colour(style.colour);
      } else if (item.kind != ItemKind::Picture) {
        const ShapeStyle& style = doc.shapeStyle(page.styleOf(item));
        d.colour(style.penColour);
        d.number(style.penWidth);
        d.number(static_cast<double>(style.penStyle));
        d.colour(style.brushColour);
        d.number(static_cast<double>(style.brushStyle));
      }
    }
    for (const SqueezedRun& run : page.squeezed) {
      for (double v : {double(run.item), double(run.begin), double(run.end), double(run.scale)})
        d.number(v);
    }
  }
  for (const PagePicture& picture : doc.pictures()) {
    d.number(picture.placement);
    AddCanvas(d, *picture.canvas);
  }
  for (const DocumentTag& tag : doc.tags()) {
    d.text(tag.text);
    d.number(tag.page);
    d.number(tag.y);
  }
  for (const ChapterEntry& entry : doc.chapterEntries()) {
    d.text(entry.key);
    d.text(entry.text);
  }
  // A separate Digest, starting again from the offset basis, so the rich-text bytes never mix with
  // the page digest.
  Digest rtf;
  const std::string rtfText = RtfText(doc);
  rtf.bytes(rtfText.data(), rtfText.size());
  return {doc.pageCount(), d.hex(), rtf.hex()};
}

}  // namespace girvane::testing
