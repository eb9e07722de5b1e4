/*
 * Supplies the lower web part's detail tables with their item labels and, for one checked
 * sub-panel, the value texts of its column in the same row order. DastColumn and GuideColumn each
 * drive a ColumnWriter, which turns metres into mm and kN/m2 into N/mm2 and formats each value,
 * pushing one text per call so that text n lines up with label n. The verdict row is left to the
 * caller. The other functions pick headings and label variants, name steel grades, and build the R
 * row's label and the note line for sub-panels checked without tension.
 */
#include "report/web_detail_rows.h"

#include <optional>

#include "model/number_format.h"
#include "section/steel_grade.h"

namespace girvane {

namespace {

// One label per item row, verdict last; DastColumn must push its texts in this order, and the
// array size ties the count to kDastItemRows.
constexpr std::array<const char*, kDastItemRows> kDastLabels = {
    "パネル幅 ａ[mm]",
    "パネル高 ｂ[mm]",
    "板厚 　　Ｔ[mm]",
    "材質",
    "降伏応力度 σF[N/mm2]",
    "縦横比 α(=a/b)",
    "分布幅(下側) c(y)[mm]",
    "　　　(上側) c(y)[mm]",
    "Ｘ方向垂直応力度 σx1[N/mm2]",
    "　　　　　　　　 σx2[N/mm2]",
    "応力比 ψ(=σx2/σx1)",
    "Ｙ方向垂直応力度 σy1[N/mm2]",
    "　　　　　　　　 σy2[N/mm2]",
    "せん断応力度     τ  [N/mm2]",
    "Euler板座屈応力度 σe[N/mm2]",
    "座屈係数 ｋσx",
    "　　　　 ｋp1",
    "　　　　 ｋp2",
    "　　　　 ｋτ",
    "理想座屈応力度 σx1Ki [N/mm2]",
    "　　　　　　　 τKi   [N/mm2]",
    "　　　　　　　 σ'y1Ki[N/mm2]",
    "比較応力度(σy＝0)   σv  [N/mm2]",
    "理想板座屈比較応力度 σVKi[N/mm2]",
    "比較応力度(σy≠0)　 σv  [N/mm2]",
    "理想板座屈比較応力度 σVKi[N/mm2]",
    "fτ=τ･ｋσx/(σx1･ｋτ)",
    "無次元細長比 λv[N/mm2]",
    "基準の限界応力 σG",
    "σxKi/σx1Ki",
    "σyKi/σy1Ki",
    "所要座屈安全率 erfνB(σx)",
    "　　　　　　　 erfνB(σy)",
    "　　　　　　　 erfνB(τ)",
    "存在座屈安全率 vorhνB",
    "所要座屈安全率 erfνB",
    "判定(OK:vorhνB > erfνB)",
};

// Index into kGuideLabels, where that entry is kBearingLabel; GuideLabels swaps only this one
// entry.
constexpr std::size_t kBearingRow = 6;  // index among the item rows
constexpr const char* kBearingLabel = "支圧幅 c[mm]";
constexpr const char* kBearingWithFlangeLabel = "支圧幅(下ﾌﾗﾝｼﾞ板厚考慮) c[mm]";

constexpr std::array<const char*, kGuideItemRows> kGuideLabels = {
    "パネル幅 ａ[mm]",
    "パネル高 ｂ[mm]",
    "板厚 　　Ｔ[mm]",
    "材質",
    "降伏応力度 σF[N/mm2]",
    "縦横比 α(=a/b)",
    kBearingLabel,
    "Ｘ方向垂直応力度  σx0[N/mm2]",
    "　　　　　　　　  σx1[N/mm2]",
    "純圧縮応力度　　  σc [N/mm2]",
    "純曲げ応力度　　  σb [N/mm2]",
    "鉛直応力度　　　  σp0[N/mm2]",
    "　　　　　　　　  σp1[N/mm2]",
    "せん断応力度      τ  [N/mm2]",
    "Euler板座屈応力度 σe [N/mm2]",
    "ａcr[mm]",
    "ψp=σp1/σp0",
    "ηp=(ψ^2+3ψ+1)/(1+ψ)^3",
    "座屈係数 Kp",
    "　　　　 Kc",
    "　　　　 Kb",
    "　　　　 Kτ",
    "幅厚比パラメータ Rp",
    "                 Rc",
    "                 Rb",
    "                 Rτ",
    "理想座屈応力度 σpcr [N/mm2]",
    "               σccr [N/mm2]",
    "               σbcr [N/mm2]",
    "               τcr  [N/mm2]",
    "存在座屈安全率　SF",
    "所要座屈安全率  ν",
    "判定(OK:SF > ν)",
};

// Writes the value texts of one column: each format text is taken apart once
// per column; a format the formatter refuses prints the plain number.
class ColumnWriter {
 public:
  // Only the two formats the caller gives are parsed here; the fixed ones are parsed by their
  // member initializers, and all of them once per column rather than once per value.
  ColumnWriter(std::string_view stress, std::string_view factor, std::size_t rows)
      : stress_(parseNumberFormat(stress)), factor_(parseNumberFormat(factor)) {
    texts_.reserve(rows);
  }
  // Takes metres: 0.012 prints as 12.0 with the fixed one-decimal format.
  void mm(double metres) { put(length_, metres * 1000); }
  // Takes kN/m2: 120000 becomes 120 N/mm2 before the stress format is applied.
  void stress(double knPerSquareMetre) { put(stress_, knPerSquareMetre / 1000); }
  void ratio(double value) { put(ratio_, value); }
  void fineRatio(double value) { put(fineRatio_, value); }
  void factor(double value) { put(factor_, value); }
  // The rows both tables begin with: width, height, thickness, grade, yield
  // stress and aspect ratio of the sub-panel.
  template <typename Record>
  void plate(const Record& r) {
    mm(r.A);
    mm(r.B);
    mm(r.T);
    // The grade name depends on the thickness in mm, so T is converted as for the mm rows.
    texts_.push_back(WebGradeName(r.Grade, r.T * 1000));
    // The yield stress goes from kN/m2 to N/mm2 like stress(), but prints with the fixed
    // one-decimal length format rather than the stress format.
    put(length_, r.SigmaF / 1000);
    ratio(r.Alpha);
  }
  std::vector<std::string> take() { return std::move(texts_); }

