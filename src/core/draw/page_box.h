#pragma once
// A rectangle of the page, as the figures measure texts and the room
// between them.

namespace girvane {

// A rectangle of the page in logical units, y growing upwards.
struct PageBox {
  double left = 0, bottom = 0, right = 0, top = 0;
};

}  // namespace girvane
