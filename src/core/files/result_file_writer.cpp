/*
 * Builds the results file from the data set by walking its blocks with a visitor: ItemWriter puts
 * each item's bytes, and ByteBound runs the same walk beforehand to size the buffer that
 * ResultFileBytes fills. WriteResultItems is the only place the version byte, StepCount and blocks
 * are put, so the in-memory, piecewise, staged and atomic writers all give the same bytes. The
 * block count comes from ResultsAvailable, and blocks are cumulative: a file holds the first n.
 */
#include "files/result_file_writer.h"

#include <filesystem>
#include <span>
#include <system_error>
#include <type_traits>

#include "files/atomic_write.h"
#include "files/result_availability.h"
#include "files/result_file_codec.h"
#include "files/result_file_layout.h"

namespace girvane {
namespace {

// Writes each item of a block from the data set.
class ItemWriter {
 public:
  ItemWriter(const DataSet& ds, ResultByteWriter& out) : ds_(ds), out_(out) {}

  template <typename Owner, typename A>
  void array(A Owner::*member, const ResultShape&) {
    using Element = typename ResultContainer<A>::Element;
    // Arrays go out whole from their storage with no shape, since the reader rebuilds each shape
    // from the counts.
    out_.putAll(std::span<const Element>(ResultContainer<A>::storage(ds_.*member)));
  }
  template <typename Owner>
  Long count(Long Owner::*member) {
    // The count is returned so the block visitor can size the items that follow it from the value
    // just written.
    out_.put(ds_.*member);
    return ds_.*member;
  }
  template <typename Owner, typename T>
  void list(std::vector<T> Owner::*member, std::size_t count) {
    // Only the first count elements go out, so the vector must hold at least that many.
    out_.putAll(std::span<const T>((ds_.*member).data(), count));
  }
  Byte flag(Byte value) {
    out_.put(value);
    return value;
  }
  // Blank items have no bytes in the file; the reader only shapes them.
  template <typename Owner, typename A>
  void blank(A Owner::*, const ResultShape&) {}

 private:
  const DataSet& ds_;
  ResultByteWriter& out_;
};

// Counts the bytes a block can take at most: a text takes no more bytes in
// code page 932 than in UTF-8.
class ByteBound {
 public:
  explicit ByteBound(const DataSet& ds) : ds_(ds) {}

  template <typename Owner, typename A>
  void array(A Owner::*member, const ResultShape&) {
    using Element = typename ResultContainer<A>::Element;
    add(std::span<const Element>(ResultContainer<A>::storage(ds_.*member)));
  }
  template <typename Owner>
  Long count(Long Owner::*member) {
    bytes_ += sizeof(Long);
    return ds_.*member;
  }
  template <typename Owner, typename T>
  void list(std::vector<T> Owner::*member, std::size_t count) {
    add(std::span<const T>((ds_.*member).data(), count));
  }
  Byte flag(Byte value) {
    bytes_ += 1;
    return value;
  }
  template <typename Owner, typename A>
  void blank(A Owner::*, const ResultShape&) {}

  // Adds the version byte, StepCount and the guide flag byte, which the empty guideFlag of the
  // bound pass never counts.
  std::size_t bytes() const { return bytes_ + 1 + sizeof(Long) + 1; }

 private:
  template <typename T>
  void add(std::span<const T> values) {
    const FixedFileLayout& layout = FixedLayoutOf<T>();
    // Each value takes its fixed layout size; only layouts holding text walk their values for the
    // text bytes.
    bytes_ += values.size() * layout.Bytes;
    if (!layout.HasText) return;
    for (const T& value : values) addTexts(value);
  }
  template <typename T>
  void addTexts(const T& value) {
    if constexpr (std::is_same_v<T, String>) {
      // A text is bounded by its 16-bit count plus its UTF-8 length: a 6-byte UTF-8 text adds 8.
      bytes_ += 2 + value.size();
    } else if constexpr (IsStdArray<T>::value) {
      for (const auto& element : value) addTexts(element);
    } else if constexpr (std::is_class_v<T>) {
      forEachField(value, [this](const auto& field) { addTexts(field); });
    }
  }

