#pragma once
// Memory for the data set's arrays. The results of a launching calculation
// run to hundreds of megabytes, and on a virtual machine the first write to
// each fresh 4 KB page costs a fault of tens of microseconds: allocating and
// zero-filling the arrays once took longer than the whole analysis. Large
// blocks therefore come straight from the system on 2 MB boundaries with
// transparent huge pages asked for (512 times fewer faults where the system
// grants them), and arrays of plain records are never filled with zeros by
// the program: the system hands out zeroed pages, so each page is first
// touched by whoever writes its results, by several threads where the
// calculation runs on several.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace girvane {

// Blocks of at least this many bytes come from the system, whole 2 MB at a
// time; smaller ones from the heap.
inline constexpr std::size_t kLargeBlockBytes = std::size_t{1} << 20;

// Zero-filled memory of `bytes` bytes (none for 0), aligned for any record.
// Throws std::bad_alloc.
void* AllocateZeroed(std::size_t bytes);
// Returns a block of AllocateZeroed with the size it was asked for.
void FreeZeroed(void* block, std::size_t bytes) noexcept;

// std::vector's allocator over the same blocks, for arrays of records that
// must be constructed one by one (those holding texts).
template <typename T>
struct LargeBlockAllocator {
  // Small blocks come from the system's allocator, aligned for any standard type only.
  static_assert(alignof(T) <= alignof(std::max_align_t));
  using value_type = T;
  LargeBlockAllocator() = default;
  template <typename U>
  LargeBlockAllocator(const LargeBlockAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(AllocateZeroed(n * sizeof(T)));
  }
  void deallocate(T* block, std::size_t n) noexcept { FreeZeroed(block, n * sizeof(T)); }
  template <typename U>
  bool operator==(const LargeBlockAllocator<U>&) const noexcept {
    return true;
  }
};

// Records that may live in zero-filled memory without being constructed:
// copied as bytes, nothing to destroy.
template <typename T>
inline constexpr bool kPlainRecord =
    std::conjunction_v<std::is_trivially_copyable<T>, std::is_trivially_destructible<T>> &&
    alignof(T) <= alignof(std::max_align_t);

// A contiguous array of plain records that starts as all T{}: for the
// records of the data set T{} is all zero bytes (a type for which that does
// not hold is filled after all). The bytes beyond size() up to the capacity
// are kept zero, so growing within the capacity writes nothing.
template <typename T>
class ZeroedArray {
  static_assert(kPlainRecord<T>);

 public:
  ZeroedArray() = default;
  ZeroedArray(const ZeroedArray& other) {
    reserveFresh(other.size_);
    size_ = other.size_;
    if (size_ > 0) std::memcpy(static_cast<void*>(data_), other.data_, size_ * sizeof(T));
  }
  ZeroedArray(ZeroedArray&& other) noexcept
      : data_(std::exchange(other.data_, nullptr)),
        size_(std::exchange(other.size_, 0)),
        capacity_(std::exchange(other.capacity_, 0)) {}
  ZeroedArray& operator=(ZeroedArray other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
    return *this;
  }
  ~ZeroedArray() { FreeZeroed(data_, capacity_ * sizeof(T)); }

  // n records, all T{}. Memory held already is reused (and cleared) when it
  // fits n closely, as when a calculation runs again on the same model.
  void assignDefault(std::size_t n) {
    if (n <= capacity_ && n >= capacity_ / 2) {
      clear(0, size_);
      size_ = n;
    } else {
      ZeroedArray fresh;
      fresh.reserveFresh(n);
      fresh.size_ = n;
      *this = std::move(fresh);
    }
    if (!DefaultIsZero()) std::fill(data_, data_ + size_, T{});
  }

  // Keeps the first min(n, size()) records; new ones are T{}.
  void resize(std::size_t n) {
    if (n <= size_) {
      clear(n, size_);
    } else if (n > capacity_) {
      ZeroedArray grown;
      grown.reserveFresh(n);
      if (size_ > 0) std::memcpy(static_cast<void*>(grown.data_), data_, size_ * sizeof(T));
      grown.size_ = size_;
      *this = std::move(grown);
    }
    const std::size_t old = size_;
    size_ = n;
    if (n > old && !DefaultIsZero()) std::fill(data_ + old, data_ + n, T{});
  }

  std::size_t size() const { return size_; }
  T* data() { return data_; }
  const T* data() const { return data_; }
  T& operator[](std::size_t i) { return data_[i]; }
  const T& operator[](std::size_t i) const { return data_[i]; }

  bool operator==(const ZeroedArray& other) const {
    return size_ == other.size_ && std::equal(data_, data_ + size_, other.data_);
  }

 private:
  // Whether T{} written over zero bytes leaves them all zero.
  static bool DefaultIsZero() {
    static const bool zero = [] {
      alignas(T) unsigned char bytes[sizeof(T)] = {};
      ::new (static_cast<void*>(bytes)) T{};
      return std::all_of(std::begin(bytes), std::end(bytes),
                         [](unsigned char b) { return b == 0; });
    }();
    return zero;
  }

  void clear(std::size_t from, std::size_t to) {
    if (to > from) std::memset(static_cast<void*>(data_ + from), 0, (to - from) * sizeof(T));
  }

  // Only on an empty array.
  void reserveFresh(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    data_ = static_cast<T*>(AllocateZeroed(n * sizeof(T)));
    capacity_ = n;
  }

  T* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

// The storage of the data set's arrays: zero-filled plain records, or
// constructed records in the same large blocks.
template <typename T>
using ArrayStorage =
    std::conditional_t<kPlainRecord<T>, ZeroedArray<T>, std::vector<T, LargeBlockAllocator<T>>>;

}  // namespace girvane
