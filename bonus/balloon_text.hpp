// Where a balloon writes its text and where its picture stands, worked out from the
// balloon's position by one function per balloon: its drawing and the texts' fit check
// both call it, so the check measures the balloon the screen shows.
#pragma once

#include "engine/text_layout.hpp"

namespace taveru {

struct BalloonText {
  TextStyle style;                      // font, colour, alignment and wrap of the text
  double text_x = 0, text_y = 0;        // the text's top centre
  double picture_x = 0, picture_y = 0;  // where the picture's origin (its centre) stands
};

}  // namespace taveru
