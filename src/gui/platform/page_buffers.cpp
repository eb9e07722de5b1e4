#include "platform/page_buffers.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace girvane::gui {

void KeepPageBuffers() {
#if defined(__GLIBC__)
  // Blocks below 32 MiB (the most the allocator allows) from its heap, and
  // up to 64 MiB free at the heap's top kept there: a page's two buffers.
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}

}  // namespace girvane::gui
