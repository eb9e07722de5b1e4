#pragma once
// The failures that file and dialog commands report in the status bar, with
// the numbers and texts a Japanese Windows user knows for them.
#include <string>
#include <string_view>

namespace girvane {

enum class ErrorCode {
  DialogCancelled,
  FileNotFound,
  PathNotFound,
  CannotOpen,
  UnexpectedEnd,
  NotANumber,
  ValueOutOfRange,
  CountOutOfRange,
  NotRepresentable,
  DiskFull,
  PermissionDenied,
  DeviceIo,
  OutOfMemory,
};

struct ErrorInfo {
  int number;
  const char* description;
};

ErrorInfo errorInfo(ErrorCode code);

// "開く：エラー番号" + number + "," + description, and likewise for the other commands.
std::string errorText(std::string_view commandText, ErrorCode code);
std::string errorText(std::string_view commandText, int number, std::string_view description);

// A failure with its code, as file readers and writers report it. The detail,
// when given, replaces the generic description (for instance to name a field).
struct FileError {
  ErrorCode code;
  std::string detail;
  std::string description() const;
  int number() const { return errorInfo(code).number; }
};

}  // namespace girvane
