#include "report/title_page.h"

#include <string>

#include "report/chapter_frame.h"
#include "report/title_date.h"

namespace girvane {

namespace {

// A size of 0 or less (only from a file) prints at the line's default size;
// the stored value stays.
void SetLineFont(PageDocument& doc, const TitleLineRecord& line, double fallbackSize) {
  doc.setFontSize(line.Size > 0 ? line.Size : fallbackSize);
  doc.setFontName(line.FontName);
}

void WriteCentred(PageDocument& doc, std::string_view text, double y) {
  doc.setCurrentX(doc.pageWidth() / 2 - doc.textWidth(text) / 2);
  doc.setCurrentY(y);
  doc.writeText(text);
}

}  // namespace

void PrtTitle(ReportContext& ctx, Byte& start) {
  const ReportSettings& settings = ctx.ds;
  PageDocument& doc = ctx.doc;
  const PrtItemRecord& cover = settings.PrtItems[ItemCover];
  doc.setOrientation(cover.Orientation);
  doc.setPaperSize(cover.PaperSize);
  int page = StartChapter(ctx, start);
  doc.addChapterEntry(std::to_string(page) + "|" + std::to_string(page), "表紙");
  AddOutlineTag(ctx, 1, "表紙");
  const double height = doc.pageHeight();
  doc.setTextAlign(TextAlign::Left);

  // Addressee lines: each further line 2 heights of "a" below the one before.
  double y = 0.13 * height;
  for (int line = 0; line < 3; ++line) {
    const TitleLineRecord& record = settings.TitleLines(line, 0);
    SetLineFont(doc, record, 14);
    if (line > 0) y += 2 * doc.textHeight("a");
    WriteCentred(doc, record.Text, y);
  }
  // Subject lines: each further line 2 heights of the line before's text.
  y = 0.33 * height;
  for (int line = 0; line < 3; ++line) {
    const TitleLineRecord& record = settings.TitleLines(line, 1);
    SetLineFont(doc, record, 14);
    if (line > 0) y += 2 * doc.textHeight(settings.TitleLines(line - 1, 1).Text);
    WriteCentred(doc, record.Text, y);
  }
  SetLineFont(doc, settings.TitleDate, 12);
  WriteCentred(doc, TitleDateText(settings.TitleDate.Text, settings.TitleDateFormat),
               0.77 * height);

  const TitleLineRecord& author1 = settings.TitleAuthors[0];
  const TitleLineRecord& author2 = settings.TitleAuthors[1];
  SetLineFont(doc, author1, 12);
  y = 0.83 * height;
  WriteCentred(doc, author1.Text, y);
  SetLineFont(doc, author2, 12);
  WriteCentred(doc, author2.Text, y + 2 * doc.textHeight(author1.Text));
}

}  // namespace girvane
