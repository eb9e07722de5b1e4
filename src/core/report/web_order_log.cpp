#include "report/web_order_log.h"

#include <algorithm>
#include <string_view>

#include "model/number_format.h"
#include "model/report_settings.h"
#include "model/used_rows.h"
#include "model/webs_apart.h"

namespace girvane {

namespace {

constexpr int kLineWidth = 74;

// The characters of a UTF-8 text, each kept as its own bytes; a broken byte
// counts as one character.
std::vector<std::string_view> Characters(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t n = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xE  ? 3
                    : (lead >> 3) == 0x1E ? 4
                                          : 1;
    n = std::min(n, text.size() - i);
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

// A line of characters with fields put at 1-based character positions. A
// text is cut to its field; a number is right-aligned in its field and never
// cut: a longer one is written whole and moves the rest of the line right.
class CharacterLine {
 public:
  explicit CharacterLine(int width) : chars_(static_cast<std::size_t>(width), " ") {}

  void text(int column, int width, std::string_view text) {
    std::vector<std::string_view> c = Characters(text);
    if (c.size() > static_cast<std::size_t>(width)) c.resize(static_cast<std::size_t>(width));
    put(column, c);
  }

  void number(int column, int width, std::string_view digits) {
    std::vector<std::string_view> c = Characters(digits);
    const auto w = static_cast<std::size_t>(width);
    if (c.size() < w) c.insert(c.begin(), w - c.size(), " ");
    put(column, c);
    if (c.size() > w) shift_ += static_cast<int>(c.size() - w);
  }

  std::string str() const {
    std::string out;
    out.reserve(chars_.size() * 2);
    for (std::string_view c : chars_) out += c;
    return out;
  }

 private:
  void put(int column, const std::vector<std::string_view>& c) {
    const auto at = static_cast<std::size_t>(std::max(column - 1 + shift_, 0));
    if (chars_.size() < at + c.size()) chars_.resize(at + c.size(), " ");
    std::copy(c.begin(), c.end(), chars_.begin() + static_cast<std::ptrdiff_t>(at));
  }

  std::vector<std::string_view> chars_;
  int shift_ = 0;
};

std::string Fixed3(double value) {
  return formatNumberOrPlain(value, "0.000");
}

}  // namespace

std::optional<std::string> WebOrderLogLine(const WebOrderRecord& entry, bool separateWebs) {
  if (entry.Governing < 0 || entry.Governing > 4) return std::nullopt;
  const auto g = static_cast<std::size_t>(entry.Governing);
  const bool ok = entry.SubOK[g] == 1;
  // Kept alive while the line refers to them.
  const std::string row = std::to_string(entry.RowNo);
  const std::string group = std::to_string(entry.GroupNo);
  const std::string governing = std::to_string(entry.Governing + 1);
  const std::string existing = Fixed3(entry.SubExisting[g]);
  const std::string required = Fixed3(entry.SubRequired[g]);
  CharacterLine line(kLineWidth);
  line.number(1, 4, row);
  line.number(6, 6, group);
  line.text(14, 8, entry.Label);
  line.text(23, 1, entry.Side == 0 ? "上" : "下");
  if (separateWebs) line.text(29, 1, entry.Web == 0 ? "左" : "右");
  line.text(35, 4, entry.Stiffener);
  line.number(41, 4, governing);
  line.number(47, 10, existing);
  line.text(57, 3, ok ? " > " : " < ");
  line.number(60, 10, required);
  if (!ok) line.text(72, 2, "NG");
  return line.str();
}

void PrtWebOrderLog(const DataSet& ds, PageDocument& doc) {
  const PrtItemRecord& item = ds.PrtItems[ItemTextPage];
  doc.setOrientation(item.Orientation);
  doc.setPaperSize(item.PaperSize);
  doc.setMarginTop("2.5cm");
  doc.setMarginBottom("1.5cm");
  doc.setMarginLeft("3.0cm");
  doc.setMarginRight("1.0cm");
  doc.startDoc();
  doc.setTextAngle(0);
  doc.setTextAlign(TextAlign::Left);
  doc.setFontSize(ds.PrtFont.Size);
  doc.setFontName(ds.PrtFont.FontName);
  doc.printLine(kWebOrderLogTitle);
  doc.printLine("");
  doc.printLine(kWebOrderLogHeader);

  // Only the check after reinforcement writes a log: its run tells the webs.
  const bool separateWebs = WebsCheckedApart(ds, 1);
  const std::size_t count = UsedRows(ds.WebOrderCount, ds.WebOrderLog.size());
  int counter = 0;
  auto newPageWithHeader = [&] {
    doc.newPage();
    doc.printLine(kWebOrderLogHeader);
    counter = 0;
  };
  for (std::size_t j = 0; j < count; ++j) {
    ++counter;
    if (std::optional<std::string> line = WebOrderLogLine(ds.WebOrderLog[j], separateWebs)) {
      // A line that would flow onto a new page takes the header with it, so
      // that no page of entries goes without one.
      const double height = doc.textHeight(*line);
      if (doc.currentY() + height > doc.pageHeight() - doc.marginBottom() &&
          doc.currentY() > doc.marginTop()) {
        newPageWithHeader();
        counter = 1;
      }
      doc.printLine(*line);
    }
    if (j + 1 < count && counter >= kWebOrderLogEntriesPerPage) newPageWithHeader();
  }
  doc.endDoc();
}

}  // namespace girvane
