/*
 * Builds padded listing fields: IntegerField puts blanks before a decimal number, and
 * NameLeftField puts blanks after a UTF-8 name. The name's width is counted in characters, not
 * bytes.
 */
#include "report/listing_fields.h"

#include <cstddef>

namespace girvane {

namespace {

// Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so a three-byte character
// adds one.
std::size_t CharacterCount(std::string_view utf8) {
  std::size_t count = 0;
  for (char byte : utf8)
    if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace

std::string IntegerField(Long value, int width) {
  std::string digits = std::to_string(value);
  // Never truncates: -12345 at width 4 comes back as all six characters.
  if (static_cast<int>(digits.size()) < width)
    digits.insert(0, static_cast<std::size_t>(width) - digits.size(), ' ');
  return digits;
}

std::string NameLeftField(std::string_view name, int width) {
  std::string field(name);
  std::size_t characters = CharacterCount(name);
  if (static_cast<int>(characters) < width)
    field.append(static_cast<std::size_t>(width) - characters, ' ');
  return field;
}

}  // namespace girvane
