#include "figures/model_figure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "draw/canvas_fingerprint.h"
#include "figures/declared_placement.h"
#include "figures/dimension.h"
#include "figures/figure_common.h"
#include "figures/model_faults.h"
#include "figures/model_girder.h"
#include "figures/model_loads.h"
#include "figures/text_fit.h"
#include "figures/text_place.h"

namespace girvane {

namespace {

// How many rows below its chain's line a section or block name may take,
// and into how many lines it may break, before it is cut at its front: a
// long name of a short segment goes as far down as the values and lines
// below leave room. Where the chains are lowered to make room for them,
// the names may take as many rows as that room holds, down to the next
// chain's line.
constexpr int MostLabelRows = 6;
constexpr int MostLabelLines = 12;
constexpr int MostLabelRowsLowered = 30;

// How many rows more at most a chain's values are given, one at a time,
// where the extension lines of the chain above cross the rows they take
// on their own and leave them on each other.
constexpr int MostRowsApart = 3;

// How many times the names a drawing lost are placed first, each time
// with those the drawing before lost.
constexpr int MostRoundsFirst = 2;

// The figure's rows at their default places, in shares of the window's
// height from its bottom: every part is drawn from these, and every place
// of the panels the trials try is measured from them.
struct FigureRows {
  // The lower strip's bottom, and a strip's height.
  double lowerStrip, stripHeight;
  // Above the lower strip's bottom, the base and the top of its
  // counterweights' arrows.
  double weightsBase, weightsTop;
  // How far the lower panel reaches above its strip's top: with the
  // counterweights, their arrows and their texts' lines; without, a
  // little.
  double weightsReach, bareReach;
  // A load row: where its bars stand, its caption, and its tallest bar's
  // top.
  struct LoadRow {
    double base, caption, top;
  };
  // The load rows from the lowest up: the constant weight, the member
  // weights, the block weights.
  LoadRow constantLoad, memberLoad, blockLoad;
  // How high the top load row's values rise where no row lies above it.
  double loadValuesTop;
  // The room the upper strip's labels keep above the highest bar.
  double stripLabelsRoom;
  // The panels' titles.
  double lowerTitle, upperTitle;
  // The upper strip's bottom and top.
  double upperStrip, upperStripTop;
  // The chains' lines, from the node chain up.
  double nodeChain, sectionChain, blockChain;
};

constexpr FigureRows Rows{.lowerStrip = 0.15,
                          .stripHeight = 0.02,
                          .weightsBase = 0.03,
                          .weightsTop = 0.05,
                          .weightsReach = 0.09,
                          .bareReach = 0.01,
                          .constantLoad = {0.26, 0.27, 0.29},
                          .memberLoad = {0.34, 0.35, 0.37},
                          .blockLoad = {0.44, 0.45, 0.47},
                          .loadValuesTop = 0.52,
                          .stripLabelsRoom = 0.12,
                          .lowerTitle = 0.08,
                          .upperTitle = 0.55,
                          .upperStrip = 0.65,
                          .upperStripTop = 0.67,
                          .nodeChain = 0.73,
                          .sectionChain = 0.81,
                          .blockChain = 0.89};

// The size of the figure's smallest texts, the dimensions' values.
double SmallestText(const Canvas& draw) {
  return 0.014 * std::abs(draw.windowHeight());
}

double MemberWeightMax(const DataSet& ds) {
  double largest = 0.0;
  if (ds.WeightPerMember != 1) return largest;
  for (std::size_t i = 0; i < UsedRows(ds.MemberCount, ds.Members.size()); ++i)
    largest = std::max(largest, ds.Members[i].Weight);
  return largest;
}

double BlockWeightMax(const DataSet& ds) {
  double largest = 0.0;
  if (ds.WeightPerBlock != 1) return largest;
  for (std::size_t i = 0; i < UsedRows(ds.BlockCount, ds.Blocks.size()); ++i)
    largest = std::max(largest, ds.Blocks[i].WeightPerLength);
  return largest;
}

// A row caption ending at x, its second line 1.2 text heights below (a
// line of the font at least). A caption longer than the room left of x
// shrinks, though never below the figure's smallest texts; one still too
// long breaks into lines there, and the second line follows the last.
void Caption(Canvas& draw, double x, double y, double size, const std::string& first,
             const std::string& second) {
  draw.setFontSize(size);
  draw.setTextAlign(AlignEnd);
  draw.setCurrentX(x);
  const double room = x - draw.windowLeft() - 0.005 * std::abs(draw.windowWidth());
  const double step = TextRowStep(draw, 1.2 * size);
  const double width = draw.textWidth(first);
  if (width > room) draw.setFontSize(std::max(size * room / width, SmallestText(draw)));
  for (const std::string& line : WrapText(draw, first, room)) {
    draw.setCurrentY(y);
    draw.drawText(line);
    y -= step;
  }
  draw.setFontSize(size);
  draw.setCurrentY(y);
  DrawTextWithin(draw, second, room);
}

// The y at most y where a caption drawn as Caption draws it lies on none
// of the boxes the page holds over the drawing: below those it would lie
// on (the chapter heading in the sheet's corner meets a chain raised to
// the window's top).
double CaptionClearOf(const Canvas& draw, double x, double y, double size, const std::string& first,
                      const std::string& second, const std::vector<PageBox>& overlaid) {
  if (overlaid.empty()) return y;
  Canvas probe = draw;
  for (int moves = 0; moves < 8; ++moves) {
    probe.beginDrawing();
    Caption(probe, x, y, size, first, second);
    double below = 0;
    for (const CanvasText& text : probe.texts()) {
      probe.setFontSize(text.fontSize);
      const PageBox box = TextBoxAt(probe, text.x, text.y, text.align, text.text);
      for (const PageBox& over : overlaid)
        if (TextOnText(box, over, 0)) below = std::max(below, box.top - over.bottom);
    }
    if (!(below > 0)) break;
    y -= below + 0.002 * std::abs(draw.windowHeight());
  }
  return y;
}

// A panel's title at its place, or, where the overlay's boxes kept take it
// or the strip's labels reach it, beside its place in the same row, or
// lower down; where it would lie on the strip's numbers or names, which
// fill its rows across the strip, in a gap between them farther along, or
// left of the strip under the row captions. Nowhere clear, it is left out
// rather than drawn over what fills its rows.
void Title(Canvas& draw, double x, double y, double size, const char* text,
           const std::vector<PageBox>& kept) {
  draw.setFontSize(size);
  const double W = std::abs(draw.windowWidth());
  const double step = TextRowStep(draw, 0);
  const double gap = TextGap(draw);
  std::vector<TextSpot> near = {{x, y, AlignCentre, 0}};
  for (int k = 1; k <= 3; ++k) {
    near.push_back({x - 0.1 * k * W, y, AlignCentre, k});
    near.push_back({x + 0.1 * k * W, y, AlignCentre, k});
  }
  for (int k = 1; k <= 8; ++k) near.push_back({x, y - 0.5 * k * step, AlignCentre, 3 + k});
  const double left = std::min(draw.windowLeft(), draw.windowLeft() + draw.windowWidth());
  std::vector<TextSpot> along;
  for (int row = 0; row <= 4; ++row) {
    const double at = y - 0.5 * row * step;
    for (int k = 1; k <= 9; ++k) {
      along.push_back({x - 0.05 * k * W, at, AlignCentre, 12 + row});
      along.push_back({x + 0.05 * k * W, at, AlignCentre, 12 + row});
    }
    along.push_back({left + 0.07 * W, at, AlignCentre, 12 + row});
  }
  std::vector<TextSpot> every = near;
  every.insert(every.end(), along.begin(), along.end());
  DeclaredText title{text};
  title.mayLeaveOut = true;
  // Near its place the gap apart from its neighbours; else its own place,
  // though closer to them than the gap, where it lies on none of them:
  // the room farther along is left to the texts drawn after it. Then
  // farther along the gap apart, and last the first place of all where it
  // lies on nothing.
  title.tries = {PlaceTry{.spots = near}, PlaceTry{.spots = {near.front()}, .gap = 0.0},
                 PlaceTry{.spots = along}, PlaceTry{.spots = every, .gap = 0.0}};
  FreeRoom room(draw);
  room.keepClear(kept);
  const DeclaredOutcome outcome = FindDeclared(draw, room, title, step, gap);
  if (outcome.at) DrawPlaced(draw, *outcome.at);
}

// The boxes a strip's labels keep clear of: those kept, and its panel's
// title at the title's own place, which is thus left to the title.
std::vector<PageBox> TitleBox(Canvas& draw, double x, double y, double size, const char* text,
                              std::vector<PageBox> kept) {
  draw.setFontSize(size);
  kept.push_back(TextBoxAt(draw, x, y, AlignCentre, text));
  return kept;
}

}  // namespace

double WeightScaleMax(const DataSet& ds) {
  double largest = std::max({MemberWeightMax(ds), BlockWeightMax(ds), ds.ConstantWeight});
  return largest > 0 ? largest : 1.0;
}

bool BeginModelFigurePage(Canvas& draw, DataSet& ds) {
  if (ds.InputStatus[1] != 1 && ds.InputStatus[4] != 1 && ds.InputStatus[5] != 1) return false;
  if (ds.FigModelFmtDim.empty()) ds.FigModelFmtDim = "0.0000";
  if (ds.FigModelFmtWeight.empty()) ds.FigModelFmtWeight = "0.000";
  if (!(ds.FigModelRatioSpare > 0)) ds.FigModelRatioSpare = 1.0;
  if (!(ds.FigModelRatioH > 0)) ds.FigModelRatioH = 1.0;
  const double ratio = ds.FigModelRatioH;
  draw.setLogicalWindow(0, 20000, 20000 / ratio, -20000 / ratio);
  draw.setPageSize(11520 * ratio, 8640);
  draw.setViewMode(ViewWholePage);
  draw.beginDrawing();
  return true;
}

namespace {

// Where the panels' parts stand, in shares of the window's height from
// their default places: the load rows lowered, the lower strip with its
// counterweights raised, the section and block chains raised.
struct LowerPanel {
  double rowsDown = 0, stripUp = 0;
  double sectionsUp = 0, blocksUp = 0;
  // The chains below the block chain, the upper strip and its title
  // lowered where block or section names need more rows.
  bool roomForNames = false;
  // That lowering bounded by the rows the upper strip's node numbers take
  // below its carriage names, not only below the carriages: the top load
  // row's values, drawn first, would leave the numbers no row.
  bool belowCarriageNames = false;
  // The section and block chains raised, and where they cannot rise far
  // enough the node chain with the upper strip lowered, as far as the
  // values of the chains below them need for the rows they take on their
  // own.
  bool roomForValues = false;
  // Each strip's node names that find no room to stand whole placed after
  // the others.
  bool cutsLast = false;
  // Each strip's names repacked wherever names are lost, however many.
  bool repackMany = false;
  // The upper strip and the chains above it moved up, closing the rows the
  // chains' texts leave empty between them and under the window's top: the
  // strip's names, below it, take those rows, round the panel's title at
  // its own place.
  bool closeUp = false;
  // By member, the node names each strip places before all the others.
  std::vector<bool> lowerFirst, upperFirst;
  bool operator==(const LowerPanel&) const = default;
};

// The strips drawn for the figure's trial layouts, each under all it was
// drawn from: a trial that comes to a strip with the drawing as an earlier
// one had it, and with the strip's settings alike, takes the strip that one
// drew (the drawing it left and the names it showed whole) rather than
// place its labels again. The packings of names worked out are kept for
// every trial as well.
struct StripMemo {
  struct Drawn {
    Canvas after;
    std::vector<bool> whole;
  };
  PackingMemo packings;
  std::unordered_map<std::string, Drawn> strips;
  // How far down the upper strip's node numbers reach on their own, by
  // the drawing and the settings they are measured under: the same for
  // every trial, and each measure draws the strip over a copy of the whole
  // data set.
  std::unordered_map<std::string, double> numbersBottom;
};

// A strip of the figure as DrawModelGirder draws it, with its settings.
struct Strip {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0, invRatio = 1;
  int carriages = 0, nodeRows = 0;
  std::vector<PageBox> kept;
  std::vector<bool> wholeElsewhere;
  bool cutsLast = false;
  std::vector<bool> placedFirst;
  bool shownElsewhere = false, repackMany = false, numbersShownElsewhere = false;
};

// Draws the strip as DrawModelGirder does, or takes the one the memo kept
// for the same drawing and settings; by member, whether its node name
// stands whole in it.
std::vector<bool> DrawStrip(Canvas& draw, const DataSet& ds, const Strip& strip, StripMemo& memo) {
  Fingerprint print;
  print.add(draw).add(strip.x0).add(strip.y0).add(strip.x1).add(strip.y1).add(strip.invRatio);
  print.add(strip.carriages).add(strip.nodeRows).add(strip.kept.size());
  for (const PageBox& box : strip.kept)
    print.add(box.left).add(box.bottom).add(box.right).add(box.top);
  print.add(strip.cutsLast).add(strip.shownElsewhere);
  print.add(strip.repackMany).add(strip.numbersShownElsewhere);
  for (const std::vector<bool>* flags : {&strip.wholeElsewhere, &strip.placedFirst}) {
    print.add(flags->size());
    for (bool flag : *flags) print.add(flag);
  }
  std::string key = print.take();
  if (auto found = memo.strips.find(key); found != memo.strips.end()) {
    draw = found->second.after;
    return found->second.whole;
  }
  std::vector<bool> whole = DrawModelGirder(
      draw, ds, strip.x0, strip.y0, strip.x1, strip.y1, strip.invRatio, strip.carriages,
      strip.nodeRows, strip.kept, strip.wholeElsewhere, strip.cutsLast, strip.placedFirst,
      &memo.packings, strip.shownElsewhere, strip.repackMany, strip.numbersShownElsewhere);
  memo.strips.emplace(std::move(key), StripMemo::Drawn{draw, whole});
  return whole;
}

// A chain of the upper panel: its caption, its height (a share of the
// window's), its segments and whether it shows their names.
struct Chain {
  const char* japanese;
  const char* english;
  double y;
  double total;
  std::vector<std::string> labels;
  std::vector<double> lengths;
  int showLabels;
};

// The chain's segments from the first count records, each labelled by its
// name or, unnamed, by the prefix and its number.
template <typename Named>
void AddNamedSegments(Chain& chain, const std::vector<Named>& records, std::size_t count,
                      const char* prefix) {
  for (std::size_t i = 0; i < count; ++i) {
    const std::string& name = records[i].Name;
    chain.labels.push_back(name.empty() ? prefix + std::to_string(i + 1) : name);
    chain.lengths.push_back(records[i].Length);
  }
}

DimensionChain ChainAt(const Chain& chain, double W, double H, double valuesTop, int labelRows) {
  return {0.15 * W,
          0.95 * W,
          (chain.y - 0.01) * H,
          (chain.y - 0.05) * H,
          chain.y * H,
          chain.labels,
          chain.lengths,
          chain.showLabels,
          1,
          valuesTop,
          labelRows,
          MostLabelLines,
          std::nullopt,
          true};
}

bool LabelsShown(const DataSet& ds, const DimensionChain& chain) {
  return chain.showLabels == 1 && ds.FigModelShowName == 1 && !chain.lengths.empty();
}

// The lowest the texts drawn from the first on reach; from, where none
// reaches lower.
double TextsBottom(Canvas& draw, std::size_t first, double from) {
  const std::vector<CanvasText>& texts = draw.texts();
  for (std::size_t i = first; i < texts.size(); ++i) {
    if (texts[i].text.empty()) continue;
    draw.setFontSize(texts[i].fontSize);
    from = std::min(from,
                    TextBoxAt(draw, texts[i].x, texts[i].y, texts[i].align, texts[i].text).bottom);
  }
  return from;
}

// The highest the texts drawn from the first on reach; from, where none
// reaches higher.
double TextsTop(Canvas& draw, std::size_t first, double from) {
  const std::vector<CanvasText>& texts = draw.texts();
  for (std::size_t i = first; i < texts.size(); ++i) {
    if (texts[i].text.empty()) continue;
    draw.setFontSize(texts[i].fontSize);
    from =
        std::max(from, TextBoxAt(draw, texts[i].x, texts[i].y, texts[i].align, texts[i].text).top);
  }
  return from;
}

// The boxes of the texts drawn from the first on.
std::vector<PageBox> TextBoxesFrom(Canvas& draw, std::size_t first) {
  std::vector<PageBox> boxes;
  const std::vector<CanvasText>& texts = draw.texts();
  for (std::size_t i = first; i < texts.size(); ++i) {
    if (texts[i].text.empty()) continue;
    draw.setFontSize(texts[i].fontSize);
    boxes.push_back(TextBoxAt(draw, texts[i].x, texts[i].y, texts[i].align, texts[i].text));
  }
  return boxes;
}

// How far down the upper strip's node numbers reach where they stand on
// their own, the strip's bottom at its default place, below its carriages
// and, with carriageNames, below their names, which push the numbers down
// where they take more rows than the strip leaves them.
double StripNumbersBottom(const Canvas& draw, const DataSet& ds, int nodeRows, bool carriageNames) {
  const double W = std::abs(draw.windowWidth());
  const double H = std::abs(draw.windowHeight());
  Canvas girder = draw;
  const std::size_t first = girder.texts().size();
  DrawModelGirder(girder, ds, 0.15 * W, Rows.upperStrip * H, 0.95 * W, Rows.upperStripTop * H,
                  1.0 / ds.FigModelRatioH, ds.FigModelShowCarriage != 0 ? 1 : 0, nodeRows, {}, {},
                  false, {}, nullptr, false, false, false,
                  carriageNames ? StripNames::NoNodeNames : StripNames::NoNames);
  return TextsBottom(girder, first, Rows.upperStrip * H);
}

// A chain's values where they take the rows they need with nothing else
// drawn, and how high above its line they then reach.
struct ValuesAlone {
  std::vector<PageBox> boxes;
  double reach = 0;
};

ValuesAlone ValuesOnTheirOwn(const Canvas& page, const DataSet& ds, DimensionChain chain) {
  Canvas values = page;
  chain.showLabels = 0;
  chain.valuesTop = chain.yLine + 0.5 * std::abs(page.windowHeight());
  const std::size_t first = values.texts().size();
  DrawDimensionLines(values, ds, chain);
  DrawDimensionTexts(values, ds, chain);
  return {TextBoxesFrom(values, first),
          TextsTop(values, first, chain.yLine) - chain.yLine + 0.01 * DimensionRowStep(values)};
}

// How high above its line a chain's values reach where they take the rows
// they need with nothing else drawn.
double ValuesReach(const Canvas& page, const DataSet& ds, const DimensionChain& chain) {
  return ValuesOnTheirOwn(page, ds, chain).reach;
}

// The chain moved up by (down where by is negative).
DimensionChain Raised(DimensionChain chain, double by) {
  chain.yLine += by;
  chain.yFoot += by;
  chain.yRef += by;
  return chain;
}

// Where a chain's values may rise to: below the first row of the names of
// the chain above, or to its line where it shows no names.
double ValuesCeiling(Canvas& draw, const DataSet& ds, const DimensionChain& above) {
  return LabelsShown(ds, above) ? DimensionLabelRowBottom(draw, above.yLine, above.yRef)
                                : above.yLine;
}

// Whether the chain's values, under the lines of the chain above and below
// its first row of names, each find a clear place, lie on none of each
// other and stand the gap of their font apart along their rows, so that no
// two read as one.
bool ValuesApart(const Canvas& page, const DataSet& ds, DimensionChain chain,
                 const DimensionChain& above) {
  Canvas values = page;
  DrawDimensionLines(values, ds, above);
  DrawDimensionLines(values, ds, chain);
  chain.showLabels = 0;
  chain.valuesTop = ValuesCeiling(values, ds, above);
  const std::size_t first = values.texts().size();
  if (DrawDimensionTexts(values, ds, chain) > 0) return false;
  std::vector<PageBox> boxes;
  for (std::size_t i = first; i < values.texts().size(); ++i) {
    const CanvasText& text = values.texts()[i];
    values.setFontSize(text.fontSize);
    const PageBox box = TextBoxAt(values, text.x, text.y, text.align, text.text);
    for (const PageBox& other : boxes)
      if (TextOnText(box, other, TextGap(values))) return false;
    boxes.push_back(box);
  }
  return true;
}

// How far the chain below must move down (in window units, no further
// than most) for the names of the chain above to stand whole, and how high
// above its line its values then reach.
struct Lowering {
  double down = 0;
  std::optional<double> valuesReach;
};

// Where the names stand whole between the two chains' lines as they stand,
// with the values of the chain below drawn first, so far that those values
// take the rows they need on their own below the names' first row (none
// where they find them there); else so far that the values of the chain
// below, in the rows they take on their own, stay below where the names
// reach when nothing lies below them, and below the feet of the extension
// lines above.
Lowering LoweringFor(const Canvas& page, const DataSet& ds, DimensionChain above,
                     DimensionChain below, double most) {
  if (!(most > 0) || !LabelsShown(ds, above) || below.lengths.empty()) return {};
  above.labelRows = MostLabelRowsLowered;
  above.labelsBottom = below.yLine;
  {
    Canvas trial = page;
    DrawDimensionLines(trial, ds, above);
    DrawDimensionLines(trial, ds, below);
    DimensionChain values = below;
    values.showLabels = 0;
    values.valuesTop = DimensionLabelRowBottom(trial, above.yLine, above.yRef);
    DrawDimensionTexts(trial, ds, values);
    const std::size_t first = trial.texts().size();
    DrawDimensionTexts(trial, ds, above);
    const std::vector<CanvasText>& texts = trial.texts();
    if (std::none_of(texts.begin() + static_cast<std::ptrdiff_t>(first), texts.end(),
                     [](const CanvasText& text) { return text.text.starts_with("…"); })) {
      double reach = ValuesReach(page, ds, below);
      double needed = below.yLine + reach - *values.valuesTop;
      // Under the extension lines of the chain above, which cross their
      // rows, the values may need a row more, a few at most.
      const double step = DimensionRowStep(trial);
      for (int row = 0; row < MostRowsApart &&
                        !ValuesApart(page, ds, Raised(below, -std::max(needed, 0.0)), above);
           ++row) {
        needed = std::max(needed, 0.0) + step;
        reach += step;
      }
      if (!(needed > 0)) return {};
      return {std::min(needed, most), reach};
    }
  }
  // Only the names over the values count: a name beside the chains' ends
  // may reach lower.
  Canvas alone = page;
  above.labelsBottom.reset();
  const std::size_t first = alone.texts().size();
  DrawDimensionLines(alone, ds, above);
  DrawDimensionTexts(alone, ds, above);
  const ValuesAlone values = ValuesOnTheirOwn(page, ds, below);
  double bottom = above.yLine;
  for (const PageBox& name : TextBoxesFrom(alone, first))
    if (std::any_of(values.boxes.begin(), values.boxes.end(), [&](const PageBox& value) {
          return name.left < value.right && value.left < name.right;
        }))
      bottom = std::min(bottom, name.bottom);
  const double step = DimensionRowStep(alone);
  const double needed = below.yLine - (std::min(bottom, above.yFoot) - values.reach - 0.3 * step);
  return {std::clamp(needed, 0.0, most), values.reach};
}

// How far the section and block chains rise and the node chain, with the
// upper strip, moves down (window units).
struct RoomForValues {
  double sectionsUp = 0, blocksUp = 0, nodesDown = 0;
};

// So far that the values of the node and section chains take, below the
// names of the chain above, the rows they take with nothing else drawn,
// and a row more at a time, a few at most, while the extension lines of
// the chain above leave them on each other: the chains above rise, the
// block chain no higher than its own values leave room for under the
// window's top and the section chain no further than the block chain; what
// that leaves short for the node chain's values, the node chain moves
// down, no further than most.
RoomForValues RoomTheValuesNeed(Canvas& draw, const DataSet& ds, const DimensionChain& nodes,
                                const DimensionChain& sections, const DimensionChain& blocks,
                                double top, double most) {
  auto need = [&](const DimensionChain& chain, const DimensionChain& above) {
    if (chain.lengths.empty()) return 0.0;
    double by =
        std::max(0.0, chain.yLine + ValuesReach(draw, ds, chain) - ValuesCeiling(draw, ds, above));
    for (int row = 0; row < MostRowsApart && !ValuesApart(draw, ds, chain, Raised(above, by));
         ++row)
      by += DimensionRowStep(draw);
    return by;
  };
  const double forNodes = need(nodes, sections);
  RoomForValues room;
  room.blocksUp = forNodes + need(Raised(sections, forNodes), Raised(blocks, forNodes));
  double highest = 0;
  if (!blocks.lengths.empty())
    highest = top - ValuesReach(draw, ds, blocks) - 0.3 * DimensionRowStep(draw) - blocks.yLine;
  room.blocksUp = std::clamp(room.blocksUp, 0.0, std::max(0.0, highest));
  room.sectionsUp = std::min(forNodes, room.blocksUp);
  room.nodesDown = std::clamp(forNodes - room.sectionsUp, 0.0, std::max(0.0, most));
  return room;
}

// What the panels of one trial are drawn from: the data set and the
// figure's settings, what the page holds over the drawing, the place the
// trial gives the panels' parts, and the window's width, height and top.
struct Body {
  const DataSet& ds;
  int nodeRows;
  const std::vector<PageBox>& overlaid;
  const LowerPanel& lower;
  double W, H, top;
  // The values the drawing itself (no trial of it) left without a clear
  // place.
  std::size_t& valuesLost;
  // Whether a chain's length with no clear place in its rows stands aside
  // in them: in the drawing taken, not in the trials that choose it, so
  // that every figure whose lengths find their rows keeps the place its
  // trials choose.
  bool valuesAside = false;
};

// The load rows the figure shows: the constant weight, the member weights,
// the block weights.
struct LoadRowsShown {
  bool constant, member, block;
};

LoadRowsShown RowsShown(const DataSet& ds) {
  return {ds.ConstantWeight > 0, MemberWeightMax(ds) > 0, BlockWeightMax(ds) > 0};
}

// The upper panel's chains, from the node chain up to the block chain on
// top, raised as the panel's place has them.
std::array<Chain, 3> UpperChains(const DataSet& ds, const LowerPanel& lower) {
  Chain nodes{
      "格点間長[m]", "Node to node Length[m]", Rows.nodeChain, ds.MemberTotalLength, {}, {}, 0};
  for (std::size_t i = 0; i < UsedRows(ds.MemberCount, ds.Members.size()); ++i) {
    nodes.labels.push_back(std::to_string(i + 1));
    nodes.lengths.push_back(ds.Members[i].Length);
  }
  Chain sections{"断面長[m]",
                 "Section Length[m]",
                 Rows.sectionChain + lower.sectionsUp,
                 ds.SectionTotalLength,
                 {},
                 {},
                 1};
  AddNamedSegments(sections, ds.Sections, UsedRows(ds.SectionCount, ds.Sections.size()), "S");
  Chain blocks{"ブロック長[m]",
               "Block Length[m]",
               Rows.blockChain + lower.blocksUp,
               ds.BlockTotalLength,
               {},
               {},
               1};
  AddNamedSegments(blocks, ds.Blocks, UsedRows(ds.BlockCount, ds.Blocks.size()), "B");
  return {std::move(nodes), std::move(sections), std::move(blocks)};
}

// The load rows, lowered as the panel's place has them. A row's values may
// rise in lines up to the ticks of the next row drawn above it, the top
// row's to below the upper panel's title (moved down by down), or to
// topRise where it is given. How many values found no clear line.
std::size_t DrawLoadRows(Canvas& on, const Body& body, double down, std::optional<double> topRise) {
  const DataSet& ds = body.ds;
  const LowerPanel& lower = body.lower;
  const double W = body.W, H = body.H;
  const LoadRowsShown shown = RowsShown(ds);
  const double scaleMax = WeightScaleMax(ds);
  auto valuesTop = [&](double base) {
    for (auto [drawn, above] : {std::pair{shown.constant, Rows.constantLoad.base},
                                std::pair{shown.member, Rows.memberLoad.base},
                                std::pair{shown.block, Rows.blockLoad.base}})
      if (drawn && above > base) return std::optional<double>((above - lower.rowsDown - 0.02) * H);
    return std::optional<double>();
  };
  std::size_t lost = 0;
  auto loadRow = [&](const char* caption, const FigureRows::LoadRow& row, double total,
                     const std::vector<double>& lengths, const std::vector<double>& values,
                     double rowMax) {
    on.setPenColor(Black);
    on.setPenWidth(0.0);
    const double rise =
        valuesTop(row.base).value_or(topRise.value_or((Rows.loadValuesTop - down) * H));
    Caption(on, 0.14 * W, (row.caption - lower.rowsDown) * H, 0.016 * H, caption,
            "  (計:" + formatNumberOrPlain(total, ds.FigModelFmtWeight) + "kN)");
    lost += DrawWeightRow(on, ds, 0.15 * W, (row.base - lower.rowsDown) * H, 0.95 * W,
                          (row.top - lower.rowsDown) * H, rowMax / scaleMax, lengths, values, 1,
                          1.0 / ds.FigModelRatioH, rise);
  };
  const bool english = ds.PrtEnglish == 1;
  if (shown.constant) {
    loadRow("全長一定[kN/m]", Rows.constantLoad, ds.MemberTotalLength * ds.ConstantWeight,
            {ds.MemberTotalLength}, {ds.ConstantWeight}, ds.ConstantWeight);
  }
  // A row of the first count records, each its length long and weighing
  // its field.
  auto recordsRow = [&](const char* caption, const FigureRows::LoadRow& row, double total,
                        const auto& records, Long count, auto weight, double rowMax) {
    std::vector<double> lengths, values;
    for (std::size_t i = 0; i < UsedRows(count, records.size()); ++i) {
      lengths.push_back(records[i].Length);
      values.push_back(records[i].*weight);
    }
    loadRow(caption, row, total, lengths, values, rowMax);
  };
  if (double rowMax = MemberWeightMax(ds); rowMax > 0)
    recordsRow(english ? "Node to node Load[kN/m]" : "格点間重量[kN/m]", Rows.memberLoad,
               ds.MemberTotalWeight, ds.Members, ds.MemberCount, &MemberRecord::Weight, rowMax);
  if (double rowMax = BlockWeightMax(ds); rowMax > 0)
    recordsRow(english ? "Block Load[kN/m]" : "ブロック重量[kN/m]", Rows.blockLoad,
               ds.BlockTotalWeight, ds.Blocks, ds.BlockCount, &BlockRecord::WeightPerLength,
               rowMax);
  return lost;
}

// How far the lower panel reaches above its strip's top where it has no
// load rows: the counterweights' arrows and texts where they are shown.
double ReachAboveStrip(const DataSet& ds) {
  const bool weights = ds.FigModelShowWeight == 1 && ds.WeightCount > 0;
  return weights ? Rows.weightsReach : Rows.bareReach;
}

// How high the lower panel reaches (a share of the window's height): its
// highest bar, or where it has no load rows the strip's top with the
// counterweights' arrows and texts above it.
double LowerPanelTop(const Body& body) {
  const LoadRowsShown shown = RowsShown(body.ds);
  const LowerPanel& lower = body.lower;
  double highest = Rows.lowerStrip + lower.stripUp + Rows.stripHeight + ReachAboveStrip(body.ds);
  if (shown.block)
    highest = Rows.blockLoad.top - lower.rowsDown;
  else if (shown.member)
    highest = Rows.memberLoad.top - lower.rowsDown;
  else if (shown.constant)
    highest = Rows.constantLoad.top - lower.rowsDown;
  return highest;
}

// The upper panel's chains where a trial puts them: how far the chains
// below the block chain, the upper strip and its title moved down (a share
// of the window's height), and how high the values of the node and section
// chains reach where the chain was lowered for the names above it.
struct ChainsPlaced {
  std::array<Chain, 3> chains;
  double down = 0;
  std::array<std::optional<double>, 2> reach;
};

// StripNumbersBottom for the trial's settings, measured once for the
// figure.
double KeptStripNumbersBottom(const Canvas& draw, const Body& body, StripMemo& memo) {
  std::string key =
      Fingerprint().add(draw).add(body.nodeRows).add(body.lower.belowCarriageNames).take();
  if (auto found = memo.numbersBottom.find(key); found != memo.numbersBottom.end())
    return found->second;
  const double bottom =
      StripNumbersBottom(draw, body.ds, body.nodeRows, body.lower.belowCarriageNames);
  memo.numbersBottom.emplace(std::move(key), bottom);
  return bottom;
}

// Where block or section names find no room between their chain's line
// and the next chain's, the chains below, the upper strip and its title
// move down as far as the names reach, into the room above the lower
// panel (highest its top), no further than most, which the move takes
// from: the strip keeps an eighth of the window above the lower panel's
// highest bar, for its node names, its title and the bar's values, and
// the top row's values keep the rows they take on their own, below the
// rows the strip's numbers and carriages take on their own (without load
// rows, the rise the values would have above the block-load bar by
// default); the trials weigh what that costs the node names, which may
// stand whole in the lower strip. The section names, and the node chain's
// values below them, are given their room first: values on each other are
// lost as a name cut is, and more of them.
void LowerForNames(Canvas& draw, const Body& body, StripMemo& memo, double highest, double& most,
                   ChainsPlaced& placed) {
  const DataSet& ds = body.ds;
  const double W = body.W, H = body.H, top = body.top;
  const LoadRowsShown shown = RowsShown(ds);
  auto& [nodes, sections, blocks] = placed.chains;
  if (shown.constant || shown.member || shown.block) {
    const std::size_t first = draw.texts().size();
    Canvas loads = draw;
    DrawLoadRows(loads, body, placed.down, top);
    const double values = TextsTop(loads, first, highest * H);
    const double below = KeptStripNumbersBottom(draw, body, memo);
    loads.setFontSize(0.015 * H);  // the strip's font, whose gap its numbers keep
    most = std::max(
        0.0, std::min({Rows.upperStrip - Rows.stripLabelsRoom - highest,
                       Rows.loadValuesTop - values / H, (below - values - TextGap(loads)) / H}));
  }
  // The block chain as high as its values leave room for.
  if (!blocks.lengths.empty()) {
    const DimensionChain chain = ChainAt(blocks, W, H, top, MostLabelRows);
    const double line = top - ValuesReach(draw, ds, chain) - 0.3 * DimensionRowStep(draw);
    blocks.y = std::max(blocks.y, line / H + 0.01);
  }
  const Lowering forSections = LoweringFor(draw, ds, ChainAt(sections, W, H, top, MostLabelRows),
                                           ChainAt(nodes, W, H, top, MostLabelRows), most * H);
  nodes.y -= forSections.down / H;
  most -= forSections.down / H;
  const Lowering forBlocks = LoweringFor(draw, ds, ChainAt(blocks, W, H, top, MostLabelRows),
                                         ChainAt(sections, W, H, top, MostLabelRows), most * H);
  sections.y -= forBlocks.down / H;
  nodes.y -= forBlocks.down / H;
  most -= forBlocks.down / H;
  placed.down = (forBlocks.down + forSections.down) / H;
  if (forBlocks.down > 0) placed.reach[1] = forBlocks.valuesReach;
  if (forSections.down > 0) placed.reach[0] = forSections.valuesReach;
}

// The chains given the room their values need (RoomTheValuesNeed), the node
// chain moving down no further than most.
void GiveValuesRoom(Canvas& draw, const Body& body, double most, ChainsPlaced& placed) {
  const double W = body.W, H = body.H, top = body.top;
  auto& [nodes, sections, blocks] = placed.chains;
  const RoomForValues room =
      RoomTheValuesNeed(draw, body.ds, ChainAt(nodes, W, H, top, MostLabelRows),
                        ChainAt(sections, W, H, top, MostLabelRows),
                        ChainAt(blocks, W, H, top, MostLabelRows), top, most * H);
  sections.y += room.sectionsUp / H;
  blocks.y += room.blocksUp / H;
  nodes.y -= room.nodesDown / H;
  placed.down += room.nodesDown / H;
  // Below a chain lowered for its names, the node chain's values take the
  // rows it moved down by as well.
  if (placed.reach[0]) *placed.reach[0] += room.nodesDown;
}

// The captions and every chain's lines first, so that each chain's texts
// keep clear of the lines of the chains above it too. A chain's values
// may rise in rows up to the first row of the labels of the chain above,
// or to its line where it shows no labels; the top chain's up to the
// page's top. Where the chains were lowered to make room for the names,
// a chain's names go no lower than the next chain's line, and below a
// chain lowered for them the values stay in the rows they take on their
// own, clear of where the names reach. With reaches, by chain from the
// node chain up, how far down and up its texts and lines reach. How many
// values found no clear place.
std::size_t DrawChains(Canvas& on, const Body& body, const ChainsPlaced& placed,
                       std::array<PageBox, 3>* reaches) {
  const DataSet& ds = body.ds;
  const double W = body.W, H = body.H;
  const bool lowered = body.lower.roomForNames;
  const int labelRows = lowered ? MostLabelRowsLowered : MostLabelRows;
  std::vector<DimensionChain> drawn;
  for (std::size_t c = 0; c < placed.chains.size(); ++c) {
    const Chain& chain = placed.chains[c];
    on.setPenColor(Black);
    on.setPenWidth(0.0);
    const std::string caption = ds.PrtEnglish == 1 ? chain.english : chain.japanese;
    const std::string total = "  (" + formatNumberOrPlain(chain.total, ds.FigModelFmtDim) + ")";
    const std::size_t first = on.texts().size();
    Caption(on, 0.13 * W,
            CaptionClearOf(on, 0.13 * W, chain.y * H, 0.016 * H, caption, total, body.overlaid),
            0.016 * H, caption, total);
    drawn.push_back(ChainAt(chain, W, H, body.top, labelRows));
    if (reaches) {
      (*reaches)[c].bottom = TextsBottom(on, first, drawn.back().yFoot);
      (*reaches)[c].top = TextsTop(on, first, drawn.back().yRef);
    }
    if (!chain.lengths.empty()) DrawDimensionLines(on, ds, drawn.back());
  }
  for (std::size_t c = 0; c + 1 < drawn.size(); ++c) {
    DimensionChain& above = drawn[c + 1];
    if (lowered) above.labelsBottom = drawn[c].yLine;
    drawn[c].valuesTop = ValuesCeiling(on, ds, above);
    if (placed.reach[c])
      drawn[c].valuesTop = std::min(*drawn[c].valuesTop, drawn[c].yLine + *placed.reach[c]);
    if (!reaches && body.valuesAside) drawn[c].valuesAsideTop = drawn[c].valuesTop;
  }
  std::size_t lost = 0;
  for (std::size_t c = 0; c < drawn.size(); ++c) {
    if (drawn[c].lengths.empty()) continue;
    const std::size_t first = on.texts().size();
    lost += DrawDimensionTexts(on, ds, drawn[c]);
    if (reaches) {
      (*reaches)[c].bottom = TextsBottom(on, first, (*reaches)[c].bottom);
      (*reaches)[c].top = TextsTop(on, first, (*reaches)[c].top);
    }
  }
  return lost;
}

// The chains closed up over the rows their texts leave empty between them
// and under the window's top: closed up, the chains keep their texts' rows
// and the texts of each keep a third of a row from those of the next, so
// that each chain's texts take the places they took, clear of the next
// chain's lines as before. How far the node chain, with the upper strip
// below it, rose (a share of the window's height); none where that leaves
// the strip's names no part of a row more, and there is nothing to try.
std::optional<double> CloseUp(const Canvas& draw, const Body& body, ChainsPlaced& placed) {
  Canvas apart = draw;
  std::array<PageBox, 3> reaches;
  DrawChains(apart, body, placed, &reaches);
  const double keep = 0.3 * DimensionRowStep(apart);
  double ceiling = body.top;
  for (const PageBox& box : body.overlaid)
    if (box.bottom > reaches[2].top) ceiling = std::min(ceiling, box.bottom);
  std::array<double, 3> rise{};
  rise[2] = std::max(0.0, ceiling - keep - reaches[2].top);
  for (std::size_t c = 2; c-- > 0;)
    rise[c] = rise[c + 1] + std::max(0.0, reaches[c + 1].bottom - keep - reaches[c].top);
  if (rise[0] < keep) return std::nullopt;
  for (std::size_t c = 0; c < placed.chains.size(); ++c) placed.chains[c].y += rise[c] / body.H;
  return rise[0] / body.H;
}

// The lower panel: the strip, its title, the load rows (the top row's
// values below the upper panel's title, moved down by down) and the
// counterweights. Its strip's labels keep clear of the overlay and of the
// panel's title at its own place; the upper strip places every name this
// one does not show whole, so a name with no clear room here even cut is
// left out. By member, whether its node name stands whole here.
std::vector<bool> DrawLowerPanel(Canvas& draw, const Body& body, StripMemo& memo, double down) {
  const DataSet& ds = body.ds;
  const LowerPanel& lower = body.lower;
  const double W = body.W, H = body.H;
  const double strip = Rows.lowerStrip + lower.stripUp;
  draw.setPenColor(Black);
  draw.setPenWidth(0.0);
  const char* load = ds.PrtEnglish == 1 ? "Load" : "荷重";
  Strip girder{
      0.15 * W, strip * H,    0.95 * W, (strip + Rows.stripHeight) * H, 1.0 / ds.FigModelRatioH,
      0,        body.nodeRows};
  girder.kept = TitleBox(draw, 0.5 * W, Rows.lowerTitle * H, 0.024 * H, load, body.overlaid);
  girder.cutsLast = lower.cutsLast;
  girder.placedFirst = lower.lowerFirst;
  girder.shownElsewhere = true;
  girder.repackMany = lower.repackMany;
  const std::vector<bool> whole = DrawStrip(draw, ds, girder, memo);
  Title(draw, 0.5 * W, Rows.lowerTitle * H, 0.024 * H, load, body.overlaid);

  body.valuesLost += DrawLoadRows(draw, body, down, std::nullopt);
  if (ds.FigModelShowWeight == 1 && ds.WeightCount > 0) {
    std::vector<Long> nodesOf;
    std::vector<std::string> names;
    std::vector<double> weights;
    for (std::size_t i = 0; i < UsedRows(ds.WeightCount, ds.CounterWeights.size()); ++i) {
      nodesOf.push_back(ds.CounterWeights[i].NodeNo);
      names.push_back(ds.CounterWeights[i].Name);
      weights.push_back(ds.CounterWeights[i].Weight);
    }
    DrawCounterWeights(draw, ds, 0.15 * W, (strip + Rows.weightsBase) * H, 0.95 * W,
                       (strip + Rows.weightsTop) * H, nodesOf, names, weights, 1);
  }
  return whole;
}

// The upper panel: the strip (moved down by the chains' down and up by up)
// with its three dimension chains, the title below the strip's labels.
// Each node name is to stand whole once on the page at least: those the
// lower strip shows whole (wholeBelow) give way here, and so does a node
// number with no clear room, which the lower strip shows for every node.
// Sets upperStrip to the strip's bottom.
void DrawUpperPanel(Canvas& draw, const Body& body, StripMemo& memo, const ChainsPlaced& placed,
                    double up, const std::vector<bool>& wholeBelow, double& upperStrip) {
  const DataSet& ds = body.ds;
  const LowerPanel& lower = body.lower;
  const double W = body.W, H = body.H, down = placed.down;
  const int carriages = ds.FigModelShowCarriage != 0 ? 1 : 0;
  const char* size = ds.PrtEnglish == 1 ? "Size" : "寸法";
  // Closed up, the title keeps its place: the names take the rows beside
  // and above it.
  const double title = Rows.upperTitle - down;
  upperStrip = (Rows.upperStrip - down + up) * H;
  Strip girder{0.15 * W,
               (Rows.upperStrip - down + up) * H,
               0.95 * W,
               (Rows.upperStripTop - down + up) * H,
               1.0 / ds.FigModelRatioH,
               carriages,
               body.nodeRows};
  girder.kept = TitleBox(draw, 0.5 * W, title * H, 0.022 * H, size, body.overlaid);
  girder.wholeElsewhere = wholeBelow;
  girder.cutsLast = lower.cutsLast;
  girder.placedFirst = lower.upperFirst;
  girder.repackMany = lower.repackMany;
  girder.numbersShownElsewhere = true;
  DrawStrip(draw, ds, girder, memo);
  Title(draw, 0.5 * W, title * H, 0.022 * H, size, body.overlaid);
  body.valuesLost += DrawChains(draw, body, placed, nullptr);
}

// The figure's panels with their parts where lower places them: false,
// drawing nothing, where the upper panel is to close up and its chains
// leave it no rows to close. Lower panel first: the strip, the load rows
// and the counterweights, so that the upper strip's labels, which may take
// many rows, keep clear of the load rows and their values. Adds to
// valuesLost the values that found no clear place.
// The chains where the place of the panels puts them, and how far the
// upper strip rises closed up over them: none where it has no rows to
// close. Measured on draw before anything of the trial is drawn on it.
std::optional<double> PlaceChains(Canvas& draw, const Body& body, StripMemo& memo,
                                  ChainsPlaced& placed) {
  const LowerPanel& lower = body.lower;
  const double highest = LowerPanelTop(body);
  double most = std::max(0.0, std::min(Rows.upperStrip - Rows.stripLabelsRoom - highest,
                                       Rows.blockLoad.top - highest));
  if (lower.roomForNames && body.ds.FigModelShowName == 1)
    LowerForNames(draw, body, memo, highest, most, placed);
  if (lower.roomForValues) GiveValuesRoom(draw, body, most, placed);
  if (!lower.closeUp) return 0.0;
  return CloseUp(draw, body, placed);
}

// The chains of each place of the panels as PlaceChains put them, with the
// page as measuring them left it (its font and pens): the trials of one
// place that differ only in how the strips place their names take them
// rather than measure the chains again.
struct ChainsMemo {
  struct Kept {
    LowerPanel place;
    Canvas page;
    ChainsPlaced placed;
    std::optional<double> up;
  };
  std::vector<Kept> kept;
};

// The place with what only the strips read cleared.
LowerPanel ChainsPlace(LowerPanel place) {
  place.cutsLast = false;
  place.repackMany = false;
  place.lowerFirst.clear();
  place.upperFirst.clear();
  return place;
}

bool DrawModelBody(Canvas& draw, const DataSet& ds, int nodeRows,
                   const std::vector<PageBox>& overlaid, const LowerPanel& lower, StripMemo& memo,
                   ChainsMemo& chainsMemo, double& upperStrip, std::size_t& valuesLost,
                   bool valuesAside) {
  const double W = std::abs(draw.windowWidth());
  const double H = std::abs(draw.windowHeight());
  const double top = std::max(draw.windowTop(), draw.windowTop() + draw.windowHeight());
  const Body body{ds, nodeRows, overlaid, lower, W, H, top, valuesLost, valuesAside};
  draw.setPenColor(Black);
  draw.setPenWidth(0.0);
  const LowerPanel place = ChainsPlace(lower);
  auto kept = std::find_if(chainsMemo.kept.begin(), chainsMemo.kept.end(),
                           [&](const ChainsMemo::Kept& k) { return k.place == place; });
  if (kept == chainsMemo.kept.end()) {
    ChainsPlaced placed{UpperChains(ds, lower)};
    const std::optional<double> up = PlaceChains(draw, body, memo, placed);
    kept = chainsMemo.kept.insert(chainsMemo.kept.end(), {place, draw, placed, up});
  }
  if (!kept->up) return false;
  draw = kept->page;
  const ChainsPlaced& placed = kept->placed;
  const double up = *kept->up;
  const std::vector<bool> wholeBelow = DrawLowerPanel(draw, body, memo, placed.down);
  DrawUpperPanel(draw, body, memo, placed, up, wholeBelow, upperStrip);
  return true;
}

// Each node name still whole nowhere once the layout is taken set whole
// where it finds room of its own below the upper strip, spanning its node
// (PlaceNameWhereClear): the strips' rows, packed in their turn, leave
// gaps between and beside their names.
void PlaceLostNamesWhereClear(Canvas& draw, const DataSet& ds, const std::vector<PageBox>& overlaid,
                              double upperStrip) {
  const Lost lost = Losses(draw, overlaid, ds);
  if (lost.nodesNotWhole == 0 || !(ds.MemberTotalLength > 0)) return;
  const double W = std::abs(draw.windowWidth());
  const double sx = 0.8 * W / ds.MemberTotalLength;
  const double bottom = std::min(draw.windowTop(), draw.windowTop() + draw.windowHeight());
  std::vector<std::string> names;
  for (std::size_t n = 0; n < NodesNamed(ds); ++n) names.push_back(ds.Members[n].NodeName);
  draw.setFontSize(0.015 * std::abs(draw.windowHeight()));
  const double step = TextRowStep(draw, draw.textWidth("A"));
  double position = 0;
  std::vector<NameToPlace> each;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i >= 1) position += ds.Members[i - 1].Length;
    if (i < lost.nodesLost.size() && lost.nodesLost[i])
      each.push_back({i, 0.15 * W + sx * position});
  }
  PlaceNamesWhereClear(draw, overlaid, names, each, upperStrip - step, bottom);
}

