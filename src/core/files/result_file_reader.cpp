#include "files/result_file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>

#include "analysis/step_model.h"
#include "files/result_file_legacy.h"
#include "files/result_file_reading.h"
#include "files/result_file_writer.h"
#include "files/web_check_apart.h"
#include "files/web_check_factors.h"

namespace girvane {

// ---- The session ------------------------------------------------------

bool ResultReadSession::readStepCount() {
  try {
    in_.get(stage_.StepCount);
  } catch (const ResultFileShort&) {
    cut_ = true;
    return false;
  }
  if (stage_.StepCount < 0) {
    leftOver_ = true;  // no file of ours holds it: take nothing
    return false;
  }
  stepCountRead_ = true;
  return true;
}

void ResultReadSession::checkStepModel() {
  const ResultCounts c = counts();
  auto within = [](const std::vector<Long>& values, std::size_t limit) {
    for (Long value : values)
      if (value < 0 || static_cast<std::size_t>(value) > limit) return false;
    return true;
  };
  const std::size_t supports = c.S + c.C > 0 ? c.S + c.C + 1 : 0;
  if (!within(stage_.StepElemCounts, c.E() + 1) ||
      !within(stage_.StepPointLoadCounts, c.M + c.W + 2) ||
      !within(stage_.StepSupportCounts, supports))
    leftOver_ = true;
}

int ResultReadSession::commitTo(DataSet& ds) {
  if (!cut_ && !in_.atEnd()) leftOver_ = true;
  if (mismatched() || !stepCountRead_) return 0;
  ds.StepCount = stage_.StepCount;
  for (int b = 0; b < blocksRead_; ++b)
    for (ResultCommit& commit : commits_[b]) commit(ds, stage_);
  return blocksRead_;
}

namespace {

// ---- Versions 3 to 6 ----------------------------------------------------

void ReadResultVer3To6(ResultReadSession& s, Byte version) {
  if (!s.readStepCount()) return;
  const DataSet& ds = s.data();
  if (s.stage().StepCount == 0 || s.atEnd()) return;
  if (ds.MemberCount == 0 && ds.SectionCount == 0 && ds.BlockCount == 0) return;
  const ResultCounts c = s.counts();

  if (!s.readBlock(0, [&c](auto& v) { VisitStepModelBlock(v, c); })) return;
  s.checkStepModel();
  if (s.atEnd()) return;
  if (!s.readBlock(1, [&c](auto& v) { VisitForceBlock(v, c); })) return;
  if (version < 4 || s.atEnd()) return;
  const bool withSpares = version >= 5;
  if (!s.readBlock(2, [&](auto& v) { VisitSectionBlock(v, c, withSpares); })) return;
  if (s.atEnd()) return;

  // A guide flag left from before must not outlive a web check that was
  // saved without it.
  ResultStage& stage = s.stage();
  stage.WebGuideOn = 0;
  const bool webRead =
      s.readBlock(3, [&](auto& v) { stage.AfterReinforcement = VisitWebBlock(v, c, Byte{0}); });
  if (!webRead) return;
  s.addCommit(3, [](DataSet& target, ResultStage& from) { target.WebGuideOn = from.WebGuideOn; });
  if (version < 6 || s.atEnd()) return;

  Byte guideOn = 0;
  s.in().get(guideOn);
  if (guideOn != 1) {
    s.markLeftOver();  // the writer puts this byte only as 1
    return;
  }
  stage.WebGuideOn = 1;
  s.readBlock(3, [&c](auto& v) { VisitWebGuide(v, c); });
}

// The file keeps no record of the lower-side method a state was checked
// with; the records tell it. Guideline records with a checked sub-panel and
// no checked lower detail: a guideline method, the data file's when it names
// one; checked lower details only, or no guideline block at all: method 0;
// both or neither: the data file's method.
Byte WebCheckMethodOfRecords(const DataSet& ds, Byte state) {
  if (ds.WebGuideOn != 1) return 0;
  bool guide = false;
  bool lower = false;
  const std::size_t webs = std::min<std::size_t>(ds.WebResultDetail.extent(1), 2);
  const std::size_t rows = ds.WebResultDetail.extent(2);
  const bool guideShaped = ds.WebResultGuide.extent(0) > state &&
                           ds.WebResultGuide.extent(1) >= webs &&
                           ds.WebResultGuide.extent(2) >= rows;
  if (ds.WebResultDetail.extent(0) <= state) return ds.LowerCheckMethod;
  for (std::size_t row = 0; row < rows; ++row)
    for (std::size_t web = 0; web < webs; ++web) {
      for (const WebLowerDetailRecord& sub : ds.WebResultDetail(state, web, row).LowerSub)
        if (sub.Computed != 0) lower = true;
      if (guideShaped)
        for (const WebGuideSubRecord& sub : ds.WebResultGuide(state, web, row).GuideSub)
          if (sub.Computed == 1) guide = true;
    }
  const Byte fileMethod = ds.LowerCheckMethod;
  if (guide && !lower) return fileMethod >= 1 && fileMethod <= 3 ? fileMethod : Byte{2};
  if (lower && !guide) return 0;
  return fileMethod;
}

// Nor does it keep the conditions a state was checked with: the data file's,
// except the factors the records show (web_check_factors.h) and where the
// guideline records tell whether the bearing width took in the lower flange
// (the width they used against the panel table's).
WebCheckApplied WebCheckConditionsOfRecords(const DataSet& ds, Byte state) {
  WebCheckApplied applied = WebFactorsOfRecords(ds, state);
  if (ds.WebGuideOn != 1 || ds.WebResultGuide.extent(0) <= state) return applied;
  const std::size_t webs =
      std::min<std::size_t>({ds.WebResultGuide.extent(1), ds.WebPanels.rows(), std::size_t{2}});
  const std::size_t rows = std::min(ds.WebResultGuide.extent(2), ds.WebPanels.cols());
  for (std::size_t row = 0; row < rows; ++row)
    for (std::size_t web = 0; web < webs; ++web) {
      const WebPanelPartRecord& half = ds.WebPanels(web, row).Lower;
      const Double c = half.BearingWidth;
      const Double withFlange = c + 2 * half.LowerFlangeThick;
      if (!(c > 0 && half.LowerFlangeThick > 0)) continue;
      const Double tolerance = 1e-9 + 1e-9 * withFlange;
      for (const WebGuideSubRecord& sub : ds.WebResultGuide(state, web, row).GuideSub) {
        if (sub.Computed != 1) continue;
        if (std::abs(sub.CEff - c) <= tolerance) {
          applied.LowerFlangeInReaction = 0;
          return applied;
        }
        if (std::abs(sub.CEff - withFlange) <= tolerance) {
          applied.LowerFlangeInReaction = 1;
          return applied;
        }
      }
    }
  return applied;
}

void SetAll(Byte* first, Byte* last, Byte value) {
  for (Byte* p = first; p <= last; ++p) *p = value;
}

// The statuses of the blocks taken over.
void MarkBlocksRead(DataSet& ds, int blocks, Byte version, const ResultStage& stage) {
  if (blocks >= 1) {
    ds.OutputStatus[1] = 1;
    if (version >= 3) ds.OutputStatus[8] = 1;  // older files hold the overturning in block 2
    ds.CalcDone[0] = 1;
    ds.StepModelCounts = ModelCountsOf(ds);
  }
  if (blocks >= 2) {
    ds.CalcDone[1] = 1;
    SetAll(&ds.OutputStatus[2], &ds.OutputStatus[8], 1);
    ds.ForceCounts = ModelCountsOf(ds);
  }
  if (blocks >= 3) {
    ds.CalcDone[2] = 1;
    const bool reinforced = ds.ResistFigMmaxReinfCount > 0 || ds.ResistFigMminReinfCount > 0 ||
                            ds.ResistFigSmaxReinfCount > 0 || ds.ResistFigSminReinfCount > 0 ||
                            ds.ResistFigRmaxReinfCount > 0;
    if (reinforced) ds.CalcDone[3] = 1;
    ds.SectOutputStatus[0] = 1;
    ds.SectOutputStatus[1] = 1;
    ds.SectCheckCounts[0] = ModelCountsOf(ds);
    if (reinforced) ds.SectCheckCounts[1] = ModelCountsOf(ds);
    // The file does not keep the conditions of the check: take the current ones.
    const SectCheckApplied applied{ds.BridgeType, ds.UnevenFactorM, ds.UnevenFactorS};
    ds.SectCheckFactors[0] = applied;
    if (reinforced) ds.SectCheckFactors[1] = applied;
  }
  if (blocks >= 4) {
    ds.CalcDone[4] = 1;
    if (stage.AfterReinforcement != 0) ds.CalcDone[5] = 1;
    ds.WebOutputStatus[0] = 1;
    ds.WebOutputStatus[1] = 1;
    ds.SectStructStatus = 1;
    ds.WebCheckCounts[0] = ModelCountsOf(ds);
    if (ds.CalcDone[5] == 1) ds.WebCheckCounts[1] = ModelCountsOf(ds);
    ds.WebCheckMethod[0] = WebCheckMethodOfRecords(ds, 0);
    if (ds.CalcDone[5] == 1) ds.WebCheckMethod[1] = WebCheckMethodOfRecords(ds, 1);
    ds.WebCheckConditions[0] = WebCheckConditionsOfRecords(ds, 0);
    if (ds.CalcDone[5] == 1) ds.WebCheckConditions[1] = WebCheckConditionsOfRecords(ds, 1);
    ds.WebCheckApart[0] = WebCheckApartOfRecords(ds, 0);
    if (ds.CalcDone[5] == 1) ds.WebCheckApart[1] = WebCheckApartOfRecords(ds, 1);
  }
}

std::optional<std::string> FileContent(const std::string& path, std::optional<FileError>& error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;  // a project without results
    error = FileError{errno == EACCES ? ErrorCode::PermissionDenied : ErrorCode::CannotOpen, {}};
    return std::nullopt;
  }
  // Read straight into one buffer of the file's size; past it (a file that
  // grew meanwhile, or one whose size is not known) in pieces.
  std::string content;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
    content.resize(static_cast<std::size_t>(info.st_size));
  std::size_t filled = 0;
  char piece[65536];
  for (;;) {
    const bool inBuffer = filled < content.size();
    ssize_t count = inBuffer ? ::read(fd, content.data() + filled, content.size() - filled)
                             : ::read(fd, piece, sizeof piece);
    if (count < 0) {
      if (errno == EINTR) continue;
      const bool deviceError = errno == EIO;
      ::close(fd);
      // A folder given as the file also ends here.
      error = FileError{deviceError ? ErrorCode::DeviceIo : ErrorCode::CannotOpen, {}};
      return std::nullopt;
    }
    if (count == 0) break;
    if (!inBuffer) content.append(piece, static_cast<std::size_t>(count));
    filled += static_cast<std::size_t>(count);
  }
  ::close(fd);
  content.resize(filled);
  return content;
}

}  // namespace

