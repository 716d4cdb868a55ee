// The paper war's field as plain rules: the centre line at x = 500, the two zones beyond
// the centre strip 455..545, and the mirror point a shot lands on.
#pragma once

namespace taveru::paper {

inline constexpr double centre = 500;
inline constexpr double left_edge_of_strip = 455;   // x below this is the left zone
inline constexpr double right_edge_of_strip = 545;  // x above this is the right zone

enum class Zone { left, strip, right };

constexpr Zone zone_of(double x) {
  if (x > right_edge_of_strip) return Zone::right;
  if (x < left_edge_of_strip) return Zone::left;
  return Zone::strip;
}

}  // namespace taveru::paper