// The places the lower panel's parts may take: by default its own; where
// the load rows leave room above the counterweights, the rows lowered to
// give the upper strip's names more rows, the strip raised to give its own
// names more or lowered a little to let the rows further down, or both.
// The lowest row's ticks stay above the counterweights' texts.
std::vector<LowerPanel> LowerPanels(const DataSet& ds, bool deepest = false) {
  double lowest = Rows.loadValuesTop;
  if (ds.ConstantWeight > 0)
    lowest = Rows.constantLoad.base;
  else if (MemberWeightMax(ds) > 0)
    lowest = Rows.memberLoad.base;
  else if (BlockWeightMax(ds) > 0)
    lowest = Rows.blockLoad.base;
  // The strip's top, its counterweights' arrows and their texts' lines.
  const double above = Rows.stripHeight + ReachAboveStrip(ds);
  std::vector<LowerPanel> panels;
  for (double down : {0.0, 0.06, 0.12, 0.18, 0.24})
    for (double up : {0.0, 0.04, 0.08, -0.04})
      if ((down == 0 && up == 0) || lowest - down - 0.015 >= Rows.lowerStrip + up + above)
        panels.push_back({down, up});
  if (!deepest) return panels;
  // With deepest, in their place, each place of the strip with the rows as
  // low as they may go, where the steps stop short of it by more than a
  // hair: the names lowered into the room above the lower panel take that
  // room too.
  std::vector<LowerPanel> deeper;
  for (double up : {0.0, 0.04, 0.08, -0.04}) {
    const double down = std::min(0.24, lowest - 0.015 - (Rows.lowerStrip + up + above));
    const bool stepped = std::any_of(panels.begin(), panels.end(), [&](const LowerPanel& panel) {
      return panel.stripUp == up && panel.rowsDown > down - 0.01;
    });
    if (down > 0 && !stepped) deeper.push_back({down, up});
  }
  return deeper;
}