 private:
  // A format that failed to parse is nullopt, so the value falls back to formatPlain.
  void put(const std::optional<NumberFormat>& format, double value) {
    texts_.push_back(format ? applyNumberFormat(*format, value) : formatPlain(value));
  }
  std::optional<NumberFormat> length_ = parseNumberFormat("0.0");
  std::optional<NumberFormat> ratio_ = parseNumberFormat("0.000");
  std::optional<NumberFormat> fineRatio_ = parseNumberFormat("0.0000");
  std::optional<NumberFormat> stress_;
  std::optional<NumberFormat> factor_;
  std::vector<std::string> texts_;
};

}  // namespace

// Example: grade 6 at 40 mm is named as grade 2, and at 40.5 mm it keeps its own name; a NaN
// thickness fails the > 40 test and is treated as 40 or less.
String WebGradeName(Byte grade, Double thicknessMm) {
  // Up to 40 mm the grades 5 to 8 are named as the plain grades 1 to 4.
  if (grade >= 5 && grade <= 8 && !(thicknessMm > 40.0)) grade = static_cast<Byte>(grade - 4);
  String name = GetSteelName(grade);
  return name.empty() ? String("-") : name;
}

const std::array<const char*, kDastItemRows>& DastLabels() {
  return kDastLabels;
}

const char* GuideHeading(Byte method) {
  switch (method) {
    case 1: return "項目(鋼構造架設設計施工指針2001年版)";
    case 2: return "項目(鋼構造架設設計施工指針2012年版)";
    case 3: return "項目(鋼道路橋施工便覧)";
    default: return "";
  }
}

std::array<const char*, kGuideItemRows> GuideLabels(Byte flangeInReaction) {
  std::array<const char*, kGuideItemRows> labels = kGuideLabels;
  if (flangeInReaction != 0) labels[kBearingRow] = kBearingWithFlangeLabel;
  return labels;
}

std::vector<std::string> DastColumn(const WebLowerDetailRecord& r, std::string_view stressFormat,
                                    std::string_view factorFormat) {
  // Reserves the 36 texts the calls below push: 6 plate rows plus 30 more.
  ColumnWriter w(stressFormat, factorFormat, kDastItemRows - 1);
  w.plate(r);
  w.mm(r.CY1);
  w.mm(r.CY2);
  w.stress(r.SigmaX1);
  w.stress(r.SigmaX2);
  w.ratio(r.DastPsi);
  w.stress(r.SigmaY1);
  w.stress(r.SigmaY2);
  w.stress(r.DastTau);
  w.stress(r.DastSigmaE);
  w.ratio(r.KSigmaX);
  w.ratio(r.KP1);
  w.ratio(r.KP2);
  w.ratio(r.DastKTau);
  w.stress(r.SigmaX1Ki);
  w.stress(r.TauKi);
  w.stress(r.SigmaY1Ki);
  w.stress(r.SigmaV0);
  w.stress(r.SigmaVKi0);
  w.stress(r.SigmaV);
  w.stress(r.SigmaVKi);
  w.ratio(r.FTau);
  w.ratio(r.LambdaV);  // dimensionless, whatever its label's unit says
  w.ratio(r.Kappa);    // the limit stress as a fraction of the yield stress
  w.fineRatio(r.RatioKiX);
  w.fineRatio(r.RatioKiY);
  w.factor(r.ErfNuBX);
  w.factor(r.ErfNuBY);
  w.factor(r.ErfNuBTau);
  w.factor(r.VorhNuB);
  w.factor(r.ErfNuB);
  return w.take();
}

ParamRRule ParamRRuleOf(Double psi, Double paramR) {
  // Only the check for shear alone sets ψ to 0 with R at 1.0: the formula
  // gives 0.90 at ψ = 0.
  if (psi == 0.0 && paramR == 1.0) return ParamRRule::ShearOnly;
  if (psi < -1.0) return ParamRRule::Held;
  return ParamRRule::Formula;
}

String ParamRLabel(bool formula, bool held, bool shearOnly) {
  String rules;
  auto add = [&rules](const char* rule) {
    if (!rules.empty()) rules += ",";
    rules += rule;
  };
  // The formula rule also stands when no flag is set, so the parentheses are never empty; held
  // alone gives "座屈パラメータ Ｒ(ψ<-1:1.0)".
  if (formula || (!held && !shearOnly)) add("=0.90-0.10ψ");
  if (held) add("ψ<-1:1.0");
  if (shearOnly) add("せん断のみ:1.0");
  return "座屈パラメータ Ｒ(" + rules + ")";
}

bool DastCheckedWithoutTension(const WebLowerDetailRecord& r) {
  // Exact comparison with the stored 1.0; any other value, 0 included, means not marked.
  return r.DastReserved1 == 1.0;
}

// Example: {0, 2} gives the mark, "パネル①、パネル③" and the text; indices outside 0 to 2 are skipped,
// and a repeated index is listed again.
String DastWithoutTensionLine(const std::vector<int>& subPanels) {
  static constexpr const char* kHeads[] = {"パネル①", "パネル②", "パネル③"};
  String panels;
  for (const int k : subPanels) {
    if (k < 0 || k > 2) continue;
    panels += panels.empty() ? kHeads[k] : String("、") + kHeads[k];
  }
  if (panels.empty()) return "";
  return kDastNoteMark + panels +
         "：引張応力度では照査式が実数値とならないため、せん断と支点反力で照査";
}

std::vector<std::string> GuideColumn(const WebGuideSubRecord& r, std::string_view stressFormat,
                                     std::string_view factorFormat) {
  // 32 texts: 6 plate rows, then 26 more in the order of kGuideLabels from the bearing width on.
  ColumnWriter w(stressFormat, factorFormat, kGuideItemRows - 1);
  w.plate(r);
  w.mm(r.CEff);
  w.stress(r.SigmaX0);
  w.stress(r.SigmaX1);
  w.stress(r.SigmaC);
  w.stress(r.SigmaB);
  w.stress(r.SigmaP0);
  w.stress(r.SigmaP1);
  w.stress(r.Tau);
  w.stress(r.SigmaE);
  w.mm(r.ACr);
  w.ratio(r.PsiP);
  w.ratio(r.EtaP);
  w.ratio(r.KP);
  w.ratio(r.KC);
  w.ratio(r.KB);
  w.ratio(r.KTau);
  w.ratio(r.RP);
  w.ratio(r.RC);
  w.ratio(r.RB);
  w.ratio(r.RTau);
  w.stress(r.SigmaPCr);
  w.stress(r.SigmaCCr);
  w.stress(r.SigmaBCr);
  w.stress(r.TauCr);
  w.factor(r.SF);
  w.factor(r.Nu);
  return w.take();
}

}  // namespace girvane
