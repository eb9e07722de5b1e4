#include "files/open_project.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <new>
#include <stdexcept>
#include <vector>

#include "files/atomic_write.h"
#include "files/data_file_reader.h"
#include "files/file_failure.h"
#include "files/legacy_conversion.h"
#include "files/legacy_readers.h"
#include "files/unsaveable_texts.h"
#include "model/init.h"

namespace girvane {
namespace {

std::string fileContent(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    switch (errno) {
      case ENOENT: throw FileFailure(ErrorCode::FileNotFound);
      case ENOTDIR: throw FileFailure(ErrorCode::PathNotFound);
      case EIO: throw FileFailure(ErrorCode::DeviceIo);
      default: throw FileFailure(ErrorCode::CannotOpen);
    }
  }
  std::string content;
  char buffer[65536];
  for (;;) {
    ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      if (error == EIO) throw FileFailure(ErrorCode::DeviceIo);
      throw FileFailure(ErrorCode::CannotOpen);  // also a folder given as a file
    }
    if (count == 0) break;
    content.append(buffer, static_cast<std::size_t>(count));
  }
  ::close(fd);
  return content;
}

// The title of what Open tells of the file's form.
constexpr const char* kFileFormatTitle = "設定ファイル形式の確認";

void refuseVersion(Ui& ui) {
  ui.message(
      "開こうとしているファイルはこのプログラムでは対応していません。\r\n"
      "最新のプログラムを使用して下さい。",
      "エラー", Icon::Error);
}

void tellConverted(Ui& ui) {
  ui.message(
      "旧バージョンのデータ形式です。。新しいデータ形式に変換して読み込みました。\r\n"
      "また入力は全て未確認状態なる場合があります。一度確認状態にしてから再計算して下さい。",
      kFileFormatTitle, Icon::None);
}

}  // namespace

bool OpenProjectFile(DataSet& ds, const std::string& path, Ui& ui) {
  std::string content;
  try {
    content = fileContent(path);
  } catch (const FileFailure& failure) {
    // The system's error for links it cannot follow names an invalid path,
    // which is not why the file was not read.
    if (linksInACycle(path)) {
      ui.status(DataLinkCycleOpenText);
      return false;
    }
    ui.status(errorText(OpenErrorText, failure.error()));
    return false;
  }
  return OpenProjectBytes(ds, content, ui);
}

bool OpenProjectBytes(DataSet& ds, std::string_view content, Ui& ui) {
  std::unique_ptr<DataSet> fresh;
  try {
    fresh = std::make_unique<DataSet>();
    InitGlobal(*fresh);
    ValueReader in(content);
    const Byte version = in.readByte();
    fresh->DataFileVersion = version;
    if (version == CurrentDataFileVersion) {
      ReadDataVer15(in, *fresh);
    } else if (version >= 1 && version < CurrentDataFileVersion) {
      legacyReaderFor(version)(in, *fresh);
      ConvertLegacyProject(*fresh, version);
      tellConverted(ui);
    } else {
      refuseVersion(ui);
      return false;
    }
  } catch (const FileFailure& failure) {
    const FileError& error = failure.error();
    ui.status(errorText(OpenErrorText, error));
    return false;
  } catch (const std::bad_alloc&) {
    // A file whose counts ask for more memory than there is: refused like
    // any other unreadable file, with the open project left as it was.
    ui.status(errorText(OpenErrorText, ErrorCode::OutOfMemory));
    return false;
  } catch (const std::length_error&) {
    ui.status(errorText(OpenErrorText, ErrorCode::OutOfMemory));
    return false;
  }
  fresh->DataFileVersion = CurrentDataFileVersion;
  // Texts the file could not hold again are mended now, so that what opens
  // can be saved; the engineer is told which, as the windows show them.
  const std::vector<FieldName> mended = MendUnsaveableTexts(*fresh);
  ds = std::move(*fresh);
  if (!mended.empty())
    ui.message(MendedTextsMessage(mended, ds), kFileFormatTitle, Icon::Exclamation);
  return true;
}

}  // namespace girvane
