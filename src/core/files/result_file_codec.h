#pragma once
// The values of the results file: Bytes, little-endian 32-bit Longs and
// IEEE doubles, texts as a 16-bit byte count followed by their code page 932
// bytes, records field after field with nothing between them.
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "model/result_record_fields.h"
#include "model/types.h"
#include "ui/error_table.h"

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

// How a value without text lies in the file: always the same number of
// bytes, so that an array of it moves as one block. When its bytes in memory
// are the file's bytes (no padding, fields in file order, a little-endian
// machine), the block is copied whole.
struct FixedFileLayout {
  bool HasText = false;
  bool SameAsMemory = false;
  std::size_t Bytes = 0;
};

namespace result_codec_detail {

struct LayoutWalk {
  const char* base;
  bool text = false;
  bool inOrder = true;
  std::size_t bytes = 0;

  template <typename T>
  void operator()(const T& value) {
    if constexpr (std::is_same_v<T, Byte> || std::is_same_v<T, Long> || std::is_same_v<T, Double>) {
      if (reinterpret_cast<const char*>(&value) - base != static_cast<std::ptrdiff_t>(bytes))
        inOrder = false;
      bytes += sizeof(T);
    } else if constexpr (std::is_same_v<T, String>) {
      text = true;
    } else if constexpr (IsStdArray<T>::value) {
      for (const auto& element : value) (*this)(element);
    } else {
      forEachField(value, *this);
    }
  }
};

}  // namespace result_codec_detail

template <typename T>
const FixedFileLayout& FixedLayoutOf() {
  static const FixedFileLayout layout = [] {
    const T value{};
    result_codec_detail::LayoutWalk walk{reinterpret_cast<const char*>(&value)};
    walk(value);
    FixedFileLayout l;
    l.HasText = walk.text;
    l.Bytes = walk.bytes;
    if constexpr (std::is_trivially_copyable_v<T>) {
      l.SameAsMemory = !walk.text && walk.inOrder && sizeof(T) == walk.bytes &&
                       std::endian::native == std::endian::little;
    }
    return l;
  }();
  return layout;
}

// A value that the file cannot carry: a text that code page 932 cannot
// represent, or one longer than its 16-bit count allows.
struct ResultValueRefused {
  ErrorCode code;
};

// Thrown when the sink a writer hands its bytes to takes no more.
struct ResultSinkStopped {};

class ResultByteWriter {
 public:
  // Takes a piece of the file; false when it can take no more.
  using Sink = std::function<bool(std::string_view)>;

  // Keeps the whole file in memory (see bytes(), take()).
  ResultByteWriter() = default;
  // Hands the file to sink in pieces of about kPieceBytes instead; call
  // finish() after the last value. Throws ResultSinkStopped when sink
  // refuses a piece.
  explicit ResultByteWriter(Sink sink) : sink_(std::move(sink)) { out_.reserve(kPieceBytes); }

  static constexpr std::size_t kPieceBytes = std::size_t{1} << 20;

  void put(Byte value) {
    out_.push_back(static_cast<char>(value));
    handOverFull();
  }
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

  // The values one after another, as put() would write them one by one.
  template <typename T>
  void putAll(std::span<const T> values) {
    const FixedFileLayout& layout = FixedLayoutOf<T>();
    if (layout.HasText) {
      for (const T& value : values) put(value);
      return;
    }
    const std::size_t size = values.size() * layout.Bytes;
    if (size == 0) return;
    if (sink_) return handOverAll(values, layout);
    const std::size_t at = out_.size();
    out_.resize(at + size);
    char* p = out_.data() + at;
    if constexpr (std::is_trivially_copyable_v<T>) {
      if (layout.SameAsMemory) {
        std::memcpy(p, values.data(), size);
        return;
      }
    }
    for (const T& value : values) encode(p, value);
  }

  // Hands what is still held to the sink.
  void finish() {
    if (sink_ && !out_.empty()) handOver();
  }

  void reserve(std::size_t bytes) { out_.reserve(bytes); }
  const std::string& bytes() const { return out_; }
  std::string take() { return std::move(out_); }

 private:
  void putLittleEndian(std::uint64_t value, int count);

