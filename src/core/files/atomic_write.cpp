#include "files/atomic_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>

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

// A symbolic link is followed, so that the file it names is replaced and the
// link stays.
std::string resolvedTarget(const std::string& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
    char buffer[PATH_MAX];
    if (realpath(path.c_str(), buffer) != nullptr) return buffer;
  }
  return path;
}

std::string folderOf(const std::string& path) {
  std::string::size_type slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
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

}  // namespace

std::optional<FileError> writeFileAtomically(const std::string& path, std::string_view content) {
  if (path.empty()) return FileError{ErrorCode::CannotOpen, {}};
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
    temporary = target + ".tmp" + std::to_string(getpid()) + "-" +
                std::to_string(temporaryCounter.fetch_add(1));
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return failure(errno);
  }
  if (fd < 0) return FileError{ErrorCode::CannotOpen, {}};

  int error = 0;
  if (exists) (void)fchmod(fd, existing.st_mode & 07777);
  if (!writeAll(fd, content) || fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && std::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    return failure(error);
  }
  // Make the rename itself durable.
  int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    (void)fsync(folderFd);
    ::close(folderFd);
  }
  return std::nullopt;
}

}  // namespace girvane
