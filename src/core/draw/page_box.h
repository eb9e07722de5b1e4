#pragma once
// A rectangle of the page, as the figures measure texts and the room
// between them.

namespace girvane {

// A rectangle of the page in logical units, y growing upwards. A box
// kept clear for a text whose line no other text may share any part of (a
// figure's caption) holds its whole line: texts kept clear of it may not
// meet its rows even by the little the lines of a font may otherwise
// share.
struct PageBox {
  double left = 0, bottom = 0, right = 0, top = 0;
  bool wholeLine = false;
};

}  // namespace girvane
