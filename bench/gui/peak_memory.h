#pragma once
// The peak resident size of a benchmark's cell, on its own.
#include <malloc.h>
#include <sys/resource.h>

#include <cstdio>

namespace girvane::bench {

// The peak resident size of the process since ForgetPeak (where Linux
// lets it be reset, else since the process began), in MB: the drawing's,
// not that of calculating the bridge before it. The heap the cells before
// freed is given back first: kept by the allocator it would count as this
// cell's.
inline void ForgetPeak() {
  malloc_trim(0);
  if (std::FILE* refs = std::fopen("/proc/self/clear_refs", "w")) {
    std::fputs("5", refs);
    std::fclose(refs);
  }
}

// The resident size of the process now, in MB (0 where unknown): what a
// cell's peak holds before the cell draws anything.
inline double ResidentMegabytes() {
  double kilobytes = 0;
  if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, status) != nullptr)
      if (std::sscanf(line, "VmRSS: %lf kB", &kilobytes) == 1) break;
    std::fclose(status);
  }
  return kilobytes / 1024.0;
}

inline double PeakMegabytes() {
  if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
    char line[256];
    double kilobytes = -1;
    while (std::fgets(line, sizeof line, status) != nullptr)
      if (std::sscanf(line, "VmHWM: %lf kB", &kilobytes) == 1) break;
    std::fclose(status);
    if (kilobytes >= 0) return kilobytes / 1024.0;
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace girvane::bench
