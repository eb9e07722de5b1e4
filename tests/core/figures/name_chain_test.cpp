#include "figures/name_chain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/figures/repeated_name.h"
#include "core/figures/square_page.h"
#include "draw/text_metrics.h"

namespace girvane {
namespace {

std::string Name(const char* character, int count) {
  return testing::RepeatedName(character, count);
}

const CanvasText* Drawn(const Canvas& c, const std::string& text) {
  for (const CanvasText& t : c.texts())
    if (t.text == text) return &t;
  return nullptr;
}

ChainRows TwoRows(double gap = 25) {
  return {{5000}, 110, 2, 1, gap, {0, 0, 10000, 10000}};
}

// Four names of 12 characters under marks a little closer than their
// width, the second row taken on the right (a caption to come). Name by
// name, the first would keep its own place, the second would begin at its
// mark in the first row, where the third needs the room, and the third
// would have none; chosen together, every name stands whole, apart from its
// neighbours and between their marks.
TEST(PlaceNameChain, NeighboursChosenTogetherKeepEveryNameWhole) {
  FixedTextMetrics metrics;
  Canvas c = testing::SquarePage(metrics);
  FreeRoom room(c);
  room.keepClear({{2800, 4790, 10000, 4890}});
  const std::vector<ChainName> names = {{Name("仮", 12), 1000, {}},
                                        {Name("設", 12), 2220, {}},
                                        {Name("支", 12), 3770, {}},
                                        {Name("点", 12), 4500, {}}};
  PlaceNameChain(c, room, names, TwoRows());
  ASSERT_EQ(c.texts().size(), 4u);
  for (const ChainName& name : names) EXPECT_NE(Drawn(c, name.name), nullptr) << name.name;
  std::vector<PageBox> boxes;
  for (const CanvasText& t : c.texts()) {
    c.setFontSize(t.fontSize);
    boxes.push_back(TextBoxAt(c, t.x, t.y, t.align, t.text));
  }
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size(); ++j)
      EXPECT_FALSE(TextOnText(boxes[i], boxes[j], 25)) << i << " " << j;
  for (std::size_t i = 1; i + 1 < names.size(); ++i) {
    EXPECT_GT(boxes[i].left, names[i - 1].x);
    EXPECT_LT(boxes[i].right, names[i + 1].x);
  }

