// ScreenDescription to JSON.
#include "mirror/description_json.hpp"

#include <cmath>

#include "engine/value.hpp"

namespace taveru::mirror {

namespace {

// Whole layout units are exact enough for a rectangle a finger presses.
std::string number(double v) { return std::to_string(static_cast<long>(std::lround(v))); }

}  // namespace

// json_quote supplies the quotes around each text, so the literals here must not add their own.
std::string to_json(const ScreenDescription& d) {
  std::string out = "{\"lines\":[";
  for (std::size_t i = 0; i < d.lines.size(); ++i) {
    // The comma goes before each item except the first, so an empty list stays [] and none ends in
    // a comma.
    if (i) out += ',';
    out += "{\"speaker\":" + json_quote(d.lines[i].speaker) + ",\"text\":" + json_quote(d.lines[i].text) + '}';
  }
  out += "],\"buttons\":[";
  for (std::size_t i = 0; i < d.buttons.size(); ++i) {
    const ReadButton& b = d.buttons[i];
    if (i) out += ',';
    // Each value is rounded on its own: an x of 10.4 gives 10, a w of 99.5 gives 100.
    out += "{\"label\":" + json_quote(b.label) + ",\"state\":" + json_quote(b.state) + ",\"x\":" + number(b.x) +
           ",\"y\":" + number(b.y) + ",\"w\":" + number(b.w) + ",\"h\":" + number(b.h) + '}';
  }
  out += "],\"summary\":" + json_quote(d.summary) + '}';
  return out;
}

}  // namespace taveru::mirror
