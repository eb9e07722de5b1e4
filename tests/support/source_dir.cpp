/*
 * Joins the build-time source-tree root and a relative path with a slash.
 */
#include "source_dir.h"

namespace girvane::testing {

std::string SourcePath(std::string_view relative) {
  return std::string(GIRVANE_SOURCE_TREE) + "/" + std::string(relative);
}

}  // namespace girvane::testing
