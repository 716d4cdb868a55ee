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

// Where a side speaker of episode 4 (text_kiri or text_kanan) draws, and its tag.
SpeakerPlacement side_remark_placement(content::Slot slot);
std::string_view side_remark_tag(content::Slot slot);

// The name tag of the left or right speakers of `episode`, or nothing.
std::optional<std::string_view> speaker_tag(SpeakerSide side, int episode);

// A speaker of the two exchanges (text_org, text_ku, text_org2, text_ku2) or one of the
// side speakers of episode 4 (text_kiri "NUR", text_kanan "ANTO"), which speak only there
// and at places of their own.
class Speaker final : public Instance {
 public:
  Speaker(content::Slot slot, SpeakerSide side) : slot_(slot), side_(side) {}
  void on_create(Game& game) override;
  void on_step(Game& game) override;
  void on_draw(Game& game) override;
  bool typing() const override { return !reveal_.complete(); }
  void on_data_reloaded(Game& game) override;

  const Typewriter& reveal() const { return reveal_; }

 private:
  bool side_remark() const { return slot_ == content::Slot::text_kiri || slot_ == content::Slot::text_kanan; }
  content::Slot slot_;
  SpeakerSide side_;
  Typewriter reveal_;
};

}  // namespace taveru
