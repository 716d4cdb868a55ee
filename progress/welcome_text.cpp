// The welcome text o_text_level of chapter select.
#include "progress/welcome_text.hpp"

#include "engine/game.hpp"
#include "progress/chapter_select.hpp"
#include "shell/ad_calls.hpp"
#include "shell/fonts.hpp"
#include "shell/sounds.hpp"
#include "shell/world.hpp"

namespace taveru {

void WelcomeText::on_create(Game& game) {
  auto& g = globals(game);
  game.play_sound(sounds::opening);
  for (const char* b : bonus_button_types) game.hide(b);
  g.level_1 = g.level_2 = g.level_3 = g.level_4 = 0;
  reveal_.reset();
  g.extra = 0;
  a_ = 0;
  arm(game, 0, welcome_frames);
  show_banner_top(game.ads());
  g.perasaan_U = g.perasaan_M = 0;
}

void WelcomeText::on_step(Game&) { reveal_.step(welcome_text); }

void WelcomeText::on_draw(Game& game) {
  const bool shown = globals(game).back == 0 && a_ == 0;
  // A dark card behind the greeting keeps white text readable over the desk.
  if (shown) game.draw_sprite("welcome_panel", 0, 500, 282);
  game.draw_text({fonts::medium, colors::white, HAlign::center, 700}, 500, shown ? 140 : 1000, reveal_.tek);
}

void WelcomeText::on_timer(Game& game, int timer) {
  if (timer == 0) {
    a_ = 1;
    for (int t = 1; t <= 4; ++t) arm(game, t, 5 + 5 * t);
  } else if (timer >= 1 && timer <= 4) {
    game.show(chapter_button_types[static_cast<std::size_t>(timer - 1)]);
    game.play_sound(sounds::click);
  }
}

}  // namespace taveru
