/*
 * Checks how error messages are put together. errorText joins a command's heading text, the
 * error's number, a comma and a description. For a FileError the description is its detail text if
 * one is given, and the code's generic text if the detail is empty.
 */
#include <gtest/gtest.h>

#include "ui/error_table.h"

using namespace girvane;

TEST(ErrorTable, CommandTextFollowedByNumberAndDescription) {
  EXPECT_EQ(errorText("開く：エラー番号", ErrorCode::FileNotFound),
            "開く：エラー番号53,ファイルが見つかりません。");
  EXPECT_EQ(errorText("上書き保存：エラー番号", ErrorCode::UnexpectedEnd),
            "上書き保存：エラー番号62,ファイルにこれ以上データがありません。");
  EXPECT_EQ(errorInfo(ErrorCode::DialogCancelled).number, 32755);
  EXPECT_EQ(errorText("上書き保存：エラー番号", ErrorCode::DeviceIo),
            "上書き保存：エラー番号57,デバイス I/O エラーです。");
  EXPECT_EQ(errorText("開く：エラー番号", ErrorCode::OutOfMemory),
            "開く：エラー番号7,メモリが不足しています。");
}

// With an empty detail, as for DiskFull below, the generic description of the code is used.
TEST(ErrorTable, DetailReplacesTheGenericDescription) {
  FileError e{ErrorCode::NotRepresentable, "ProjectTitle に使えない文字があります。"};
  EXPECT_EQ(e.number(), 5);
  EXPECT_EQ(e.description(), "ProjectTitle に使えない文字があります。");
  EXPECT_EQ((FileError{ErrorCode::DiskFull, ""}.description()),
            "ディスクの空き容量が不足しています。");
}

TEST(ErrorTable, FileErrorsUnderTheSaveAsText) {
  EXPECT_STREQ(SaveAsErrorText, "名前を付けて保存：エラー番号");
  EXPECT_EQ(errorText(SaveAsErrorText, FileError{ErrorCode::DiskFull, ""}),
            "名前を付けて保存：エラー番号61,ディスクの空き容量が不足しています。");
  EXPECT_EQ(
      errorText(SaveAsErrorText, FileError{ErrorCode::PermissionDenied, "読み取り専用です。"}),
      "名前を付けて保存：エラー番号70,読み取り専用です。");
  EXPECT_EQ(errorText("開く：エラー番号", FileError{ErrorCode::CannotOpen, ""}),
            "開く：エラー番号75,パス名が無効です。");
}
