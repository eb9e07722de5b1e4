#pragma once
// Parts the member, section and block windows share: the three read-only
// total boxes (button-face colour, right-aligned, written by the window only;
// "Text2_0" members, "Text2_1" sections, "Text2_2" blocks) and the fixed
// notes below the grid.
#include <array>
#include <span>

#include "draw/rgb.h"
#include "model/dataset.h"

class QBoxLayout;
class QLineEdit;
class QWidget;

namespace girvane::gui {

using TotalBoxes = std::array<QLineEdit*, 3>;

struct TotalBoxPlace {
  int index;            // 0 members, 1 sections, 2 blocks
  const char* caption;  // "部材長[m]："
};

// The boxes in the order given, each after its caption, added to `row`.
void AddTotalBoxes(QWidget* parent, QBoxLayout& row, std::span<const TotalBoxPlace> order,
                   TotalBoxes& boxes);
// The stored member, section and block totals, "0.0000".
void ShowTotals(const TotalBoxes& boxes, const DataSet& ds);
// The colour of a box's text (the running totals turn it red).
void SetTotalColour(QLineEdit& box, Rgb colour);
Rgb TotalColour(const QLineEdit& box);

// Labels "Label2_0", "Label2_1", ... one under the other.
void AddNotes(QWidget* parent, QBoxLayout& layout, std::span<const char* const> notes);

}  // namespace girvane::gui
