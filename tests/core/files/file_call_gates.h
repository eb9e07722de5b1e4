#pragma once
// Gates for the file-system calls of a save: one that records them and fails
// those a test picks, one that ends the program at a call, one that fails it.
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "files/atomic_write.h"

namespace girvane::testing {

// Records every call as "<call> <path>": the path from root ("." for root
// itself), a temporary's name without the number that makes it unique
// ("橋.gso.tmp1234-5" becomes "橋.gso.tmp"). Fails the calls fail picks, by
// that recorded path, with the errno it returns.
struct CallRecorder {
  std::filesystem::path root;
  std::vector<std::string> calls;
  std::function<int(FileCall, const std::string& path)> fail;

  FileCallGate gate() {
    return [this](FileCall call, const std::string& path) {
      const std::string shown = Shown(path);
      calls.push_back(Word(call) + " " + shown);
      return fail ? fail(call, shown) : 0;
    };
  }

  std::string Shown(const std::string& path) const {
    namespace fs = std::filesystem;
    fs::path relative = fs::path(path).lexically_relative(root);
    if (relative.empty() || *relative.begin() == "..")
      relative = fs::path(path).lexically_relative(fs::weakly_canonical(root));
    std::string shown = relative.string();
    const std::string::size_type tmp = shown.rfind(".tmp");
    if (tmp != std::string::npos &&
        shown.find_first_not_of("0123456789-", tmp + 4) == std::string::npos)
      shown.resize(tmp + 4);
    return shown;
  }

  static std::string Word(FileCall call) {
    switch (call) {
      case FileCall::CreateTemporary: return "create";
      case FileCall::WriteTemporary: return "write";
      case FileCall::FlushTemporary: return "flush";
      case FileCall::Rename: return "rename";
      case FileCall::Remove: return "remove";
      case FileCall::FlushFolder: return "flush folder";
    }
    return "";
  }
};

// Ends the program at the call numbered `at` (counted from 0), as a kill or
// a loss of power would, without a word to anyone.
inline FileCallGate EndingAt(int at) {
  return [at, count = 0](FileCall, const std::string&) mutable -> int {
    if (count++ == at) _exit(0);
    return 0;
  };
}

// Fails the call numbered `at` with an input/output error.
inline FileCallGate FailingAt(int at) {
  return [at, count = 0](FileCall, const std::string&) mutable { return count++ == at ? EIO : 0; };
}

// How many file-system calls a save makes.
struct CallCounter {
  int calls = 0;
  FileCallGate gate() {
    return [this](FileCall, const std::string&) { return ++calls, 0; };
  }
};

}  // namespace girvane::testing
