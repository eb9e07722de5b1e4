#pragma once
// Reads the values of a project data file one after another. The file is one
// stream of values: a comma or a line end ends a value, blanks before a value
// are skipped, and a value that starts with a double quote runs to the next
// double quote. Every fault throws FileFailure with the error a user is told.
#include <cstdint>
#include <string_view>

#include "model/types.h"

namespace girvane {

class ValueReader {
 public:
  // bytes: the file's content in code page 932; it must outlive the reader.
  explicit ValueReader(std::string_view bytes) : bytes_(bytes) {}

  Byte readByte();
  Integer readInteger();
  Long readLong();
  Double readDouble();
  String readString();  // returned in UTF-8

  // Bytes not read yet.
  std::size_t remaining() const { return bytes_.size() - position_; }

  // Throws the end-of-file failure unless the rest of the file can still hold
  // count elements of valuesPerElement values each (every value takes at least
  // its separator). Checked before an array is allocated from a count read
  // from the file, so that a corrupt count cannot demand a huge allocation.
  void requireRoomFor(std::int64_t count, std::int64_t valuesPerElement) const;

 private:
  struct Token {
    std::string_view text;
    bool quoted = false;
  };
  Token next();
  std::int64_t readWhole(std::int64_t low, std::int64_t high);

  std::string_view bytes_;
  std::size_t position_ = 0;
};

}  // namespace girvane
