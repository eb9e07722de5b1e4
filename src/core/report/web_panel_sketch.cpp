#include "report/web_panel_sketch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "figures/arrows.h"
#include "model/number_format.h"
#include "web/panel_in_mm.h"

namespace girvane {

namespace {

constexpr Rgb kGrey{128, 128, 128};
constexpr std::array<const char*, 11> kCircled = {"①", "②", "③", "④", "⑤", "⑥",
                                                  "⑦", "",  "",  "",  ""};
constexpr double kNearZero = 0.0001;

// The count a stored stiffener text names after its letter ("H2", "V1");
// none for any other text.
std::optional<int> CountAfterLetter(const std::string& text, char letter) {
  if (text.size() < 2 || text.size() > 4 || text[0] != letter) return std::nullopt;
  int n = 0;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    n = n * 10 + (text[i] - '0');
  }
  return n;
}

// What PrtArrow asks of a print page, on our page document.
class ArrowPageOf {
 public:
  explicit ArrowPageOf(PageDocument& doc) : doc_(doc) {}
  void setPenStyle(int) { doc_.setPenStyle(PenStyle::Solid); }
  void setPenWidth(double width) { doc_.setPenWidth(width); }
  void setFillStyle(int) { doc_.setBrushStyle(BrushStyle::Solid); }
  void drawLine(double x1, double y1, double x2, double y2) { doc_.drawLine(x1, y1, x2, y2); }
  void drawPolygon(const std::string& points) { doc_.drawPolygon(std::string_view(points)); }