// A place of the panels drawn as a trial: the drawing, where it put the
// upper strip and what it lost; no drawing where the place draws nothing.
struct Trial {
  std::optional<Canvas> drawing;
  double upperStrip = 0;
  Lost lost;
  // The values with no clear place of their own.
  std::size_t valuesLost = 0;
};

// The place drawn on a copy of draw, with its cut copies on others left
// out, and what it lost.
Trial DrawTrial(const Canvas& draw, const DataSet& ds, int nodeRows,
                const std::vector<PageBox>& overlaid, const LowerPanel& place, StripMemo& memo,
                ChainsMemo& chainsMemo, bool valuesAside = false) {
  Trial trial;
  Canvas drawing = draw;
  std::size_t valuesLost = 0;
  if (!DrawModelBody(drawing, ds, nodeRows, overlaid, place, memo, chainsMemo, trial.upperStrip,
                     valuesLost, valuesAside))
    return trial;
  trial.valuesLost = valuesLost;
  LeaveOutCopiesOnOthers(drawing, ds, overlaid);
  trial.lost = Losses(drawing, overlaid, ds);
  // A value left out for want of a clear place is lost as one drawn over
  // another would be: the places that give values more room are tried for
  // it as for that.
  trial.lost.overlaps += valuesLost;
  trial.drawing = std::move(drawing);
  return trial;
}

