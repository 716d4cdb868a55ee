// What the player can read and press on one frame, in words: the lines standing whole with
// their speakers, the buttons with their labels, states and places, and for the games that
// are pictures more than words, one sentence on what the picture shows. The page turns it
// into its accessibility tree; tests compare it with the texts on screen.
#pragma once

#include <string>
#include <vector>

namespace taveru::mirror {

// A line the player can read, once it stands whole. `speaker` is its name tag ("MAMA"),
// empty for narration and captions.
struct ReadLine {
  std::string speaker;
  std::string text;
  friend bool operator==(const ReadLine&, const ReadLine&) = default;
};

// A button as drawn: its label, its state in words ("terkunci", a dial's digit; empty for
// none) and its rectangle in layout units. A press at its centre is a tap on it.
struct ReadButton {
  std::string label;
  std::string state;
  double x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const ReadButton&, const ReadButton&) = default;
};

struct ScreenDescription {
  std::vector<ReadLine> lines;      // in drawing order
  std::vector<ReadButton> buttons;  // in reading order: rows from the top, each from the left
  std::string summary;              // one sentence for a game of pictures; empty elsewhere
  friend bool operator==(const ScreenDescription&, const ScreenDescription&) = default;
};

// "MAMA: Bangun!" for a spoken line, the text alone for narration.
std::string spoken(const ReadLine& line);

}  // namespace taveru::mirror
