// The typewriter reveal shared by every text that appears letter by letter: nothing on the
// first frame, then one character (code point) per frame, a "#" counting as one.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/utf8.hpp"

namespace taveru {

struct Typewriter {
  int at = 1;        // 1-based position in teks of the next character to reveal
  std::string teks;  // the full text, as of the last step
  std::string tek;   // the part revealed so far

  // One frame: reveal the next character of the text held so far, then take `full` as the
  // text. The order is what makes the first frame show nothing.
  void step(std::string_view full) {
    if (static_cast<std::size_t>(at) <= utf8::length(teks)) {
      tek += utf8::at(teks, static_cast<std::size_t>(at));
      ++at;
    }
    teks = std::string(full);
  }

  // The texts were reloaded: as many characters stay revealed as before, now taken from
  // `full`, so the new text shows at once and a reveal under way goes on in it. A reveal
  // that holds no text yet is left to take it in its next step, which keeps that step's
  // frame empty as always.
  void rebase(std::string_view full) {
    if (teks.empty()) return;
    const std::size_t shown = std::min(static_cast<std::size_t>(at - 1), utf8::length(full));
    tek = std::string(utf8::prefix(full, shown));
    at = static_cast<int>(shown) + 1;
    teks = std::string(full);
  }

  // The whole text stands revealed (a reveal that holds no text yet is not complete).
  bool complete() const { return !teks.empty() && tek == teks; }

  void reset() { *this = Typewriter{}; }
};

}  // namespace taveru
