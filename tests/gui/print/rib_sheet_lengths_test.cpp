// Every member's and section's length on the longitudinal-rib arrangement,
// with our fonts' metrics: box girders of 6 m members with two 0.5 m and
// one 1.0 m member among them, named at length, whose elevation, size rows
// and sections' chain lift the node intervals' chain towards the sheet's
// top.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "figures/lrib_figure.h"
#include "generated_bridge.h"
#include "gui/print/text_boxes.h"
#include "model/number_format.h"
#include "platform/qt_text_metrics.h"

namespace girvane::gui {
namespace {

using testing::CanvasTextBoxes;
using testing::LayoutFaults;
using testing::TextBox;

// A girder's main members, where its main sections end (member counts
// from the girder's start) and the settings its sheet is drawn with.
struct RibGirder {
  const char* shows;
  std::vector<double> main;
  std::vector<int> sectionEnds;
  double ratio;
  Byte twoRows;
  int nodeNameCharacters, sectionNameCharacters;
};

// A name of so many characters: a full-width run ending in the number.
std::string LongName(const char* head, int characters, std::size_t number) {
  std::string name = head;
  for (int k = 1; k < characters - 2; ++k) name += "ア";
  return name + std::to_string(number);
}

// A 22 m nose, a 2 m connection and the main members; nose, connection
// and the main sections ending where given; a block of every two main
// members; every long member of three stiffener panels, a short one of
// one; one run of ribs a flange, over the whole girder.
DataSet Girder(const RibGirder& g) {
  DataSet ds;
  std::vector<std::pair<Byte, double>> members = {{0, 22.0}, {1, 2.0}};
  for (double m : g.main) members.push_back({2, m});
  const std::size_t n = members.size();
  ds.MemberCount = static_cast<Long>(n);
  ds.Members.assign(n + 1, MemberRecord{});
  double x = 0;
  for (std::size_t i = 0; i <= n; ++i) {
    ds.Members[i].NodeName = LongName("格点", g.nodeNameCharacters, i + 1);
    if (i == n) break;
    ds.Members[i].Kind = members[i].first;
    ds.Members[i].Length = members[i].second;
    ds.Members[i].XStart = x;
    x += members[i].second;
    ds.Members[i].XEnd = x;
  }
  ds.MainGirderFirst = 2;
  ds.MainGirderLast = static_cast<Long>(n - 1);
  ds.MemberTotalLength = ds.SectionTotalLength = ds.BlockTotalLength = x;
  auto lengthsTo = [&](const std::vector<int>& ends) {
    std::vector<std::pair<Byte, double>> out = {{0, 22.0}, {1, 2.0}};
    int from = 0;
    for (int end : ends) {
      double length = 0;
      for (int k = from; k < end; ++k) length += g.main[static_cast<std::size_t>(k)];
      out.push_back({2, length});
      from = end;
    }
    return out;
  };
  const auto sections = lengthsTo(g.sectionEnds);
  ds.SectionCount = static_cast<Long>(sections.size());
  ds.Sections.assign(sections.size() + 1, SectionRecord{});
  for (std::size_t s = 0; s < sections.size(); ++s)
    ds.Sections[s] = {LongName("断面", g.sectionNameCharacters, s + 1), sections[s].first,
                      sections[s].second};
  std::vector<int> blockEnds;
  for (int end = 2; end < static_cast<int>(g.main.size()); end += 2) blockEnds.push_back(end);
  blockEnds.push_back(static_cast<int>(g.main.size()));
  const auto blocks = lengthsTo(blockEnds);
  ds.BlockCount = static_cast<Long>(blocks.size());
  ds.Blocks.assign(blocks.size() + 1, BlockRecord{});
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    ds.Blocks[b].Kind = blocks[b].first;
    ds.Blocks[b].Length = blocks[b].second;
  }
  ds.StiffPanels.assign(g.main.size() + 1, StiffPanelRecord{});
  for (std::size_t k = 0; k < g.main.size(); ++k) {
    const Long panels = g.main[k] >= 3 ? 3 : 1;
    ds.StiffPanels[k].PanelCount = panels;
    for (Long w = 0; w < panels; ++w)
      ds.StiffPanels[k].Widths[static_cast<std::size_t>(w)] =
          g.main[k] / static_cast<double>(panels);
  }
  ds.SectCheckData.resize(3, 2 * sections.size() + 1);
  for (std::size_t state = 0; state < 2; ++state)
    for (std::size_t s = 0; s < sections.size(); ++s) {
      SectCheckRecord& left = ds.SectCheckData(state, 2 * s);
      left.Hru = 0.2 + 0.01 * static_cast<double>(state);
      left.Tru = 0.012;
      left.Hrl = 0.25;
      left.Trl = 0.015 + 0.001 * static_cast<double>(s);
    }
  for (Array2<LRibRecord>* runs : {&ds.LRibsUpper, &ds.LRibsLower}) {
    runs->resize(3, 2);
    for (std::size_t state = 0; state < 2; ++state) {
      LRibRecord& run = (*runs)(state, 0);
      run.EndNode = static_cast<Long>(n + 1);
      run.RibCount = static_cast<Long>(2 + state);
    }
  }
  ds.LRibCountUpper = ds.LRibCountLower = {1, 1, 0};
  ds.LRibMaxUpper = ds.LRibMaxLower = 1;
  ds.FigModelRatioH = g.ratio;
  ds.FigModelShowName = 1;
  ds.InputStatus[1] = ds.InputStatus[4] = ds.InputStatus[5] = 1;
  return ds;
}

// Members of 6 m, count of them, with the short ones inserted before the
// long members numbered (from 0) in at.
std::vector<double> SixMetres(int count, std::vector<std::pair<int, double>> at) {
  std::vector<double> main(static_cast<std::size_t>(count), 6.0);
  for (auto k = at.rbegin(); k != at.rend(); ++k) main.insert(main.begin() + k->first, k->second);
  return main;
}

// Sections ending at every short member and at its far end, and at the
// girder's end: the short members' own sections between long ones.
std::vector<int> SectionsRoundShortOnes(const std::vector<double>& main) {
  std::vector<int> ends;
  for (std::size_t k = 0; k < main.size(); ++k)
    if (main[k] < 6) {
      if (k > 0 && (ends.empty() || ends.back() != static_cast<int>(k)))
        ends.push_back(static_cast<int>(k));
      ends.push_back(static_cast<int>(k + 1));
    }
  if (ends.empty() || ends.back() != static_cast<int>(main.size()))
    ends.push_back(static_cast<int>(main.size()));
  return ends;
}

std::vector<RibGirder> Girders() {
  std::vector<RibGirder> girders;
  // Node names of 38 characters in two rows and section names of 31 lift
  // the elevation, and 0.5 m sections crowd the upper sizes, which lifted
  // the chains above further: the node intervals' chain kept one row over
  // the adjacent 0.5 m members and lost a length.
  girders.push_back({"38-character names, the 0.5 m members adjacent near the end",
                     {6, 6, 6, 6, 6, 6, 6, 6, 1, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 0.5, 0.5, 6, 6},
                     {1, 3, 6, 8, 9, 10, 16, 20, 21, 22, 23, 24},
                     1.0,
                     1,
                     38,
                     31});
  const struct {
    const char* shows;
    std::vector<std::pair<int, double>> at;
  } places[] = {
      {"short members at the start", {{0, 0.5}, {0, 0.5}, {0, 1.0}}},
      {"short members apart", {{3, 0.5}, {10, 1.0}, {17, 0.5}}},
      {"short members adjacent mid-girder", {{10, 0.5}, {10, 1.0}, {10, 0.5}}},
      {"short members at the end", {{21, 1.0}, {21, 0.5}, {21, 0.5}}},
  };
  for (const auto& place : places)
    for (int longOnes : {18, 21})
      for (double ratio : {1.0, 1.5})
        for (Byte twoRows : {Byte{0}, Byte{1}}) {
          std::vector<std::pair<int, double>> at = place.at;
          for (auto& [before, length] : at) before = std::min(before, longOnes);
          const std::vector<double> main = SixMetres(longOnes, at);
          girders.push_back(
              {place.shows, main, SectionsRoundShortOnes(main), ratio, twoRows, 38, 31});
        }
  return girders;
}

// Each main member's and main section's length in the sheet's format,
// with how many times the sheet writes it.
std::map<std::string, int> LengthsWritten(const DataSet& ds) {
  const std::string format = ds.FigModelFmtDim.empty() ? "0.0000" : ds.FigModelFmtDim;
  std::map<std::string, int> lengths;
  for (std::size_t i = 0; i < static_cast<std::size_t>(ds.MemberCount); ++i)
    if (ds.Members[i].Kind == 2) ++lengths[formatNumberOrPlain(ds.Members[i].Length, format)];
  for (std::size_t s = 0; s < static_cast<std::size_t>(ds.SectionCount); ++s)
    if (ds.Sections[s].Kind == 2) ++lengths[formatNumberOrPlain(ds.Sections[s].Length, format)];
  return lengths;
}

// The sheet of `ds` in one state draws each length in `written` as many
// times as it is written, and lays no text on another.
void ExpectEveryLengthOnce(QtTextMetrics& metrics, DataSet& ds, Byte twoRows, int state,
                           const std::map<std::string, int>& written) {
  Canvas canvas(metrics);
  ASSERT_TRUE(DrawSectBGLRib(canvas, ds, twoRows, state));
  const std::vector<TextBox> boxes = CanvasTextBoxes(canvas, metrics);
  std::map<std::string, int> drawn;
  for (const TextBox& box : boxes)
    if (written.count(box.text) > 0) ++drawn[box.text];
  EXPECT_EQ(drawn, written);
  const std::vector<std::string> faults = LayoutFaults(boxes);
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults, first "
                              << (faults.empty() ? "" : faults.front());
}

// Both sheets (before and after reinforcement) of every girder: each
// member's and section's length stands once (as many "6.0000" as there
// are 6 m members and sections, none left out, none twice) and on no
// other text.
TEST(RibSheetLengths, ShortMembersAmongSixMetreOnesKeepEveryLengthOnBothSheets) {
  QtTextMetrics metrics;
  for (const RibGirder& girder : Girders()) {
    DataSet ds = Girder(girder);
    const std::map<std::string, int> written = LengthsWritten(ds);
    for (int state : {0, 1}) {
      SCOPED_TRACE(std::string(girder.shows) + ", " + std::to_string(girder.main.size()) +
                   " members, ratio " + std::to_string(girder.ratio) + ", node rows " +
                   std::to_string(girder.twoRows + 1) + ", state " + std::to_string(state + 1));
      ExpectEveryLengthOnce(metrics, ds, girder.twoRows, state, written);
    }
  }
}

// Generated box girders of runs of 0.5 to 1.5 m members between long ones
// (widened seeds 60 and 116 at the ratio 1.5, long-named seed 123 at 1),
// names shown: their node and section names lift the elevation and the
// size row as far as the sheet lets them, and the crowded upper sizes
// lifted the chains on over that, leaving the node intervals' lengths two
// rows: 8 to 11 of them had no clear place and 8 to 10 lengths were missing
// from both sheets. Every length now stands once, on no other text, in
// both node rows and both states.
TEST(RibSheetLengths, CrowdedUpperSizesLiftTheChainsNoFurtherThanTheLengthsKeepTheirRows) {
  QtTextMetrics metrics;
  const struct {
    const char* family;
    std::uint64_t seed;
    double ratio;
  } seeds[] = {{"widened", 60, 1.5}, {"widened", 116, 1.5}, {"long-named", 123, 1.0}};
  for (const auto& s : seeds) {
    const DataSet girder = std::string(s.family) == "widened"
                               ? girvane::testing::GenerateWidenedBridge(s.seed).ds
                               : girvane::testing::GenerateLongNamedBridge(s.seed).ds;
    ASSERT_EQ(girder.BridgeType, 2);
    for (Byte twoRows : {Byte{0}, Byte{1}})
      for (int state : {0, 1}) {
        SCOPED_TRACE(std::string(s.family) + " seed " + std::to_string(s.seed) + ", node rows " +
                     std::to_string(twoRows + 1) + ", state " + std::to_string(state + 1));
        DataSet ds = girder;
        ds.FigModelRatioH = s.ratio;
        ds.FigModelShowName = 1;
        const std::map<std::string, int> written = LengthsWritten(ds);
        ExpectEveryLengthOnce(metrics, ds, twoRows, state, written);
      }
  }
}

}  // namespace
}  // namespace girvane::gui
