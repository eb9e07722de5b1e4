#include "figures/node_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "core/figures/square_page.h"
#include "draw/text_metrics.h"

namespace girvane {
namespace {

constexpr double kSheet = 20000;

// A name of `chars` characters (full-width or Latin) that differs from the
// others only at its end, where its number stands.
std::string Name(int chars, bool latin, std::size_t number) {
  const std::string digits = std::to_string(number);
  std::string name;
  for (int k = 0; k + static_cast<int>(digits.size()) < chars; ++k)
    name += latin ? "N" : (k % 3 == 0 ? "格" : k % 3 == 1 ? "点" : "第");
  return name + digits;
}

// The box of a drawn text at its own size.
PageBox BoxOf(const Canvas& c, const CanvasText& t) {
  const double w = c.drawnWidth(t);
  const double left = t.align == AlignCentre ? t.x - w / 2 : t.align == AlignEnd ? t.x - w : t.x;
  return {left, t.y - c.drawnHeight(t), left + w, t.y};
}

// The labels as PlaceRows places names on the row whose top is at 5000,
// the bounds' one row, none moving to another.
RowsTaken PlacedInTheRow(Canvas& c, const std::vector<RowText>& labels, const PageBox& bounds,
                         bool aside) {
  FreeRoom room(c);
  room.setBounds(bounds);
  return PlaceRows(c, room, labels, 5000, 110, 0, 1, true, aside);
}

// The labels drawn whole, in their order, on the row whose top is at 5000:
// each reaching its own x, inside the bounds, none on another.
void ExpectWholeInTheRow(const Canvas& c, const std::vector<RowText>& labels,
                         const PageBox& bounds) {
  ASSERT_EQ(c.texts().size(), labels.size());
  std::vector<PageBox> boxes;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const CanvasText& t = c.texts()[i];
    EXPECT_EQ(t.text, labels[i].text);
    boxes.push_back(BoxOf(c, t));
    EXPECT_LE(boxes[i].left, labels[i].x) << t.text;
    EXPECT_GE(boxes[i].right, labels[i].x) << t.text;
    EXPECT_GE(boxes[i].left, bounds.left) << t.text;
    EXPECT_LE(boxes[i].right, bounds.right) << t.text;
    EXPECT_DOUBLE_EQ(t.y, 5000) << t.text;
  }
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size(); ++j)
      EXPECT_FALSE(TextOnText(boxes[i], boxes[j], TextGap(c)))
          << c.texts()[i].text << " and " << c.texts()[j].text;
}

// Names crowded along a row, as many and as long as a long girder of short
// members gives them, in fonts with lines as tall as ours: each stands
// whole (its lines, read from the top down, give the name), centred on its
// own x or moved in just far enough to stay on the sheet, none on another,
// all inside the bounds; names with room enough stand each on one line in
// its first row.
TEST(PlaceNameRows, CrowdedNamesStandWholeApartAndInsideTheirBounds) {
  struct Case {
    const char* name;
    std::size_t count;
    int chars;
    bool latin;
    std::vector<double> gaps;  // between neighbouring names, by turns
    bool oneLineEach;
  };
  const Case cases[] = {
      {"few short names with room", 8, 6, false, {2000}, true},
      {"41 names of 40 full-width characters 390 apart", 41, 40, false, {390}, false},
      {"57 Latin names of 40 characters 280 apart", 57, 40, true, {280}, false},
      {"24 names of 40 characters at uneven nodes", 24, 40, false, {150, 600, 300, 90}, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    FixedTextMetrics metrics(1.25);
    Canvas c(metrics);
    c.setLogicalWindow(0, kSheet, kSheet, -kSheet);
    c.setPageSize(11520, 8640);
    c.beginDrawing();
    c.setFontSize(300);
    c.setTextAlign(AlignCentre);
    const double step = 1.05 * c.textHeight("A");
    std::vector<RowText> labels;
    double x = 3600;
    for (std::size_t i = 0; i < k.count; ++i) {
      labels.push_back({x, Name(k.chars, k.latin, i + 1), static_cast<int>(i % 2)});
      x += k.gaps[i % k.gaps.size()];
    }
    const PageBox bounds{0, 5000, kSheet, 16000};
    const RowsTaken taken = PlaceNameRows(c, bounds, labels, 15000, step, 60);

    ASSERT_EQ(taken.rowOf.size(), labels.size());
    std::vector<PageBox> boxes;
    for (const CanvasText& t : c.texts()) {
      EXPECT_EQ(t.text.find("\xE2\x80\xA6"), std::string::npos) << t.text;
      EXPECT_DOUBLE_EQ(t.fontSize, 300) << t.text;
      boxes.push_back(BoxOf(c, t));
      EXPECT_GE(boxes.back().left, bounds.left) << t.text;
      EXPECT_LE(boxes.back().right, bounds.right) << t.text;
      EXPECT_GE(boxes.back().bottom, bounds.bottom - 1e-6) << t.text;
      EXPECT_LE(boxes.back().top, bounds.top + 1e-6) << t.text;
      EXPECT_GE(boxes.back().bottom, taken.bottom - 1e-6) << t.text;
    }
    for (std::size_t i = 0; i < boxes.size(); ++i)
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        const PageBox& a = boxes[i];
        const PageBox& b = boxes[j];
        EXPECT_FALSE(std::min(a.right, b.right) > std::max(a.left, b.left) + 1e-6 &&
                     std::min(a.top, b.top) > std::max(a.bottom, b.bottom) + 1e-6)
            << c.texts()[i].text << " and " << c.texts()[j].text;
      }
    // Each name's lines, found from its first row down where they were
    // drawn, one below the other at one x.
    for (std::size_t i = 0; i < labels.size(); ++i) {
      const double top = 15000 - taken.rowOf[i] * step;
      const CanvasText* first = nullptr;
      for (const CanvasText& t : c.texts())
        if (std::abs(t.y - top) < 1e-6 && labels[i].text.rfind(t.text, 0) == 0 &&
            (first == nullptr || std::abs(t.x - labels[i].x) < std::abs(first->x - labels[i].x)))
          first = &t;
      ASSERT_NE(first, nullptr) << labels[i].text;
      std::string read;
      int lines = 0;
      for (double y = top; read.size() < labels[i].text.size(); y -= step, ++lines) {
        const CanvasText* line = nullptr;
        for (const CanvasText& t : c.texts())
          if (std::abs(t.y - y) < 1e-6 && std::abs(t.x - first->x) < 1e-6) line = &t;
        if (line == nullptr) break;
        read += line->text;
      }
      EXPECT_EQ(read, labels[i].text);
      const double half = c.textWidth(labels[i].text) / 2 + TextGap(c);
      if (first->x != labels[i].x) {  // moved in from the sheet's edge
        EXPECT_TRUE(labels[i].x - half < 0 || labels[i].x + half > kSheet) << labels[i].text;
      }
      if (k.oneLineEach) {
        EXPECT_EQ(lines, 1) << labels[i].text;
        EXPECT_EQ(taken.rowOf[i], labels[i].firstRow) << labels[i].text;
      }
    }
  }
}

