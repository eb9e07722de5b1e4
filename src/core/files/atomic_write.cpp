#include "files/atomic_write.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace girvane {
namespace {

ErrorCode codeOf(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR: return ErrorCode::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY: return ErrorCode::PermissionDenied;
    case EIO: return ErrorCode::DeviceIo;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG: return ErrorCode::DiskFull;
    default: return ErrorCode::CannotOpen;
  }
}

FileError failure(int error) {
  return FileError{codeOf(error), {}};
}

std::string folderOf(const std::string& path) {
  std::string::size_type slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The link's text as a path: a relative one counts from the link's folder.
std::optional<std::string> linkTargetOf(const std::string& link) {
  std::string target(PATH_MAX, '\0');
  const ssize_t length = ::readlink(link.c_str(), target.data(), target.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) return std::nullopt;
  target.resize(static_cast<std::size_t>(length));
  if (target.front() == '/' || link.find('/') == std::string::npos) return target;
  return folderOf(link) + "/" + target;
}

bool writeAll(int fd, std::string_view content) {
  while (!content.empty()) {
    ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::atomic<unsigned> temporaryCounter{0};

std::string temporaryPrefix(const std::string& target) {
  return target + ".tmp";
}

// What the gate says of a call: 0 to make it, else the errno it fails with.
int refusal(const FileCallGate& gate, FileCall call, const std::string& path) {
  return gate ? gate(call, path) : 0;
}

// A fresh name beside target for a temporary file of this process.
std::string temporaryName(const std::string& target) {
  return temporaryPrefix(target) + std::to_string(getpid()) + "-" +
         std::to_string(temporaryCounter.fetch_add(1));
}

// rename and unlink through the gate: 0, or the errno of the failure.
int gatedRename(const FileCallGate& gate, const std::string& from, const std::string& to) {
  if (int refused = refusal(gate, FileCall::Rename, to)) return refused;
  errno = 0;
  if (std::rename(from.c_str(), to.c_str()) == 0) return 0;
  return errno != 0 ? errno : EIO;
}

int gatedRemove(const FileCallGate& gate, const std::string& path) {
  if (int refused = refusal(gate, FileCall::Remove, path)) return refused;
  return ::unlink(path.c_str()) == 0 ? 0 : errno;
}

void removeStaleTemporariesOf(const std::string& target, const FileCallGate& gate) {
  const std::string folder = folderOf(target);
  const std::string prefix = temporaryPrefix(target.substr(target.find_last_of('/') + 1));
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) continue;
    // Ours are named by the process that wrote them: "<pid>-<counter>".
    const std::string_view rest = name.substr(prefix.size());
    const std::size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string_view::npos) continue;
    const std::string_view pidText = rest.substr(0, dash), counter = rest.substr(dash + 1);
    auto allDigits = [](std::string_view text) {
      return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (!allDigits(pidText) || !allDigits(counter) || pidText.size() > 9) continue;
    const pid_t pid = static_cast<pid_t>(std::stol(std::string(pidText)));
    if (pid != getpid() && (::kill(pid, 0) == 0 || errno != ESRCH))
      continue;  // that process still runs
    const std::string stale = (folder == "/" ? "" : folder) + "/" + std::string(name);
    (void)gatedRemove(gate, stale);
  }
  ::closedir(dir);
}

bool isLink(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// As many links in a row as the system itself follows (Linux: 40).
constexpr int kLinksFollowed = 40;

// Where path leads, link after link; still a link when the row is longer
// than the system follows, or a link cannot be read.
std::string followLinks(const std::string& path) {
  std::string target = path;
  for (int hop = 0; hop < kLinksFollowed && isLink(target); ++hop) {
    std::optional<std::string> next = linkTargetOf(target);
    if (!next) break;
    target = std::move(*next);
  }
  return target;
}

// The path named from its real folder where there is one, as the system
// finds it.
std::string inRealFolder(const std::string& path) {
  char folder[PATH_MAX];
  if (realpath(folderOf(path).c_str(), folder) == nullptr) return path;
  const std::string name = path.substr(path.find_last_of('/') + 1);
  return std::string(folder) + (std::string_view(folder) == "/" ? "" : "/") + name;
}

// Whether path leads along links the program does not follow to their end.
bool linksNotFollowed(const std::string& path) {
  return isLink(path) && isLink(followLinks(path));
}

}  // namespace

std::string resolvedTarget(const std::string& path) {
  const std::string target = followLinks(path);
  if (target == path) return path;
  return inRealFolder(target);
}

bool leadToOneFile(const std::string& first, const std::string& second) {
  if (linksNotFollowed(first) || linksNotFollowed(second)) return false;
  if (inRealFolder(followLinks(first)) == inRealFolder(followLinks(second))) return true;
  // Hard links, and whatever else names one file twice.
  struct stat one {};
  struct stat other {};
  return stat(first.c_str(), &one) == 0 && stat(second.c_str(), &other) == 0 &&
         one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

std::optional<FileError> stageFileInPieces(
    const std::string& path,
    const std::function<std::optional<FileError>(const PutPiece&)>& produce, StagedFile& staged,
    const FileCallGate& gate) {
  staged = {};
  if (path.empty()) return FileError{ErrorCode::CannotOpen, {}};
  // A rename would replace the last link the program reached, not the file.
  if (linksNotFollowed(path)) return failure(ELOOP);
  const std::string target = resolvedTarget(path);

  // A rename would replace a write-protected file or a folder's entry that is
  // no regular file; refuse them as an overwrite in place would.
  struct stat existing {};
  bool exists = stat(target.c_str(), &existing) == 0;
  if (exists) {
    if (S_ISDIR(existing.st_mode)) return FileError{ErrorCode::CannotOpen, {}};
    if (access(target.c_str(), W_OK) != 0) return failure(errno);
  } else if (errno != ENOENT) {
    return failure(errno);
  }
  std::string folder = folderOf(target);
  if (access(folder.c_str(), W_OK) != 0) return failure(errno);

  std::string temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = temporaryName(target);
    if (int refused = refusal(gate, FileCall::CreateTemporary, temporary)) return failure(refused);
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return failure(errno);
  }
  if (fd < 0) return FileError{ErrorCode::CannotOpen, {}};

  int error = refusal(gate, FileCall::WriteTemporary, temporary);
  if (exists) (void)fchmod(fd, existing.st_mode & 07777);
  std::optional<FileError> refused;
  try {
    if (error == 0)
      refused = produce([fd, &error](std::string_view piece) {
        if (error == 0 && !writeAll(fd, piece)) error = errno != 0 ? errno : EIO;
        return error == 0;
      });
  } catch (...) {
    ::close(fd);
    ::unlink(temporary.c_str());
    throw;
  }
  if (!refused && error == 0) error = refusal(gate, FileCall::FlushTemporary, temporary);
  if (!refused && error == 0 && fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (refused || error != 0) {
    ::unlink(temporary.c_str());
    return refused ? *refused : failure(error);
  }
  staged = {target, temporary};
  return std::nullopt;
}

std::optional<FileError> stageFile(const std::string& path, std::string_view content,
                                   StagedFile& staged, const FileCallGate& gate) {
  return stageFileInPieces(
      path,
      [content](const PutPiece& put) -> std::optional<FileError> {
        put(content);
        return std::nullopt;
      },
      staged, gate);
}

std::optional<FileError> putStagedFile(StagedFile& staged, const FileCallGate& gate) {
  if (staged.temporary.empty()) return FileError{ErrorCode::CannotOpen, {}};
  const std::string temporary = std::exchange(staged.temporary, {});
  if (int error = gatedRename(gate, temporary, staged.target)) {
    ::unlink(temporary.c_str());
    return failure(error);
  }
  return std::nullopt;
}

std::optional<FileError> syncFolderOf(const std::string& path, const FileCallGate& gate) {
  if (path.empty()) return std::nullopt;
  const std::string folder = folderOf(path);
  int error = refusal(gate, FileCall::FlushFolder, folder);
  if (error == 0) {
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) {
      error = errno;
    } else {
      if (fsync(folderFd) != 0) error = errno;
      ::close(folderFd);
    }
  }
  // Some file systems cannot flush a folder at all; their renames are as
  // durable as they will ever be.
  if (error == 0 || error == EINVAL) return std::nullopt;
  return failure(error);
}

std::optional<FileError> commitStagedFile(StagedFile& staged, const FileCallGate& gate) {
  const std::string target = staged.target;
  if (auto error = putStagedFile(staged, gate)) return error;
  // Make the rename itself durable.
  return syncFolderOf(target, gate);
}

std::optional<FileError> parkFile(const std::string& path, ParkedFile& parked,
                                  const FileCallGate& gate) {
  parked = {resolvedTarget(path), {}};
  if (linksNotFollowed(path)) return failure(ELOOP);  // the link, not a file
  const std::string temporary = temporaryName(parked.target);
  const int error = gatedRename(gate, parked.target, temporary);
  if (error == ENOENT) return std::nullopt;  // nothing stood there
  if (error != 0) return failure(error);
  parked.parked = temporary;
  return std::nullopt;
}

std::optional<FileError> unparkFile(ParkedFile& parked, const FileCallGate& gate) {
  if (parked.parked.empty()) return std::nullopt;
  if (int error = gatedRename(gate, parked.parked, parked.target)) return failure(error);
  parked.parked.clear();
  return std::nullopt;
}

bool removeParkedFile(ParkedFile& parked, const FileCallGate& gate) {
  if (parked.parked.empty()) return true;
  const int error = gatedRemove(gate, parked.parked);
  if (error != 0 && error != ENOENT) return false;
  parked.parked.clear();
  return true;
}

void discardStagedFile(StagedFile& staged) {
  if (!staged.temporary.empty()) ::unlink(staged.temporary.c_str());
  staged.temporary.clear();
}

std::optional<FileError> writeFileAtomically(const std::string& path, std::string_view content,
                                             const FileCallGate& gate) {
  StagedFile staged;
  if (auto error = stageFile(path, content, staged, gate)) return error;
  return commitStagedFile(staged, gate);
}

void removeStaleTemporaries(const std::string& path, const FileCallGate& gate) {
  if (path.empty()) return;
  const std::string target = resolvedTarget(path);
  removeStaleTemporariesOf(target, gate);
  // Those named after the link itself: left while it was a plain file, or by
  // a save that moved the link aside in place of the file it names.
  if (target != path) removeStaleTemporariesOf(path, gate);
}

bool linksIntoMissingFolder(const std::string& path) {
  const std::string target = resolvedTarget(path);
  if (target == path) return false;
  struct stat info {};
  return stat(folderOf(target).c_str(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

bool linksInACycle(const std::string& path) {
  if (!isLink(path)) return false;
  struct stat info {};
  if (stat(path.c_str(), &info) != 0 && errno == ELOOP) return true;
  return linksNotFollowed(path);
}

}  // namespace girvane
