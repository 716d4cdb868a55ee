// The size of the layout every scene is placed in, in layout units: a landscape stage that a
// window, a screenshot and the page each scale to fit, with bars on the sides that do not.
// Things parked outside it (x 1300, y 1000 and the like) are alive but out of view.
#pragma once

namespace taveru {

inline constexpr int layout_width = 1024;
inline constexpr int layout_height = 680;

}  // namespace taveru