void ResetResultStatus(DataSet& ds) {
  SetAll(&ds.OutputStatus[1], &ds.OutputStatus[8], 5);
  ds.SectOutputStatus[0] = 5;
  ds.SectOutputStatus[1] = 5;
  ds.WebOutputStatus[0] = 5;
  ds.WebOutputStatus[1] = 5;
  SetAll(&ds.CalcDone[0], &ds.CalcDone[5], 0);
  SetAll(&ds.WebDataReady[1], &ds.WebDataReady[9], 0);
}

ResultsRead ReadResults(DataSet& ds, std::string_view bytes) {
  ResetResultStatus(ds);
  ResultsRead read;
  int& blocks = read.blocks;
  if (!bytes.empty()) {
    const auto version = static_cast<Byte>(bytes[0]);
    ResultReadSession session(ds, bytes.substr(1));
    bool known = true;
    switch (version) {
      case 1: ReadResultVer1(session); break;
      case 2: ReadResultVer2(session); break;
      case 3:
      case 4:
      case 5:
      case 6: ReadResultVer3To6(session, version); break;
      default: known = false; break;
    }
    if (known) {
      blocks = session.commitTo(ds);
      read.mismatched = session.mismatched();
      MarkBlocksRead(ds, blocks, version, session.stage());
      // Blocks the project could not save again as they are (an older file
      // without what the current format keeps with them) are not offered:
      // what Open shows is what the next save writes.
      if (const int kept = WritableResultBlocks(ds); kept < blocks) {
        ResetResultStatus(ds);
        MarkBlocksRead(ds, kept, version, session.stage());
        blocks = kept;
      }
    }
  }
  ds.ResultFileVersion = CurrentResultFileVersion;
  return read;
}

int ReadResultBytes(DataSet& ds, std::string_view bytes) {
  return ReadResults(ds, bytes).blocks;
}

ResultsRead ReadResultFile(DataSet& ds, const std::string& path) {
  ResetResultStatus(ds);
  ds.ResultFileVersion = CurrentResultFileVersion;
  if (path.empty()) return {};
  std::optional<FileError> error;
  std::optional<std::string> content = FileContent(path, error);
  ResultsRead read;
  if (content) read = ReadResults(ds, *content);
  read.error = error;
  return read;
}

}  // namespace girvane
