/*
 * Builds a data file's bytes in memory. Each put first calls separate, which adds a comma before
 * every value but a line's first, and endLine appends CR LF and resets that, so no line starts
 * with a comma. A double or string the format cannot carry throws FileFailure, whose message
 * begins with the field's name from FieldName::text.
 */
#include "files/value_writer.h"

#include <charconv>
#include <cmath>

#include "files/file_failure.h"
#include "model/cp932.h"

namespace girvane {
namespace {

[[noreturn]] void refuse(const FieldName& where, std::string_view reason) {
  throw FileFailure(FileError{ErrorCode::NotRepresentable, where.text() + std::string(reason)});
}

}  // namespace

// Example: array "Members", first 2, field "NodeName" gives "Members(2).NodeName"; with an empty
// array only the field remains, as in "ProjectTitle".
std::string FieldName::text() const {
  std::string name(array);
  if (first >= 0) {
    name += "(" + std::to_string(first);
    if (second >= 0) name += ", " + std::to_string(second);
    name += ")";
  }
  if (!field.empty()) {
    if (!name.empty()) name += ".";
    name += field;
  }
  return name;
}

std::string fileNumberText(Double value) {
  char buffer[64];
  const double magnitude = std::fabs(value);
  // Zero is kept out of the scientific case so that it prints as "0" and not in exponent form.
  const bool scientific = magnitude != 0 && (magnitude < 1e-4 || magnitude >= 1e15);
  auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value,
                    scientific ? std::chars_format::scientific : std::chars_format::fixed);
  std::string text(buffer, result.ptr);
  std::string::size_type e = text.find('e');
  // to_chars writes a lower-case "e", as in "1e-05"; the file wants "1E-05".
  if (e != std::string::npos) text[e] = 'E';
  return text;
}

void ValueWriter::separate() {
  if (lineStarted_) out_ += ',';
  lineStarted_ = true;
}

void ValueWriter::put(Byte value) {
  separate();
  out_ += std::to_string(value);
}

void ValueWriter::put(Integer value) {
  separate();
  out_ += std::to_string(value);
}

void ValueWriter::put(Long value) {
  separate();
  out_ += std::to_string(value);
}

void ValueWriter::put(Double value, const FieldName& where) {
  if (!std::isfinite(value))
    refuse(where, "：数値でない値（無限大など）はファイルに保存できません。");
  separate();
  out_ += fileNumberText(value);
}

void ValueWriter::put(const String& value, const FieldName& where) {
  // The format has no escape: a quote would end the text early and a line
  // end would split it, so the file could not be read back.
  if (value.find_first_of("\"\r\n") != String::npos) {
    refuse(where, "：ダブルクォーテーション（\"）や改行を含む文字列はファイルに保存できません。");
  }
  std::optional<std::string> bytes = toCp932(value);
  if (!bytes) refuse(where, "：シフトJISで表せない文字を含む文字列はファイルに保存できません。");
  separate();
  out_ += '"';
  out_ += *bytes;
  out_ += '"';
}

void ValueWriter::endLine() {
  out_ += "\r\n";
  lineStarted_ = false;
}

}  // namespace girvane
