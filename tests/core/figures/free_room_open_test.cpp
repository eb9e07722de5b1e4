// How far along its row a text must move to open may be asked with a
// farthest shift that matters: a sweep along the rows wants only to know
// whether the text opens before its last place. Within farthest, the
// answer must be the one asked without it; past farthest, the answer must
// say so (lie past farthest too), or a sweep would try a place that is not
// clear or skip one that is.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/figures/square_page.h"
#include "draw/text_metrics.h"
#include "figures/text_place.h"

namespace girvane {
namespace {

// A page of seeded texts in a few rows, crowded or sparse, lines across
// some of them and boxes kept clear, as name rows find them.
Canvas CrowdedRows(const TextMetrics& metrics, std::mt19937_64& rng, std::vector<PageBox>& kept) {
  Canvas c = testing::SquarePage(metrics);
  c.setTextAlign(AlignStart);
  const std::vector<std::string> words = {"A", "NODE", "N12", "LONG-NAME-OF-A-NODE", "XY"};
  for (double y = 9000; y > 1000; y -= 1500) {
    const double spacing = 150 + static_cast<double>(rng() % 900);
    for (double x = static_cast<double>(rng() % 300); x < 10000;
         x += spacing + static_cast<double>(rng() % 400)) {
      c.setCurrentX(x);
      c.setCurrentY(y);
      c.drawText(words[rng() % words.size()]);
    }
    if (rng() % 2 == 0) {
      const double x = static_cast<double>(rng() % 9000);
      c.drawLine(x, y + 100, x + 20, y - 400);
    }
    if (rng() % 2 == 0) {
      const double x = static_cast<double>(rng() % 9000);
      kept.push_back({x, y - 200, x + 300 + static_cast<double>(rng() % 800), y});
    }
  }
  return c;
}

TEST(FreeRoomOpening, AsFarAsAskedAnswersAsUnboundedOrSaysItLiesFarther) {
  FixedTextMetrics metrics;
  std::mt19937_64 rng(424242);
  for (int page = 0; page < 8; ++page) {
    std::vector<PageBox> kept;
    const Canvas c = CrowdedRows(metrics, rng, kept);
    FreeRoom room(c);
    room.keepClear(kept);
    int bounded = 0;
    for (int probe = 0; probe < 400; ++probe) {
      const double x = static_cast<double>(rng() % 10000);
      const double y = 9100 - static_cast<double>(rng() % 8200);
      const double width = 50 + static_cast<double>(rng() % 1500);
      const PageBox box{x, y - 120, x + width, y};
      const double gap = (rng() % 2) * 25.0;
      const double farthest = static_cast<double>(rng() % 3000);
      const double right = room.openRight(box, gap, 0);
      const double rightWithin = room.openRight(box, gap, 0, farthest);
      if (right <= farthest) {
        EXPECT_EQ(rightWithin, right) << "page " << page << " probe " << probe;
      } else {
        EXPECT_GT(rightWithin, farthest) << "page " << page << " probe " << probe;
        ++bounded;
      }
      const double left = room.openLeft(box, gap, 0);
      const double leftWithin = room.openLeft(box, gap, 0, -farthest);
      if (left >= -farthest) {
        EXPECT_EQ(leftWithin, left) << "page " << page << " probe " << probe;
      } else {
        EXPECT_LT(leftWithin, -farthest) << "page " << page << " probe " << probe;
        ++bounded;
      }
    }
    // The seeded rows are crowded enough that some answers lie farther
    // than asked, and sparse enough that others do not.
    EXPECT_GT(bounded, 0) << "page " << page;
    EXPECT_LT(bounded, 800) << "page " << page;
  }
}

}  // namespace
}  // namespace girvane
