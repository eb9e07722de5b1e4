/*
 * Compares the last four characters with ".gsv" without regard to case and swaps in ".gso", so
 * "Beam.GSV" gives "Beam.gso".
 */
#include "files/sub_file_name.h"

#include <cctype>

namespace girvane {

std::string GetSubFileName(std::string_view path) {
  constexpr std::string_view extension = ".gsv";
  if (path.size() < extension.size() + 1) return "";
  std::string_view tail = path.substr(path.size() - extension.size());
  for (std::size_t i = 0; i < extension.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(tail[i])) != extension[i]) return "";
  }
  return std::string(path.substr(0, path.size() - extension.size())) + ".gso";
}

}  // namespace girvane