// The places of the panels tried in rounds, each round drawing its places
// in their order on copies of the page: the one with the fewest texts on
// another or past the drawing, then the fewest names cut that stand whole
// nowhere else, then the fewest names cut, is kept; a round stops at the
// first place that is enough, for none after it could be taken.
class PanelSearch {
 public:
  PanelSearch(const Canvas& page, const DataSet& ds, int nodeRows,
              const std::vector<PageBox>& overlaid)
      : page_(page), ds_(ds), nodeRows_(nodeRows), overlaid_(overlaid) {}

  // The rounds in their order, each tried where the one before leaves
  // something lost.
  void run() {
    tryPlaces(LowerPanels(ds_), false);
    const LowerPanel ordinary = best_;
    tryLoweringForNames();
    tryPlaces(Raised(best_), false);
    tryRoomForValues(ordinary);
    // The names lost placed first before the many places below are tried:
    // where that leaves none lost, they are spared.
    const bool lostPlacedFirst = placeLostFirst();
    tryCutsLast(lostPlacedFirst);
    tryClosingUp();
    tryRepackingMany();
  }

  // The drawing taken, with each node name still whole nowhere set where
  // it finds room of its own.
  Canvas take() {
    // The place taken drawn again where lengths found no clear place of
    // their own: they stand aside in their rows where those leave room,
    // kept where that takes no name's room, cutting none more and leaving
    // none more whole nowhere.
    if (valuesLost_ > 0) {
      Trial aside = DrawTrial(page_, ds_, nodeRows_, overlaid_, best_, memo_, chainsMemo_, true);
      const Lost& was = *fewest_;
      if (aside.drawing && aside.lost.overlaps <= was.overlaps &&
          aside.lost.notWhole <= was.notWhole && aside.lost.cut <= was.cut) {
        drawn_ = std::move(aside.drawing);
        fewest_ = aside.lost;
        upperStrip_ = aside.upperStrip;
      }
    }
    Canvas drawing = std::move(*drawn_);
    if (fewest_->nodesNotWhole > 0) PlaceLostNamesWhereClear(drawing, ds_, overlaid_, upperStrip_);
    return drawing;
  }

