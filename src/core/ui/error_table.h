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

// The text Save As puts before an error number, and with it every command
// that writes a file the user named: the report's PDF and RTF files.
inline constexpr const char* SaveAsErrorText = "名前を付けて保存：エラー番号";
// The text Open puts before an error number, for the data file and the
// results file alike.
inline constexpr const char* OpenErrorText = "開く：エラー番号";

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

// The status text of a failed file: commandText, its number, "," and its
// description.
std::string errorText(std::string_view commandText, const FileError& error);

}  // namespace girvane