 private:
  PageDocument& doc_;
};

// The panel's numbers in mm and N/mm2, factors applied; the reaction in kN.
struct PanelFigures : PanelInMm {
  double reaction = 0;
};

// The panel table's half with the factors the state's check applied: its
// stresses, reaction, flange thicknesses and bearing width are those the
// check read, which its records do not keep.
PanelFigures FiguresOf(const DataSet& ds, const WebPanelPartRecord& half, Byte state) {
  const WebCheckApplied& applied = ds.WebCheckConditions[state];
  PanelFigures f{PanelInMmOf(half, state, applied.UnevenFactorM, applied.UnevenFactorS)};
  f.reaction = half.Reaction * applied.UnevenFactorR;
  return f;
}

bool RunRecordsHeld(const DataSet& ds, Byte state, Byte web, Long row) {
  const auto at = static_cast<std::size_t>(row);
  auto held = [&](const auto& a) {
    return a.extent(0) > state && a.extent(1) > web && a.extent(2) > at;
  };
  return row >= 0 && held(ds.WebResultSum) && held(ds.WebResultDetail) && held(ds.WebResultGuide);
}

// One side (upper or lower) of a row as the state's check divided and
// checked it: its horizontal stiffener rows and the heights of its
// sub-panels from its own flange (mm), the width of its first sub-panel and
// the web thickness (mm) and the shear stress (N/mm2) it checked.
struct RunSide {
  int rows = 0;
  std::array<double, 3> b{};
  double a = 0, t = 0, tau = 0;
};

template <typename Record>
RunSide SideOf(int rows, const std::array<Record, 5>& subs, double tauOfFirst) {
  RunSide side;
  side.rows = rows;
  for (std::size_t k = 0; k <= static_cast<std::size_t>(rows); ++k) side.b[k] = subs[k].B * 1000;
  side.a = subs[0].A * 1000;
  side.t = subs[0].T * 1000;
  side.tau = tauOfFirst / 1000;
  return side;
}

// None when the check did not reach the side.
std::optional<RunSide> RunSideOf(const DataSet& ds, Byte state, Byte web, Long row, bool upper) {
  const std::optional<int> rows = StiffenerRowsOfRun(ds, state, web, row, upper);
  if (!rows) return std::nullopt;
  const auto at = static_cast<std::size_t>(row);
  if (upper) {
    const auto& subs = ds.WebResultDetail(state, web, at).UpperSub;
    return SideOf(*rows, subs, subs[0].Tau);
  }
  switch (LowerKindOfRun(ds, state, web, row)) {
    case LowerKind::Guide: {
      const auto& subs = ds.WebResultGuide(state, web, at).GuideSub;
      return SideOf(*rows, subs, subs[0].Tau);
    }
    case LowerKind::Dast: {
      const auto& subs = ds.WebResultDetail(state, web, at).LowerSub;
      return SideOf(*rows, subs, subs[0].DastTau);
    }
    case LowerKind::Spec: break;
  }
  const auto& subs = ds.WebResultDetail(state, web, at).LowerSub;
  return SideOf(*rows, subs, subs[0].Tau);
}

// The fields of a side's stiffeners as the table's half places them, from
// the side's flange, for a side the check did not reach: none for counts the
// table cannot hold.
std::vector<double> TableFields(const PanelFigures& f, bool upper) {
  const int rows = upper ? f.NU : f.NL;
  const double p1 = upper ? f.PU1 : f.PL1;
  const double p21 = upper ? f.PU21 : f.PL21;
  const double p22 = upper ? f.PU22 : f.PL22;
  const double escape = upper ? f.EU : f.EL;
  if (rows == 1) return {p1 - escape};
  if (rows == 2) return {p21 - escape, p22 - p21};
  return {};
}

// Sub-panel heights from the lower flange up, and the height of the lowest
// upper stiffener above the lower edge.
struct Heights {
  std::array<double, 5> h{};
  int n = 0;
  double hLow = 0;
  double below(int k) const {  // h(0) + ... + h(k - 1)
    double d = 0;
    for (int j = 0; j < k && j < n; ++j) d += h[static_cast<std::size_t>(j)];
    return d;
  }
  double at(int k) const { return h[static_cast<std::size_t>(k)]; }
  // Upper sub-panel k (from the top flange) is h(n - 1 - k); its top lies
  // h(n - 1) + ... + h(n - k) below the upper edge.
  double fromTop(int k) const {
    double t = 0;
    for (int j = n - 1; j >= n - k && j >= 0; --j) t += h[static_cast<std::size_t>(j)];
    return t;
  }
};

// The panel as the state's check saw it, in place of the table's, which may
// have been edited since: the part drawn divided as the check divided it, the
// other part's stiffener fields as its own check divided it (as the table
// places them when the check did not reach that part), their sum as the web
// height, the panel width, web thickness and shear stress the check used.
// False when the check never reached the part drawn: nothing of it is known.
bool TakeRunPanel(const DataSet& ds, Byte state, Byte web, Long row, bool lower, PanelFigures& f,
                  Heights& h) {
  if (!RunRecordsHeld(ds, state, web, row)) return false;
  const std::optional<RunSide> own = RunSideOf(ds, state, web, row, !lower);
  if (!own) return false;
  const std::optional<RunSide> other = RunSideOf(ds, state, web, row, lower);
  std::vector<double> otherFields;
  if (other) {
    otherFields.assign(other->b.begin(), other->b.begin() + other->rows);
  } else {
    otherFields = TableFields(f, lower);
  }
  const auto otherRows = static_cast<int>(otherFields.size());
  const std::vector<double> ownFields(own->b.begin(), own->b.begin() + own->rows);
  const double rest = own->b[static_cast<std::size_t>(own->rows)];
  const std::vector<double>& lowerFields = lower ? ownFields : otherFields;
  const std::vector<double>& upperFields = lower ? otherFields : ownFields;

  // From the bottom: the lower stiffeners' fields, the rest, the upper ones'.
  h = Heights{};
  for (double field : lowerFields) h.h[static_cast<std::size_t>(h.n++)] = field;
  h.h[static_cast<std::size_t>(h.n++)] = rest;
  h.hLow = h.below(h.n);
  for (auto it = upperFields.rbegin(); it != upperFields.rend(); ++it)
    h.h[static_cast<std::size_t>(h.n++)] = *it;

  f.NU = lower ? otherRows : own->rows;
  f.NL = lower ? own->rows : otherRows;
  // The vertical stiffeners as the lower side's check counted them.
  if (lower || other) {
    const WebSumRecord& sum = ds.WebResultSum(state, web, static_cast<std::size_t>(row));
    if (sum.VertStiffText.empty())
      f.NV = 0;
    else if (const std::optional<int> v = CountAfterLetter(sum.VertStiffText, 'V'))
      f.NV = *v;
  }
  f.Hw = h.below(h.n);
  // Above an upper stiffener the first upper sub-panel spans the whole panel;
  // every other sub-panel lies between the vertical stiffeners.
  f.L = !lower && own->rows > 0 ? own->a : own->a * (f.NV + 1);
  f.T = own->t;
  f.Tau = own->tau;
  return true;
}

// The verdict that shades lower sub-panel k.
bool LowerFails(const DataSet& ds, SketchVariant variant, LowerKind kind, Byte state, Byte web,
                Long row, int k) {
  const auto i = static_cast<std::size_t>(k);
  const auto at = static_cast<std::size_t>(row);
  if (variant == SketchVariant::LowerBearing && kind == LowerKind::Guide) {
    const WebGuideSubRecord& g = ds.WebResultGuide(state, web, at).GuideSub[i];
    return g.Computed == 1 && g.OK == 0;
  }
  const WebLowerDetailRecord& d = ds.WebResultDetail(state, web, at).LowerSub[i];
  if (d.Computed != 1) return false;
  if (variant == SketchVariant::LowerBearing && kind == LowerKind::Dast) return d.DastOK == 0;
  return d.OK == 0;
}

class Sketch {
 public:
  Sketch(PageDocument& doc, const DataSet& ds, SketchVariant variant, Byte state, Byte web,
         Long row)
      : doc_(doc), ds_(ds), variant_(variant), state_(state), web_(web), row_(row), arrows_(doc) {}