 private:
  // A place is taken where it loses fewer; with mustGain, only where it
  // also loses no more of either kind.
  void tryPlaces(const std::vector<LowerPanel>& places, bool mustGain) {
    auto enough = [&] {
      return fewest_ && (mustGain ? fewest_->overlaps + fewest_->notWhole == 0
                                  : fewest_->overlaps + fewest_->notOnOneLine == 0);
    };
    for (const LowerPanel& place : places) {
      if (enough()) return;
      Trial trial = DrawTrial(page_, ds_, nodeRows_, overlaid_, place, memo_, chainsMemo_);
      if (!trial.drawing) continue;
      const Lost& lost = trial.lost;
      if (fewest_ && !(mustGain ? lost.gainsOver(*fewest_) : lost.rank() < fewest_->rank()))
        continue;
      // The chains closed up are taken only where they bring no text onto
      // a line.
      if (place.closeUp && TextsCrossed(*trial.drawing) > TextsCrossed(*drawn_)) continue;
      best_ = place;
      fewest_ = lost;
      drawn_ = std::move(trial.drawing);
      upperStrip_ = trial.upperStrip;
      valuesLost_ = trial.valuesLost;
    }
  }

  // The place with the section and block chains raised by each of the
  // fixed rises.
  static std::vector<LowerPanel> Raised(const LowerPanel& from) {
    std::vector<LowerPanel> places;
    for (auto [sectionsUp, blocksUp] :
         {std::pair{0.0, 0.03}, std::pair{0.02, 0.05}, std::pair{0.04, 0.06}}) {
      LowerPanel place = from;
      place.sectionsUp = sectionsUp;
      place.blocksUp = blocksUp;
      places.push_back(place);
    }
    return places;
  }

