#include "app/disk_project_files.h"

#include "files/data_file_writer.h"
#include "files/file_failure.h"
#include "files/now_dir.h"
#include "files/open_project.h"
#include "files/result_file_reader.h"
#include "files/result_file_writer.h"

namespace girvane {

bool DiskProjectFiles::openProjectFile(const std::string& path, DataSet& ds, Ui& ui) {
  return OpenProjectFile(ds, path, ui);
}

void DiskProjectFiles::readResultFile(const std::string& path, DataSet& ds) {
  if (auto error = ReadResultFile(ds, path)) throw FileFailure(*error);
}

void DiskProjectFiles::writeDataFile(const std::string& path, const DataSet& ds) {
  if (auto error = WriteDataFile(ds, path)) throw FileFailure(*error);
}

void DiskProjectFiles::writeResultFile(const std::string& path, const DataSet& ds) {
  if (auto error = WriteResultFile(ds, path)) throw FileFailure(*error);
}

void DiskProjectFiles::restoreNowDir(AppState& app, Ui& ui) {
  RestoreNowDir(app, settings_, ui);
}

void DiskProjectFiles::saveNowDir(const AppState& app) {
  SaveNowDir(app, settings_);
}

}  // namespace girvane
