#include "figures/sect_struct_figure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "figures/declared_placement.h"
#include "figures/figure_common.h"
#include "figures/node_rows.h"
#include "figures/text_fit.h"
#include "figures/text_place.h"
#include "model/webs_apart.h"

namespace girvane {

namespace {

constexpr Rgb Blue = MakeRgb(0, 0, 255);
constexpr Rgb Red = MakeRgb(255, 0, 0);

std::uint64_t Key(Long member, Long panel) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(member)) << 32) |
         static_cast<std::uint32_t>(panel);
}

// The place of a member in the main-girder run, in 64 bits (a file may put
// the run's first member anywhere in the integer range).
std::int64_t RunPlace(const DataSet& ds, std::size_t member) {
  return static_cast<std::int64_t>(member) - ds.MainGirderFirst;
}

// The panel count of a main-girder member; 0 where the table has no entry.
Long PanelCountOf(const DataSet& ds, std::size_t member) {
  const std::int64_t k = RunPlace(ds, member);
  if (k < 0 || static_cast<std::uint64_t>(k) >= ds.StiffPanels.size()) return 0;
  return ds.StiffPanels[static_cast<std::size_t>(k)].PanelCount;
}

std::string CountOf(int count) {
  return count == 0 ? std::string() : std::to_string(count);
}

struct Scales {
  double sx, sy, hB, yT;
};

// The count texts of the panels, gathered while the panels are drawn and
// placed once every line is: the upper rows above the band, the lower rows
// and the verticals added below it.
struct PanelCounts {
  std::vector<RowText> upper, lower, added;
};

// How many rows further from the band a count may move before it stays
// where the figure puts it.
constexpr int ExtraRows = 6;
// How many half widths of its own a count may move beside its rows where
// none of them holds it: so close that a reader still matches it to its
// panel.
constexpr int BesideHalfWidths = 4;

// What a row of counts took: rows from its base, and the lowest y its
// texts reach (the base without texts).
struct CountRows {
  int rows = 0;
  double bottom = 0;
};

// A count in its rows from its first, step apart from base (downwards
// where step is positive): in the first clear one, else beside them a few
// of its half widths at most, else, unless the page shows it elsewhere, in
// the rows past them as far as the room goes; with no clear room even so
// it is left out rather than drawn over what lies there.
DeclaredText CountText(const Canvas& draw, const RowText& count, double base, double step) {
  const std::vector<TextSpot> rows =
      RowSpots(count.x, base - count.firstRow * step, AlignCentre, step, ExtraRows + 1);
  DeclaredText text{count.text};
  PlaceTry own{rows};
  own.shifts.shift = 0.5 * (draw.textWidth(count.text) + 2 * TextGap(draw));
  own.shifts.count = BesideHalfWidths;
  text.tries.push_back(std::move(own));
  text.mayLeaveOut = LeftOutWithoutRoom(count);
  if (!text.mayLeaveOut) {
    PlaceTry past{{}, rows};
    past.as = Placement::Further;
    text.tries.push_back(std::move(past));
  }
  return text;
}

// Draws a row of counts, in order of x, each where CountText finds it
// room; an empty count (none) as the figure draws it, at its own place.
CountRows PlaceCounts(Canvas& draw, const FreeRoom& room, const std::vector<RowText>& counts,
                      double base, double step) {
  std::vector<DeclaredText> texts;
  std::vector<int> firstRows;
  for (std::size_t i : OrderOfPlacing(counts)) {
    const RowText& count = counts[i];
    if (count.text.empty()) {
      DrawPlaced(draw, {{count.text}, {count.x, base - count.firstRow * step}, step});
      continue;
    }
    texts.push_back(CountText(draw, count, base, step));
    firstRows.push_back(count.firstRow);
  }
  CountRows taken{0, base};
  const std::vector<DeclaredOutcome> placed = PlaceDeclared(draw, room, texts, step, TextGap(draw));
  for (std::size_t k = 0; k < placed.size(); ++k) {
    if (!placed[k].at) continue;
    const PlacedText& at = *placed[k].at;
    taken.rows =
        std::max(taken.rows, firstRows[k] + at.spot.rank + static_cast<int>(at.lines.size()));
    for (const PageBox& box : PlacedBoxes(draw, at))
      taken.bottom = std::min(taken.bottom, box.bottom);
  }
  return taken;
}

