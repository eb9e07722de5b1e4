#pragma once
// The rows of the lower web part's detail tables by DASt-Richtlinie 012 and
// by the erection guideline and the construction handbook: item headings,
// labels and the value texts of one checked sub-panel's column.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/types.h"
#include "model/web_results.h"

namespace girvane {

// A steel grade as these tables name it, by its code and the plate thickness
// in mm: codes 5 to 8 take their own name only above 40 mm. "-" for any code
// that is no grade.
String WebGradeName(Byte grade, Double thicknessMm);

// Item rows of the tables below their header, the verdict row last.
inline constexpr std::size_t kDastItemRows = 37;
inline constexpr std::size_t kGuideItemRows = 33;

inline constexpr const char* kDastHeading = "項目（照査式：Dast指針012）";
const std::array<const char*, kDastItemRows>& DastLabels();

// The guideline table's item heading by the method the lower parts were
// checked with (1, 2 guideline 2001, 2012; 3 handbook); empty for others.
const char* GuideHeading(Byte method);
// Its labels; the bearing-width row by whether the bearing width takes in
// the lower flange (any value but 0).
std::array<const char*, kGuideItemRows> GuideLabels(Byte flangeInReaction);

// The texts of the item rows of a checked sub-panel's column, the verdict row
// left out: lengths in mm, stresses in N/mm2 with the stress format, safety
// factors with the factor format, the rest with their fixed formats.
std::vector<std::string> DastColumn(const WebLowerDetailRecord& r, std::string_view stressFormat,
                                    std::string_view factorFormat);
// How a checked sub-panel's buckling parameter R of the highway-bridge tables
// was found: by 0.90 − 0.10ψ, held at 1.0 where ψ < −1, or 1.0 for a
// sub-panel checked for shear alone.
enum class ParamRRule { Formula, Held, ShearOnly };
ParamRRule ParamRRuleOf(Double psi, Double paramR);
// The R row's label naming the rules of the values the row shows, in the
// order formula, held, shear alone; the formula's own label when it shows
// only formula values or none. Japanese in either report language, as every
// text of the detail pages.
String ParamRLabel(bool formula, bool held, bool shearOnly);

// A sub-panel that the DASt table shows was checked for shear and the roller
// reaction alone although the tensile stresses were to be checked: the stored
// mark of its record.
bool DastCheckedWithoutTension(const WebLowerDetailRecord& r);
// The mark that begins that line.
inline constexpr const char* kDastNoteMark = "　※";
// The page's line saying so for the sub-panels marked (0 to 2), in
// Japanese as the rest of the page; empty when none is marked.
String DastWithoutTensionLine(const std::vector<int>& subPanels);

std::vector<std::string> GuideColumn(const WebGuideSubRecord& r, std::string_view stressFormat,
                                     std::string_view factorFormat);

}  // namespace girvane