  // Where section or block names are still lost, the same places with the
  // chains below the block chain lowered for the names that need more
  // rows; where they are lost even so, with the load rows as low as they
  // may go as well.
  void tryLoweringForNames() {
    if (!fewest_ || fewest_->labelsNotWhole == 0) return;
    std::vector<LowerPanel> roomy = LowerPanels(ds_);
    for (LowerPanel& place : roomy) place.roomForNames = true;
    tryPlaces(roomy, false);
    if (fewest_->labelsNotWhole > 0) {
      std::vector<LowerPanel> deeper = LowerPanels(ds_, true);
      for (LowerPanel& place : deeper) place.roomForNames = true;
      tryPlaces(deeper, false);
      roomy.insert(roomy.end(), deeper.begin(), deeper.end());
    }
    // Where texts are still on another, the same places again lowered
    // only as far as the node numbers under the carriage names leave the
    // load values their rows: taken only where they lose fewer texts and
    // no more of either kind.
    if (fewest_->overlaps > 0 && best_.roomForNames && ds_.FigModelShowCarriage != 0) {
      for (LowerPanel& place : roomy) place.belowCarriageNames = true;
      tryPlaces(roomy, true);
    }
  }

  // Where texts are still on another, the chains given as much room as the
  // values below them need, measured from the chains' default places and
  // from the rises taken, in place of the fixed rises: taken, as the other
  // places are, where that loses fewer texts.
  void tryRoomForValues(const LowerPanel& ordinary) {
    if (!fewest_ || fewest_->overlaps == 0) return;
    std::vector<LowerPanel> places(2, best_);
    for (LowerPanel& place : places) place.roomForValues = true;
    places[0].sectionsUp = 0;
    places[0].blocksUp = 0;
    if (best_.sectionsUp == 0 && best_.blocksUp == 0) places.pop_back();
    // The best of the places with the chains where they stand as well:
    // the room the values need may leave the names the room they need.
    if (best_.roomForNames) {
      places.push_back(ordinary);
      places.back().roomForValues = true;
    }
    tryPlaces(places, false);
  }