// The stiffeners of one panel from a to b (m along the main girder), and
// its counts into counts.
void DrawPanelStiffeners(Canvas& draw, const WebPanelPartRecord& part, const Scales& sc, double x0,
                         double y0, double a, double b, Byte state, PanelCounts& counts) {
  const double htot = part.WebHeight + part.UpperFlangeThick * part.UpperEscape +
                      part.LowerFlangeThick * part.LowerEscape;
  const int u = part.HRowsUpper[state];
  const int l = part.HRowsLower[state];
  const int v = part.VStiffCount[state];
  const double xa = x0 + a * sc.sx;
  const double xb = x0 + b * sc.sx;
  // A panel without a reference height has no place for its stiffeners.
  if (htot > 0) {
    draw.setPenColor(state != 0 && part.HRowsUpper[0] != part.HRowsUpper[1] ? Red : Blue);
    auto upper = [&](double fromTop) {
      const double y = y0 + sc.hB * (htot - fromTop) / htot;
      draw.drawLine(xa, y, xb, y);
    };
    if (u == 1) upper(part.PosUpper1[state]);
    if (u == 2) {
      upper(part.PosUpper21[state]);
      upper(part.PosUpper22[state]);
    }
    draw.setPenColor(state != 0 && part.HRowsLower[0] != part.HRowsLower[1] ? Red : Blue);
    auto lower = [&](double fromBottom) {
      const double y = y0 + sc.hB * fromBottom / htot;
      draw.drawLine(xa, y, xb, y);
    };
    if (l == 1) lower(part.PosLower1[state]);
    if (l == 2) {
      lower(part.PosLower21[state]);
      lower(part.PosLower22[state]);
    }
    if (state == 1) {
      draw.setPenColor(Red);
      // Up to the single upper stiffener or the second of two; the full
      // height without one (and for a level count outside 0 to 2).
      double top = htot;
      if (u == 1) top = htot - part.PosUpper1[1];
      if (u == 2) top = htot - part.PosUpper22[1];
      for (int m = 1; m <= v; ++m) {
        const double x = x0 + sc.sx * (a + (b - a) * m / (v + 1));
        draw.drawLine(x, y0, x, y0 + sc.hB * top / htot);
      }
    }
  }
  draw.setPenColor(Black);
  draw.setPenWidth(0.0);
  const double xm = (xa + xb) / 2;
  counts.upper.push_back({xm, CountOf(u)});
  counts.lower.push_back({xm, CountOf(l)});
  if (state == 1 && v != 0) counts.added.push_back({xm, std::to_string(v)});
}

}  // namespace

Long FindWebPanel(const DataSet& ds, Long member, Long panel) {
  const std::size_t count = UsedRows(ds.WebPanelCount, ds.WebPanels.cols());
  if (ds.WebPanels.rows() == 0) return -1;
  for (std::size_t k = 0; k < count; ++k) {
    const WebPanelPartRecord& part = ds.WebPanels(0, k).Lower;
    if (part.MemberNo == member && part.PanelNo == panel) return static_cast<Long>(k);
  }
  return -1;
}

WebPanelIndex::WebPanelIndex(const DataSet& ds) {
  const std::size_t count =
      ds.WebPanels.rows() == 0 ? 0 : UsedRows(ds.WebPanelCount, ds.WebPanels.cols());
  first_.reserve(count / 3 + 1);
  for (std::size_t k = 0; k < count; ++k) {
    const WebPanelPartRecord& part = ds.WebPanels(0, k).Lower;
    first_.try_emplace(Key(part.MemberNo, part.PanelNo), static_cast<Long>(k));
  }
}

Long WebPanelIndex::find(Long member, Long panel) const {
  auto found = first_.find(Key(member, panel));
  return found == first_.end() ? -1 : found->second;
}