// Two names under one node where one row has room for one of them whole:
// in both ways of placing rows, the name standing whole elsewhere on the
// page gives way and is the one cut, whichever was given first.
TEST(PlaceNameRows, ANameWholeElsewhereGivesWayToOneWholeNowhereElse) {
  FixedTextMetrics metrics;
  const PageBox bounds{400, 4850, 1600, 5050};  // one row, room for one name whole
  struct Way {
    const char* name;
    RowsTaken (*place)(Canvas&, const PageBox&, const std::vector<RowText>&);
  };
  const Way ways[] = {
      {"in rows",
       [](Canvas& c, const PageBox& box, const std::vector<RowText>& labels) {
         FreeRoom room(c);
         room.setBounds(box);
         return PlaceRows(c, room, labels, 5000, 110, 0, 1, true);
       }},
      {"packed", [](Canvas& c, const PageBox& box, const std::vector<RowText>& labels) {
         return PlaceNameRows(c, box, labels, 5000, 110, 0);
       }}};
  for (const Way& way : ways)
    for (int elsewhere : {-1, 0, 1}) {
      std::vector<RowText> labels = {{1000, "MMMMMMMMMM", 0}, {1000, "NNNNNNNNNN", 0}};
      if (elsewhere >= 0) labels[static_cast<std::size_t>(elsewhere)].wholeElsewhere = true;
      Canvas c = testing::SquarePage(metrics);
      way.place(c, bounds, labels);
      // With neither whole elsewhere, the first along the row stands whole.
      const std::size_t whole = elsewhere == 0 ? 1 : 0;
      std::vector<std::string> drawn;
      for (const CanvasText& t : c.texts()) drawn.push_back(t.text);
      ASSERT_EQ(drawn.size(), 2u) << way.name << " " << elsewhere;
      EXPECT_NE(std::find(drawn.begin(), drawn.end(), labels[whole].text), drawn.end())
          << way.name << " " << elsewhere;
      EXPECT_EQ(std::count_if(drawn.begin(), drawn.end(),
                              [](const std::string& t) { return t.starts_with("…"); }),
                1)
          << way.name << " " << elsewhere;
    }
}

