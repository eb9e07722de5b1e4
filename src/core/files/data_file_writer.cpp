#include "files/data_file_writer.h"

#include "files/atomic_write.h"
#include "files/data_file_statements.h"
#include "files/file_failure.h"

namespace girvane {
namespace {

class WriteTransfer {
 public:
  static constexpr bool reading = false;
  explicit WriteTransfer(ValueWriter& out) : out_(out) {}

  void item(Byte v) { out_.put(v); }
  void item(Integer v) { out_.put(v); }
  void item(Long v) { out_.put(v); }
  void item(Double v, const FieldName& where) { out_.put(v, where); }
  void item(const String& v, const FieldName& where) { out_.put(v, where); }
  void endLine() { out_.endLine(); }

  // A count may run ahead of its array while an input is being edited. The
  // file must still hold as many elements as its count says, or it could not
  // be read back; such an element is written as a fresh allocation holds it.
  template <typename T>
  const T& at(const std::vector<T>& array, long i) {
    if (i < 0 || static_cast<std::size_t>(i) >= array.size()) return empty<T>();
    return array[static_cast<std::size_t>(i)];
  }
  template <typename T>
  const T& at(const Array2<T>& array, long i, long j) {
    if (i < 0 || j < 0 || static_cast<std::size_t>(i) >= array.rows() ||
        static_cast<std::size_t>(j) >= array.cols()) {
      return empty<T>();
    }
    return array(static_cast<std::size_t>(i), static_cast<std::size_t>(j));
  }
  void fresh(std::int64_t, std::int64_t) {}

 private:
  template <typename T>
  static const T& empty() {
    static const T element{};
    return element;
  }
  ValueWriter& out_;
};

}  // namespace

void WriteDataVer15(ValueWriter& out, const DataSet& ds) {
  WriteTransfer io(out);
  data_file::transferVersion15(io, ds);
}

std::string DataFileBytes(const DataSet& ds) {
  ValueWriter out;
  out.put(CurrentDataFileVersion);
  out.endLine();
  WriteDataVer15(out, ds);
  return out.bytes();
}

std::optional<FileError> WriteDataFile(const DataSet& ds, const std::string& path) {
  std::string bytes;
  try {
    bytes = DataFileBytes(ds);
  } catch (const FileFailure& failure) {
    return failure.error();
  }
  return writeFileAtomically(path, bytes);
}

}  // namespace girvane
