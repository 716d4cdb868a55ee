// Episode buttons. A second tap while a switch is pending takes over: the last tapped
// button decides, and the earlier one's pending switch is called off, so the episode
// number and the scene opened always come from the same row.
#include "progress/episode_button.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "content/episode_staging.hpp"
#include "engine/game.hpp"
#include "progress/chapter_select.hpp"
#include "shell/fonts.hpp"
#include "shell/sounds.hpp"
#include "shell/world.hpp"
#include "story/episode_table.hpp"

namespace taveru {

std::optional<EpisodeEntry> episode_entry(int chapter, int slot) {
  if (chapter < 1 || chapter > content::chapter_count) return std::nullopt;
  const content::Chapter& c = content::chapters[static_cast<std::size_t>(chapter - 1)];
  if (slot < 1 || slot > c.episodes) return std::nullopt;
  const int episode = c.first_episode + slot - 1;
  return EpisodeEntry{episode, *story::episode_scene(episode)};
}

ButtonPlace episode_button_of(int episode) {
  for (int chapter = 1; chapter <= content::chapter_count; ++chapter) {
    const content::Chapter& c = content::chapters[static_cast<std::size_t>(chapter - 1)];
    const int slot = episode - c.first_episode + 1;
    if (slot >= 1 && slot <= c.episodes) return {chapter, slot};
  }
  return {0, 0};
}

bool EpisodeButton::open(Game& game) const {
  const auto entry = episode_entry(selected_chapter(game), slot_);
  return entry && globals(game).highN >= entry->episode;
}

void EpisodeButton::on_create(Game&) { anim_speed = locked_speed; }

void EpisodeButton::on_step(Game& game) {
  if (open(game)) {
    frame = open_frame;
    anim_speed = 0;
  } else {
    anim_speed = locked_speed;
  }
}

EpisodeMarks episode_marks(double high, int episode) {
  return {.won = high >= episode + 1, .next = high >= episode && high < episode + 1, .locked = high < episode};
}

void EpisodeButton::on_draw(Game& game) {
  if (sprite.empty()) return;
  // The locked look cycles through the padlock frames only; frame 3 is the open look.
  const int shown = anim_speed != 0 ? static_cast<int>(std::floor(frame)) % open_frame : static_cast<int>(frame);
  const auto entry = episode_entry(selected_chapter(game), slot_);
  const auto marks = entry ? episode_marks(globals(game).highN, entry->episode) : EpisodeMarks{};
  auto& out = game.draw_list().commands;
  // Drawn over the button's own frames, which keep their rules: a slowly breathing ring
  // behind the next episode to play, a star on every episode won, the number on a locked
  // one under its padlock.
  if (marks.next) {
    const double breath = 1 + 0.05 * std::sin(game.frame() * 2 * std::numbers::pi / next_pulse_frames);
    out.push_back(SpriteCmd{"episode_next", 0, x, y, xscale * breath, yscale * breath, 0, 1.0});
  }
  out.push_back(SpriteCmd{sprite, shown, x, y, xscale, yscale, angle, 1.0});
  if (!entry) return;
  const std::string number = std::to_string(entry->episode);
  if (shown == open_frame) game.draw_text({fonts::medium, colors::white, HAlign::center, 0}, x, y - 16, number);
  if (marks.won)
    out.push_back(SpriteCmd{"episode_marks", won_mark, x + 30 * xscale, y - 30 * yscale, xscale, yscale, 0, 1.0});
  if (marks.locked) {
    const double bx = x + 28 * xscale, by = y + 28 * yscale;
    out.push_back(SpriteCmd{"episode_marks", number_badge, bx, by, xscale, yscale, 0, 1.0});
    game.draw_text({fonts::label, colors::white, HAlign::center, 0}, bx, by - 13, number);
  }
}

void EpisodeButton::on_tap_pressed(Game& game, const Tap& tap) {
  game.play_sound(sounds::click);
  game.effect(EffectKind::ring, tap.x, tap.y, 200, colors::white);
  const auto entry = episode_entry(selected_chapter(game), slot_);
  if (!entry) return;
  auto& g = globals(game);
  g.kamar = 0;
  g.putar = 0;
  g.nomor = entry->episode;
  if (slot_ == 1) g.perasaan_U = 2;  // written, never read
  for (const char* other : {"A1", "A2", "A3", "A4", "A5"}) {
    if (other != type) game.each(other, [](Instance& b) { b.timers[0].disarm(); });
  }
  arm(game, 0, open_delay);
}

void EpisodeButton::on_timer(Game& game, int timer) {
  if (timer != 0) return;
  if (!open(game)) return;  // locked: no message
  const auto entry = episode_entry(selected_chapter(game), slot_);
  frame = open_frame;
  anim_speed = 0;
  auto& g = globals(game);
  g.nomor = entry->episode;  // the row that opens is the row whose number is set
  g.skorN = entry->episode;
  game.goto_scene(std::string(entry->scene));
}

}  // namespace taveru
