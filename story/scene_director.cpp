// Scene director.
#include "story/scene_director.hpp"

#include <algorithm>
#include <initializer_list>
#include <span>

#include "content/episode_staging.hpp"
#include "engine/game.hpp"
#include "shell/ad_calls.hpp"
#include "shell/fonts.hpp"
#include "shell/globals.hpp"
#include "shell/sounds.hpp"
#include "story/episode_table.hpp"
#include "story/story_text.hpp"

namespace taveru {

namespace {

bool among(int code, std::initializer_list<int> codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

void show_all(Game& game, std::initializer_list<const char*> types) {
  for (const char* t : types) game.show(t);
}
void hide_all(Game& game, std::initializer_list<const char*> types) {
  for (const char* t : types) game.hide(t);
}

// The figure groups of `episode`; none outside the staged episodes.
std::span<const content::FigureCue> figure_cues(int episode) {
  const auto* staging = content::staging_of(episode);
  if (staging == nullptr) return {};
  return staging->figures;
}

void set_figures(Game& game, const content::FigureCue& cue, bool shown) {
  for (std::string_view type : cue.types)
    if (!type.empty()) game.set_active(type, shown);
}

void keep_figures_away(Game& game, int episode, int code) {
  for (const auto& cue : figure_cues(episode))
    if (cue.kept_away.has(code)) set_figures(game, cue, false);
}

bool has_side_remarks(Game& game) {
  return content::has_side_remarks(current_episode(game)) && story_text(game, content::Slot::text_kiri) != nullptr;
}

}  // namespace

void SceneDirector::on_create(Game& game) {
  auto& g = globals(game);
  const int episode = current_episode(game);
  const int code = current_code(game);
  show_banner_top(game.ads());
  game.hide("o_petunjuk");
  g.extra_kamar = 0;
  g.pilihan = 0;
  narration_.reset();
  cr_ = 0;
  g.abc = 0;
  if (const auto schedule = story::schedule_for(episode, code)) {
    for (int i = 0; i < schedule->count; ++i) arm(game, schedule->timers[i].timer, schedule->timers[i].frame);
    if (schedule->ending) arm(game, schedule->ending->timer, schedule->ending->frame);
  }
  for (const auto& cue : figure_cues(episode))
    if (cue.shown_at_open.has(code)) set_figures(game, cue, true);
  hide_all(game, {"text_ku", "text_org", "text_ku2", "text_org2", "o_bicara_L1", "o_bicara_R1"});
  if (content::has_side_remarks(episode)) hide_all(game, {"text_kiri", "text_kanan", "o_bicara_L2", "o_bicara_R2"});
  for (const auto& cue : figure_cues(episode))
    if (cue.hidden_at_open.has(code)) set_figures(game, cue, false);
  keep_figures_away(game, episode, code);
  hide_all(game, {"pil_a", "pil_b", "pil_c"});
}

void SceneDirector::on_step(Game& game) {
  const int episode = current_episode(game);
  keep_figures_away(game, episode, current_code(game));
  if (const std::string* text = story_text(game, content::Slot::narration)) narration_.step(*text);
  if (has_side_remarks(game)) {
    const auto& remarks = *content::staging_of(episode)->side_remarks;
    if (game.scene_frame() == remarks.left_frame) show_all(game, {"text_kiri", "o_bicara_L2"});
    if (game.scene_frame() == remarks.right_frame) show_all(game, {"text_kanan", "o_bicara_R2"});
  }
}

void SceneDirector::on_data_reloaded(Game& game) {
  const std::string* text = story_text(game, content::Slot::narration);
  narration_.rebase(text ? *text : std::string_view());
}

void SceneDirector::on_draw(Game& game) {
  game.draw_text({fonts::story, colors::white, HAlign::center, 700}, 500, cr_ == 0 ? 540 : 1200, narration_.tek);
}

void SceneDirector::on_timer(Game& game, int timer) {
  auto& g = globals(game);
  const int episode = current_episode(game);
  const int code = current_code(game);
  switch (timer) {
    case 0:
      game.goto_scene("r_menu");
      break;
    case 1:
      cr_ = 1;
      game.hide("o_cerita");
      break;
    case 2:
      show_all(game, {"text_org", "o_bicara_L1"});
      game.play_sound(sounds::click);
      for (const auto& cue : figure_cues(episode))
        if (cue.enters_with_first_line && !cue.not_with_first_line.has(code)) set_figures(game, cue, true);
      break;
    case 3:
      show_all(game, {"text_ku", "o_bicara_R1"});
      game.play_sound(sounds::click);
      break;
    case 4:
      hide_all(game, {"text_ku", "o_bicara_L1", "text_org", "o_bicara_R1"});
      break;
    case 5:
      show_all(game, {"text_org2", "o_bicara_L1"});
      game.play_sound(sounds::click);
      break;
    case 6:
      show_all(game, {"text_ku2", "o_bicara_R1"});
      game.play_sound(sounds::click);
      g.pilihan = 1;
      break;
    case 7:
      game.show("pil_a");
      game.play_sound(sounds::click);
      break;
    case 8:
      game.show("pil_b");
      g.pilihan = 0;
      game.play_sound(sounds::click);
      break;
    case 9:
      game.show("pil_c");
      game.play_sound(sounds::click);
      break;
    case story::loss_timer:
    case story::win_timer:
      g.extra_kamar = 0;
      g.pilihan = 0;
      game.goto_scene(timer == story::win_timer ? "r_menang" : "r_game_over");
      break;
    default:
      break;
  }
}

void SceneDirector::open_choices(Game& game, bool with_c) {
  hide_all(game, {"text_ku2", "text_org2", "o_bicara_L1", "o_bicara_R1"});
  arm(game, 7, 10);
  arm(game, 8, 20);
  if (with_c) arm(game, 9, 30);
}

void SceneDirector::on_any_tap_pressed(Game& game, const Tap&) {
  if (globals(game).pilihan != 1) return;
  const int code = current_code(game);
  if (among(code, {0, 2, 22})) game.show("o_petunjuk");
  if (among(code, {0, 1, 2, 3, 32}))
    open_choices(game, true);
  else if (among(code, {21, 22}))
    open_choices(game, false);
}

void SceneDirector::on_back_pressed(Game& game) {
  arm(game, 0, 25);
  game.play_sound(sounds::back);
}

}  // namespace taveru
