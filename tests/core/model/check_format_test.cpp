/*
 * Tests that CheckFormat accepts plain digit, grouped, exponent, placeholder and empty formats,
 * and refuses formats with units, stray symbols, sections or broken exponents without throwing.
 */
#include "model/check_format.h"

#include <gtest/gtest.h>

namespace girvane {
namespace {

TEST(CheckFormat, FormatsWhoseOneReadsBackAsANumberAreUsable) {
  for (const char* usable : {"0.000", "", "0", "0.0", "0.00", "0.0000", "0.00000000", "#,##0",
                             "0.000E+00", "0.000E+0", "0.00E+00", "@@@@@@", "#", "0.0#"}) {
    EXPECT_TRUE(CheckFormat(usable)) << usable;
  }
}

TEST(CheckFormat, UnitTextsAndJunkAreRefused) {
  for (const char* refused : {"0.0 kN", "0.000m", "abc", ".", "0.#0", "0;0", "0.0E", "%", "@0"}) {
    EXPECT_NO_THROW(EXPECT_FALSE(CheckFormat(refused)) << refused);
  }
}

}  // namespace
}  // namespace girvane
