/*
 * Computes the rectangle a picture takes inside a target box, either fitted whole and centred or
 * stretched over it.
 */
#include "draw/picture_placement.h"

#include <algorithm>

namespace girvane {

PlacedRect PlacePicture(double pictureWidth, double pictureHeight, const PlacedRect& target,
                        int mode) {
  // The negated tests send zero, negative and NaN sizes to the whole target.
  if (mode != PictureFitCentred || !(pictureWidth > 0) || !(pictureHeight > 0)) return target;
  // A 200 by 100 picture in a 100 by 100 box scales by 0.5 to 100 by 50, with a top offset of 25.
  double scale = std::min(target.width / pictureWidth, target.height / pictureHeight);
  double width = pictureWidth * scale;
  double height = pictureHeight * scale;
  return {target.left + (target.width - width) / 2.0, target.top + (target.height - height) / 2.0,
          width, height};
}

}  // namespace girvane