// Two names under one node where one row has room for one of them whole:
// the one placed first stands whole, whichever was given first, even
// where it stands whole elsewhere on the page; else the one not whole
// elsewhere.
TEST(PlaceNameRows, ANamePlacedFirstTakesTheRoom) {
  FixedTextMetrics metrics;
  const PageBox bounds{400, 4850, 1600, 5050};  // one row, room for one name whole
  struct Case {
    int first, elsewhere;
    std::size_t whole;
  };
  const Case cases[] = {{-1, -1, 0}, {1, -1, 1}, {0, -1, 0}, {1, 1, 1}, {0, 0, 0}, {-1, 0, 1}};
  for (bool packed : {false, true})
    for (const Case& k : cases) {
      std::vector<RowText> labels = {{1000, "MMMMMMMMMM", 0}, {1000, "NNNNNNNNNN", 0}};
      if (k.first >= 0) labels[static_cast<std::size_t>(k.first)].placedFirst = true;
      if (k.elsewhere >= 0) labels[static_cast<std::size_t>(k.elsewhere)].wholeElsewhere = true;
      Canvas c = testing::SquarePage(metrics);
      if (packed) {
        PlaceNameRows(c, bounds, labels, 5000, 110, 0);
      } else {
        FreeRoom room(c);
        room.setBounds(bounds);
        PlaceRows(c, room, labels, 5000, 110, 0, 1, true);
      }
      const std::string trace = (packed ? "packed " : "in rows ") + std::to_string(k.first) + " " +
                                std::to_string(k.elsewhere);
      std::vector<std::string> drawn;
      for (const CanvasText& t : c.texts()) drawn.push_back(t.text);
      ASSERT_EQ(drawn.size(), 2u) << trace;
      EXPECT_NE(std::find(drawn.begin(), drawn.end(), labels[k.whole].text), drawn.end()) << trace;
      EXPECT_EQ(std::find(drawn.begin(), drawn.end(), labels[1 - k.whole].text), drawn.end())
          << trace;
    }
}

// Names a placement one after another along the row cuts, though the rows
// hold them all whole: the first names take the places the later ones
// need, and another place of theirs leaves room for both. Each name stands
// whole, its lines of one x one under the other across its node, none on
// another and all inside the bounds.
TEST(PlaceNameRows, NamesCutAlongTheRowAreRepackedWhole) {
  struct Case {
    const char* name;
    int rows;
    std::vector<std::pair<double, int>> names;  // each name's x and length
  };
  const Case cases[] = {
      {"four names in two rows", 2, {{1000, 13}, {1250, 12}, {1600, 7}, {1750, 11}}},
      {"five names in two rows", 2, {{1000, 9}, {1400, 6}, {1550, 12}, {1750, 7}, {1900, 8}}},
      {"five names in three rows", 3, {{1000, 13}, {1200, 13}, {1350, 8}, {1450, 6}, {1800, 11}}},
  };
  FixedTextMetrics metrics;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    std::vector<RowText> labels;
    for (std::size_t i = 0; i < k.names.size(); ++i)
      labels.push_back(
          {k.names[i].first,
           std::string(static_cast<std::size_t>(k.names[i].second), static_cast<char>('A' + i)),
           0});
    Canvas c(metrics);
    c.setLogicalWindow(0, 10000, 10000, -10000);
    c.setPageSize(10000, 10000);
    c.beginDrawing();
    c.setFontSize(100);
    const double step = 110;
    const PageBox bounds{0, 5000 - k.rows * step + 1, 10000, 5050};
    PlaceNameRows(c, bounds, labels, 5000, step, k.rows - 1, {}, 6);

    std::vector<PageBox> boxes;
    for (const CanvasText& t : c.texts()) {
      EXPECT_EQ(t.text.find("\xE2\x80\xA6"), std::string::npos) << t.text;
      boxes.push_back(BoxOf(c, t));
      EXPECT_GE(boxes.back().bottom, bounds.bottom) << t.text;
      EXPECT_LE(boxes.back().top, bounds.top) << t.text;
    }
    for (std::size_t i = 0; i < boxes.size(); ++i)
      for (std::size_t j = i + 1; j < boxes.size(); ++j)
        EXPECT_FALSE(TextOnText(boxes[i], boxes[j], 0))
            << c.texts()[i].text << " and " << c.texts()[j].text;
    // A name's lines, each of its letter only, read from the top down.
    for (const RowText& label : labels) {
      std::string read;
      const CanvasText* first = nullptr;
      for (const CanvasText& t : c.texts())
        if (t.text.front() == label.text.front()) {
          if (first != nullptr) {
            EXPECT_DOUBLE_EQ(t.x, first->x) << label.text;
            EXPECT_LT(t.y, first->y) << label.text;
          }
          if (first == nullptr) first = &t;
          read += t.text;
        }
      EXPECT_EQ(read, label.text);
      ASSERT_NE(first, nullptr);
      const PageBox box = BoxOf(c, *first);
      EXPECT_LE(box.left, label.x) << label.text;
      EXPECT_GE(box.right, label.x) << label.text;
    }
  }
}