  const DataSet& ds_;
  std::size_t bytes_ = 0;
};

// The blocks of the file after its version byte and StepCount; guideFlag
// writes the byte that announces the guide results.
template <typename V, typename GuideFlag>
void VisitWrittenBlocks(V& v, const DataSet& ds, const ResultCounts& c, int blocks,
                        GuideFlag guideFlag) {
  // With blocks = 3 the step model, section forces and section check are written and the file ends
  // there.
  if (blocks >= 1) VisitStepModelBlock(v, c);
  if (blocks >= 2) VisitForceBlock(v, c);
  if (blocks >= 3) VisitSectionBlock(v, c, true);
  if (blocks >= 4) {
    VisitWebBlock(v, c, ds.CalcDone[5]);
    // The guide flag and guide results follow the web block only when WebGuideOn is exactly 1.
    if (ds.WebGuideOn == 1) {
      guideFlag();
      VisitWebGuide(v, c);
    }
  }
}

}  // namespace

int WritableResultBlocks(const DataSet& ds) {
  return ResultsAvailable(ds).blocks;
}

namespace {

// The version byte, StepCount and the blocks that fit, through out.
std::optional<FileError> WriteResultItems(const DataSet& ds, ResultByteWriter& out) {
  ItemWriter items(ds, out);
  const ResultCounts c = ResultCountsOf(ds, ds.StepCount);
  const int blocks = WritableResultBlocks(ds);
  try {
    out.put(CurrentResultFileVersion);
    out.put(ds.StepCount);
    // The flag lambda puts the byte 1 that announces the guide results.
    VisitWrittenBlocks(items, ds, c, blocks, [&out] { out.put(Byte{1}); });
    out.finish();
  } catch (const ResultValueRefused& refused) {
    return FileError{refused.code, {}};
  } catch (const ResultSinkStopped&) {
    // The sink knows why it stopped.
  }
  return std::nullopt;
}

}  // namespace

ResultFileContent ResultFileBytes(const DataSet& ds) {
  ResultByteWriter out;
  // One buffer for the whole file, allocated once.
  ByteBound bound(ds);
  VisitWrittenBlocks(bound, ds, ResultCountsOf(ds, ds.StepCount), WritableResultBlocks(ds), [] {});
  out.reserve(bound.bytes() + 1);
  // A refused value drops everything written so far: the content is empty and carries the error.
  if (std::optional<FileError> error = WriteResultItems(ds, out)) return {{}, error};
  return {out.take(), std::nullopt};
}

std::optional<FileError> WriteResultBytes(const DataSet& ds, const ResultByteWriter::Sink& put) {
  ResultByteWriter out(put);
  return WriteResultItems(ds, out);
}

std::optional<FileError> StageResultFile(const DataSet& ds, const std::string& path,
                                         StagedFile& staged, const FileCallGate& gate) {
  return stageFileInPieces(
      path, [&ds](const PutPiece& put) { return WriteResultBytes(ds, put); }, staged, gate);
}

std::optional<FileError> WriteResultFile(const DataSet& ds, const std::string& path) {
  StagedFile staged;
  std::optional<FileError> error = StageResultFile(ds, path, staged);
  // The staged file is committed only when staging succeeded, and a failure of either step leads
  // to the removal below.
  if (!error) error = commitStagedFile(staged);
  // An empty path names no file; removal errors are ignored so the staging or commit error is the
  // one returned.
  if (error && !path.empty()) {
    // The file where a link points goes; the link stays.
    std::error_code ignored;
    std::filesystem::remove(resolvedTarget(path), ignored);
  }
  return error;
}

}  // namespace girvane
