#include "files/value_reader.h"

#include <cmath>
#include <limits>

#include "files/file_failure.h"
#include "model/cp932.h"
#include "model/number_parse.h"

namespace girvane {
namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}
bool isLineEnd(char c) {
  return c == '\r' || c == '\n';
}
bool endsValue(char c) {
  return c == ',' || isLineEnd(c);
}

std::string_view trimRight(std::string_view text) {
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

double numberOf(std::string_view text) {
  std::optional<double> value = parseNumber(text);
  if (!value) throw FileFailure(ErrorCode::NotANumber);
  return *value;
}

}  // namespace

ValueReader::Token ValueReader::next() {
  // Line ends only separate values, so a statement may be split or joined
  // anywhere between its values.
  while (position_ < bytes_.size() &&
         (isBlank(bytes_[position_]) || isLineEnd(bytes_[position_]))) {
    ++position_;
  }
  if (position_ == bytes_.size()) throw FileFailure(ErrorCode::UnexpectedEnd);

  Token token;
  if (bytes_[position_] == '"') {
    // Code page 932 never uses '"', ',' or a line end as the second byte of a
    // character, so the bytes can be searched directly.
    std::size_t close = bytes_.find('"', position_ + 1);
    if (close == std::string_view::npos) throw FileFailure(ErrorCode::UnexpectedEnd);
    token.text = bytes_.substr(position_ + 1, close - position_ - 1);
    token.quoted = true;
    position_ = close + 1;
    while (position_ < bytes_.size() && isBlank(bytes_[position_])) ++position_;
    // Anything between the closing quote and the separator means the file
    // is not what it claims to be.
    if (position_ < bytes_.size() && !endsValue(bytes_[position_])) {
      throw FileFailure(ErrorCode::NotANumber);
    }
  } else {
    std::size_t start = position_;
    while (position_ < bytes_.size() && !endsValue(bytes_[position_])) ++position_;
    token.text = trimRight(bytes_.substr(start, position_ - start));
  }
  if (position_ < bytes_.size() && bytes_[position_] == ',') ++position_;
  return token;
}

std::int64_t ValueReader::readWhole(std::int64_t low, std::int64_t high) {
  double value = numberOf(next().text);
  // A fraction is rounded as a whole-number variable takes it: halves to even.
  double whole = std::nearbyint(value);
  if (!(whole >= static_cast<double>(low) && whole <= static_cast<double>(high))) {
    throw FileFailure(ErrorCode::ValueOutOfRange);
  }
  return static_cast<std::int64_t>(whole);
}

Byte ValueReader::readByte() {
  return static_cast<Byte>(readWhole(0, std::numeric_limits<Byte>::max()));
}

Integer ValueReader::readInteger() {
  return static_cast<Integer>(
      readWhole(std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max()));
}

Long ValueReader::readLong() {
  return static_cast<Long>(
      readWhole(std::numeric_limits<Long>::min(), std::numeric_limits<Long>::max()));
}

Double ValueReader::readDouble() {
  return numberOf(next().text);
}

String ValueReader::readString() {
  std::string text = fromCp932(next().text);
  // The decoder marks bytes that start no character with U+FFFD, which code
  // page 932 itself never produces: such a file is damaged.
  if (text.find("\xEF\xBF\xBD") != std::string::npos) {
    throw FileFailure(ErrorCode::NotRepresentable);
  }
  return text;
}

void ValueReader::requireRoomFor(std::int64_t count, std::int64_t valuesPerElement) const {
  if (count <= 0) return;
  // Every value but the file's last one is followed by at least a separator.
  const std::int64_t room = static_cast<std::int64_t>(remaining()) + 1;
  if (count > room / valuesPerElement) throw FileFailure(ErrorCode::UnexpectedEnd);
}

}  // namespace girvane
