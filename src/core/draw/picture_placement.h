#pragma once
// Where a picture (a finished drawing) goes when it is placed into a
// rectangle of a page.

namespace girvane {

struct PlacedRect {
  double left = 0.0;
  double top = 0.0;
  double width = 0.0;
  double height = 0.0;
  bool operator==(const PlacedRect&) const = default;
};

// Placement modes of the print pages.
inline constexpr int PictureFitCentred = 10;  // whole picture, proportions kept, centred
inline constexpr int PictureStretch = 11;     // the picture fills the rectangle

// The rectangle the picture of the given size takes inside target. Mode 10
// keeps its proportions and centres it; mode 11 and any other mode stretch
// it over the whole target. A picture without extent fills the target.
PlacedRect PlacePicture(double pictureWidth, double pictureHeight, const PlacedRect& target,
                        int mode);

}  // namespace girvane
