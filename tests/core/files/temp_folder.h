/*
 * Gives each test a folder of its own under the system temp directory, deletes the folder and
 * everything in it when the test ends, and offers whole-file read and write helpers that keep
 * bytes exactly as written.
 */
#pragma once
// A folder of its own for one test, removed afterwards.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace girvane::testing {

class TempFolder {
 public:
  TempFolder() {
    // The process id keeps test processes running side by side apart, and this shared counter
    // keeps the folders of one process apart.
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("girvane-files-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    // Owner rights are given back first, so the folder can still be removed when a test took them
    // away. The error code keeps the destructor from throwing.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string file(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Binary mode keeps CR LF pairs and code page 932 bytes unchanged, which the file tests compare
// byte for byte.
inline std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeAll(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
}

}  // namespace girvane::testing
