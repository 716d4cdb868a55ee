// Dialogue speakers: each shows one line of its content slot for the current scene, letter
// by letter, under the speaker's name tag. The director shows and hides them.
#pragma once

#include <optional>
#include <string_view>

#include "content/content_table.hpp"
#include "content/episode_staging.hpp"
#include "engine/instance.hpp"
#include "shell/typewriter.hpp"

namespace taveru {

enum class SpeakerSide { left, right };

using content::SpeakerPlacement;

// Whether a speaker of `side` writes in its balloon in `episode`, following it wherever
// it stands, rather than at a fixed place.
bool writes_in_balloon(SpeakerSide side, int episode);

// Where a speaker of `side` draws in `episode`; when it writes in its balloon, relative to
// the balloon at (bx, by). Nothing for an episode the table does not have.
std::optional<SpeakerPlacement> speaker_placement(SpeakerSide side, int episode, double bx, double by);

// Where a side speaker (text_kiri or text_kanan) draws in `episode`, and its tag; nothing
// in an episode without side remarks.
std::optional<SpeakerPlacement> side_remark_placement(int episode, content::Slot slot);
std::optional<std::string_view> side_remark_tag(int episode, content::Slot slot);

// The name tag of the left or right speakers of `episode`, or nothing.
std::optional<std::string_view> speaker_tag(SpeakerSide side, int episode);

// A speaker of the two exchanges (text_org, text_ku, text_org2, text_ku2) or one of the
// side speakers (text_kiri, text_kanan), which speak only in an episode that has side
// remarks, at places of their own.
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
