/*
 * Checks that GetSubFileName swaps only a final ".gsv", matched in any letter case, for ".gso" and
 * keeps the rest of the path, and that it returns an empty string for every other path.
 */
#include "files/sub_file_name.h"

#include <gtest/gtest.h>

namespace girvane {
namespace {

TEST(GetSubFileName, ReplacesTrailingExtensionOnly) {
  struct Case {
    const char* path;
    const char* expected;
  };
  const Case cases[] = {
      {"/home/u/bridge.gsv", "/home/u/bridge.gso"},
      {"a.gsv", "a.gso"},
      {"a.GSV", "a.gso"},
      {"a.GsV", "a.gso"},
      {"d/x.gsv.bak/b.gsv", "d/x.gsv.bak/b.gso"},
      {"/p/橋梁.gsv", "/p/橋梁.gso"},
      {".gsv", ""},
      {"gsv", ""},
      {"", ""},
      {"a.gsv.bak", ""},
      {"bridge.txt", ""},
      {"bridge", ""},
  };
  // Cases that give "" include a bare ".gsv" with no name before it and ".gsv" that is followed by
  // a further extension.
  for (const Case& c : cases) EXPECT_EQ(GetSubFileName(c.path), c.expected) << c.path;
}

}  // namespace
}  // namespace girvane
