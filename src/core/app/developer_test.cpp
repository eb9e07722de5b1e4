/*
 * Holds the routines behind the developer test window's buttons. Each routine runs fixed inputs
 * through a routine from the model, text, steel-grade or web-panel code and returns what it got,
 * so the results can be checked. The two panel tests build their records from the same shared
 * constants, so the DASt 012 and guideline checks look at the same sub-panel. None of the routines
 * touch program state.
 */
#include "app/developer_test.h"

#include <cmath>
#include <limits>
#include <utility>

#include "model/maths.h"
#include "model/number_format.h"
#include "model/number_parse.h"
#include "model/text_bytes.h"
#include "section/steel_grade.h"
#include "web/panel_buckle_dast012.h"
#include "web/panel_buckle_guide.h"

namespace girvane {

namespace {

// The characters of a UTF-8 text from the 1-based character position on.
std::string CharactersFrom(std::string_view text, std::size_t position) {
  // The count starts at 1 and is post-incremented, so position 0 never matches. A position past
  // the last character returns the empty string.
  std::size_t character = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // A continuation byte (10xxxxxx) is skipped, so a three-byte full-width character counts once.
    // For example, in "１2" the "2" is character 2.
    const bool leading = (byte & 0xC0) != 0x80;
    if (leading && character++ == position) return std::string(text.substr(i));
  }
  return "";
}

// A 1500 mm long, 600 mm high lower sub-panel of a 1800 mm web, 12 mm thick,
// on a 30 mm flange, SM400, with a roller of 500 mm bearing pressing 500 kN.
constexpr Double kPanelLength = 1500;
constexpr Double kSubPanelHeight = 600;
constexpr Double kWebHeight = 1800;
constexpr Double kWebThick = 12;
constexpr Double kFlangeThick = 30;
constexpr Double kBearing = 500;
constexpr Double kReaction = 500000;
constexpr Byte kGrade = 1;

}  // namespace

std::optional<DeveloperTextAndNumber> ReadTextAndNumber(std::string_view text1,
                                                        std::string_view text2) {
  const std::optional<double> value = parseEnteredNumber(text2);
  // Fractional values are refused, as are values outside the range of Long.
  if (!value || *value != std::floor(*value) ||
      *value < static_cast<double>(std::numeric_limits<Long>::min()) ||
      *value > static_cast<double>(std::numeric_limits<Long>::max()))
    return std::nullopt;
  return DeveloperTextAndNumber{std::string(text1), static_cast<Long>(*value)};
}

std::array<std::string, 2> MemoryTest() {
  std::vector<Double> values(11);
  // Element 10 is left at its zero value, and element 5 holds 6.
  for (std::size_t i = 0; i <= 9; ++i) values[i] = static_cast<Double>(i + 1);
  std::array<std::string, 2> shown;
  shown[0] = formatPlain(values[5]);
  // The size is unchanged, so element 5 keeps its value.
  values.resize(11);
  shown[1] = formatPlain(values[5]);
  return shown;
}

DeveloperTextResults TextTest() {
  constexpr std::string_view text = "１２567890";
  DeveloperTextResults results;
  results.fromNinthCharacter = CharactersFrom(text, 9);
  results.midBytes = MidByte(text, 9, 5);
  results.formatted =
      formatText(formatNumber(1.23, "0.0000").value_or(""), "@@@@@@@@@@").value_or("");
  return results;
}

std::array<std::string, 4> FitByteTest() {
  constexpr std::string_view text = "１３567８0";
  return {FitByte(text, 15), FitByte(text, 4), FitByte(text, 3), FitByte(text, 8)};
}

std::vector<double> ArcTan2Test() {
  static constexpr std::pair<double, double> points[] = {
      {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {1, 1.73}};
  std::vector<double> angles;
  for (const auto& [x, y] : points) angles.push_back(ArcTan2(x, y));
  return angles;
}

DastCheckRecord DastPanelTest() {
  DastCheckRecord rec;
  rec.LoadCase = 0;
  rec.TensionMode = 1;
  rec.FlangeMode = 1;
  rec.A = kPanelLength;
  rec.B = kSubPanelHeight;
  rec.WebHeight = kWebHeight;
  rec.T = kWebThick;
  rec.UpperFlangeThick = kFlangeThick;
  rec.LowerFlangeThick = kFlangeThick;
  // The sub-panel runs from the web's lower edge at 0 up to its height of 600 within the 1800 web.
  rec.Y1 = 0;
  rec.Y2 = kSubPanelHeight;
  rec.C = kBearing;
  rec.Grade = kGrade;
  // The yield point depends on both the grade and the thickness argument, here 0.
  rec.SigmaF = GetYieldPoint(kGrade, 0);
  rec.SigmaLoaded = 100;
  rec.SigmaFar = 60;
  rec.Tau = 40;
  rec.Reaction = kReaction;
  CalcPanelBuckleDast012(rec, 0, 1.0);
  return rec;
}

GuideCheckRecord GuidePanelTest() {
  GuideCheckRecord rec;
  rec.FlangeMode = 1;
  rec.NuRequired = 1.7;
  rec.A = kPanelLength;
  rec.B = kSubPanelHeight;
  rec.C = kBearing;
  rec.WebHeight = kWebHeight;
  rec.T = kWebThick;
  rec.UpperFlangeThick = kFlangeThick;
  rec.LowerFlangeThick = kFlangeThick;
  rec.Grade = kGrade;
  rec.SigmaF = GetYieldPoint(kGrade, 0);
  rec.SigmaLoaded = 100;
  rec.SigmaFar = 60;
  rec.Y1 = 0;
  rec.Y2 = kSubPanelHeight;
  rec.Reaction = kReaction;
  rec.Tau = 40;
  // Like the DASt test, this fills the record in place and returns it with its results.
  CalcPanelBuckleGuide(rec, kGuideEdition2012);
  return rec;
}

}  // namespace girvane