  void handOver() {
    if (!sink_(out_)) throw ResultSinkStopped{};
    out_.clear();
  }
  void handOverFull() {
    if (sink_ && out_.size() >= kPieceBytes) handOver();
  }
  // Values without text straight from memory when their bytes are the
  // file's, else encoded a piece at a time.
  template <typename T>
  void handOverAll(std::span<const T> values, const FixedFileLayout& layout) {
    if constexpr (std::is_trivially_copyable_v<T>) {
      if (layout.SameAsMemory) {
        if (!out_.empty()) handOver();
        const std::string_view bytes(reinterpret_cast<const char*>(values.data()),
                                     values.size() * layout.Bytes);
        if (!sink_(bytes)) throw ResultSinkStopped{};
        return;
      }
    }
    const std::size_t perPiece = std::max<std::size_t>(1, kPieceBytes / layout.Bytes);
    for (std::size_t first = 0; first < values.size(); first += perPiece) {
      const std::size_t count = std::min(perPiece, values.size() - first);
      const std::size_t at = out_.size();
      out_.resize(at + count * layout.Bytes);
      char* p = out_.data() + at;
      for (const T& value : values.subspan(first, count)) encode(p, value);
      handOverFull();
    }
  }

  // count is 4 or 8. On a little-endian machine the bytes are the value's
  // own: one copy instead of a loop per byte over the millions of values of
  // the section-check results.
  static void encodeLittleEndian(char*& p, std::uint64_t value, int count) {
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(p, &value, static_cast<std::size_t>(count));
    } else {
      for (int i = 0; i < count; ++i) p[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    p += count;
  }
  // Writes a value without text at p and moves p past it.
  template <typename T>
  static void encode(char*& p, const T& value) {
    if constexpr (std::is_same_v<T, Byte>) {
      *p++ = static_cast<char>(value);
    } else if constexpr (std::is_same_v<T, Long>) {
      encodeLittleEndian(p, static_cast<std::uint32_t>(value), 4);
    } else if constexpr (std::is_same_v<T, Double>) {
      encodeLittleEndian(p, std::bit_cast<std::uint64_t>(value), 8);
    } else if constexpr (std::is_same_v<T, String>) {
      // Not reached: values with text go one by one through put().
    } else if constexpr (IsStdArray<T>::value) {
      for (const auto& element : value) encode(p, element);
    } else {
      forEachField(value, [&p](const auto& field) { encode(p, field); });
    }
  }

  Sink sink_;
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

  // Reads the values one after another, as get() would one by one.
  template <typename T>
  void getAll(std::span<T> values) {
    const FixedFileLayout& layout = FixedLayoutOf<T>();
    if (layout.HasText) {
      for (T& value : values) get(value);
      return;
    }
    requireRoom(values.size(), layout.Bytes);
    const std::string_view part = take(values.size() * layout.Bytes);
    if (part.empty()) return;
    const char* p = part.data();
    if constexpr (std::is_trivially_copyable_v<T>) {
      if (layout.SameAsMemory) {
        std::memcpy(values.data(), p, part.size());
        return;
      }
    }
    for (T& value : values) decode(p, value);
  }

 private:
  static std::uint64_t decodeLittleEndian(const char*& p, int count) {
    std::uint64_t value = 0;
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(&value, p, static_cast<std::size_t>(count));
    } else {
      for (int i = count; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(p[i]);
    }
    p += count;
    return value;
  }
  // Reads a value without text from p and moves p past it.
  template <typename T>
  static void decode(const char*& p, T& value) {
    if constexpr (std::is_same_v<T, Byte>) {
      value = static_cast<Byte>(*p++);
    } else if constexpr (std::is_same_v<T, Long>) {
      value = static_cast<Long>(static_cast<std::uint32_t>(decodeLittleEndian(p, 4)));
    } else if constexpr (std::is_same_v<T, Double>) {
      value = std::bit_cast<Double>(decodeLittleEndian(p, 8));
    } else if constexpr (std::is_same_v<T, String>) {
      // Not reached: values with text go one by one through get().
    } else if constexpr (IsStdArray<T>::value) {
      for (auto& element : value) decode(p, element);
    } else {
      forEachField(value, [&p](auto& field) { decode(p, field); });
    }
  }

  std::string_view take(std::size_t count);
  std::uint64_t littleEndian(int count);
  std::string_view bytes_;
  std::size_t position_ = 0;
};

// count * bytesEach, or SIZE_MAX when it does not fit a std::size_t.
std::size_t SaturatingProduct(std::size_t count, std::size_t bytesEach);

}  // namespace girvane
