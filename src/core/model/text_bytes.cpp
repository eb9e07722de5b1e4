/*
 * Measures, cuts and pads text by its code page 932 byte count for fixed-width columns. LenByte
 * counts the bytes of the lossy conversion. MidByte converts the text, walks its characters from
 * the first byte, and converts the bytes it took back. FitByte builds on both.
 */
#include "model/text_bytes.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "model/cp932.h"

namespace girvane {

namespace {

// CP932 lead bytes of double-byte characters; every other byte stands alone.
bool isLeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

}  // namespace

Long LenByte(std::string_view text) {
  // Plain ASCII keeps one byte a character in CP932: no converter needed.
  const bool ascii = std::all_of(text.begin(), text.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii) return static_cast<Long>(text.size());
  return static_cast<Long>(toCp932Lossy(text).size());
}

std::string MidByte(std::string_view text, Long start, Long length) {
  if (start < 1) throw std::invalid_argument("MidByte: start below 1");
  if (length < 0) throw std::invalid_argument("MidByte: negative length");
  const std::string bytes = toCp932Lossy(text);
  const std::int64_t size = static_cast<std::int64_t>(bytes.size());
  const std::int64_t from = std::int64_t{start} - 1;
  const std::int64_t to = std::min<std::int64_t>(size, from + length);
  // A start past the last byte, or a length of 0, gives empty text.
  if (from >= to) return {};

  std::string taken;
  taken.reserve(static_cast<std::size_t>(to - from));
  std::int64_t pos = 0;
  // The walk starts at byte 0, not at from, because only pairing lead and trail bytes from the
  // start shows whether the byte at from is a trail byte. For "aあb" (bytes a, lead, trail, b),
  // start 3 and length 2 give " b".
  while (pos < to) {
    const std::int64_t width =
        isLeadByte(static_cast<unsigned char>(bytes[pos])) && pos + 1 < size ? 2 : 1;
    const std::int64_t end = pos + width;
    if (end > from) {
      if (pos >= from && end <= to) {
        taken.append(bytes, static_cast<std::size_t>(pos), static_cast<std::size_t>(width));
      } else {
        // Half a character cannot be shown; a blank keeps the column width.
        const std::int64_t inside = std::min(end, to) - std::max(pos, from);
        taken.append(static_cast<std::size_t>(inside), ' ');
      }
    }
    pos = end;
  }
  return fromCp932(taken);
}

std::string FitByte(std::string_view text, Long width) {
  const Long length = LenByte(text);
  // A negative width with non-empty text reaches MidByte with a negative length and throws there.
  if (length > width) return MidByte(text, 1, width);
  std::string fitted(text);
  fitted.append(static_cast<std::size_t>(width - length), ' ');
  return fitted;
}

}  // namespace girvane
