#pragma once
// Where the source tree is, for tests that read its files (fixtures, the
// sample project). Kept out of the compile commands of the tests themselves.
#include <string>
#include <string_view>

namespace girvane::testing {

// The path of a file given relative to the root of the source tree.
std::string SourcePath(std::string_view relative);

}  // namespace girvane::testing