// A band of long names crowded past what the rows its bounds hold can
// take, the names on one or two first rows, moved along their rows or not,
// repacked near or farther along: every text is a name's line or the name
// cut at its front (its end after "…"), none on another, all inside the
// bounds. Rows offered past those the bounds hold change nothing: the
// drawing is the same with as many rows offered as there are names (as the
// sheets offer them) as with ten times as many.
TEST(PlaceNameRows, CrowdedBandPastItsRowsKeepsNamesWholeOrCutApartAndInside) {
  struct Case {
    const char* name;
    std::size_t count;
    int chars;
    double apart;
    int rows;  // the first rows the names take by turns
    double bottom;
    int moveSteps;
    bool farther;
  };
  const Case cases[] = {
      {"36 names of 30 characters 300 apart in 6 rows", 36, 30, 300, 1, 12600, 0, false},
      {"36 names of 30 characters, two first rows, moving", 36, 30, 300, 2, 12600, 6, false},
      {"30 names of 40 characters 350 apart, moving farther", 30, 40, 350, 2, 11800, 6, true},
      {"24 names of 20 characters 450 apart, one row's room", 24, 20, 450, 1, 14500, 6, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    FixedTextMetrics metrics(1.25);
    std::vector<RowText> labels;
    for (std::size_t i = 0; i < k.count; ++i)
      labels.push_back({2000 + k.apart * static_cast<double>(i), Name(k.chars, false, i + 1),
                        static_cast<int>(i) % k.rows});
    const PageBox bounds{0, k.bottom, kSheet, 16000};
    auto drawn = [&](int extraRows) {
      Canvas c(metrics);
      c.setLogicalWindow(0, kSheet, kSheet, -kSheet);
      c.setPageSize(11520, 8640);
      c.beginDrawing();
      c.setFontSize(300);
      c.setTextAlign(AlignCentre);
      const double step = 1.05 * c.textHeight("A");
      PlaceNameRows(c, bounds, labels, 15000, step, extraRows, {}, k.moveSteps, k.farther);
      return c;
    };
    const int offered = static_cast<int>(labels.size());
    const Canvas c = drawn(offered);
    const Canvas more = drawn(10 * offered);
    ASSERT_EQ(c.texts().size(), more.texts().size());
    for (std::size_t i = 0; i < c.texts().size(); ++i) {
      EXPECT_EQ(c.texts()[i].text, more.texts()[i].text);
      EXPECT_EQ(c.texts()[i].x, more.texts()[i].x) << c.texts()[i].text;
      EXPECT_EQ(c.texts()[i].y, more.texts()[i].y) << c.texts()[i].text;
    }

    const std::string mark = "\xE2\x80\xA6";
    std::vector<PageBox> boxes;
    for (const CanvasText& t : c.texts()) {
      const bool isCut = t.text.starts_with(mark);
      const std::string part = isCut ? t.text.substr(mark.size()) : t.text;
      EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const RowText& label) {
        return isCut ? label.text.ends_with(part) : label.text.find(part) != std::string::npos;
      })) << t.text;
      boxes.push_back(BoxOf(c, t));
      EXPECT_GE(boxes.back().left, bounds.left) << t.text;
      EXPECT_LE(boxes.back().right, bounds.right) << t.text;
      EXPECT_GE(boxes.back().bottom, bounds.bottom - 1e-6) << t.text;
      EXPECT_LE(boxes.back().top, bounds.top + 1e-6) << t.text;
    }
    for (std::size_t i = 0; i < boxes.size(); ++i)
      for (std::size_t j = i + 1; j < boxes.size(); ++j)
        EXPECT_FALSE(TextOnText(boxes[i], boxes[j], 0))
            << c.texts()[i].text << " and " << c.texts()[j].text;
  }
}