  void draw(double xi, double yi, double xj, double yj);

 private:
  double y(double d) const { return yB_ + D_ * d / f_.Hw; }
  bool lower() const { return variant_ != SketchVariant::Upper; }
  void text(const std::string& s, double x, double yTop) {
    doc_.setCurrentX(x);
    doc_.setCurrentY(yTop);
    doc_.writeText(s);
  }
  void leftMiddle(const std::string& s, double x, double yMid) {
    text(s, x, yMid - doc_.textHeight(s) / 2);
  }
  void paragraphRight(const std::string& s, double xRight) {
    doc_.setCurrentX(xRight - doc_.textWidth(s));
    doc_.writeText(s);
    doc_.setCurrentX(doc_.marginLeft());
    doc_.setCurrentY(doc_.currentY() + doc_.textHeight(s) * doc_.lineSpacing() / 100);
  }
  void arrow(double x1, double y1, double x2, double y2, int start, int end) {
    PrtArrow(arrows_, x1, y1, x2, y2, L_, start, end);
  }
  void rectangle(double x1, double y1, double x2, double y2) {
    doc_.drawRectangle(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
  }
  void place(double xi, double yi, double xj, double yj);
  // Where a text stands on the page: its left, top, right and bottom edges.
  struct Box {
    double left, top, right, bottom;
  };
  struct Number {
    std::string text;
    Box box;
  };
  std::vector<Number> numberPlaces() const;
  void bearingEnds(double& x1, double& x2) const;
  void thickness(const std::string& s, double x, double yTop) {
    text(s, x, yTop);
    thicknessBoxes_.push_back({x, yTop, x + doc_.textWidth(s), yTop + doc_.textHeight(s)});
  }
  void shade();
  void stiffeners();
  void numbers();
  void dimensions();
  void thicknesses();
  void bearing();
  void stresses();
  void shear();

  PageDocument& doc_;
  const DataSet& ds_;
  SketchVariant variant_;
  Byte state_, web_;
  Long row_;
  ArrowPageOf arrows_;
  PanelFigures f_;
  Heights h_;
  std::vector<Box> thicknessBoxes_;
  double W_ = 0, H_ = 0, xL_ = 0, xR_ = 0, yB_ = 0, yT_ = 0, D_ = 0, L_ = 0;
};

void Sketch::place(double xi, double yi, double xj, double yj) {
  W_ = xj - xi;
  H_ = yj - yi;
  xL_ = xi + 0.15 * W_;
  yB_ = yi + 0.2 * H_;
  if (f_.L / f_.Hw <= 1.5) {
    yT_ = yi + 0.9 * H_;
    xR_ = xL_ + std::abs(yT_ - yB_) * f_.L / f_.Hw;
  } else {
    xR_ = xL_ + 1.05 * std::abs(H_);
    yT_ = yi + 0.2 * H_ - std::abs(xR_ - xL_) * f_.Hw / f_.L;
  }
  D_ = yT_ - yB_;
  L_ = std::abs(D_) * 0.05;
}

void Sketch::shade() {
  doc_.setPen(RgbBlack, 0, PenStyle::Solid);
  doc_.setBrush(RgbRed, BrushStyle::Solid);
  const auto at = static_cast<std::size_t>(row_);
  const LowerKind kind = LowerKindOfRun(ds_, state_, web_, row_);
  for (int k = 0; k < 3; ++k) {
    if (!lower()) {
      const int idx = h_.n - 1 - k;
      if (idx < 0) continue;
      const WebUpperDetailRecord& r =
          ds_.WebResultDetail(state_, web_, at).UpperSub[static_cast<std::size_t>(k)];
      if (r.Computed != 1 || r.OK != 0) continue;
      const double t = h_.fromTop(k);
      rectangle(xL_, y(f_.Hw - t), xR_, y(f_.Hw - t - h_.at(idx)));
    } else {
      if (k >= h_.n) continue;
      if (!LowerFails(ds_, variant_, kind, state_, web_, row_, k)) continue;
      const double d0 = h_.below(k);
      rectangle(xL_, y(d0), xR_, y(d0 + h_.at(k)));
    }
  }
}

void Sketch::stiffeners() {
  doc_.setPen(RgbBlack, 30, PenStyle::Solid);
  doc_.drawLine(xL_, yB_, xL_, yT_);
  doc_.drawLine(xL_, yT_, xR_, yT_);
  doc_.drawLine(xR_, yT_, xR_, yB_);
  doc_.drawLine(xR_, yB_, xL_, yB_);
  doc_.setPenWidth(5);
  for (int k = 0; k <= h_.n - 2; ++k) {
    const double d = h_.below(k + 1);
    doc_.drawLine(xL_, y(d), xR_, y(d));
  }
  // A vertical stiffener is left out behind a sub-panel's number where its
  // field is narrower than the number: the number stays in its sub-panel,
  // readable.
  // From the lower flange up, as each line is drawn.
  std::vector<Number> numbers = numberPlaces();
  std::sort(numbers.begin(), numbers.end(),
            [](const Number& a, const Number& b) { return a.box.bottom > b.box.bottom; });
  const double pad = 0.01 * std::abs(D_);
  for (int i = 1; i <= f_.NV; ++i) {
    const double x = xL_ + (xR_ - xL_) * i / (f_.NV + 1);
    double from = yB_;
    const double to = y(h_.hLow);
    for (const Number& n : numbers) {
      if (!(n.box.left < x && x < n.box.right)) continue;
      const double below = n.box.bottom + pad, above = n.box.top - pad;
      if (below <= to || above >= from) continue;
      if (below < from) doc_.drawLine(x, from, x, below);
      from = std::max(above, to);
    }
    if (from > to) doc_.drawLine(x, from, x, to);
  }
}

// The sub-panel numbers of the check drawn, from its flange, each with its
// box, lowest sub-panel first for the lower check.
std::vector<Sketch::Number> Sketch::numberPlaces() const {
  std::vector<Number> out;
  const int last = lower() ? f_.NL : f_.NU;
  const double mid = (xL_ + xR_) / 2;
  for (int k = 0; k <= last && k < h_.n && k < 7; ++k) {
    const std::string s = kCircled[static_cast<std::size_t>(k)];
    double yMid = 0;
    if (lower()) {
      yMid = y(h_.below(k) + h_.at(k) / 2);
    } else {
      yMid = y(f_.Hw - h_.fromTop(k) - h_.at(h_.n - 1 - k) / 2);
    }
    const double w = doc_.textWidth(s);
    const double h = doc_.textHeight(s);
    // Inside the panel's outline, also where the panel is narrow.
    const double pad = 0.005 * W_;
    const double x = std::clamp(f_.NV % 2 == 0 ? mid - w / 2 : mid - 1.05 * w, xL_ + pad,
                                std::max(xL_ + pad, xR_ - pad - w));
    out.push_back({s, {x, yMid - h / 2, x + w, yMid + h / 2}});
  }
  return out;
}

void Sketch::numbers() {
  for (const Number& n : numberPlaces()) text(n.text, n.box.left, n.box.top);
}

void Sketch::dimensions() {
  doc_.setPenWidth(0);
  // Panel width above the panel.
  doc_.drawLine(xL_, yT_, xL_, yT_ + 0.15 * D_);
  doc_.drawLine(xR_, yT_, xR_, yT_ + 0.15 * D_);
  arrow(xL_, yT_ + 0.11 * D_, xR_, yT_ + 0.11 * D_, ArrowOpen, ArrowOpen);
  // The value between the arrow's heads, which reach up past its foot
  // (their length a share of the panel's height, the value's size fixed:
  // on a tall page they reach far in); where the panel is narrower than
  // the value and the heads, beside the right extension line, clear of
  // both.
  const std::string a = formatNumberOrPlain(f_.L, "0.0");
  const double aWidth = doc_.textWidth(a);
  const double gap = 0.01 * W_;
  const double heads = L_ * std::cos(std::numbers::pi / 6);
  const double aLeft =
      aWidth + 2 * (gap + heads) <= xR_ - xL_ ? (xL_ + xR_) / 2 - aWidth / 2 : xR_ + gap;
  text(a, aLeft, yT_ + 0.12 * D_ - doc_.textHeight(a));
  // Web height at the right.
  doc_.drawLine(xR_ + 0.02 * W_, yB_, xR_ + 0.16 * W_, yB_);
  doc_.drawLine(xR_ + 0.02 * W_, yT_, xR_ + 0.16 * W_, yT_);
  arrow(xR_ + 0.14 * W_, yB_, xR_ + 0.14 * W_, yT_, ArrowOpen, ArrowOpen);
  leftMiddle(formatNumberOrPlain(f_.Hw, "0.0"), xR_ + 0.15 * W_, (yB_ + yT_) / 2);
  // Every sub-panel inside it.
  for (int k = 0; k < h_.n; ++k) {
    const double d0 = h_.below(k);
    const double d1 = d0 + h_.at(k);
    doc_.drawLine(xR_ + 0.02 * W_, y(d1), xR_ + 0.07 * W_, y(d1));
    arrow(xR_ + 0.05 * W_, y(d0), xR_ + 0.05 * W_, y(d1), ArrowOpen, ArrowOpen);
    leftMiddle(formatNumberOrPlain(h_.at(k), "0.0"), xR_ + 0.06 * W_, (y(d0) + y(d1)) / 2);
  }
}

void Sketch::thicknesses() {
  const double right = xL_ - 0.02 * W_;
  const std::string tw = "tw=" + formatNumberOrPlain(f_.T, "0");
  thickness(tw, right - doc_.textWidth(tw), yT_ - 0.06 * H_);
  if (f_.TU > 0) {
    const std::string s = "tfu=" + formatNumberOrPlain(f_.TU, "0");
    thickness(s, right - doc_.textWidth(s), yT_ - doc_.textHeight(s));
  }
  if (f_.TL > 0) {
    // Hanging from the lower flange line, left of a bearing plate wider
    // than the panel, which would cross it.
    double lowRight = right;
    if (variant_ == SketchVariant::LowerBearing) {
      double x1 = 0, x2 = 0;
      bearingEnds(x1, x2);
      lowRight = std::min(right, x1 - 0.02 * W_);
    }
    const std::string s = "tfl=" + formatNumberOrPlain(f_.TL, "0");
    thickness(s, lowRight - doc_.textWidth(s), yB_);
  }
}

// The ends of the bearing plate: its width at the panel's scale, centred
// under the panel.
void Sketch::bearingEnds(double& x1, double& x2) const {
  const double xm = (xL_ + xR_) / 2;
  const double e = f_.L > 0 ? (xR_ - xL_) * f_.C / f_.L / 2 : 0;
  x1 = xm - e;
  x2 = xm + e;
}

void Sketch::bearing() {
  doc_.setPenWidth(10);
  doc_.setBrush(kGrey, BrushStyle::Solid);
  const double xm = (xL_ + xR_) / 2;
  double x1 = 0, x2 = 0;
  bearingEnds(x1, x2);
  const double yP = yB_ - 0.1 * D_;
  const double plate[] = {x1, yP, x1, yB_, x2, yB_, x2, yP};
  doc_.drawPolygon(std::span<const double>(plate));
  doc_.setPenWidth(0);
  doc_.drawLine(x1, yP, x1, yP - 0.15 * D_);
  doc_.drawLine(x2, yP, x2, yP - 0.15 * D_);
  arrow(x1, yP - 0.11 * D_, x2, yP - 0.11 * D_, ArrowOpen, ArrowOpen);
  // The width below the ends of its extension lines, which would cross it
  // wherever it is wider than the bearing; the reaction below it.
  const std::string c = formatNumberOrPlain(f_.C, "0.0");
  const double cTop = yP - 0.16 * D_;
  text(c, xm - doc_.textWidth(c) / 2, cTop);
  const std::string r = "R=" + formatNumberOrPlain(f_.reaction, "0.0") + " kN";
  text(r, xm - doc_.textWidth(r) / 2, cTop + doc_.textHeight(c) - 0.04 * D_);
}

void Sketch::stresses() {
  doc_.setPen(RgbBlack, 0, PenStyle::Solid);
  const std::string& fmt = ds_.TabWebLookFmtFigStress;
  const double xs0 = xR_ + 0.2 * W_;
  const double xs1 = xR_ + 0.35 * W_;
  const double su = f_.SigmaU;
  const double sl = f_.SigmaL;
  leftMiddle("σu=" + formatNumberOrPlain(su, fmt) + " N/mm2", xs1 + 0.01 * W_, yT_);
  leftMiddle("σl=" + formatNumberOrPlain(sl, fmt) + " N/mm2", xs1 + 0.01 * W_, yB_);
  text("圧縮(＋)，引張(－)", xs0, yB_ - 0.1 * H_);
  const bool zero =
      lower() ? std::abs(su) < kNearZero && std::abs(sl) < kNearZero : su == 0 && sl == 0;
  double x0 = xs1;
  double S = 1;
  if (zero) {
    // Under a bearing near-zero stresses have no scale: no stress line.
    S = variant_ == SketchVariant::LowerBearing ? 0 : 1;
  } else if (su >= 0 && sl >= 0) {
    x0 = xs0;
    S = su > sl ? su : sl;
  } else if (su <= 0 && sl <= 0) {
    x0 = xs1;
    S = su < sl ? std::abs(su) : std::abs(sl);
  } else {
    const double negative = su < 0 ? su : sl;
    S = std::abs(sl - su);
    x0 = xs0 + std::abs(negative) * (xs1 - xs0) / S;
  }
  auto at = [&](double sigma) { return S == 0 ? x0 : x0 + (xs1 - xs0) * sigma / S; };
  doc_.drawLine(x0, yB_, x0, yT_);
  if (S != 0) {
    const double xl = at(sl);
    const double xu = at(su);
    doc_.drawLine(xl, yB_, xu, yT_);
    arrow(x0, yB_, xl, yB_, ArrowOpen, ArrowNone);
    arrow(x0, yT_, xu, yT_, ArrowOpen, ArrowNone);
  }
  for (int k = 0; k <= h_.n - 2; ++k) {
    const double d = h_.below(k + 1);
    const double sigma = sl + (su - sl) * d / f_.Hw;
    const double x = at(sigma);
    arrow(x, y(d), x0, y(d), ArrowNone, ArrowOpen);
    leftMiddle("σ=" + formatNumberOrPlain(sigma, fmt) + " N/mm2", xs1 + 0.015 * W_, y(d));
  }
}

void Sketch::shear() {
  doc_.setBrush(RgbBlack, BrushStyle::Solid);
  const double xa = xL_ - 0.02 * W_;
  const double xb = xR_ + 0.02 * W_;
  const double y1 = yB_ + 0.35 * D_;
  const double y2 = yT_ - 0.35 * D_;
  arrow(xa, y1, xa, y2, ArrowNone, ArrowFilled);
  arrow(xb, y1, xb, y2, ArrowFilled, ArrowNone);
  // The value and its unit below it, at the left of the panel; on a panel
  // too flat to hold them between the thicknesses, left of those.
  const std::string tau = "τ=" + formatNumberOrPlain(f_.Tau, ds_.TabWebLookFmtFigStress);
  const std::string unit = "N/mm2";
  const double top = yT_ + 0.4 * (yB_ - yT_);
  const double bottom =
      top + doc_.textHeight(tau) * doc_.lineSpacing() / 100 + doc_.textHeight(unit);
  double right = xL_ - 0.04 * W_;
  for (const Box& b : thicknessBoxes_)
    if (b.top < bottom && top < b.bottom) right = std::min(right, b.left - 0.01 * W_);
  doc_.setCurrentY(top);
  paragraphRight(tau, right);
  paragraphRight(unit, right);
}

void Sketch::draw(double xi, double yi, double xj, double yj) {
  if (web_ > 1 || row_ < 0 || ds_.WebPanels.rows() <= web_ ||
      ds_.WebPanels.cols() <= static_cast<std::size_t>(row_))
    return;
  const WebPanelRecord& panel = ds_.WebPanels(web_, static_cast<std::size_t>(row_));
  if (state_ > 1) return;
  f_ = FiguresOf(ds_, lower() ? panel.Lower : panel.Upper, state_);
  if (!TakeRunPanel(ds_, state_, web_, row_, lower(), f_, h_)) return;
  if (!(f_.Hw > 0)) return;
  place(xi, yi, xj, yj);
  shade();
  stiffeners();
  numbers();
  dimensions();
  thicknesses();
  if (variant_ == SketchVariant::LowerBearing) bearing();
  stresses();
  shear();
}

}  // namespace

std::optional<int> StiffenerRowsOfRun(const DataSet& ds, Byte state, Byte web, Long row,
                                      bool upper) {
  const auto at = static_cast<std::size_t>(row);
  if (row < 0 || ds.WebResultSum.extent(0) <= state || ds.WebResultSum.extent(1) <= web ||
      ds.WebResultSum.extent(2) <= at)
    return std::nullopt;
  const WebSumRecord& sum = ds.WebResultSum(state, web, at);
  const std::optional<int> rows =
      CountAfterLetter(upper ? sum.UpperStiffText : sum.LowerStiffText, 'H');
  if (!rows || *rows > 2) return std::nullopt;
  return rows;
}

LowerKind LowerKindOfRun(const DataSet& ds, Byte state, Byte web, Long row) {
  const Byte method = state <= 1 ? ds.WebCheckMethod[state] : 0;
  if (method >= 1 && method <= 3) return LowerKind::Guide;
  const auto at = static_cast<std::size_t>(row);
  if (row >= 0 && ds.WebResultDetail.extent(0) > state && ds.WebResultDetail.extent(1) > web &&
      ds.WebResultDetail.extent(2) > at &&
      ds.WebResultDetail(state, web, at).LowerSub[0].Method == 1)
    return LowerKind::Dast;
  return LowerKind::Spec;
}

void DrawWebPanelSketch(PageDocument& doc, const DataSet& ds, SketchVariant variant, double xi,
                        double yi, double xj, double yj, Byte state, Byte web, Long row) {
  // Every text is placed by its left edge.
  const TextAlign align = doc.textAlign();
  doc.setTextAlign(TextAlign::Left);
  Sketch(doc, ds, variant, state, web, row).draw(xi, yi, xj, yj);
  doc.setTextAlign(align);
}

void PrtSubWebU_DetailFig(PageDocument& doc, const DataSet& ds, double xi, double yi, double xj,
                          double yj, Byte state, Byte web, Long row) {
  DrawWebPanelSketch(doc, ds, SketchVariant::Upper, xi, yi, xj, yj, state, web, row);
}

void PrtSubWebL1_DetailFig(PageDocument& doc, const DataSet& ds, double xi, double yi, double xj,
                           double yj, Byte state, Byte web, Long row) {
  DrawWebPanelSketch(doc, ds, SketchVariant::LowerSpec, xi, yi, xj, yj, state, web, row);
}

void PrtSubWebL2_DetailFig(PageDocument& doc, const DataSet& ds, double xi, double yi, double xj,
                           double yj, Byte state, Byte web, Long row) {
  DrawWebPanelSketch(doc, ds, SketchVariant::LowerBearing, xi, yi, xj, yj, state, web, row);
}

}  // namespace girvane
