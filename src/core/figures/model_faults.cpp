#include "figures/model_faults.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_set>

#include "figures/figure_common.h"
#include "figures/model_girder.h"
#include "figures/node_rows.h"
#include "model/used_rows.h"

namespace girvane {

Lost Losses(Canvas draw, const std::vector<PageBox>& overlaid, const DataSet& ds) {
  const std::string mark = "…";
  Lost lost;
  const std::vector<CanvasText>& texts = draw.texts();
  std::vector<PageBox> boxes;
  const double left = std::min(draw.windowLeft(), draw.windowLeft() + draw.windowWidth());
  const double right = std::max(draw.windowLeft(), draw.windowLeft() + draw.windowWidth());
  const double bottom = std::min(draw.windowTop(), draw.windowTop() + draw.windowHeight());
  const double top = std::max(draw.windowTop(), draw.windowTop() + draw.windowHeight());
  // Texts of a row closer than a tenth of their size (two fifths of the
  // gap they keep) read as one ("4.00003.0000"): they count as on each
  // other.
  std::vector<double> apart;
  for (const CanvasText& text : texts) {
    draw.setFontSize(text.fontSize);
    boxes.push_back(TextBoxAt(draw, text.x, text.y, text.align, text.text));
    apart.push_back(0.4 * TextGap(draw));
    if (text.text.empty()) continue;
    for (const PageBox& box : overlaid)
      if (TextOnText(boxes.back(), box, 0)) ++lost.overlaps;
    // A text past the drawing's edge is lost as one on another is.
    const PageBox& box = boxes.back();
    if (text.angle == 0 &&
        (box.left < left || box.right > right || box.bottom < bottom || box.top > top))
      ++lost.overlaps;
  }
  // Every name shown, by record, is to stand whole somewhere: a copy cut
  // short may end as another name does, so the copies alone cannot tell.
  std::vector<std::string> names;
  std::vector<int> kindOf;  // 0 a node name, 1 a section or block name, 2 another
  const std::size_t nodes = ds.FigModelShowName == 1 ? NodesNamed(ds) : 0;
  for (std::size_t i = 0; i < nodes; ++i) {
    names.push_back(ds.Members[i].NodeName);
    kindOf.push_back(0);
  }
  if (ds.FigModelShowName == 1) {
    for (std::size_t i = 0; i < UsedRows(ds.SectionCount, ds.Sections.size()); ++i) {
      names.push_back(ds.Sections[i].Name);
      kindOf.push_back(1);
    }
    for (std::size_t i = 0; i < UsedRows(ds.BlockCount, ds.Blocks.size()); ++i) {
      names.push_back(ds.Blocks[i].Name);
      kindOf.push_back(1);
    }
    // The upper strip alone shows the carriages' names, and the lower panel
    // alone the counterweights' (followed by "="), those on a node of the
    // girder.
    if (ds.FigModelShowCarriage != 0)
      for (std::size_t i = 0; i < UsedRows(ds.CarriageCount, ds.Carriages.size()); ++i)
        if (NodePosition(ds, ds.Carriages[i].NodeNo)) {
          names.push_back(ds.Carriages[i].Name);
          kindOf.push_back(2);
        }
    if (ds.FigModelShowWeight == 1)
      for (std::size_t i = 0; i < UsedRows(ds.WeightCount, ds.CounterWeights.size()); ++i)
        if (NodePosition(ds, ds.CounterWeights[i].NodeNo)) {
          names.push_back(ds.CounterWeights[i].Name + "=");
          kindOf.push_back(2);
        }
  }
  const std::vector<bool> whole = NamesStandingWhole(draw, names);
  std::unordered_set<std::string_view> oneLine;
  for (const CanvasText& text : texts) oneLine.insert(text.text);
  std::vector<std::string_view> ends;
  for (const CanvasText& text : texts)
    if (text.text.starts_with(mark)) {
      ++lost.cut;
      ends.push_back(std::string_view(text.text).substr(mark.size()));
    }
  // The one name each copy can stand for, where its end tells it.
  std::vector<bool> copied(names.size());
  for (std::string_view end : ends) {
    std::size_t matches = 0, match = 0;
    for (std::size_t n = 0; n < names.size() && matches < 2; ++n)
      if (names[n].size() > end.size() && names[n].ends_with(end)) {
        ++matches;
        match = n;
      }
    if (matches == 1) copied[match] = true;
  }
  lost.nodesLost.assign(ds.Members.size(), false);
  for (std::size_t n = 0; n < names.size(); ++n) {
    if (names[n].empty()) continue;
    if (!whole[n]) {
      ++lost.notWhole;
      ++lost.notOnOneLine;
      if (kindOf[n] == 0) {
        ++lost.nodesNotWhole;
        lost.nodesLost[n] = true;
      } else if (kindOf[n] == 1) {
        ++lost.labelsNotWhole;
      }
    } else if (copied[n] && !oneLine.contains(names[n])) {
      // Cut here and whole there only broken into lines.
      ++lost.notOnOneLine;
    }
  }
  // Upwards by their bottoms: each box met only by those that start below
  // its top.
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < texts.size(); ++i)
    if (!texts[i].text.empty() && texts[i].angle == 0) order.push_back(i);
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return boxes[a].bottom < boxes[b].bottom; });
  for (std::size_t k = 0; k < order.size(); ++k)
    for (std::size_t m = k + 1; m < order.size(); ++m) {
      const PageBox& low = boxes[order[k]];
      const PageBox& high = boxes[order[m]];
      if (high.bottom >= low.top) break;
      if (TextOnText(low, high, std::min(apart[order[k]], apart[order[m]]))) ++lost.overlaps;
    }
  return lost;
}

// How many of the drawing's texts its lines or marks cross, or the page's
// edge: the count of losses leaves them out, as the texts are placed clear
// of the lines but for those with no clear place at all, and a trial that
// moves the chains may bring one chain's texts onto another's lines.
std::size_t TextsCrossed(const Canvas& drawing) {
  Canvas marks = drawing;
  marks.eraseTexts(std::vector<bool>(drawing.texts().size(), true));
  const FreeRoom room(marks);
  std::size_t crossed = 0;
  for (const CanvasText& text : drawing.texts()) {
    if (text.text.empty() || text.angle != 0) continue;
    marks.setFontSize(text.fontSize);
    if (!room.clear(TextBoxAt(marks, text.x, text.y, text.align, text.text), 0)) ++crossed;
  }
  return crossed;
}

// How many of the names, not standing whole elsewhere on the page, stand
// whole nowhere: whole, by member, where they stand whole here.
std::size_t NamesLost(const std::vector<RowText>& names, const std::vector<bool>& whole) {
  std::size_t lost = 0;
  for (std::size_t i = 0; i < names.size(); ++i)
    if (!names[i].text.empty() && !names[i].wholeElsewhere && !(i < whole.size() && whole[i]))
      ++lost;
  return lost;
}

}  // namespace girvane