bool DrawSectStruct(Canvas& draw, DataSet& ds, Byte state, Byte web, Byte nodeTwoRows) {
  if (ds.InputStatus[1] != 1 && ds.InputStatus[4] != 1 && ds.InputStatus[5] != 1) return false;
  if (!(ds.FigSectStructRatioH > 0)) ds.FigSectStructRatioH = 1.0;
  if (!(ds.FigSectStructRatioSpare > 0)) ds.FigSectStructRatioSpare = 1.0;
  if (!(ds.FigSectStructRatioHeight > 0)) ds.FigSectStructRatioHeight = 1.0;
  const double r = ds.FigSectStructRatioH;
  const double heightRatio = ds.FigSectStructRatioHeight;

  draw.setLogicalWindow(0, 20000, 20000 / r, -20000 / r);
  draw.setPageSize(8 * 1440 * r, 8640);
  draw.setViewMode(ViewWholePage);
  draw.beginDrawing();
  const double W = std::abs(draw.windowWidth());
  const double H = std::abs(draw.windowHeight());

  draw.setPenWidth(0.0);
  draw.setTextAlign(AlignCentre);
  draw.setTextColor(Black);
  draw.setTextAngle(0);
  draw.setFontSize(0.022 * H);
  std::string title = "腹板の水平補剛材・垂直補剛材の配置";
  if (WebsApart(ds)) title += web == 0 ? "(左腹板)" : "(右腹板)";
  // Crowded node names may need more rows than lie between the band and
  // the title: a trial drawing finds how far down they reach, and the band
  // moves up by that much, as far as the sheet above its highest text
  // allows; names that the sheet's bottom held back find how far more in a
  // trial at the new height. Names that still find no room stop above the
  // title.
  const double floor = 0.16 * H;
  double lift = 0;
  double room = 0;
  double more = 0;
  // The trials and the drawing break the same names into lines.
  PackingMemo memo;
  for (int tries = 0; tries < 4; ++tries) {
    Canvas trial = draw;
    const std::size_t from = trial.texts().size();
    const double lowest = DrawSectStructPanel(trial, ds, 0.18 * W, 0.45 * H + lift, 0.98 * W,
                                              0.47 * H + lift, 1.0 / r, heightRatio, nodeTwoRows,
                                              state, web, draw.windowTop() - H, true, &memo);
    if (tries == 0) {
      double highest = 0.47 * H;
      for (std::size_t i = from; i < trial.texts().size(); ++i)
        highest = std::max(highest, trial.texts()[i].y);
      room = std::max(0.0, 0.98 * H - highest);
    }
    // Two rows to spare: below the names the divisions keep their rows.
    more = floor + 0.04 * H - lowest;
    if (!(more > 0) || lift >= room) break;
    lift = std::min(lift + more, room);
  }
  // Where the sheet above has no more room, the title moves down towards
  // the sheet's foot to give the names the rows they still need.
  const double drop = std::clamp(more, 0.0, 0.09 * H);
  WriteAt(draw, 0.5 * W, 0.15 * H - drop, title);

  DrawSectStructPanel(draw, ds, 0.18 * W, 0.45 * H + lift, 0.98 * W, 0.47 * H + lift, 1.0 / r,
                      heightRatio, nodeTwoRows, state, web, floor - drop, false, &memo);
  draw.endDrawing();
  return true;
}

