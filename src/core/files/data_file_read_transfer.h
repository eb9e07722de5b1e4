#pragma once
// The reading side of the data-file statements: takes each value from the
// file into the data set, checks indices against their arrays and counts
// against the rest of the file. Shared by the readers of every format version.
#include <cstdint>
#include <vector>

#include "files/file_failure.h"
#include "files/value_reader.h"
#include "files/value_writer.h"
#include "model/array2.h"
#include "model/types.h"

namespace girvane {

class ReadTransfer {
 public:
  static constexpr bool reading = true;
  explicit ReadTransfer(ValueReader& in) : in_(in) {}

  void item(Byte& v) { v = in_.readByte(); }
  void item(Integer& v) { v = in_.readInteger(); }
  void item(Long& v) { v = in_.readLong(); }
  void item(Double& v, const FieldName& = {}) { v = in_.readDouble(); }
  void item(String& v, const FieldName& = {}) { v = in_.readString(); }
  void endLine() {}

  // A value the data set no longer keeps: read, checked as a number, dropped.
  void skipDouble() { (void)in_.readDouble(); }

  // A count larger than its array (the rib counts against their bounds) is a
  // subscript error of the file.
  template <typename T>
  T& at(std::vector<T>& array, long i) {
    if (i < 0 || static_cast<std::size_t>(i) >= array.size()) outOfRange();
    return array[static_cast<std::size_t>(i)];
  }
  template <typename T>
  T& at(Array2<T>& array, long i, long j) {
    if (i < 0 || j < 0 || static_cast<std::size_t>(i) >= array.rows() ||
        static_cast<std::size_t>(j) >= array.cols()) {
      outOfRange();
    }
    return array(static_cast<std::size_t>(i), static_cast<std::size_t>(j));
  }
  void fresh(std::int64_t count, std::int64_t valuesPerElement) {
    in_.requireRoomFor(count, valuesPerElement);
  }

 private:
  [[noreturn]] static void outOfRange() { throw FileFailure(ErrorCode::CountOutOfRange); }
  ValueReader& in_;
};

}  // namespace girvane