  // Name by name, each at its first clear place among the same ones: the
  // third is cut.
  Canvas alone = testing::SquarePage(metrics);
  FreeRoom own(alone);
  own.keepClear({{2800, 4790, 10000, 4890}});
  for (std::size_t i = 0; i < names.size(); ++i) {
    own.setBounds({i > 0 ? names[i - 1].x + 25 : 0, 0,
                   i + 1 < names.size() ? names[i + 1].x - 25 : 10000, 10000});
    std::vector<TextSpot> spots;
    for (int align : {AlignCentre, AlignStart, AlignEnd})
      for (int row = 0; row < 2; ++row)
        spots.push_back({names[i].x, 5000 - row * 110.0, align, row + (align != AlignCentre)});
    if (auto placed = FindNamePlace(alone, own, names[i].name, spots, 110, 1, 25))
      DrawPlaced(alone, *placed);
  }
  EXPECT_EQ(Drawn(alone, Name("支", 12)), nullptr);
}

// A name with no whole place between its neighbours' marks keeps as much
// of its end as fits there, after "…"; let free of them, it breaks into
// lines past them instead. An empty name is drawn at its own place, and a
// line that follows a name goes under its last line wherever it stands.
TEST(PlaceNameChain, CutBetweenItsNeighboursOrFreeOfThem) {
  FixedTextMetrics metrics;
  {
    Canvas c = testing::SquarePage(metrics);
    FreeRoom room(c);
    const std::vector<ChainName> names = {
        {"A", 1000, {}}, {Name("仮", 8), 1400, {}}, {"B", 1800, {}}, {"", 3000, {}}};
    PlaceNameChain(c, room, names, {{5000}, 110, 1, 1, 25, {0, 0, 10000, 10000}});
    EXPECT_NE(Drawn(c, "…" + Name("仮", 6)), nullptr);  // 1025 .. 1775 holds seven
    const CanvasText* empty = Drawn(c, "");
    ASSERT_NE(empty, nullptr);
    EXPECT_DOUBLE_EQ(empty->x, 3000);
  }
  {
    Canvas c = testing::SquarePage(metrics);
    FreeRoom room(c);
    ChainRows rows{{5000}, 110, 3, 2, 25, {0, 0, 10000, 10000}, false};
    const std::vector<ChainName> names = {{Name("仮", 8), 1400, "R=1"}};
    PlaceNameChain(c, room, names, rows);
    const CanvasText* first = Drawn(c, Name("仮", 8));
    const CanvasText* below = Drawn(c, "R=1");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(below, nullptr);
    EXPECT_DOUBLE_EQ(below->y, first->y - 110);
  }
}

// Two names of 8 characters under marks 800 apart, in one row between
// bounds that hold only one of them whole: the one already whole elsewhere
// on the page is cut, whichever of the two it is, so that the page shows
// each name whole once; which stood whole is told in the order given.
TEST(PlaceNameChain, ANameWholeElsewhereIsTheOneCut) {
  FixedTextMetrics metrics;
  const std::string left = Name("仮", 8), right = Name("設", 8);
  struct Case {
    bool leftElsewhere, rightElsewhere;
    std::vector<bool> stood;
  };
  const Case cases[] = {{true, false, {false, true}}, {false, true, {true, false}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.leftElsewhere ? "left whole elsewhere" : "right whole elsewhere");
    Canvas page = testing::SquarePage(metrics);
    FreeRoom room(page);
    // Given right to left: the answer keeps the order given.
    const std::vector<ChainName> names = {{right, 3300, {}, c.rightElsewhere},
                                          {left, 2500, {}, c.leftElsewhere}};
    const std::vector<bool> stood =
        PlaceNameChain(page, room, names, {{5000}, 110, 1, 1, 25, {2000, 0, 3800, 10000}, false});
    EXPECT_EQ(stood, (std::vector<bool>{c.stood[1], c.stood[0]}));
    EXPECT_EQ(Drawn(page, left) != nullptr, c.stood[0]);
    EXPECT_EQ(Drawn(page, right) != nullptr, c.stood[1]);
    ASSERT_EQ(page.texts().size(), 2u);
    for (const CanvasText& t : page.texts()) EXPECT_FALSE(t.text.empty());
  }
}

// The same two names where neither has a whole place at its own mark: the
// room left of both holds one of them whole, moved along the row. The one
// standing whole nowhere else on the page takes it, whichever of the two it
// is and whichever lies nearer, and the other is cut, clear of it.
TEST(PlaceNameChain, ANameWholeNowhereElseMovesFirst) {
  FixedTextMetrics metrics;
  const std::string left = Name("仮", 8), right = Name("設", 8);
  struct Case {
    bool leftElsewhere, rightElsewhere;
    std::vector<bool> stood;
  };
  const Case cases[] = {{true, false, {false, true}}, {false, true, {true, false}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.leftElsewhere ? "left whole elsewhere" : "right whole elsewhere");
    Canvas page = testing::SquarePage(metrics);
    FreeRoom room(page);
    room.keepClear({{4200, 0, 10000, 10000}});
    const std::vector<ChainName> names = {{left, 5000, {}, c.leftElsewhere},
                                          {right, 5300, {}, c.rightElsewhere}};
    ChainRows rows{{5000}, 110, 1, 1, 25, {2700, 0, 10000, 10000}, false};
    rows.farther = ShiftsAcross(10000, 100);
    EXPECT_EQ(PlaceNameChain(page, room, names, rows), c.stood);
    EXPECT_EQ(Drawn(page, left) != nullptr, c.stood[0]);
    EXPECT_EQ(Drawn(page, right) != nullptr, c.stood[1]);
    ASSERT_EQ(page.texts().size(), 2u);
    std::vector<PageBox> boxes;
    for (const CanvasText& t : page.texts()) {
      page.setFontSize(t.fontSize);
      boxes.push_back(TextBoxAt(page, t.x, t.y, t.align, t.text));
      EXPECT_LE(boxes.back().right, 4200);
    }
    EXPECT_FALSE(TextOnText(boxes[0], boxes[1], 25));
  }
}

}  // namespace
}  // namespace girvane
