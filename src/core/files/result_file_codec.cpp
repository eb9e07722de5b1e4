/*
 * The out-of-line parts of the results-file byte writer and reader: texts as a two-byte length
 * followed by code page 932 bytes, and little-endian integers. Every read is bounds-checked, so
 * reading past the end throws ResultFileShort.
 */
#include "files/result_file_codec.h"

#include <limits>
#include <optional>
#include <utility>

#include "model/cp932.h"

namespace girvane {

std::size_t SaturatingProduct(std::size_t count, std::size_t bytesEach) {
  // A count above SIZE_MAX / bytesEach saturates instead of wrapping to a small size, so
  // requireRoom fails rather than passing.
  if (bytesEach != 0 && count > std::numeric_limits<std::size_t>::max() / bytesEach)
    return std::numeric_limits<std::size_t>::max();
  return count * bytesEach;
}

void ResultByteWriter::put(const String& text) {
  std::optional<std::string> bytes = toCp932(text);
  if (!bytes) throw ResultValueRefused{ErrorCode::NotRepresentable};
  // The length is stored in two bytes, so a text of more than 65535 bytes is refused before
  // anything is written.
  if (bytes->size() > std::numeric_limits<std::uint16_t>::max())
    throw ResultValueRefused{ErrorCode::ValueOutOfRange};
  putLittleEndian(bytes->size(), 2);
  out_ += *bytes;
  handOverFull();
}

void ResultByteWriter::putLittleEndian(std::uint64_t value, int count) {
  char bytes[8];
  char* p = bytes;
  encodeLittleEndian(p, value, count);
  out_.append(bytes, static_cast<std::size_t>(count));
  handOverFull();
}

void ResultByteReader::requireRoom(std::size_t count, std::size_t bytesEach) const {
  if (SaturatingProduct(count, bytesEach) > remaining()) throw ResultFileShort{};
}

void ResultByteReader::get(String& text) {
  const auto length = static_cast<std::size_t>(littleEndian(2));
  // Our writer only writes text the code page can hold: bytes that decode to
  // no character are damage, and the block they stand in is not taken.
  std::optional<std::string> decoded = fromCp932Exact(take(length));
  if (!decoded) throw ResultFileShort{};
  text = std::move(*decoded);
}

std::string_view ResultByteReader::take(std::size_t count) {
  if (count > remaining()) throw ResultFileShort{};
  std::string_view part = bytes_.substr(position_, count);
  position_ += count;
  return part;
}

std::uint64_t ResultByteReader::littleEndian(int count) {
  std::string_view part = take(static_cast<std::size_t>(count));
  std::uint64_t value = 0;
  // Walks from the last byte to the first, so part[0] ends up as the lowest byte of the value.
  for (int i = count; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(part[i]);
  return value;
}

}  // namespace girvane
