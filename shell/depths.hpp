// Drawing depths shared by every scene: higher is further back.
#pragma once

namespace taveru::depths {

inline constexpr int background = 1000;
inline constexpr int figure = 100;
inline constexpr int portrait = 90;
inline constexpr int panel = 60;
inline constexpr int balloon = 50;
inline constexpr int text = 30;
inline constexpr int button = 20;
inline constexpr int curtain = -100;

}  // namespace taveru::depths
