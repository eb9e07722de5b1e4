#include "files/data_file_reader.h"

#include "files/data_file_statements.h"
#include "files/file_failure.h"

namespace girvane {
namespace {

class ReadTransfer {
 public:
  static constexpr bool reading = true;
  explicit ReadTransfer(ValueReader& in) : in_(in) {}

  void item(Byte& v) { v = in_.readByte(); }
  void item(Integer& v) { v = in_.readInteger(); }
  void item(Long& v) { v = in_.readLong(); }
  void item(Double& v, const FieldName&) { v = in_.readDouble(); }
  void item(String& v, const FieldName&) { v = in_.readString(); }
  void endLine() {}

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

}  // namespace

void ReadDataVer15(ValueReader& in, DataSet& ds) {
  ReadTransfer io(in);
  data_file::transferVersion15(io, ds);
}

}  // namespace girvane
