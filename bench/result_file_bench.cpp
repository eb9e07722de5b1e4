// Writing and reading the results file of the large bridge of
// large_bridge.h, beside a yardstick: a plain sequential write (with the same
// flush to the disk) and read of a buffer of the file's size in the same
// folder, so that the file's figures read as a share of what the disk moves.
// The folder is GIRVANE_BENCH_DIR, or /tmp.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "analysis/overturning.h"
#include "files/result_file_reader.h"
#include "files/result_file_writer.h"
#include "large_bridge.h"

namespace {

using namespace girvane;
using namespace girvane::bench;

std::string BenchPath(const char* name) {
  const char* folder = std::getenv("GIRVANE_BENCH_DIR");
  return std::string(folder != nullptr ? folder : "/tmp") + "/girvane-bench-" +
         std::to_string(getpid()) + "-" + name;
}

// The bridge with its steps and forces as the calculation commands leave it:
// both blocks of the launching results are written.
const DataSet& Calculated() {
  static const DataSet ds = [] {
    DataSet d = WithEnvelopes();
    CalcTurnStep(d);
    d.CalcDone[0] = 1;
    d.CalcDone[1] = 1;
    if (WritableResultBlocks(d) != 2) throw std::runtime_error("results not writable");
    return d;
  }();
  return ds;
}

std::size_t ResultFileSize() {
  static const std::size_t size = ResultFileBytes(Calculated()).bytes.size();
  return size;
}

// FNV-1a of the file's bytes, shown beside the figures: a change of the
// layout or of a result shows as another checksum.
std::string Checksum(const std::string& bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

void BM_ResultFileWrite(benchmark::State& state) {
  const DataSet& ds = Calculated();
  const std::string path = BenchPath("write.gso");
  for (auto _ : state) {
    if (WriteResultFile(ds, path)) state.SkipWithError("write failed");
  }
  std::remove(path.c_str());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * ResultFileSize()));
  state.counters["file_bytes"] = static_cast<double>(ResultFileSize());
  state.SetLabel("fnv1a " + Checksum(ResultFileBytes(ds).bytes));
}

void BM_ResultFileRead(benchmark::State& state) {
  const std::string path = BenchPath("read.gso");
  if (WriteResultFile(Calculated(), path)) state.SkipWithError("write failed");
  for (auto _ : state) {
    state.PauseTiming();
    DataSet ds = Input();
    state.ResumeTiming();
    if (ReadResultFile(ds, path).error || ds.CalcDone[1] != 1) state.SkipWithError("read failed");
  }
  std::remove(path.c_str());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * ResultFileSize()));
}

// The yardstick: one write of the whole buffer, flushed, and one read of it.
void BM_YardstickWrite(benchmark::State& state) {
  const std::string buffer(ResultFileSize(), 'x');
  const std::string path = BenchPath("yardstick");
  for (auto _ : state) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0 ||
        ::write(fd, buffer.data(), buffer.size()) != static_cast<ssize_t>(buffer.size()) ||
        ::fsync(fd) != 0)
      state.SkipWithError("write failed");
    if (fd >= 0) ::close(fd);
  }
  std::remove(path.c_str());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * buffer.size()));
}

void BM_YardstickRead(benchmark::State& state) {
  const std::string path = BenchPath("yardstick");
  std::string buffer(ResultFileSize(), 'x');
  {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0 || ::write(fd, buffer.data(), buffer.size()) != static_cast<ssize_t>(buffer.size()))
      state.SkipWithError("write failed");
    if (fd >= 0) ::close(fd);
  }
  for (auto _ : state) {
    std::string content(buffer.size(), '\0');
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    std::size_t done = 0;
    while (fd >= 0 && done < content.size()) {
      const ssize_t count = ::read(fd, content.data() + done, content.size() - done);
      if (count <= 0) break;
      done += static_cast<std::size_t>(count);
    }
    if (fd >= 0) ::close(fd);
    if (done != content.size()) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(content.data());
  }
  std::remove(path.c_str());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * buffer.size()));
}

BENCHMARK(BM_YardstickWrite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ResultFileWrite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_YardstickRead)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ResultFileRead)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
