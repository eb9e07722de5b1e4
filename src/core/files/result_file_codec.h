#pragma once
// The values of the results file: Bytes, little-endian 32-bit Longs and
// IEEE doubles, texts as a 16-bit byte count followed by their code page 932
// bytes, records field after field with nothing between them.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "ui/error_table.h"
#include "model/result_record_fields.h"
#include "model/types.h"

namespace girvane {

template <typename T>
struct IsStdArray : std::false_type {};
template <typename T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

// Bytes a value takes in the file with every text empty.
template <typename T>
constexpr std::size_t MinFileBytes() {
  if constexpr (std::is_same_v<T, Byte> || std::is_same_v<T, Long> || std::is_same_v<T, Double>) {
    return sizeof(T);
  } else if constexpr (std::is_same_v<T, String>) {
    return 2;
  } else if constexpr (IsStdArray<T>::value) {
    return std::tuple_size_v<T> * MinFileBytes<typename T::value_type>();
  } else {
    return T::FileBytes;
  }
}

// A value that the file cannot carry: a text that code page 932 cannot
// represent, or one longer than its 16-bit count allows.
struct ResultValueRefused {
  ErrorCode code;
};

class ResultByteWriter {
 public:
  void put(Byte value) { out_.push_back(static_cast<char>(value)); }
  void put(Long value) { putLittleEndian(static_cast<std::uint32_t>(value), 4); }
  void put(Double value) { putLittleEndian(std::bit_cast<std::uint64_t>(value), 8); }
  void put(const String& text);  // throws ResultValueRefused

  template <typename T, std::size_t N>
  void put(const std::array<T, N>& values) {
    for (const T& value : values) put(value);
  }

  template <typename Record>
  requires std::is_class_v<Record>
  void put(const Record& record) {
    forEachField(record, [this](const auto& field) { put(field); });
  }

  const std::string& bytes() const { return out_; }
  std::string take() { return std::move(out_); }

 private:
  void putLittleEndian(std::uint64_t value, int count);
  std::string out_;
};

// Thrown when the file ends before a value it should still hold.
struct ResultFileShort {};

class ResultByteReader {
 public:
  explicit ResultByteReader(std::string_view bytes) : bytes_(bytes) {}

  std::size_t remaining() const { return bytes_.size() - position_; }
  bool atEnd() const { return remaining() == 0; }

  // Throws ResultFileShort unless count values of at least bytesEach bytes
  // can still follow; checked before anything is allocated for them.
  void requireRoom(std::size_t count, std::size_t bytesEach) const;

  void get(Byte& value) { value = static_cast<Byte>(take(1)[0]); }
  void get(Long& value) { value = static_cast<Long>(static_cast<std::uint32_t>(littleEndian(4))); }
  void get(Double& value) { value = std::bit_cast<Double>(littleEndian(8)); }
  void get(String& text);

  template <typename T, std::size_t N>
  void get(std::array<T, N>& values) {
    for (T& value : values) get(value);
  }

  template <typename Record>
  requires std::is_class_v<Record>
  void get(Record& record) {
    forEachField(record, [this](auto& field) { get(field); });
  }

 private:
  std::string_view take(std::size_t count);
  std::uint64_t littleEndian(int count);
  std::string_view bytes_;
  std::size_t position_ = 0;
};

// count * bytesEach, or SIZE_MAX when it does not fit a std::size_t.
std::size_t SaturatingProduct(std::size_t count, std::size_t bytesEach);

}  // namespace girvane
