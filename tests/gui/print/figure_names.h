#pragma once
// The names the figures that show names write, as the layout tests hold
// them: those a copy cut at its front may stand for, and those a figure
// shows for certain, each of which is to stand whole on its page.
#include <string>
#include <vector>

#include "figures/model_girder.h"
#include "figures/step_figure.h"
#include "gui/print/text_boxes.h"
#include "model/dataset.h"
#include "model/used_rows.h"

namespace girvane::gui::testing {

struct FigureNames {
  // Every name the figure may write: a cut copy may stand for any of them.
  std::vector<std::string> may;
  // The names it writes on each of its pages for certain.
  std::vector<std::string> shown;
};

// The node, section and block names of the bridge, without blanks and
// leaving out empty ones.
inline std::vector<std::string> GirderNames(const DataSet& ds) {
  std::vector<std::string> names;
  const std::size_t nodes =
      std::min(static_cast<std::size_t>(std::max<Long>(ds.MemberCount, 0)) + 1, ds.Members.size());
  for (std::size_t n = 0; n < nodes; ++n) names.push_back(Blankless(ds.Members[n].NodeName));
  for (std::size_t n = 0; n < UsedRows(ds.SectionCount, ds.Sections.size()); ++n)
    names.push_back(Blankless(ds.Sections[n].Name));
  for (std::size_t n = 0; n < UsedRows(ds.BlockCount, ds.Blocks.size()); ++n)
    names.push_back(Blankless(ds.Blocks[n].Name));
  std::erase(names, std::string());
  return names;
}

// The model figure's names, each to stand whole once at least wherever its
// other copies are cut or left out: the node, section and block names, the
// carriages' on a node of the girder and the counterweights' (followed by
// "=") where their rows are shown.
inline FigureNames ModelFigureNames(const DataSet& ds) {
  std::vector<std::string> carriages, weights;
  for (std::size_t i = 0; i < UsedRows(ds.CarriageCount, ds.Carriages.size()); ++i)
    if (NodePosition(ds, ds.Carriages[i].NodeNo)) carriages.push_back(ds.Carriages[i].Name);
  for (std::size_t i = 0; i < UsedRows(ds.WeightCount, ds.CounterWeights.size()); ++i)
    if (NodePosition(ds, ds.CounterWeights[i].NodeNo))
      weights.push_back(ds.CounterWeights[i].Name + "=");
  FigureNames names;
  names.may = GirderNames(ds);
  if (ds.FigModelShowName == 1) {
    names.shown = names.may;
    if (ds.FigModelShowCarriage != 0)
      names.shown.insert(names.shown.end(), carriages.begin(), carriages.end());
    if (ds.FigModelShowWeight == 1)
      names.shown.insert(names.shown.end(), weights.begin(), weights.end());
  }
  names.may.insert(names.may.end(), carriages.begin(), carriages.end());
  names.may.insert(names.may.end(), weights.begin(), weights.end());
  return names;
}

// The step figure's names: the fixed supports', those within the figure's
// x range written on every step page, and the carriages' and moving
// supports', written where a band holds them.
inline FigureNames StepFigureNames(const DataSet& ds) {
  FigureNames names;
  for (const FixedSupportRecord& f : ds.FixedSupports) names.may.push_back(f.Name);
  for (const CarriageRecord& c : ds.Carriages) names.may.push_back(c.Name);
  for (const NamedPosRecord& m : ds.MoveSupportNames) names.may.push_back(m.Name);
  const StepXRange range = StepFigureXRange(ds);
  for (std::size_t j = 0; j < UsedRows(ds.SupportCount, ds.FixSupportNames.size()); ++j) {
    const NamedPosRecord& support = ds.FixSupportNames[j];
    names.may.push_back(support.Name);
    if (support.X >= range.min && support.X <= range.max) names.shown.push_back(support.Name);
  }
  std::erase(names.may, std::string());
  std::erase(names.shown, std::string());
  return names;
}

}  // namespace girvane::gui::testing
