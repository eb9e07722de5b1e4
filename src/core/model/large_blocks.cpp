#include "model/large_blocks.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <thread>
#include <vector>

namespace girvane {

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::size_t WholeHugePages(std::size_t bytes) {
  return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

// Maps every page of a fresh block by writing a zero into it (the block is
// all zeros already), a share of the block on each core: the system's cost of
// a fresh page (above all clearing it) is then spread over all cores instead
// of falling on whichever single thread writes the array first.
void MapPagesInParallel(unsigned char* block, std::size_t length) {
  const auto page = static_cast<std::size_t>(std::max(::sysconf(_SC_PAGESIZE), 4096L));
  const std::size_t hugePages = length / kHugePage;
  const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1,
                                                      std::max<std::size_t>(hugePages, 1));
  auto touch = [&](std::size_t t) {
    const std::size_t from = length / kHugePage * t / threads * kHugePage;
    const std::size_t to = t + 1 == threads ? length : hugePages * (t + 1) / threads * kHugePage;
    for (std::size_t at = from; at < to; at += page) {
      *reinterpret_cast<volatile unsigned char*>(block + at) = 0;
    }
  };
  std::vector<std::thread> helpers;
  try {
    for (std::size_t t = 1; t < threads; ++t) helpers.emplace_back(touch, t);
  } catch (...) {
    // Without more threads the calling thread maps the rest.
  }
  const std::size_t started = helpers.size() + 1;
  for (std::size_t t = started; t < threads; ++t) touch(t);
  touch(0);
  for (std::thread& helper : helpers) helper.join();
}

}  // namespace

void* AllocateZeroed(std::size_t bytes) {
  if (bytes == 0) return nullptr;
  if (bytes < kLargeBlockBytes) {
    void* block = std::calloc(1, bytes);
    if (block == nullptr) throw std::bad_alloc();
    return block;
  }
  if (bytes > static_cast<std::size_t>(-1) / 2) throw std::bad_alloc();
  // Mapped with one huge page to spare, so that a 2 MB boundary can be
  // chosen inside; the unused head and tail go back at once.
  const std::size_t length = WholeHugePages(bytes);
  void* mapped = ::mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t aligned = (start + kHugePage - 1) / kHugePage * kHugePage;
  if (aligned > start) ::munmap(mapped, aligned - start);
  const std::size_t tail = start + length + kHugePage - (aligned + length);
  if (tail > 0) ::munmap(reinterpret_cast<void*>(aligned + length), tail);
  void* block = reinterpret_cast<void*>(aligned);
  // Only advice: without huge pages the block works all the same.
  ::madvise(block, length, MADV_HUGEPAGE);
  MapPagesInParallel(static_cast<unsigned char*>(block), length);
  return block;
}

void FreeZeroed(void* block, std::size_t bytes) noexcept {
  if (block == nullptr) return;
  if (bytes < kLargeBlockBytes) {
    std::free(block);
  } else {
    ::munmap(block, WholeHugePages(bytes));
  }
}

}  // namespace girvane
