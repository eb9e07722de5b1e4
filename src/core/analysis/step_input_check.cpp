#include "analysis/step_input_check.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/derive_girder.h"

namespace girvane {

namespace {

std::string Numbered(std::string_view text, std::string_view label, long long number) {
  return std::string(text) + "（" + std::string(label) + "=" + std::to_string(number) + "）";
}

template <typename Vector>
bool Holds(const Vector& records, Long count, std::size_t extra = 0) {
  return count >= 0 && records.size() >= static_cast<std::size_t>(count) + extra;
}

// The group count is the highest group of the blocks (at least 1, 0 before
// the blocks were ever entered). One beyond both that and the number of
// blocks, as a damaged file may bring, names groups that cannot exist and
// must not drive the walk over the groups.
std::string GroupFault(const DataSet& ds) {
  Long highest = std::max<Long>(1, ds.BlockCount);
  for (Long i = 0; i < ds.BlockCount; ++i) {
    const Long group = ds.Blocks[i].Group;
    if (group > kMaxGroupNumber)
      return "ブロックグループ番号が間違っています！（ブロックNo=" + std::to_string(i + 1) +
             ",ｸﾞﾙｰﾌﾟNo=" + std::to_string(group) + "）";
    highest = std::max(highest, group);
  }
  if (ds.GroupCount < 0 || ds.GroupCount > highest)
    return "入力データの件数と内容が一致しません！入力データを確認して下さい。";
  return {};
}

std::string CountFault(const DataSet& ds) {
  // The member table keeps one record more than members: the end node.
  if (!Holds(ds.Members, ds.MemberCount, 1) || !Holds(ds.FixedSupports, ds.SupportCount) ||
      !Holds(ds.StageData, ds.StageCount) || !Holds(ds.Blocks, ds.BlockCount) ||
      !Holds(ds.Carriages, ds.CarriageCount) || !Holds(ds.CounterWeights, ds.WeightCount) ||
      !Holds(ds.StepInData, ds.StepInCount))
    return "入力データの件数と内容が一致しません！入力データを確認して下さい。";
  return GroupFault(ds);
}

// A carriage or counterweight stands at one of the girder's nodes, 1 to
// MemberCount + 1; a number outside (0 from a row left empty, a negative one
// pasted) would put it at the girder's start without a word.
bool NodeOnGirder(const DataSet& ds, Long node) {
  return node >= 1 && node <= ds.MemberCount + 1;
}

std::string CarriageNodeFault(const DataSet& ds) {
  for (Long c = 0; c < ds.CarriageCount; ++c) {
    const Long node = ds.Carriages[c].NodeNo;
    if (!NodeOnGirder(ds, node))
      return "移動支点の格点番号が間違っています！（支点No=" + std::to_string(c + 1) +
             ",格点No=" + std::to_string(node) + "）";
  }
  return {};
}

}  // namespace

std::string FindStepTableFault(const DataSet& ds) {
  if (std::string fault = CountFault(ds); !fault.empty()) return fault;
  return CarriageNodeFault(ds);
}

std::string FindStepInputFault(const DataSet& ds) {
  if (std::string fault = CountFault(ds); !fault.empty()) return fault;
  if (!(ds.StepPitch > 0)) return "ステップ間隔に０以下が設定されています！";
  if (ds.MemberCount == 0) return "部材が設定されていません！";
  for (Long j = 0; j < ds.MemberCount; ++j) {
    if (!(ds.Members[j].Length > 0))
      return Numbered("部材長に０以下が入力されています！", "部材No", j + 1);
  }
  if (ds.BlockCount == 0) return "ブロックが設定されていません！";
  for (Long i = 0; i < ds.BlockCount; ++i) {
    if (!(ds.Blocks[i].Length > 0))
      return Numbered("ブロック長に０以下が入力されています！", "ブロックNo", i + 1);
  }
  if (!MainGirderRangeFits(ds))
    return "主桁の部材範囲が間違っています！（部材No=" +
           std::to_string(std::int64_t{ds.MainGirderFirst} + 1) + "～" +
           std::to_string(std::int64_t{ds.MainGirderLast} + 1) +
           ",部材数=" + std::to_string(ds.MemberCount) + "）";
  if (std::string fault = CarriageNodeFault(ds); !fault.empty()) return fault;
  for (Long w = 0; w < ds.WeightCount; ++w) {
    const Long node = ds.CounterWeights[w].NodeNo;
    if (!NodeOnGirder(ds, node))
      return "カウンターウェイトの格点番号が間違っています！（ｳｪｲﾄNo=" + std::to_string(w + 1) +
             ",格点No=" + std::to_string(node) + "）";
  }
  return {};
}

Double NodeCoordinate(const DataSet& ds, Long nodeNo) {
  Double x = 0;
  for (Long j = 0; j <= nodeNo - 2; ++j) x += ds.Members[j].Length;
  return x;
}

}  // namespace girvane
