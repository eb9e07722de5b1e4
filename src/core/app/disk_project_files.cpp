/*
 * Adapts the shell's ProjectFiles interface to the file routines on disk. Reads and writes
 * delegate to those routines and turn each error they report into a distinct failure type, so
 * callers can tell which step went wrong. Saves pass the stored gate so every file-system call
 * goes through it. The current-folder calls pass the stored settings store.
 */
#include "app/disk_project_files.h"

#include "files/file_failure.h"
#include "files/now_dir.h"
#include "files/open_project.h"
#include "files/project_files_write.h"
#include "files/result_file_reader.h"

namespace girvane {

bool DiskProjectFiles::openProjectFile(const std::string& path, DataSet& ds, Ui& ui) {
  return OpenProjectFile(ds, path, ui);
}

bool DiskProjectFiles::readResultFile(const std::string& path, DataSet& ds) {
  const ResultsRead read = ReadResultFile(ds, path);
  // A read error that lies on a link cycle gets its own failure type. Any other read error throws
  // a plain FileFailure.
  if (read.error && linksInACycle(path)) throw ResultLinkCycleFailure(*read.error);
  if (read.error) throw FileFailure(*read.error);
  // A mismatched read does not throw; it returns false.
  return !read.mismatched;
}

void DiskProjectFiles::writeProjectFiles(const std::string& dataPath, const std::string& resultPath,
                                         const DataSet& ds) {
  const ProjectFilesWritten written = WriteProjectFiles(ds, dataPath, resultPath, gate_);
  if (written.dataError) {
    // The failure type depends on what happened to the old result file. Link-cycle and
    // missing-folder failures are told apart only when the old results were kept.
    switch (written.oldResults) {
      case OldResults::Kept:
        if (written.linkCycle) throw DataLinkCycleFailure(*written.dataError);
        if (written.linkFolderMissing) throw DataLinkFolderMissingFailure(*written.dataError);
        throw FileFailure(*written.dataError);
      case OldResults::NotMoved: throw ResultsNotMovedFailure(*written.dataError);
      case OldResults::NotPutBack: throw ResultsNotPutBackFailure(*written.dataError);
    }
  }
  // The checks run in order: data write, data flush, result write, then pair flush. Only the first
  // failure found is thrown.
  if (written.dataFlushError) throw DataNotFlushedFailure(*written.dataFlushError);
  if (written.resultError) {
    if (written.resultsAreDataFile) throw ResultsAreDataFileFailure(*written.resultError);
    if (written.linkCycle) throw ResultLinkCycleFailure(*written.resultError);
    if (written.linkFolderMissing) throw ResultLinkFolderMissingFailure(*written.resultError);
    throw ResultFileFailure(*written.resultError);
  }
  if (written.pairFlushError) throw PairNotFlushedFailure(*written.pairFlushError);
}

void DiskProjectFiles::restoreNowDir(AppState& app, Ui& ui) {
  RestoreNowDir(app, settings_, ui);
}

void DiskProjectFiles::saveNowDir(const AppState& app) {
  SaveNowDir(app, settings_);
}

}  // namespace girvane