// A trial drawing that asks only how far down the names reach: where the
// names still cut take the last row the bounds hold, it reaches as far as
// the drawing that repacks them; where the rows hold every name (no name
// cut) or the names cut leave rows below them, it is the drawing itself.
TEST(PlaceNameRows, TrialsAskingOnlyTheReachReachAsFarAsTheDrawing) {
  struct Case {
    const char* name;
    int chars;
    double apart;
    double bottom;
    bool lastRowTaken;
  };
  const Case cases[] = {
      {"one name cut in the last row", 12, 600, 13000, true},
      {"a few names cut in a deeper band", 12, 420, 12000, true},
      {"longer names cut in a deeper band", 20, 600, 12000, true},
      {"rows enough for every name", 30, 900, 5000, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    FixedTextMetrics metrics(1.25);
    std::vector<RowText> labels;
    for (std::size_t i = 0; i < 30; ++i)
      labels.push_back({2000 + k.apart * static_cast<double>(i), Name(k.chars, false, i + 1), 0});
    const PageBox bounds{0, k.bottom, kSheet, 16000};
    auto drawn = [&](bool reachOnly, RowsTaken& taken) {
      Canvas c(metrics);
      c.setLogicalWindow(0, kSheet, kSheet, -kSheet);
      c.setPageSize(11520, 8640);
      c.beginDrawing();
      c.setFontSize(300);
      c.setTextAlign(AlignCentre);
      const double step = 1.05 * c.textHeight("A");
      taken = PlaceNameRows(c, bounds, labels, 15000, step, static_cast<int>(labels.size()), {}, 6,
                            true, nullptr, reachOnly);
      return c;
    };
    RowsTaken trial, sheet;
    const Canvas tried = drawn(true, trial);
    const Canvas c = drawn(false, sheet);
    EXPECT_DOUBLE_EQ(trial.bottom, sheet.bottom);
    if (k.lastRowTaken) {
      // Few enough cut that the drawing repacks them.
      EXPECT_GT(NamesCutFrom(tried, 0), 0u);
      EXPECT_LE(NamesCutFrom(tried, 0), labels.size() / 4);
      EXPECT_LT(trial.bottom - 1.05 * c.textHeight("A"), bounds.bottom);
    } else {
      ASSERT_EQ(tried.texts().size(), c.texts().size());
      for (std::size_t i = 0; i < c.texts().size(); ++i) {
        EXPECT_EQ(tried.texts()[i].text, c.texts()[i].text);
        EXPECT_EQ(tried.texts()[i].x, c.texts()[i].x);
        EXPECT_EQ(tried.texts()[i].y, c.texts()[i].y);
      }
    }
  }
}

// The packings kept for a figure's trial layouts change no drawing: names
// packed with a memo stand where they stand without one, for the drawing
// the packing was worked out for, for the same drawing again (taken from
// the memo) and for drawings that differ from it by a text in the names'
// rows or by a name, which are packed anew.
TEST(PlaceNameRows, PackingsKeptForOtherTrialsChangeNoDrawing) {
  FixedTextMetrics metrics;
  const std::vector<std::pair<double, int>> crowded{
      {1000, 13}, {1200, 13}, {1350, 8}, {1450, 6}, {1800, 11}};
  std::vector<RowText> labels;
  for (std::size_t i = 0; i < crowded.size(); ++i)
    labels.push_back(
        {crowded[i].first,
         std::string(static_cast<std::size_t>(crowded[i].second), static_cast<char>('A' + i)), 0});
  std::vector<RowText> renamed = labels;
  renamed[2].text = "CCCCCCCCCCCC";
  const double step = 110;
  const PageBox bounds{0, 5000 - 3 * step + 1, 10000, 5050};
  auto drawn = [&](const std::vector<RowText>& names, bool blocked, PackingMemo* memo) {
    Canvas c(metrics);
    c.setLogicalWindow(0, 10000, 10000, -10000);
    c.setPageSize(10000, 10000);
    c.beginDrawing();
    c.setFontSize(100);
    if (blocked) {
      c.setCurrentX(1150);
      c.setCurrentY(5000 - step);
      c.drawText("X");
    }
    PlaceNameRows(c, bounds, names, 5000, step, 2, {}, 6, memo);
    std::vector<std::tuple<std::string, double, double>> texts;
    for (const CanvasText& t : c.texts()) texts.emplace_back(t.text, t.x, t.y);
    return texts;
  };
  PackingMemo memo;
  for (int pass = 0; pass < 2; ++pass)
    for (bool blocked : {false, true})
      for (const std::vector<RowText>* names : {&labels, &renamed}) {
        SCOPED_TRACE(::testing::Message() << "pass " << pass << (blocked ? ", blocked" : "")
                                          << (names == &renamed ? ", renamed" : ""));
        EXPECT_EQ(drawn(*names, blocked, &memo), drawn(*names, blocked, nullptr));
      }
}

// Names at the right end of a row, placed along x after those before them,
// find the row taken: the last, with no room past it on the sheet, is cut,
// though each name ending at its node leaves room for all. Repacked from
// the places the row gave them, all three stand whole on their one row,
// none on another, each reaching its node, inside the bounds.
TEST(RepackNameRows, NamesAtTheRowsEndPlacedLastStandWholeRepacked) {
  FixedTextMetrics metrics;
  const PageBox bounds{0, 4850, 10000, 5050};  // one row
  const std::vector<RowText> labels = {
      {9000, "AAAAAAAAAA", 0}, {9700, "BBBBBBBBBB", 0}, {9950, "CCCC", 0}};
  Canvas inRows = testing::SquarePage(metrics);
  const RowsTaken taken = PlacedInTheRow(inRows, labels, bounds, true);
  ASSERT_EQ(taken.whole.size(), labels.size());
  EXPECT_TRUE(taken.whole[0] && taken.whole[1]);
  EXPECT_FALSE(taken.whole[2]);
  EXPECT_EQ(inRows.texts().back().text, "…C");

  Canvas c = testing::SquarePage(metrics);
  std::size_t over = 1, overElsewhere = 1;
  RepackNameRows(c, bounds, labels, 5000, 110, 0, {}, 0, taken.whole, over, overElsewhere);
  EXPECT_EQ(over, 0u);
  EXPECT_EQ(overElsewhere, 0u);
  ExpectWholeInTheRow(c, labels, bounds);
}

// Two names at one node on a single row: one stands whole, the other, cut,
// finds no room in its own row. Where its shortest form has a clear place
// beside its node the copy stands there and counts as clear; where the
// bounds leave it none, it is left out, never drawn over the other: lost,
// and counted in over, unless its name stands whole elsewhere on the page.
TEST(RepackNameRows, CutCopiesBesideTheirRowsCountAsClear) {
  FixedTextMetrics metrics;
  struct Case {
    const char* what;
    PageBox bounds;
    bool secondElsewhere;
    std::size_t over, overElsewhere;
    bool leftOut;
  };
  const Case cases[] = {
      {"room beside", {0, 4850, 10000, 5050}, true, 0, 0, false},
      {"room beside, whole nowhere else", {0, 4850, 10000, 5050}, false, 0, 0, false},
      {"hemmed in, whole elsewhere", {4700, 4850, 5300, 5050}, true, 0, 0, true},
      {"hemmed in, whole nowhere else", {4700, 4850, 5300, 5050}, false, 1, 0, true},
  };
  for (const Case& each : cases) {
    const std::vector<RowText> labels = {{5000, "AAAAAAAAAA", 0},
                                         {5000, "BBBBBBBBBB", 0, each.secondElsewhere}};
    Canvas inRows = testing::SquarePage(metrics);
    const RowsTaken taken = PlacedInTheRow(inRows, labels, each.bounds, true);
    ASSERT_EQ(taken.whole.size(), labels.size()) << each.what;
    Canvas c = testing::SquarePage(metrics);
    std::size_t over = 9, overElsewhere = 9;
    RepackNameRows(c, each.bounds, labels, 5000, 110, 0, {}, 0, taken.whole, over, overElsewhere);
    EXPECT_EQ(over, each.over) << each.what;
    EXPECT_EQ(overElsewhere, each.overElsewhere) << each.what;
    ASSERT_EQ(c.texts().size(), each.leftOut ? 1u : 2u) << each.what;
    EXPECT_EQ(c.texts()[0].text, "AAAAAAAAAA") << each.what;
    if (each.leftOut) continue;
    EXPECT_EQ(c.texts()[1].text, "…B") << each.what;
    EXPECT_FALSE(TextOnText(BoxOf(c, c.texts()[0]), BoxOf(c, c.texts()[1]), TextGap(c)))
        << each.what;
  }
}

// Rows of names packed again from the places given them (nullopt for a
// name cut), on one row (bounds one row high, no move along it: a name is
// centred on its node, or ends or begins there): every name the row holds
// stands whole, one whole nowhere else before those whole elsewhere, each
// reaching its node, inside the bounds, no text on another.
TEST(RepackNameRows, RowsRepackedKeepWholeEveryNameTheRowHolds) {
  FixedTextMetrics metrics;
  const std::string a(10, 'A'), b(10, 'B'), c(10, 'C');  // 500 wide each
  struct Case {
    const char* what;
    PageBox bounds;
    std::vector<RowText> labels;
    std::vector<bool> given;  // centred on its node where true, else cut
    std::vector<bool> whole;
  };
  const Case cases[] = {
      // In turn along the row, the first centred, the others beginning at
      // their nodes, all fit up to the bounds' end.
      {"fit in turn along the row",
       {500, 4850, 2450, 5050},
       {{1000, a, 0}, {1300, b, 0}, {1900, c, 0}},
       {true, false, true},
       {true, true, true}},
      // The first centred leaves the second no place; ending at its node,
      // it leaves it the place beginning at its own.
      {"a crowded pair swaps",
       {0, 4850, 10000, 5050},
       {{1000, a, 0}, {1100, b, 0}},
       {true, false},
       {true, true}},
      // Three on one node, room for one whole: the name whole nowhere else.
      {"three on one node",
       {4000, 4850, 6000, 5050},
       {{5000, a, 0, true}, {5000, b, 0, true}, {5000, c, 0}},
       {true, false, false},
       {false, false, true}},
      // A crowded pair amid names that fit: the pair settles, the rest
      // keep their room.
      {"a crowded pair amid others",
       {0, 4850, 10000, 5050},
       {{1000, a, 0}, {1100, b, 0}, {3000, c, 0}, {4000, a + "2", 0}},
       {true, false, true, true},
       {true, true, true, true}},
  };
  for (const Case& k : cases) {
    std::vector<std::optional<PlacedText>> given(k.labels.size());
    for (std::size_t i = 0; i < k.labels.size(); ++i)
      if (k.given[i])
        given[i] = PlacedText{{k.labels[i].text}, {k.labels[i].x, 5000, AlignCentre, 0}, 110};
    Canvas drawn = testing::SquarePage(metrics);
    std::size_t over = 9, overElsewhere = 9;
    RepackNameRows(drawn, k.bounds, k.labels, 5000, 110, 0, {}, 0, given, over, overElsewhere);
    std::vector<std::string> names;
    for (const RowText& label : k.labels) names.push_back(label.text);
    const std::vector<bool> whole = NamesStandingWhole(drawn, names);
    EXPECT_EQ(whole, k.whole) << k.what;
    std::vector<PageBox> boxes;
    for (const CanvasText& t : drawn.texts()) {
      boxes.push_back(BoxOf(drawn, t));
      EXPECT_GE(boxes.back().left, k.bounds.left) << k.what << ": " << t.text;
      EXPECT_LE(boxes.back().right, k.bounds.right) << k.what << ": " << t.text;
      for (const RowText& label : k.labels)
        if (t.text == label.text) {
          EXPECT_LE(boxes.back().left, label.x) << k.what << ": " << t.text;
          EXPECT_GE(boxes.back().right, label.x) << k.what << ": " << t.text;
        }
    }
    for (std::size_t i = 0; i < boxes.size(); ++i)
      for (std::size_t j = i + 1; j < boxes.size(); ++j)
        EXPECT_FALSE(TextOnText(boxes[i], boxes[j], TextGap(drawn)))
            << k.what << ": " << drawn.texts()[i].text << " and " << drawn.texts()[j].text;
  }
}

// Names whose nodes stand closer than the names are wide: centred on their
// nodes, in a row of their own, one is cut; each placed as far towards the
// row's start as it may stand while spanning its node, all stand whole,
// apart, inside the bounds.
TEST(SweepNameRows, NamesPackedAlongTheRowStandWholeWhereCentredOnesAreCut) {
  FixedTextMetrics metrics;
  const PageBox bounds{0, 4850, 10000, 5050};  // one row
  const std::vector<RowText> labels = {
      {1000, "AAAAAAAAAA", 0}, {1300, "BBBBBBBBBB", 0}, {1900, "CCCCCCCCCC", 0}};
  {
    Canvas centred = testing::SquarePage(metrics);
    const RowsTaken taken = PlacedInTheRow(centred, labels, bounds, false);
    EXPECT_LT(std::count_if(taken.whole.begin(), taken.whole.end(),
                            [](const auto& whole) { return whole.has_value(); }),
              3);
  }
  Canvas c = testing::SquarePage(metrics);
  std::size_t over = 1;
  const RowsTaken taken = SweepNameRows(c, bounds, labels, 5000, 110, 0, {}, 1, over);
  EXPECT_EQ(over, 0u);
  ExpectWholeInTheRow(c, labels, bounds);
  for (const std::optional<PlacedText>& whole : taken.whole) EXPECT_TRUE(whole.has_value());
  // A name whole elsewhere gives way: placed after the others, it is the
  // one cut.
  std::vector<RowText> elsewhere = labels;
  elsewhere[0].wholeElsewhere = true;
  elsewhere.push_back({1150, "DDDDDDDDDD", 0});
  Canvas d = testing::SquarePage(metrics);
  const RowsTaken given = SweepNameRows(d, bounds, elsewhere, 5000, 110, 0, {}, 1, over);
  EXPECT_FALSE(given.whole[0].has_value());
  EXPECT_TRUE(given.whole[1] && given.whole[2] && given.whole[3]);
}

// A name set in room of its own, between rows of texts that leave it room
// to span its node (x 5000) only in some places: whole on one line in the
// first clear row below the top, or broken into lines where no row holds
// it on one; its own copy cut short gives way, another name's stays; with
// no room, nothing changes.
TEST(PlaceNameWhereClear, SetsTheNameWholeInTheFirstRoomSpanningItsNode) {
  FixedTextMetrics metrics;
  const std::string name = "NNNNNNNNNNNNNNNNNNN1";  // 1000 wide
  const std::vector<std::string> names = {name, "NNNNNNNNNNNNNNNNNNN2"};
  const std::string wide(40, 'M');  // 2000 wide
  auto put = [](Canvas& c, double x, double y, const std::string& text) {
    c.setTextAlign(AlignStart);
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.drawText(text);
  };
  struct Case {
    const char* what;
    void (*draw)(Canvas&, const std::string&, decltype(put)&);
    bool found;
    std::size_t lines;  // the name's lines where found
    double top;         // the highest its first line may stand
  };
  const Case cases[] = {
      {"two rows over the node taken: the row below them",
       [](Canvas& c, const std::string& w, decltype(put)& p) {
         p(c, 4000, 8000, w);
         p(c, 4000, 7900, w);
       },
       true, 1, 7800},
      {"a window 600 wide down to the bottom: in two lines",
       [](Canvas& c, const std::string& w, decltype(put)& p) {
         for (double y = 8000; y > 5900; y -= 100) {
           p(c, 2700, y, w);
           p(c, 5300, y, w);
         }
       },
       true, 2, 8000},
      {"its copy in the room, another's beside",
       [](Canvas& c, const std::string&, decltype(put)& p) {
         p(c, 4800, 8000, "…N1");
         p(c, 6000, 8000, "…N2");
       },
       true, 1, 8000},
      {"every row taken across the node's reach",
       [](Canvas& c, const std::string& w, decltype(put)& p) {
         for (double y = 8000; y > 5900; y -= 100) p(c, 3900, y, w + w);
       },
       false, 0, 0},
  };
  for (const Case& k : cases) {
    Canvas c = testing::SquarePage(metrics);
    k.draw(c, wide, put);
    const std::vector<CanvasText> before = c.texts();
    c.setFontSize(100);
    const bool found = PlaceNameWhereClear(c, {}, names, 0, 5000, 8000, 6000);
    EXPECT_EQ(found, k.found) << k.what;
    if (!found) {
      EXPECT_EQ(c.texts().size(), before.size()) << k.what;
      continue;
    }
    std::vector<const CanvasText*> lines;
    for (const CanvasText& t : c.texts())
      if (name.find(t.text) != std::string::npos && !t.text.empty() && t.text != "N")
        lines.push_back(&t);
    ASSERT_EQ(lines.size(), k.lines) << k.what;
    EXPECT_TRUE(NamesStandingWhole(c, names)[0]) << k.what;
    EXPECT_LE(lines.front()->y, k.top + 1e-9) << k.what;
    EXPECT_GE(lines.front()->y, k.top - 100) << k.what;
    double left = 1e9, right = -1e9;
    for (const CanvasText* t : lines) {
      const PageBox box = BoxOf(c, *t);
      left = std::min(left, box.left);
      right = std::max(right, box.right);
    }
    EXPECT_LT(left, 5000) << k.what;
    EXPECT_GT(right, 5000) << k.what;
    // No text of the name lies on another.
    for (const CanvasText* t : lines)
      for (const CanvasText& other : c.texts())
        if (&other != t && std::find(lines.begin(), lines.end(), &other) == lines.end()) {
          EXPECT_FALSE(TextOnText(BoxOf(c, *t), BoxOf(c, other), 0))
              << k.what << ": " << t->text << " on " << other.text;
        }
    const bool ownCopy = std::any_of(c.texts().begin(), c.texts().end(),
                                     [](const CanvasText& t) { return t.text == "…N1"; });
    const bool otherCopy = std::any_of(c.texts().begin(), c.texts().end(),
                                       [](const CanvasText& t) { return t.text == "…N2"; });
    EXPECT_FALSE(ownCopy) << k.what;
    if (std::string(k.what).starts_with("its copy")) {
      EXPECT_TRUE(otherCopy) << k.what;
    }
  }
}

// Names set in turn among rows that leave room in patches, each giving
// way to its own copies cut short (the first erased before a later name
// asks for room), set alike as when each is set on its own in turn: the
// same texts at the same places, the copies of names that found no room
// left standing.
TEST(PlaceNamesWhereClear, SetsEachNameAsPlacedOneAtATime) {
  FixedTextMetrics metrics;
  const std::vector<std::string> names = {"NNNNNNNNNNNNNNNNNNN1", "NNNNNNNNNNNNNNNNNNN2",
                                          "NNNNNNNNNNNNNNNNNNN3", "NNNNNNNNNNNNNNNNNNN4"};
  auto put = [](Canvas& c, double x, double y, const std::string& text) {
    c.setTextAlign(AlignStart);
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.drawText(text);
  };
  Canvas c = testing::SquarePage(metrics);
  const std::string wide(40, 'M');  // 2000 wide
  for (double y = 8000; y > 5900; y -= 100) {
    put(c, 300, y, wide);
    if (y < 7500) put(c, 3700, y, wide);
    if (y > 6500) put(c, 6300, y, wide);
    put(c, 8400, y, wide);
  }
  put(c, 2800, 8000, "…N1");
  put(c, 2800, 7300, "…N2");
  put(c, 5200, 7000, "…N3");
  put(c, 9000, 6100, "…N4");
  c.setFontSize(100);
  const std::vector<NameToPlace> each = {{0, 2600}, {1, 3000}, {2, 5400}, {3, 9300}};
  Canvas oneByOne = c;
  std::size_t found = 0;
  for (const NameToPlace& name : each)
    found += PlaceNameWhereClear(oneByOne, {}, names, name.which, name.x, 8000, 6000) ? 1 : 0;
  ASSERT_GE(found, 2u);
  ASSERT_LT(found, each.size());
  EXPECT_EQ(PlaceNamesWhereClear(c, {}, names, each, 8000, 6000), found);
  ASSERT_EQ(c.texts().size(), oneByOne.texts().size());
  for (std::size_t i = 0; i < c.texts().size(); ++i) {
    EXPECT_EQ(c.texts()[i].text, oneByOne.texts()[i].text) << i;
    EXPECT_EQ(c.texts()[i].x, oneByOne.texts()[i].x) << i;
    EXPECT_EQ(c.texts()[i].y, oneByOne.texts()[i].y) << i;
  }
}

}  // namespace
}  // namespace girvane
