// Blocks C, D and E of the older format versions. Rows whose layout is that
// of the current format are read by its statements; the rest are read here,
// each once, under the versions that hold it.
#include <algorithm>
#include <vector>

#include "files/data_file_read_transfer.h"
#include "files/data_file_statements.h"
#include "files/legacy_blocks.h"

namespace girvane {
namespace {

using namespace data_file;

// Values of one section group in the file, by version: grades, flanges, web,
// ribs, fixed distances and resisting values; from version 6 the general
// section; in versions 6 to 8 thirty pairs of reserved lines.
std::int64_t sectionGroupValues(int v) {
  const std::int64_t head = 3 + 5 + 5 + 3 + 6 + 2 + 5;
  if (v == 5) return head;
  if (v <= 8) return head + 11 + 30 * (11 + 12);
  return head + 11;
}

void sectionGroup(ReadTransfer& io, SectCheckRecord& c, long s, long j, int v) {
  sectionGroupHead(io, c, s, j);
  if (v == 5) return;
  generalSectionValues(io, c, s, j);
  if (v <= 8) {
    // Reserved columns and values that nothing ever used and the current
    // format does not hold: checked as numbers and dropped.
    for (int k = 0; k < 30 * (11 + 12); ++k) io.skipDouble();
  }
}

void sectionDimensionRows(ReadTransfer& io, DataSet& ds, int v) {
  if (v == 14) {
    sectionDimensions(io, ds);
    return;
  }
  const std::int64_t sections = ds.SectionCount;
  if (v <= 6) {
    // One record per section and state. Both ends of a section take it, so
    // that every side is checked with the section's own dimensions.
    freshSectionDimensions(io, ds, 2 * sections, sectionGroupValues(v));
    for (long i = 0; i < sections; ++i) {
      for (long s = 0; s <= 1; ++s) {
        SectCheckRecord& left = io.at(ds.SectCheckData, s, 2 * i);
        sectionGroup(io, left, s, 2 * i, v);
        io.at(ds.SectCheckData, s, 2 * i + 1) = left;
      }
    }
    return;
  }
  freshSectionDimensions(io, ds, 4 * sections, sectionGroupValues(v));
  for (long s = 0; s <= 1; ++s) {
    for (long j = 0; j < 2 * sections; ++j) {
      sectionGroup(io, io.at(ds.SectCheckData, s, j), s, j, v);
    }
  }
}

// Version 11 holds no runs or registrations of the lower ribs, whatever their
// counts say; a count must still fit the array it counts.
void ribRowsOfVersion11(ReadTransfer& io, DataSet& ds) {
  longitudinalRibHead(io, ds);
  longitudinalRibRuns(io, ds.LRibsUpper, ds.LRibCountUpper, "LRibsUpper");
  requireCountsFit(io, ds.LRibsLower, ds.LRibCountLower);
  transverseRibHead(io, ds, 1 + 9 + 6);
  requireCountsFit(io, ds.TRibsUpper, ds.TRibCountUpper);
  for (long s = 0; s <= 1; ++s) {
    for (long r = 0; r < ds.TRibCountUpper[s]; ++r) {
      TRibRecord& t = io.at(ds.TRibsUpper, s, r);
      io.item(t.Divisions);
      for (int k = 0; k <= 8; ++k) io.item(t.Spacings[k]);
      transverseRibSizes(io, t, s, r, "TRibsUpper");
    }
  }
  requireCountsFit(io, ds.TRibsLower, ds.TRibCountLower);
}

// The report items of versions 8 to 10, chapter-level items only; version 9
// adds the stress detail after the stress list.
std::vector<int> reportItemsOf(int version) {
  std::vector<int> items = {ItemCover,     ItemInData,      ItemFigModel,     ItemFigStep,
                            ItemFigForce,  ItemFigReact,    ItemFigDisp,      ItemTabReact,
                            ItemTabDisp,   ItemTabForceMax, ItemTabTurn,      ItemTabFrame,
                            ItemInSect,    ItemResistM,     ItemStress,       ItemInWeb,
                            ItemWebBuckle, ItemWebDetail,   ItemFigSectStruct};
  if (version >= 9) {
    items.insert(std::find(items.begin(), items.end(), int{ItemInWeb}), ItemStressDetail);
  }
  return items;
}

}  // namespace

void ReadLegacyBlockC(ValueReader& in, DataSet& ds, int version) {
  const int v = version;
  ReadTransfer io(in);
  if (v >= 6) {
    io.item(ds.WebSpacingMode);
    io.item(ds.WebHeightMode);
    if (v == 14) {
      io.item(ds.UsePrincipalAxes);
      io.item(ds.SectCondSpare);
    }
  }
  io.item(ds.AllowIncFactor);
  io.item(ds.UnevenFactorM);
  io.item(ds.UnevenFactorS);
  io.item(ds.UnevenFactorR);
  io.item(ds.GirderHeightMode);
  io.item(ds.GirderHeightIG);
  if (v >= 10) {
    io.item(ds.GirderHeightBGL);
    io.item(ds.GirderHeightBGR);
  }
  io.item(ds.ReinforceMode);
  thicknessAndRibStepRows(io, ds);
  if (v >= 9) ribCountSpareRow(io, ds);
  webConditionRows(io, ds);
  if (v >= 13) lowerCheckMethodRow(io, ds);
  if (v >= 11) webOptionRow(io, ds);
  if (v >= 14) webSpareRow(io, ds);
  sectionDimensionRows(io, ds, v);
  if (v == 11) ribRowsOfVersion11(io, ds);
  if (v >= 12) ribs(io, ds);
  if (v >= 11) webPanels(io, ds);
}

void ReadLegacyBlockD(ValueReader& in, DataSet& ds, int version) {
  ReadTransfer io(in);
  if (version >= 11) {
    displaySettings(io, ds);
    return;
  }
  modelStepAndForceAxes(io, ds);
  if (version == 9) {
    // Without the node switch and the resisting curve after reinforcement.
    io.item(ds.FigForceShowGirder);
    io.item(ds.FigForceShowSectDim);
    io.item(ds.FigForceShowResist);
    io.item(ds.FigForceRatioSpare);
    io.item(ds.FigForceRatioH);
  } else {
    forceSwitchRow(io, ds);
  }
  reactionAndTipHeight(io, ds);
  launchAndSectionTables(io, ds);
}

void ReadLegacyBlockE(ValueReader& in, DataSet& ds, int version) {
  ReadTransfer io(in);
  if (version >= 11) {
    report(io, ds);
    return;
  }
  coverPage(io, ds);
  if (version >= 9) reportFontRow(io, ds);
  for (int k : reportItemsOf(version)) {
    PrtItemRecord& item = ds.PrtItems[k];
    io.item(item.PrintFlag);
    io.item(item.PaperSize);
    io.item(item.Orientation);
    if (version >= 9) io.item(item.Reserved);
  }
}

}  // namespace girvane