  // Where node names stand whole nowhere, the place taken again with those
  // names placed before all the others, in the lower strip or the upper:
  // placed in their turn along the girder, they found the room taken by
  // the names before them. Taken only where they lose no more texts on
  // another and no more names; while that gains, again with the names
  // then lost placed first as well, a few times at most. Whether a place
  // was taken.
  bool placeLostFirst() {
    bool taken = false;
    for (int round = 0; round < MostRoundsFirst && fewest_ && fewest_->nodesNotWhole > 0; ++round) {
      std::vector<bool> first = fewest_->nodesLost;
      for (std::size_t i = 0; i < first.size(); ++i)
        first[i] = first[i] || (i < best_.lowerFirst.size() && best_.lowerFirst[i]) ||
                   (i < best_.upperFirst.size() && best_.upperFirst[i]);
      std::vector<LowerPanel> places(2, best_);
      places[0].lowerFirst = first;
      places[1].upperFirst = first;
      const LowerPanel before = best_;
      tryPlaces(places, true);
      if (best_ == before) break;
      taken = true;
    }
    return taken;
  }

  // Where node names are still lost, the places again, each with the
  // chains raised too, with each strip's names that find no room whole
  // placed last, whose cut copies otherwise take the room of the names
  // further along: taken only where they lose no more texts on another and
  // no more names. A place taken there may lose names of its own: placed
  // first again where that gained before.
  void tryCutsLast(bool lostPlacedFirst) {
    if (!fewest_ || fewest_->nodesNotWhole == 0) return;
    std::vector<LowerPanel> places = LowerPanels(ds_);
    for (LowerPanel& place : places) {
      place.roomForNames = best_.roomForNames;
      place.belowCarriageNames = best_.belowCarriageNames;
      place.roomForValues = best_.roomForValues;
    }
    places.insert(places.begin(), best_);
    for (std::size_t i = 0, n = places.size(); i < n; ++i)
      for (const LowerPanel& place : Raised(places[i])) places.push_back(place);
    // Lowered for names with texts still on another: each also lowered
    // only as far as the load values keep their rows under the numbers.
    if (fewest_->overlaps > 0 && best_.roomForNames && !best_.belowCarriageNames &&
        ds_.FigModelShowCarriage != 0)
      for (std::size_t i = 0, n = places.size(); i < n; ++i) {
        places.push_back(places[i]);
        places.back().belowCarriageNames = true;
      }
    std::vector<LowerPanel> each;
    for (LowerPanel& place : places) {
      place.cutsLast = true;
      if (std::find(each.begin(), each.end(), place) == each.end()) each.push_back(place);
    }
    const LowerPanel before = best_;
    tryPlaces(each, true);
    if (lostPlacedFirst && !(best_ == before)) placeLostFirst();
  }