double DrawSectStructPanel(Canvas& draw, const DataSet& ds, double x0, double y0, double x1,
                           double y1, double inverseRatio, double heightRatio, Byte nodeTwoRows,
                           Byte state, Byte web, double floor, bool reachOnly, PackingMemo* memo) {
  const double W = std::abs(draw.windowWidth());
  const double H = std::abs(draw.windowHeight());
  const std::size_t members = UsedRows(ds.MemberCount, ds.Members.size());
  const double lm = MainGirderLength(ds);
  if (!(lm > 0)) return y0;
  state = state == 0 ? 0 : 1;
  const std::size_t webRow = std::min<std::size_t>(web, ds.WebPanels.rows() - 1);

  Scales sc{};
  sc.sx = (x1 - x0) / lm;
  sc.sy = y1 - y0;
  sc.hB = sc.sy * heightRatio;
  sc.yT = y0 + sc.hB;
  const double thickPen = 10 * W / draw.controlWidth();

  draw.setFontSize(0.012 * H);
  const double tw = TextRowStep(draw, draw.textWidth("A"));
  const double countY = y0 - 0.1 * sc.sy - 0.5 * tw;
  PanelCounts counts;

  // The members with their panels.
  const WebPanelIndex index(ds);
  double s = 0;
  for (std::size_t i = 0; i < members; ++i) {
    const MemberRecord& member = ds.Members[i];
    if (member.Kind != 2) continue;
    const double e = s + member.Length;
    const double xs = x0 + s * sc.sx;
    const double xe = x0 + e * sc.sx;
    draw.setPenColor(Black);
    draw.setPenWidth(thickPen);
    draw.setPenStyle(PenSolid);
    DrawBox(draw, xs, y0, xe, sc.yT);
    draw.setPenWidth(0.0);

    const Long n = PanelCountOf(ds, i);
    // A member with panels has its entry in the run's table: its place fits.
    const auto relative = n > 0 ? static_cast<Long>(RunPlace(ds, i)) : 0;
    double a = s;
    for (Long j = 0; j < n; ++j) {
      const double b = a + member.Length / static_cast<double>(n);
      const double xb = x0 + b * sc.sx;
      draw.setPenColor(Black);
      if (j < n - 1) draw.drawLine(xb, y0, xb, sc.yT);
      const Long k = index.find(relative, j);
      if (k < 0) break;
      const WebPanelPartRecord& part = ds.WebPanels(webRow, static_cast<std::size_t>(k)).Lower;
      DrawPanelStiffeners(draw, part, sc, x0, y0, a, b, state, counts);
      a = b;
    }
    s = e;
  }

  // Joints between main-girder blocks, measured with the members' scale.
  draw.setPenColor(Black);
  draw.setPenWidth(0.0);
  draw.setPenStyle(PenSolid);
  const double amplitude = ((x1 - x0) / 250) * inverseRatio;
  const std::size_t blocks = UsedRows(ds.BlockCount, ds.Blocks.size());
  double c = 0;
  for (std::size_t i = 0; i + 1 < blocks; ++i) {
    if (ds.Blocks[i].Kind != 2) continue;
    c += ds.Blocks[i].Length;
    if (ds.Blocks[i + 1].Kind != 2) continue;
    const double xj = x0 + c * sc.sx;
    draw.setPenStyle(PenDot);
    draw.drawLine(xj, y0, xj, sc.yT);
    draw.setPenStyle(PenSolid);
    // A flatter wave than the other figures', 0.7 of their swing.
    DrawJointWave(
        draw, xj, amplitude, [&](double t) { return y0 + t * sc.hB; }, 0.7);
  }

  // The texts, each at its size where it lies clear of the others and of
  // the lines, else in a row further from the band (the count rows) or
  // below (the node rows), a name broken into lines or, as a last resort,
  // cut at its front; the rows after a row that grew move with it.
  draw.setTextColor(Black);
  draw.setTextAngle(0);
  draw.setTextAlign(AlignEnd);
  const double captionX = 0.16 * W;
  WriteAt(draw, captionX, sc.yT + 1.5 * tw, "上側水平補剛材段数");
  WriteAt(draw, captionX, countY, "下側水平補剛材段数");
  const FreeRoom room(draw);
  draw.setTextAlign(AlignCentre);
  PlaceCounts(draw, room, counts.upper, sc.yT + 1.5 * tw, -tw);
  const CountRows lower = PlaceCounts(draw, room, counts.lower, countY, tw);
  const double addedY = countY - std::max(1.5, lower.rows + 0.5) * tw;
  draw.setTextAlign(AlignEnd);
  WriteAt(draw, captionX, addedY, "追加垂直補剛材数");
  draw.setTextAlign(AlignCentre);
  const CountRows added = PlaceCounts(draw, room, counts.added, addedY, tw);
  const double countsBottom =
      std::min({lower.bottom, added.bottom, addedY - draw.textHeight("追加垂直補剛材数")});

  // The node rows, below the count rows and their captions wherever those
  // reach down to them.
  draw.setFontSize(0.015 * H);
  const double yN =
      std::min(y0 - 3 * sc.sy, countsBottom - 0.5 * TextRowStep(draw, draw.textWidth("A")));
  std::vector<BandMember> band;
  s = 0;
  for (std::size_t i = 0; i < members; ++i) {
    const MemberRecord& member = ds.Members[i];
    if (member.Kind != 2) continue;
    const double e = s + member.Length;
    band.push_back({i, x0 + s * sc.sx, x0 + e * sc.sx, PanelCountOf(ds, i)});
    s = e;
  }
  return DrawNodeRows(draw, ds, band, nodeTwoRows == 1, false, yN, captionX, floor, reachOnly,
                      memo);
}

}  // namespace girvane
