/*
 * Maps each ErrorCode to a fixed number and Japanese description, and builds the status-bar text
 * as command text, number, a comma and the description. The FileError overload goes through
 * errorInfo as well, except that a non-empty detail replaces the description; the number always
 * comes from the code.
 */
#include "ui/error_table.h"

namespace girvane {

ErrorInfo errorInfo(ErrorCode code) {
  switch (code) {
    case ErrorCode::DialogCancelled: return {32755, "キャンセルが選択されました。"};
    case ErrorCode::FileNotFound: return {53, "ファイルが見つかりません。"};
    case ErrorCode::PathNotFound: return {76, "パスが見つかりません。"};
    case ErrorCode::CannotOpen: return {75, "パス名が無効です。"};
    case ErrorCode::UnexpectedEnd: return {62, "ファイルにこれ以上データがありません。"};
    case ErrorCode::NotANumber: return {13, "型が一致しません。"};
    case ErrorCode::ValueOutOfRange: return {6, "オーバーフローしました。"};
    case ErrorCode::CountOutOfRange: return {9, "インデックスが有効範囲にありません。"};
    case ErrorCode::NotRepresentable: return {5, "プロシージャの呼び出し、または引数が不正です。"};
    case ErrorCode::DiskFull: return {61, "ディスクの空き容量が不足しています。"};
    case ErrorCode::PermissionDenied: return {70, "書き込みできません。"};
    case ErrorCode::DeviceIo: return {57, "デバイス I/O エラーです。"};
    case ErrorCode::OutOfMemory: return {7, "メモリが不足しています。"};
  }
  // A value outside the listed enumerators, such as a cast integer, falls out of the switch and
  // gets the same number and text as NotRepresentable.
  return {5, "プロシージャの呼び出し、または引数が不正です。"};
}

// No separator goes between commandText and the number: OpenErrorText with FileNotFound gives
// "開く：エラー番号53,ファイルが見つかりません。".
std::string errorText(std::string_view commandText, int number, std::string_view description) {
  std::string text(commandText);
  text += std::to_string(number);
  text += ",";
  text += description;
  return text;
}

std::string errorText(std::string_view commandText, ErrorCode code) {
  ErrorInfo info = errorInfo(code);
  return errorText(commandText, info.number, info.description);
}

std::string errorText(std::string_view commandText, const FileError& error) {
  return errorText(commandText, error.number(), error.description());
}

std::string FileError::description() const {
  // An empty detail counts as not given.
  return detail.empty() ? std::string(errorInfo(code).description) : detail;
}

}  // namespace girvane
