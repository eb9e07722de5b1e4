#include "report/web_detail_pages.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "model/number_format.h"
#include "model/report_settings.h"
#include "model/webs_apart.h"
#include "report/line_wrap.h"
#include "report/web_detail_rows.h"
#include "report/web_panel_sketch.h"
#include "web/web_results_current.h"

namespace girvane {

namespace {

constexpr std::array<const char*, 16> kSpecLabels = {"パネル幅 ａ[mm]",
                                                     "パネル高 ｂ[mm]",
                                                     "板厚　　 Ｔ[mm]",
                                                     "縦横比 α(=a/b)",
                                                     "垂直応力度  σ1 [N/mm2]",
                                                     "　　　　　  σ2 [N/mm2]",
                                                     "せん断応力度 τ [N/mm2]",
                                                     "応力比 ψ(=σ2/σ1)",
                                                     "　　　 η(=τ/σ1)",
                                                     "Euler板座屈応力度 σe[N/mm2]",
                                                     "座屈係数 ｋσ",
                                                     "　　　　 ｋτ",
                                                     "座屈パラメータ Ｒ(=0.90-0.10ψ)",
                                                     "存在座屈安全率 ν",
                                                     "所要座屈安全率 νb",
                                                     "判定(OK:ν > νb)"};
constexpr std::size_t kParamRRow = 12;  // among the data rows
constexpr const char* kSpecHeading = "項目（照査式：道示Ⅱ鋼橋編）";
constexpr const char* kNotChecked = "　（照査不要）";
constexpr const char* kPanelHeads[] = {"パネル①", "パネル②", "パネル③"};

// The lower edge of the sketch's box on an A4 portrait page, 1.2 cm above
// the table: a shorter page keeps it there, its box the taller.
const double kSketchBottomOfA4 = 0.33 * PaperExtentOf(PaperA4).height;
// The height of the sketch's box on a landscape A4 page, as a third of the
// page would give it: the least the box is given where the lines above
// reach down into it.
const double kLeastSketchHeight = 0.18 * PaperExtentOf(PaperA4).width;
// Between the sketch's lowest text or line and the table.
constexpr double kBelowSketch = 0.2 * TwipsPerCm;

// The lowest point of the page's items from first on, texts as their boxes,
// lines, rectangles and polygons to their lowest corner; 0 without any.
double LowestDrawn(const Page& page, std::size_t first) {
  double lowest = 0;
  for (std::size_t i = first; i < page.items.size(); ++i) {
    const PageItem& item = page.items[i];
    switch (item.kind) {
      case ItemKind::Segment: lowest = std::max({lowest, double{item.y}, double{item.h}}); break;
      case ItemKind::Polygon: {
        const std::span<const float> xy = page.pointsOf(item);
        for (std::size_t k = 1; k < xy.size(); k += 2) lowest = std::max(lowest, double{xy[k]});
        break;
      }
      default: lowest = std::max(lowest, double{item.y} + item.h); break;
    }
  }
  return lowest;
}

std::size_t At(Long row) {
  return static_cast<std::size_t>(row);
}

// Whether the state's run checked the web: a right web it never computed has
// no pages, rather than pages that call it needing no check.
bool WebOfRun(const DataSet& ds, Byte state, Byte web) {
  return web == 0 || (web == 1 && WebsCheckedApart(ds, state));
}

// Whether a row of a web has results of the state to show.
bool RowShown(const DataSet& ds, Byte state, Byte web, Long row) {
  return state <= 1 && WebOfRun(ds, state, web) && row >= 0 && WebResultsCurrent(ds, state) &&
         row < ds.WebPanelCount;
}

// Computed and verdict of sub-panel k of a web part in a state, by the kind
// of table: 1 passes, 0 fails, other values print nothing.
struct SubVerdict {
  bool computed = false;
  Byte ok = 0;
};

SubVerdict VerdictOf(const DataSet& ds, WebDetailTable table, Byte state, Byte web, Long row,
                     int k) {
  const auto i = static_cast<std::size_t>(k);
  switch (table) {
    case WebDetailTable::Upper: {
      const WebUpperDetailRecord& r = ds.WebResultDetail(state, web, At(row)).UpperSub[i];
      return {r.Computed == 1, r.OK};
    }
    case WebDetailTable::LowerSpec: {
      const WebLowerDetailRecord& r = ds.WebResultDetail(state, web, At(row)).LowerSub[i];
      return {r.Computed == 1, r.OK};
    }
    case WebDetailTable::LowerDast: {
      const WebLowerDetailRecord& r = ds.WebResultDetail(state, web, At(row)).LowerSub[i];
      return {r.Computed == 1, r.DastOK};
    }
    case WebDetailTable::LowerGuide: {
      const WebGuideSubRecord& r = ds.WebResultGuide(state, web, At(row)).GuideSub[i];
      return {r.Computed == 1, r.OK};
    }
  }
  return {};
}

WebDetailTable LowerTableOf(const DataSet& ds, Byte state, Byte web, Long row) {
  switch (LowerKindOfRun(ds, state, web, row)) {
    case LowerKind::Guide: return WebDetailTable::LowerGuide;
    case LowerKind::Dast: return WebDetailTable::LowerDast;
    case LowerKind::Spec: break;
  }
  return WebDetailTable::LowerSpec;
}

bool Fails(const DataSet& ds, WebDetailTable table, Byte state, Byte web, Long row) {
  for (int k = 0; k < 3; ++k) {
    const SubVerdict v = VerdictOf(ds, table, state, web, row, k);
    if (v.computed && v.ok == 0) return true;
  }
  return false;
}

bool AnyComputed(const DataSet& ds, WebDetailTable table, Byte state, Byte web, Long row) {
  for (int k = 0; k < 3; ++k)
    if (VerdictOf(ds, table, state, web, row, k).computed) return true;
  return false;
}

template <typename Record>
bool Written(const Record& r) {
  return r.Computed != 0 || !r.Label.empty() || r.A != 0 || r.B != 0 || r.T != 0;
}

// The last sub-panel column of a web part: the sub-panels the run checked,
// its stiffener rows plus one, whatever the table holds now. Records whose
// summary names no count give the sub-panels they hold anything for.
int SubPanelLast(const DataSet& ds, WebDetailTable table, Byte state, Byte web, Long row) {
  const bool upper = table == WebDetailTable::Upper;
  if (const std::optional<int> rows = StiffenerRowsOfRun(ds, state, web, row, upper)) return *rows;
  int last = -1;
  for (std::size_t k = 0; k < 3; ++k) {
    bool written = false;
    if (upper)
      written = Written(ds.WebResultDetail(state, web, At(row)).UpperSub[k]);
    else if (table == WebDetailTable::LowerGuide)
      written = Written(ds.WebResultGuide(state, web, At(row)).GuideSub[k]);
    else
      written = Written(ds.WebResultDetail(state, web, At(row)).LowerSub[k]);
    if (written) last = static_cast<int>(k);
  }
  return last;
}

// The rows of a table: the item heading, the labels of the data rows, and
// for each sub-panel the texts of its data rows (the verdict row excluded).
struct TableContent {
  const char* heading = "";
  std::vector<std::string> labels;  // data rows, the verdict row last
  std::string note;                 // a line below the title, when not empty
  const char* col1Width = "6.5cm";
  std::function<std::vector<std::string>(int k, bool computed)> values;
};

// Returns the page the heading stands on.
int PrintTablePage(PageDocument& doc, const DataSet& ds, WebDetailTable table, Byte flagNp,
                   Byte state, Byte web, Long row, const TableContent& content) {
  const bool upper = table == WebDetailTable::Upper;
  if (flagNp == 1) doc.newPage();
  const int first = doc.currentPage();
  const WebPanelRecord& panel = ds.WebPanels(web, At(row));
  // A long web or panel name (node names as a project file may hold them)
  // continues on the next line rather than past the margin.
  const std::string heading = std::string(upper ? "腹板パネル座屈（上側" : "腹板パネル座屈（下側") +
                              CheckedWebName(ds, state, web) + "－パネル：" +
                              (upper ? panel.Upper.Label : panel.Lower.Label) + "）";
  const std::vector<std::string> headingLines = WrapFreeText(doc, "", heading);
  doc.printLine(headingLines.front());
  const double belowFirstLine = doc.currentY();
  for (std::size_t n = 1; n < headingLines.size(); ++n) doc.printLine(headingLines[n]);
  // The sketch gives the heading's further lines their room at its top.
  const double headingAdded = doc.currentY() - belowFirstLine;
  if (!content.note.empty()) {
    // Within the margins, however many sub-panels it names: further lines
    // stand under its text, after the mark.
    const std::string_view mark = kDastNoteMark;
    const std::string_view note = content.note;
    const bool marked = note.starts_with(mark);
    for (const std::string& line :
         WrapFreeText(doc, marked ? mark : "", note.substr(marked ? mark.size() : 0)))
      doc.printLine(line);
  }
  const double w = doc.pageWidth();
  const double h = doc.pageHeight();
  const double xi = 0.15 * w, xj = 0.85 * w;
  double yj = 0.15 * h + headingAdded;
  const bool any = AnyComputed(ds, table, state, web, row);
  const bool specTable = table == WebDetailTable::Upper || table == WebDetailTable::LowerSpec;
  if (!any) {
    // Above a sketch the line stands directly under the title.
    if (!specTable) doc.printLine("");
    doc.printLine(kNotChecked);
  }
  // The sketch's width dimension and flange texts stand a line above its
  // top: where the lines above it (a chapter's heading, a note, the line
  // of no check, on a landscape page's short top) reach down to them, it begins
  // lower.
  yj = std::max(yj, doc.currentY() + doc.textHeight(kNotChecked));
  // The box reaches down to a third of the page, and on a landscape page
  // as far as on A4 portrait: the sketch's texts keep their size, so a
  // shorter box would crowd them. Squeezed by the lines above to less than
  // a landscape A4 page's third would give it, it moves down instead.
  const double yi = std::max({0.33 * h, kSketchBottomOfA4, yj + kLeastSketchHeight});
  const std::size_t firstOfSketch = doc.page(doc.currentPage()).items.size();
  if (specTable || any) {
    const SketchVariant variant = upper ? SketchVariant::Upper
                                  : table == WebDetailTable::LowerSpec
                                      ? SketchVariant::LowerSpec
                                      : SketchVariant::LowerBearing;
    DrawWebPanelSketch(doc, ds, variant, xi, yi, xj, yj, state, web, row);
  }
  // The table at 11.0 cm, below the sketch of an A4 portrait page; where
  // the sketch reaches further down (its box a share of a taller page, or
  // moved down), a gap below it.
  const double sketchBottom = LowestDrawn(doc.page(doc.currentPage()), firstOfSketch);
  doc.setCurrentY(std::max(*ParseTwips("11.0cm"), sketchBottom + kBelowSketch));

  const int rows = 1 + static_cast<int>(content.labels.size());
  PageTable t(rows, 4);
  t.setColumnWidth(1, content.col1Width);
  for (int c = 2; c <= 4; ++c) t.setColumnWidth(c, "3cm");
  t.setRowHeights("0.45cm");
  t.ruling = TableRuling::Grid;
  // A label longer than its column (the R row's, naming every rule its
  // values used) takes further lines in its row; the values never break.
  t.cell(1, 1) = {content.heading, RgbBlack, TextAlign::Center, true};
  for (int c = 0; c < 3; ++c) t.cell(1, c + 2) = {kPanelHeads[c], RgbBlack, TextAlign::Center};
  for (int r = 2; r <= rows; ++r) {
    t.cell(r, 1) = {content.labels[static_cast<std::size_t>(r - 2)], RgbBlack, TextAlign::Left,
                    true};
    for (int c = 2; c <= 4; ++c) t.cell(r, c).align = TextAlign::Right;
  }
  const int last = SubPanelLast(ds, table, state, web, row);
  for (int k = 0; k <= last; ++k) {
    const SubVerdict v = VerdictOf(ds, table, state, web, row, k);
    const int col = k + 2;
    const std::vector<std::string> values = content.values(k, v.computed);
    for (std::size_t i = 0; i < values.size() && static_cast<int>(i) + 2 < rows; ++i)
      t.cell(static_cast<int>(i) + 2, col).text = values[i];
    if (!v.computed) continue;
    if (v.ok == 1) t.cell(rows, col).text = "OK";
    if (v.ok == 0) {
      t.cell(rows, col).text = "NG";
      for (int r = 1; r <= rows; ++r) t.cell(r, col).colour = RgbRed;
    }
  }
  doc.setPenWidth(0);
  doc.drawTable(t);
  return first;
}

// The rows of the tables by the highway-bridge code, from the
// upper or the lower record's fields.
template <typename Record>
std::vector<std::string> SpecValues(const DataSet& ds, const Record& r, double a, double b,
                                    double t, double alpha, bool computed, bool dashes) {
  const std::string& stress = ds.TabWebLookFmtStress;
  const std::string& factor = ds.TabWebLookFmtFactor;
  std::vector<std::string> v(15);
  v[0] = formatNumberOrPlain(a * 1000, "0.0");
  v[1] = formatNumberOrPlain(b * 1000, "0.0");
  v[2] = formatNumberOrPlain(t * 1000, "0.0");
  v[4] = formatNumberOrPlain(r.Sigma1 / 1000, stress);
  v[5] = formatNumberOrPlain(r.Sigma2 / 1000, stress);
  v[6] = formatNumberOrPlain(r.Tau / 1000, stress);
  if (!computed) return v;
  const bool shearOnly = dashes && r.Psi == 0 && r.Eta == 0;
  v[3] = formatNumberOrPlain(alpha, "0.000");
  v[7] = shearOnly ? "－" : formatNumberOrPlain(r.Psi, "0.000");
  v[8] = shearOnly ? "－" : formatNumberOrPlain(r.Eta, "0.000");
  v[9] = formatNumberOrPlain(r.SigmaE / 1000, stress);
  v[10] = shearOnly ? "－" : formatNumberOrPlain(r.KSigma, "0.000");
  v[11] = formatNumberOrPlain(r.KTau, "0.000");
  v[12] = shearOnly ? "－" : formatNumberOrPlain(r.ParamR, "0.000");
  v[13] = formatNumberOrPlain(r.Nu, factor);
  v[14] = formatNumberOrPlain(r.NuB, factor);
  return v;
}

// The R row's label by the rules of the values it shows.
template <typename Record>
std::string ParamRRowLabel(const Record& subs, bool upper, int last) {
  bool used[3] = {false, false, false};
  for (int k = 0; k <= last; ++k) {
    const auto& r = subs[static_cast<std::size_t>(k)];
    if (r.Computed != 1 || (!upper && r.Psi == 0 && r.Eta == 0)) continue;
    used[static_cast<int>(ParamRRuleOf(r.Psi, r.ParamR))] = true;
  }
  return ParamRLabel(used[0], used[1], used[2]);
}

TableContent SpecContent(const DataSet& ds, bool upper, Byte state, Byte web, Long row) {
  TableContent c;
  c.heading = kSpecHeading;
  c.labels.assign(kSpecLabels.begin(), kSpecLabels.end());
  const WebDetailRecord& d = ds.WebResultDetail(state, web, At(row));
  const int last =
      SubPanelLast(ds, upper ? WebDetailTable::Upper : WebDetailTable::LowerSpec, state, web, row);
  c.labels[kParamRRow] =
      upper ? ParamRRowLabel(d.UpperSub, true, last) : ParamRRowLabel(d.LowerSub, false, last);
  c.values = [&ds, &d, upper](int k, bool computed) {
    const auto i = static_cast<std::size_t>(k);
    if (upper) {
      const WebUpperDetailRecord& r = d.UpperSub[i];
      return SpecValues(ds, r, r.A, r.B, r.T, r.Alpha, computed, false);
    }
    const WebLowerDetailRecord& r = d.LowerSub[i];
    return SpecValues(ds, r, r.A, r.B, r.T, r.Alpha, computed, true);
  };
  return c;
}

// The lower part checked by DASt-Richtlinie 012: a sub-panel's column holds
// values only when it was checked, its geometry included.
TableContent DastContent(const DataSet& ds, Byte state, Byte web, Long row) {
  TableContent c;
  c.heading = kDastHeading;
  c.labels.assign(DastLabels().begin(), DastLabels().end());
  const WebDetailRecord& d = ds.WebResultDetail(state, web, At(row));
  std::vector<int> withoutTension;
  const int last = SubPanelLast(ds, WebDetailTable::LowerDast, state, web, row);
  for (int k = 0; k <= last; ++k) {
    const WebLowerDetailRecord& r = d.LowerSub[static_cast<std::size_t>(k)];
    if (r.Computed == 1 && DastCheckedWithoutTension(r)) withoutTension.push_back(k);
  }
  c.note = DastWithoutTensionLine(withoutTension);
  c.values = [&ds, &d](int k, bool computed) {
    if (!computed) return std::vector<std::string>{};
    return DastColumn(d.LowerSub[static_cast<std::size_t>(k)], ds.TabWebLookFmtStress,
                      ds.TabWebLookFmtFactor);
  };
  return c;
}

// The lower part checked by the guideline or the handbook, its columns filled
// as the DASt table's. The heading names the method the state was checked
// with, the bearing-width label the width that check used.
TableContent GuideContent(const DataSet& ds, Byte state, Byte web, Long row) {
  TableContent c;
  c.heading = GuideHeading(ds.WebCheckMethod[state]);
  const auto labels = GuideLabels(ds.WebCheckConditions[state].LowerFlangeInReaction);
  c.labels.assign(labels.begin(), labels.end());
  c.col1Width = "6.7cm";
  const WebGuideRecord& g = ds.WebResultGuide(state, web, At(row));
  c.values = [&ds, &g](int k, bool computed) {
    if (!computed) return std::vector<std::string>{};
    return GuideColumn(g.GuideSub[static_cast<std::size_t>(k)], ds.TabWebLookFmtStress,
                       ds.TabWebLookFmtFactor);
  };
  return c;
}

// Returns the page the table's heading stands on; 0 when the row has no
// results to show.
int PrintTable(PageDocument& doc, const DataSet& ds, WebDetailTable table, Byte flagNp, Byte state,
               Byte web, Long row) {
  if (!RowShown(ds, state, web, row)) return 0;
  switch (table) {
    case WebDetailTable::Upper:
    case WebDetailTable::LowerSpec:
      return PrintTablePage(doc, ds, table, flagNp, state, web, row,
                            SpecContent(ds, table == WebDetailTable::Upper, state, web, row));
    case WebDetailTable::LowerDast:
      return PrintTablePage(doc, ds, table, flagNp, state, web, row,
                            DastContent(ds, state, web, row));
    case WebDetailTable::LowerGuide:
      return PrintTablePage(doc, ds, table, flagNp, state, web, row,
                            GuideContent(ds, state, web, row));
  }
  return 0;
}

void PrintChapterHead(const DataSet& ds, PageDocument& doc, Byte flagChap) {
  const PrtItemRecord& item = ds.PrtItems[ItemWebDetail];
  const PrtItemRecord& sub = ds.PrtItems[flagChap == 1 ? ItemWebDetailBefore : ItemWebDetailAfter];
  const bool numbers = ds.PrtChapNo == 1;
  const std::string title = flagChap == 1 ? "腹板座屈照査(詳細)" : "腹板座屈照査(詳細)－補強後";
  const std::string page = std::to_string(doc.currentPage());
  doc.addChapterEntry(page + "|" + page, (numbers ? sub.ChapNo + "　" : "") + title);
  if (ds.PrtChapHead == 1) {
    doc.printLine((numbers ? item.ChapNo + "　" : "") + "腹板座屈照査（詳細）");
    doc.printLine("　" + (numbers ? sub.ChapNo + "　" : "") + sub.ChapTitle);
  }
  doc.printLine("");
  doc.addTag("%PDFHeader|1|" + title);
}

}  // namespace

bool WebPartFails(const DataSet& ds, Byte state, Byte web, Long row, bool upper) {
  if (!RowShown(ds, state, web, row)) return false;
  const WebDetailTable table = upper ? WebDetailTable::Upper : LowerTableOf(ds, state, web, row);
  return Fails(ds, table, state, web, row);
}

std::vector<WebDetailPage> WebDetailPages(const DataSet& ds, const WebDetailSelection& sel) {
  std::vector<WebDetailPage> pages;
  const Byte state = sel.state == 0 ? 0 : 1;
  const Byte web = sel.web == 0 ? 0 : 1;
  if (!WebResultsCurrent(ds, state) || !WebOfRun(ds, state, web)) return pages;
  // The filter looks at the state before reinforcement, whichever is shown.
  const bool filter = sel.failingOnly;
  if (filter && !WebResultsCurrent(ds, 0)) return pages;
  for (Long row = 0; row < ds.WebPanelCount; ++row) {
    if (sel.upper && (!filter || WebPartFails(ds, 0, web, row, true)))
      pages.push_back({row, WebDetailTable::Upper, WebPartFails(ds, state, web, row, true)});
    if (sel.lower && (!filter || WebPartFails(ds, 0, web, row, false)))
      pages.push_back(
          {row, LowerTableOf(ds, state, web, row), WebPartFails(ds, state, web, row, false)});
  }
  return pages;
}

std::vector<int> ReadPrintWebDetail(const DataSet& ds, const WebDetailSelection& sel,
                                    PageDocument& doc, Byte flagNew, Byte flagChap) {
  std::vector<int> firstPages;
  const Byte state = sel.state == 0 ? 0 : 1;
  const Byte web = sel.web == 0 ? 0 : 1;
  const PrtItemRecord& item = ds.PrtItems[ItemWebDetail];
  doc.setOrientation(item.Orientation);
  doc.setPaperSize(item.PaperSize);
  doc.setMarginTop("2.5cm");
  doc.setMarginBottom("1.5cm");
  doc.setMarginLeft("3.5cm");
  doc.setMarginRight("1.0cm");
  if (flagNew == 0)
    doc.startDoc();
  else if (flagNew == 1)
    doc.newPage();
  // Whatever the pages before left: upright lines from the left margin.
  doc.setTextAngle(0);
  doc.setTextAlign(TextAlign::Left);
  doc.setFontSize(ds.PrtFont.Size);
  doc.setFontName(ds.PrtFont.FontName);
  if (flagChap == 1 || flagChap == 2) PrintChapterHead(ds, doc, flagChap);
  if (!WebResultsCurrent(ds, state)) {
    doc.printLine(kWebDetailStaleText);
  } else {
    Byte flagNp = 0;
    for (const WebDetailPage& page : WebDetailPages(ds, sel)) {
      firstPages.push_back(PrintTable(doc, ds, page.table, flagNp, state, web, page.row));
      flagNp = 1;
    }
  }
  if (flagNew == 0 && flagChap == 0) doc.endDoc();
  return firstPages;
}

void PrtSubWebU_Detail(PageDocument& doc, const DataSet& ds, Byte flagNp, Byte state, Byte web,
                       Long row) {
  PrintTable(doc, ds, WebDetailTable::Upper, flagNp, state, web, row);
}

void PrtSubWebL1_Detail(PageDocument& doc, const DataSet& ds, Byte flagNp, Byte state, Byte web,
                        Long row) {
  PrintTable(doc, ds, WebDetailTable::LowerSpec, flagNp, state, web, row);
}

void PrtSubWebL2_Detail(PageDocument& doc, const DataSet& ds, Byte flagNp, Byte state, Byte web,
                        Long row) {
  PrintTable(doc, ds, WebDetailTable::LowerDast, flagNp, state, web, row);
}

void PrtSubWebL3_Detail(PageDocument& doc, const DataSet& ds, Byte flagNp, Byte state, Byte web,
                        Long row) {
  PrintTable(doc, ds, WebDetailTable::LowerGuide, flagNp, state, web, row);
}

}  // namespace girvane
