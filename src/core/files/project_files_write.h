#pragma once
// Saves a project's two files, the data file and the results file beside it.
// A results file holds no model counts and can be read only beside the data
// file it was written with, so at no moment of a save, nor after a save that
// failed or was ended at any point, does a data file stand beside results
// written for another state of the project: what stands is the old pair, the
// old data file without results, the new data file without results, or the
// new pair. Losing results is accepted: a calculation gives them again.
#include <optional>
#include <string>

#include "files/atomic_write.h"
#include "model/dataset.h"
#include "ui/error_table.h"

namespace girvane {

// What became of the old results file when the new data file could not be
// put in place.
enum class OldResults {
  Kept,       // it stands beside the old data file as before
  NotMoved,   // it could not be moved out of the way: nothing was saved
  NotPutBack  // it was moved, and could not be put back: the old data file
              // stands without results
};

// How far a save came.
struct ProjectFilesWritten {
  // The new data file is not in place: the old data file stands (see
  // oldResults for the results beside it).
  std::optional<FileError> dataError;
  OldResults oldResults = OldResults::Kept;
  // The new data file stands, but its results file could not be written or
  // put in place: it stands without results.
  std::optional<FileError> resultError;
  // The file of dataError, or else of resultError, is a symbolic link into
  // a folder that is not there; the link stays as it was.
  bool linkFolderMissing = false;
  // The same file is a symbolic link whose links run in a cycle: it was not
  // written, and no link of the cycle was moved.
  bool linkCycle = false;
  // The results file's name leads to the data file itself (see
  // leadToOneFile): the data file was saved there, no results were written
  // over it, and nothing of the results name was moved or removed
  // (resultError says the results are not saved).
  bool resultsAreDataFile = false;
  // The new data file was put in place, but its folder could not be flushed:
  // it may not be on disk, and its results were not put beside it (the old
  // ones are gone): it stands without results.
  std::optional<FileError> dataFlushError;
  // The new pair was put in place, but the results file's folder could not
  // be flushed: the pair may not be on disk.
  std::optional<FileError> pairFlushError;
};

// Both files are written to temporary files first. Then the old results
// file is moved out of the way (a temporary name beside it), the data file
// is put in place, and only then the new results file; the old results are
// removed once the new pair stands, or put back when the data file could not
// be put in place. Each step is made durable before the next. Temporary
// files an earlier save of these files left behind are removed first. An
// empty resultPath counts as a results file that cannot be written. A file
// reached through a symbolic link is replaced where the link points (see
// resolvedTarget), and the link stays. A results name that leads to the
// data file holds no results: the data file alone is saved.
ProjectFilesWritten WriteProjectFiles(const DataSet& ds, const std::string& dataPath,
                                      const std::string& resultPath, const FileCallGate& gate = {});

}  // namespace girvane
