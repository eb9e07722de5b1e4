#pragma once
// The machinery the readers of every results-file version share. A file is
// read block by block into a staging copy. When the reading stops, the
// blocks read are taken over into the data set only when the file ended
// exactly where one of them ends: a file that ends inside a block, holds
// bytes after its last block or holds what no file for these counts holds
// was written for other counts (or damaged, which cannot be told apart), and
// nothing of it is taken.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "files/result_file_codec.h"
#include "files/result_file_layout.h"
#include "model/dataset.h"

namespace girvane {

// A display-settings axis as versions 1 and 2 store it: Auto, then six
// Doubles in the order of the axis's direction.
struct OldAxisBlock {
  static constexpr std::size_t FileBytes = 49;
  Byte Auto = 0;
  std::array<Double, 6> Values{};
};

struct OldFigSetRecord {
  static constexpr std::size_t FileBytes = 121;
  OldAxisBlock Axis1, Axis2;
  String Text1, Text2, Text3;
  Byte Flag = 0;
  Double Double1 = 0, Double2 = 0;
};

struct OldStepFigSetRecord {
  static constexpr std::size_t FileBytes = 88;
  Long PerPage = 0;
  Double Double1 = 0, Double2 = 0;
  std::array<Byte, 12> Flags{};
  std::array<Double, 4> Doubles3To6{};
  std::array<String, 4> Texts{};
  Double Double7 = 0, Double8 = 0;
};

struct OldForceFigSetRecord {
  static constexpr std::size_t FileBytes = 215;
  std::array<OldAxisBlock, 4> Axes{};
  std::array<Byte, 3> Flags{};
  Double Double1 = 0, Double2 = 0;
};

struct OldTabSetRecord {
  static constexpr std::size_t FileBytes = 9;
  std::array<String, 4> Texts{};
  Byte Flag = 0;
};

template <RecordOf<OldAxisBlock> R, typename F>
void forEachField(R& r, F&& f) {
  f(r.Auto);
  f(r.Values);
}
template <RecordOf<OldFigSetRecord> R, typename F>
void forEachField(R& r, F&& f) {
  f(r.Axis1);
  f(r.Axis2);
  f(r.Text1);
  f(r.Text2);
  f(r.Text3);
  f(r.Flag);
  f(r.Double1);
  f(r.Double2);
}
template <RecordOf<OldStepFigSetRecord> R, typename F>
void forEachField(R& r, F&& f) {
  f(r.PerPage);
  f(r.Double1);
  f(r.Double2);
  f(r.Flags);
  f(r.Doubles3To6);
  f(r.Texts);
  f(r.Double7);
  f(r.Double8);
}
template <RecordOf<OldForceFigSetRecord> R, typename F>
void forEachField(R& r, F&& f) {
  f(r.Axes);
  f(r.Flags);
  f(r.Double1);
  f(r.Double2);
}
template <RecordOf<OldTabSetRecord> R, typename F>
void forEachField(R& r, F&& f) {
  f(r.Texts);
  f(r.Flag);
}

// What the reader fills before anything reaches the data set.
struct ResultStage : LaunchResults, SectionResults, WebResults {
  Byte AfterReinforcement = 0;  // the byte of item 55
  // Display settings that versions 1 and 2 carry.
  OldFigSetRecord ModelFig;
  OldStepFigSetRecord StepFig;
  OldForceFigSetRecord ForceFig;
  OldFigSetRecord ReactFig;
  OldFigSetRecord DispFig;
  OldTabSetRecord MaxForceTab;
  OldTabSetRecord TurnTab;
};

using ResultCommit = std::function<void(DataSet&, ResultStage&)>;

// Blocks: 0 step model, 1 section forces, 2 section check, 3 web check.
inline constexpr int ResultBlockCount = 4;

class ResultReadSession {
 public:
  // bytes: the file after its version byte; ds gives the counts.
  ResultReadSession(const DataSet& ds, std::string_view bytes) : ds_(ds), in_(bytes) {}

  ResultByteReader& in() { return in_; }
  ResultStage& stage() { return stage_; }
  const DataSet& data() const { return ds_; }
  bool atEnd() const { return in_.atEnd(); }

  // Reads StepCount. False when it is negative: the file is damaged and
  // nothing of it is taken.
  bool readStepCount();
  ResultCounts counts() const { return ResultCountsOf(ds_, stage_.StepCount); }

  // Reads one block with body(visitor), after checking that the file can
  // still hold the block's least size. False (and the reading must stop)
  // when the file ends inside the block.
  template <typename Body>
  bool readBlock(int block, Body&& body);

  void addCommit(int block, ResultCommit commit) { commits_[block].push_back(std::move(commit)); }

