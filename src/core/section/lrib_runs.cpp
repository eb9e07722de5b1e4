#include "section/lrib_runs.h"

#include <algorithm>
#include <array>
#include <string>

#include "ui/ui.h"

namespace girvane {

namespace {

struct Flange {
  Long bound;
  const std::array<Long, 3>& counts;
  Array2<LRibRecord>& runs;
};

// The runs of a flange and state that exist: the count, at most what the
// array holds.
std::size_t RunCount(const Flange& f, int state) {
  if (f.bound <= 0 || static_cast<std::size_t>(state) >= f.runs.rows()) return 0;
  const Long count = f.counts[static_cast<std::size_t>(state)];
  if (count <= 0) return 0;
  return std::min(static_cast<std::size_t>(count), f.runs.cols());
}

// The stiffener panels of main-girder member ordinal j: 0 for a member whose
// panels were never entered.
Long PanelCount(const DataSet& ds, Long j) {
  if (j < 0 || static_cast<std::size_t>(j) >= ds.StiffPanels.size()) return 0;
  return ds.StiffPanels[static_cast<std::size_t>(j)].PanelCount;
}

// The message of a run end that does not fit; empty when it fits. `panel`:
// the panel number is what does not fit.
std::string EndError(const DataSet& ds, const LRibRecord& run, std::size_t k, bool& panel) {
  const Long first = ds.MainGirderFirst, last = ds.MainGirderLast;
  const Long n = run.EndNode, p = run.EndPanel;
  const std::string where = "No=" + std::to_string(k + 1) + ",格点番号=" + std::to_string(n);
  const std::string nodeError = "入力している格点番号は主桁ではありません。" + where;
  panel = false;
  if (p != 0) {
    if (n < first + 1 || n > last + 1) return nodeError;
    panel = true;
    // A member holds at most ten panel widths.
    if (p > PanelCount(ds, n - first - 1) || p > 10 || p < 0)
      return "入力しているパネル番号は補剛材で設定されいるより大きいです。\r\n" + where +
             ",パネル番号=" + std::to_string(p);
    return "";
  }
  if (n < first + 2 || n > last + 2) return nodeError;
  return "";
}

// The distance from the first node of the main girder to the run's end.
Double EndDistance(const DataSet& ds, const LRibRecord& run) {
  const Long first = ds.MainGirderFirst;
  Double sum = 0;
  for (Long j = 0; j <= ds.MainGirderLast - first; ++j) {
    const auto member = static_cast<std::size_t>(first + j);
    const Double length = member < ds.Members.size() ? ds.Members[member].Length : 0;
    if (run.EndPanel != 0) {
      if (run.EndNode == first + j + 1) {
        const StiffPanelRecord& panels = ds.StiffPanels[static_cast<std::size_t>(j)];
        for (Long w = 0; w < run.EndPanel; ++w) sum += panels.Widths[static_cast<std::size_t>(w)];
        break;
      }
      sum += length;
    } else {
      sum += length;
      if (run.EndNode == first + j + 2) break;
    }
  }
  return sum;
}

}  // namespace

bool DeriveLRibRuns(DataSet& ds, Ui& ui, std::span<const int> states, LRibFault* fault) {
  std::array<Flange, 2> flanges = {{{ds.LRibMaxUpper, ds.LRibCountUpper, ds.LRibsUpper},
                                    {ds.LRibMaxLower, ds.LRibCountLower, ds.LRibsLower}}};
  for (Flange& f : flanges)
    for (int s : states) {
      const std::size_t count = RunCount(f, s);
      const auto st = static_cast<std::size_t>(s);
      for (std::size_t k = 0; k < count; ++k) {
        LRibRecord& run = f.runs(st, k);
        run.StartNode = k == 0 ? ds.MainGirderFirst : f.runs(st, k - 1).EndNode;
        run.StartPanel = k == 0 ? 1 : f.runs(st, k - 1).EndPanel;
      }
    }
  for (int s : states)
    for (std::size_t flange = 0; flange < flanges.size(); ++flange) {
      const Flange& f = flanges[flange];
      for (std::size_t k = 0; k < RunCount(f, s); ++k) {
        bool panel = false;
        const std::string error = EndError(ds, f.runs(static_cast<std::size_t>(s), k), k, panel);
        if (!error.empty()) {
          ui.message(error, kLRibCheckTitle, Icon::Error);
          if (fault != nullptr) *fault = {static_cast<int>(flange), s, k, panel};
          return false;
        }
      }
    }
  for (Flange& f : flanges)
    for (int s : states) {
      const std::size_t count = RunCount(f, s);
      const auto st = static_cast<std::size_t>(s);
      for (std::size_t k = 0; k < count; ++k)
        f.runs(st, k).RunLength = EndDistance(ds, f.runs(st, k));
      for (std::size_t k = count; k-- > 1;) f.runs(st, k).RunLength -= f.runs(st, k - 1).RunLength;
    }
  return true;
}

bool CheckLRibInput(DataSet& ds, Ui& ui, int firstState, LRibFault* fault) {
  const int first = firstState == 1 ? 1 : 0;
  const int states[] = {first, 1 - first};
  return DeriveLRibRuns(ds, ui, states, fault);
}

}  // namespace girvane
