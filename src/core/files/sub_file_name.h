#pragma once
// The results file lives beside the project data file, with the extension
// ".gso" in place of ".gsv".
#include <string>
#include <string_view>

namespace girvane {

// The results-file name of a project data file, or "" when the name does not
// end in ".gsv" (in any case of letters) or is nothing but that extension.
std::string GetSubFileName(std::string_view path);

}  // namespace girvane
