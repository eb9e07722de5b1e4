/*
 * Drives ValueReader over short texts. Commas and CR LF both end a value, quoted text is decoded
 * from code page 932, and whole numbers accept decimal or exponent text and are rounded half to
 * even. Each read that fails throws a FileFailure whose ErrorCode tells an early end, a text that
 * is not a number, a value out of the type's range, or bytes that cannot be decoded.
 * requireRoomFor rejects counts that the rest of the input cannot hold.
 */
#include "files/value_reader.h"

#include <gtest/gtest.h>

#include <functional>

#include "files/file_failure.h"

namespace girvane {
namespace {

// Turns a thrown FileFailure into its code so that cases can be compared in a table. When nothing
// is thrown, the test is marked failed and DialogCancelled is returned, a code that no case here
// expects.
ErrorCode failureOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const FileFailure& failure) {
    return failure.error().code;
  }
  ADD_FAILURE() << "no failure";
  return ErrorCode::DialogCancelled;
}

TEST(ValueReader, CommasAndLineEndsBothSeparateValues) {
  // Blanks around an unquoted number are skipped, a comma inside quotes belongs to the text, and a
  // pair of quotes reads as an empty string. After the last value, a further read finds only the
  // end of the input.
  ValueReader in("1,2\r\n3\r\n  4 ,\"a,b\"\r\n\"\"\r\n");
  EXPECT_EQ(in.readLong(), 1);
  EXPECT_EQ(in.readLong(), 2);
  EXPECT_EQ(in.readLong(), 3);
  EXPECT_EQ(in.readLong(), 4);
  EXPECT_EQ(in.readString(), "a,b");
  EXPECT_EQ(in.readString(), "");
  EXPECT_EQ(failureOf([&] { in.readLong(); }), ErrorCode::UnexpectedEnd);
}

TEST(ValueReader, QuotedTextKeepsBlanksAndIsDecodedFromCodePage932) {
  // "主桁 ｱ" in code page 932, with a blank before and after.
  ValueReader in("\" \x8E\xE5\x8C\x85 \xB1 \"");
  EXPECT_EQ(in.readString(), " 主桁 ｱ ");
}

TEST(ValueReader, LastValueNeedsNoLineEnd) {
  ValueReader in("7,-8");
  EXPECT_EQ(in.readByte(), 7);
  EXPECT_EQ(in.readInteger(), -8);
  EXPECT_EQ(in.remaining(), 0u);
}

TEST(ValueReader, NumbersInEitherNotation) {
  // A leading "." needs no zero before it, and a quoted "12" still reads as a Long.
  ValueReader in("1.5E+20,-2.5e-7,.5,3,\"12\"");
  EXPECT_EQ(in.readDouble(), 1.5e20);
  EXPECT_EQ(in.readDouble(), -2.5e-7);
  EXPECT_EQ(in.readDouble(), 0.5);
  EXPECT_EQ(in.readDouble(), 3.0);
  EXPECT_EQ(in.readLong(), 12);
}

TEST(ValueReader, WholeNumbersTakeFractionsRoundedHalfToEven) {
  // 2.5 rounds down to 2 and 3.5 rounds up to 4, both to the even neighbour. -0.4 rounds to 0, so
  // a Byte accepts it.
  ValueReader in("2.5,3.5,-0.4");
  EXPECT_EQ(in.readLong(), 2);
  EXPECT_EQ(in.readLong(), 4);
  EXPECT_EQ(in.readByte(), 0);
}

TEST(ValueReader, FaultsAndTheirErrors) {
  struct Case {
    const char* text;
    int type;  // 0 Byte, 1 Integer, 2 Long, 3 Double, 4 String
    ErrorCode expected;
  };
  // "1e999" overflows a double and so counts as not a number, while "1e300" parses but lies far
  // outside Long. Text after a closing quote, as in "x"y, also fails as not a number.
  const Case cases[] = {
      {"", 2, ErrorCode::UnexpectedEnd},
      {"\r\n  \r\n", 3, ErrorCode::UnexpectedEnd},
      {"\"abc", 4, ErrorCode::UnexpectedEnd},
      {"abc", 2, ErrorCode::NotANumber},
      {",", 3, ErrorCode::NotANumber},
      {"\"x\"y,1", 4, ErrorCode::NotANumber},
      {"0x10", 2, ErrorCode::NotANumber},
      {"1e999", 3, ErrorCode::NotANumber},
      {"256", 0, ErrorCode::ValueOutOfRange},
      {"-1", 0, ErrorCode::ValueOutOfRange},
      {"32768", 1, ErrorCode::ValueOutOfRange},
      {"-32769", 1, ErrorCode::ValueOutOfRange},
      {"2147483648", 2, ErrorCode::ValueOutOfRange},
      {"1e300", 2, ErrorCode::ValueOutOfRange},
      {"\"\x81\"", 4, ErrorCode::NotRepresentable},  // a lead byte without its trail byte
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ValueReader in(c.text);
    EXPECT_EQ(failureOf([&] {
                switch (c.type) {
                  case 0: in.readByte(); break;
                  case 1: in.readInteger(); break;
                  case 2: in.readLong(); break;
                  case 3: in.readDouble(); break;
                  default: in.readString(); break;
                }
              }),
              c.expected);
  }
}

TEST(ValueReader, LimitsOfEachWholeType) {
  ValueReader in("255,0,32767,-32768,2147483647,-2147483648");
  EXPECT_EQ(in.readByte(), 255);
  EXPECT_EQ(in.readByte(), 0);
  EXPECT_EQ(in.readInteger(), 32767);
  EXPECT_EQ(in.readInteger(), -32768);
  EXPECT_EQ(in.readLong(), 2147483647);
  // Written as a subtraction because the literal 2147483648 does not fit in an int.
  EXPECT_EQ(in.readLong(), -2147483647 - 1);
}

TEST(ValueReader, RoomForElementsIsCheckedAgainstTheRestOfTheFile) {
  ValueReader in("3\r\n1,2,3,4,5,6");  // after the count: 11 bytes, six values
  EXPECT_EQ(in.readLong(), 3);
  // A count of zero or below asks for no room, whatever the second argument. A count of 3 with 6
  // fails against the 11 bytes left. So does 2147483647 with 78: that huge request is not wrapped
  // round into a small one that would pass.
  EXPECT_NO_THROW(in.requireRoomFor(2, 3));
  EXPECT_NO_THROW(in.requireRoomFor(0, 1000));
  EXPECT_NO_THROW(in.requireRoomFor(-5, 1000));
  EXPECT_EQ(failureOf([&] { in.requireRoomFor(3, 6); }), ErrorCode::UnexpectedEnd);
  EXPECT_EQ(failureOf([&] { in.requireRoomFor(2147483647, 78); }), ErrorCode::UnexpectedEnd);
}

}  // namespace
}  // namespace girvane