  // The file goes on where it should have ended, or holds what no file
  // written for these counts holds: it was written for other counts.
  void markLeftOver() { leftOver_ = true; }

  // After the step model was read: its per-step counts must fit the arrays
  // they index; counts beyond them show a file of other counts.
  void checkStepModel();

  // Takes the blocks read over into ds (see the header comment) and returns
  // how many were taken; StepCount is taken with them. Nothing is taken from
  // a file that does not fit.
  int commitTo(DataSet& ds);
  // After commitTo: whether the file did not fit the counts it was read with.
  bool mismatched() const { return cut_ || leftOver_; }

 private:
  class Reading;
  class Measuring;

  const DataSet& ds_;
  ResultByteReader in_;
  ResultStage stage_;
  bool stepCountRead_ = false;
  bool cut_ = false;
  bool leftOver_ = false;
  int blocksRead_ = 0;
  std::vector<const void*> taken_;  // stage members with a commit
  std::array<std::vector<ResultCommit>, ResultBlockCount> commits_{};
};

// ---- Visitors ---------------------------------------------------------

// Sums the least bytes of a block (every text empty, counts held in the
// file taken as 0).
class ResultReadSession::Measuring {
 public:
  template <typename Owner, typename A>
  void array(A Owner::*, const ResultShape& shape) {
    using C = ResultContainer<A>;
    add(SaturatingProduct(ResultElementCount(shape, C::Rank), MinFileBytes<typename C::Element>()));
  }
  template <typename Owner>
  Long count(Long Owner::*) {
    add(4);
    return 0;
  }
  template <typename Owner, typename T>
  void list(std::vector<T> Owner::*, std::size_t) {}
  Byte flag(Byte) {
    add(1);
    return 0;
  }
  template <typename R>
  void settings(R ResultStage::*) {
    add(R::FileBytes);
  }
  template <typename Owner, typename A>
  void blank(A Owner::*, const ResultShape&) {}

  std::size_t bytes() const { return bytes_; }

 private:
  void add(std::size_t more) { bytes_ = more > SIZE_MAX - bytes_ ? SIZE_MAX : bytes_ + more; }
  std::size_t bytes_ = 0;
};

// Allocates and reads each item into the stage and records how to take it
// over into the data set.
class ResultReadSession::Reading {
 public:
  Reading(ResultReadSession& session, int block) : s_(session), block_(block) {}

  template <typename Owner, typename A>
  void array(A Owner::*member, const ResultShape& shape) {
    using C = ResultContainer<A>;
    s_.in_.requireRoom(ResultElementCount(shape, C::Rank), MinFileBytes<typename C::Element>());
    A& target = s_.stage_.*member;
    C::reshape(target, shape);
    s_.in_.getAll(std::span<typename C::Element>(C::storage(target)));
    take(member);
  }
  template <typename Owner>
  Long count(Long Owner::*member) {
    s_.in_.get(s_.stage_.*member);
    take(member);
    return s_.stage_.*member;
  }
  template <typename Owner, typename T>
  void list(std::vector<T> Owner::*member, std::size_t count) {
    s_.in_.requireRoom(count, MinFileBytes<T>());
    std::vector<T>& target = s_.stage_.*member;
    target.assign(count, T{});
    s_.in_.getAll(std::span<T>(target));
    take(member);
  }
  Byte flag(Byte) {
    Byte value = 0;
    s_.in_.get(value);
    return value;
  }
  // A settings record of versions 1 and 2: read into the stage only; the
  // reader applies it to the display settings itself.
  template <typename R>
  void settings(R ResultStage::*member) {
    s_.in_.get(s_.stage_.*member);
  }
  template <typename Owner, typename A>
  void blank(A Owner::*member, const ResultShape& shape) {
    ResultContainer<A>::reshape(s_.stage_.*member, shape);
    take(member);
  }

 private:
  // Each member is taken over once, whatever reads or shapes it again.
  template <typename Member>
  void take(Member member) {
    const void* address = &(s_.stage_.*member);
    for (const void* taken : s_.taken_)
      if (taken == address) return;
    s_.taken_.push_back(address);
    s_.addCommit(block_, [member](DataSet& ds, ResultStage& stage) {
      ds.*member = std::move(stage.*member);
    });
  }
  ResultReadSession& s_;
  int block_;
};

template <typename Body>
bool ResultReadSession::readBlock(int block, Body&& body) {
  try {
    Measuring least;
    body(least);
    in_.requireRoom(least.bytes(), 1);
    Reading reading(*this, block);
    body(reading);
  } catch (const ResultFileShort&) {
    cut_ = true;
    return false;
  }
  blocksRead_ = std::max(blocksRead_, block + 1);
  return true;
}

}  // namespace girvane
