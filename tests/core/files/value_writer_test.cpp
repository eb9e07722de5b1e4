/*
 * Checks both halves of the writing side. fileNumberText turns a double into file text that reads
 * back exactly, and ValueWriter joins values with commas, ends each line with CR LF, and quotes
 * text after encoding it to code page 932. Text holding a double quote, a line end, or a character
 * that code page 932 lacks is refused with NotRepresentable, and the message starts with the field
 * name passed in. A refused value leaves the output unchanged. Infinity and NaN are refused as
 * well.
 */
#include "files/value_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "files/file_failure.h"
#include "files/value_reader.h"

namespace girvane {
namespace {

TEST(FileNumberText, PlainBetweenTenThousandthAndQuadrillion) {
  // The plain-notation bounds are inclusive at 0.0001 and end at 999999999999999, one below 1e15.
  EXPECT_EQ(fileNumberText(0.0), "0");
  EXPECT_EQ(fileNumberText(1.0), "1");
  EXPECT_EQ(fileNumberText(-2.5), "-2.5");
  EXPECT_EQ(fileNumberText(0.1), "0.1");
  EXPECT_EQ(fileNumberText(0.0001), "0.0001");
  EXPECT_EQ(fileNumberText(200000000.0), "200000000");
  EXPECT_EQ(fileNumberText(999999999999999.0), "999999999999999");
}

TEST(FileNumberText, ExponentOutsideThatRange) {
  // The exponent always carries a sign and at least two digits, so 1E-05, but 1E+300 keeps all
  // three.
  EXPECT_EQ(fileNumberText(0.00001), "1E-05");
  EXPECT_EQ(fileNumberText(-2.5e-7), "-2.5E-07");
  EXPECT_EQ(fileNumberText(1e15), "1E+15");
  EXPECT_EQ(fileNumberText(1.5e20), "1.5E+20");
  EXPECT_EQ(fileNumberText(1e300), "1E+300");
}

TEST(FileNumberText, ReadsBackToTheIdenticalValue) {
  // The values cover the double extremes and the neighbours of the notation bounds. A single lost
  // digit would read back as an adjacent double and fail the exact comparison.
  const double values[] = {1.0 / 3.0,
                           0.1 + 0.2,
                           -1.0 / 7.0,
                           2.0 / 3.0 * 1e-5,
                           123456789012345.67,
                           9.999999999999999e14,
                           std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::min(),
                           std::numeric_limits<double>::denorm_min(),
                           -std::numeric_limits<double>::epsilon(),
                           std::nextafter(1.0, 2.0),
                           std::nextafter(1e-4, 0.0),
                           std::nextafter(1e15, 0.0),
                           3.14159265358979312};
  for (double value : values) {
    std::string text = fileNumberText(value);
    ValueReader in(text);
    EXPECT_EQ(in.readDouble(), value) << text;
  }
}

TEST(ValueWriter, StatementsAreCommaSeparatedLinesEndedByCrLf) {
  ValueWriter out;
  // A value written straight after endLine, or first of all, gets no comma before it.
  out.put(Byte{15});
  out.endLine();
  out.put(Byte{1});
  out.put(Integer{-2});
  out.put(Long{-2147483647 - 1});
  // The field name goes with a value only so that a refusal can name that field.
  out.put(0.5, {"X"});
  out.put(String("主桁,1"), {"Name"});
  // An empty String is still written, as a pair of quotes.
  out.put(String(), {"Empty"});
  out.endLine();
  EXPECT_EQ(out.bytes(), "15\r\n1,-2,-2147483648,0.5,\"\x8E\xE5\x8C\x85,1\",\"\"\r\n");
}

TEST(ValueWriter, RefusesTextTheFormatCannotCarryNamingTheField) {
  struct Case {
    String text;
    FieldName where;
    std::string expectedStart;
  };
  // An index of -1 is left out of the name, two indices show as "(0, 1)", and a name without
  // indices shows no parentheses.
  const Case cases[] = {
      {"a\"b", {"Members", 2, -1, "NodeName"}, "Members(2).NodeName："},
      {"a\r\nb", {"ProjectTitle"}, "ProjectTitle："},
      {"line\n", {"TitleLines", 0, 1, "Text"}, "TitleLines(0, 1).Text："},
      {"😀", {"Blocks", 0, -1, "Name"}, "Blocks(0).Name："},
  };
  for (const Case& c : cases) {
    ValueWriter out;
    try {
      out.put(c.text, c.where);
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const FileFailure& failure) {
      EXPECT_EQ(failure.error().code, ErrorCode::NotRepresentable);
      // An rfind at position 0 that returns 0 means the description begins with the expected
      // prefix.
      EXPECT_EQ(failure.error().description().rfind(c.expectedStart, 0), 0u)
          << failure.error().description();
    }
    // The refused text leaves nothing behind, not even a separator.
    EXPECT_EQ(out.bytes(), "");
  }
}

TEST(ValueWriter, RefusesNumbersThatAreNotFinite) {
  for (double value :
       {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN()}) {
    ValueWriter out;
    // Only the throwing is checked here, not the error code.
    EXPECT_THROW(out.put(value, {"StepPitch"}), FileFailure);
  }
}

}  // namespace
}  // namespace girvane
