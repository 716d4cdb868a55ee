// Dialogue speakers: each shows one line of its content slot for the current scene, letter
// by letter, under the speaker's name tag. The director shows and hides them.
#pragma once

#include <optional>
#include <string_view>

#include "content/content_table.hpp"
#include "engine/instance.hpp"
#include "shell/typewriter.hpp"

namespace taveru {

enum class SpeakerSide { left, right };

struct SpeakerPlacement {
  double line_x, line_y;  // centre x and top of the first line
  double wrap;            // wrap width
  double tag_x, tag_y;    // centre x and top of the name tag
};

// Where a speaker of `side` draws in `episode`; for episodes 7 to 15 relative to its
// balloon at (bx, by). Nothing for episodes outside 1 to 15.
std::optional<SpeakerPlacement> speaker_placement(SpeakerSide side, int episode, double bx, double by);

// The name tag of the left or right speakers of `episode`, or nothing.
std::optional<std::string_view> speaker_tag(SpeakerSide side, int episode);

class Speaker : public Instance {
 public:
  Speaker(content::Slot slot, SpeakerSide side) : slot_(slot), side_(side) {}
  void on_create(Game& game) override;
  void on_step(Game& game) override;
  void on_draw(Game& game) override;

  const Typewriter& reveal() const { return reveal_; }

 private:
  content::Slot slot_;
  SpeakerSide side_;
  Typewriter reveal_;
};

// The side speakers of episode 4 ("NUR" and "ANTO"), each at its fixed place.
class SideSpeaker : public Instance {
 public:
  explicit SideSpeaker(content::Slot slot) : slot_(slot) {}
  void on_create(Game& game) override;
  void on_step(Game& game) override;
  void on_draw(Game& game) override;

  const Typewriter& reveal() const { return reveal_; }

 private:
  content::Slot slot_;
  Typewriter reveal_;
};

}  // namespace taveru
