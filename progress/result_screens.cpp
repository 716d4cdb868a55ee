// Result screens.
#include "progress/result_screens.hpp"

#include "content/episode_staging.hpp"
#include "engine/game.hpp"
#include "shell/ad_calls.hpp"
#include "shell/fonts.hpp"
#include "shell/sounds.hpp"
#include "shell/world.hpp"

namespace taveru {

void ResultText::on_create(Game& game) {
  show_banner_top(game.ads());
  show_interstitial(game.ads());
  reveal_.reset();
  if (!win_) return;
  auto& g = globals(game);
  const auto nomor = Value(g.nomor).whole();
  if (nomor && *nomor >= 1 && *nomor <= content::episode_count) g.skorN = *nomor + 1;
}

void ResultText::on_step(Game& game) {
  reveal_.step(win_ ? win_text : loss_text);
  if (!win_) game.effect(EffectKind::rain, 495, 327, 40, colors::teal);
}

void ResultText::on_draw(Game& game) {
  game.draw_text({fonts::large, colors::white, HAlign::center, 700}, 505, win_ ? 140 : 292, reveal_.tek);
  // Only the back key leads on from here, and nothing else on the screen says so; the line
  // comes once the title stands whole, so it never competes with it.
  if (reveal_.complete())
    game.draw_text({fonts::story, back_hint_color, HAlign::center, 0}, 505, win_ ? win_hint_y : loss_hint_y,
                   links(game).on_phone_page ? phone_back_hint : back_hint);
}

void ResultText::on_any_tap_pressed(Game& game, const Tap& tap) {
  if (win_) game.effect(EffectKind::ellipse, tap.x, tap.y, 100, colors::yellow);
}

void ResultText::on_back_pressed(Game& game) {
  game.play_sound(sounds::back);
  arm(game, 0, leave_delay);
}

void ResultText::on_timer(Game& game, int timer) {
  if (timer == 0) game.goto_scene("r_menu");
}

}  // namespace taveru