  // Where node names are still lost, the place taken with the upper panel
  // closed up over the rows its chains leave empty; and the lower panel's
  // place alone, the names in their turn, with the chains given the room
  // their values need before they close up, the rows then left empty
  // holding the values that the fixed rises crowded:
  // taken only where they lose fewer names and no more texts on another,
  // and leave no more texts crossed by lines.
  void tryClosingUp() {
    if (!fewest_ || fewest_->nodesNotWhole == 0) return;
    std::vector<LowerPanel> places(2);
    places[0] = best_;
    places[1].rowsDown = best_.rowsDown;
    places[1].stripUp = best_.stripUp;
    places[1].roomForNames = best_.roomForNames;
    places[1].belowCarriageNames = best_.belowCarriageNames;
    places[1].roomForValues = true;
    places[1].cutsLast = best_.cutsLast;
    for (LowerPanel& place : places) place.closeUp = true;
    tryPlaces(places, true);
  }

  // Where node names are still lost, too many for a strip to repack in
  // every trial, the place taken again with each strip's names repacked
  // all the same: on a girder of many long names the strips lose many,
  // and names moved to other places of theirs, in more rows or more lines,
  // make room for some. Once, for the place taken, and kept only where it
  // loses no more texts on another and no more names.
  void tryRepackingMany() {
    if (!fewest_ || fewest_->nodesNotWhole == 0) return;
    LowerPanel place = best_;
    place.repackMany = true;
    tryPlaces({place}, true);
  }

  const Canvas& page_;
  const DataSet& ds_;
  const int nodeRows_;
  const std::vector<PageBox>& overlaid_;
  // Trials that come to a strip with the drawing and settings of an
  // earlier one take its strip, and those that differ only in what they
  // draw after a strip's names pack the names alike.
  StripMemo memo_;
  ChainsMemo chainsMemo_;
  LowerPanel best_;
  std::optional<Canvas> drawn_;
  std::optional<Lost> fewest_;
  double upperStrip_ = 0;
  std::size_t valuesLost_ = 0;
};

}  // namespace

bool DrawModelFigure(Canvas& draw, DataSet& ds, Byte nodeTwoRows,
                     const ModelFigureOverlay& overlay) {
  if (!BeginModelFigurePage(draw, ds)) return false;
  const int nodeRows = nodeTwoRows == 1 ? 1 : 0;
  // The caption is measured whole: the figure's texts keep a little above
  // and below its box, where texts of the figure's own may meet by a hair.
  std::vector<PageBox> overlaid = overlay ? overlay(draw) : std::vector<PageBox>{};
  const double hair = 0.004 * std::abs(draw.windowHeight());
  for (PageBox& box : overlaid) {
    box.bottom -= hair;
    box.top += hair;
  }
  PanelSearch search(draw, ds, nodeRows, overlaid);
  search.run();
  draw = search.take();
  draw.endDrawing();

  return ds.MemberCount >= 1 && ds.SectionCount >= 1 && ds.BlockCount >= 1 &&
         std::abs(ds.MemberTotalLength - ds.SectionTotalLength) <= 1e-6 &&
         std::abs(ds.MemberTotalLength - ds.BlockTotalLength) <= 1e-6;
}

}  // namespace girvane
