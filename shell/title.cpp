// Title.
#include "shell/title.hpp"

#include "engine/game.hpp"
#include "engine/target_os.hpp"
#include "shell/ad_calls.hpp"
#include "shell/sounds.hpp"
#include "shell/world.hpp"

namespace taveru {

void Title::on_create(Game& game) {
  keluar_ = 0;
  arm(game, 2, back_ready_after);
  pulse_.start(game, *this);
  const Settings& s = settings(game);
  Ads& ads = game.ads();
  set_test_devices(ads, s.test_devices);
  if (current_os() == OsKind::android || current_os() == OsKind::ios) {
    init_interstitial(ads, s.interstitial_unit);
    init_banner(ads, s.banner_unit, banner_size_code);
    init_rewarded(ads, s.rewarded_unit);
  }
  show_banner_top(ads);
}

void Title::on_timer(Game& game, int timer) {
  if (timer == 0) pulse_.beat(game, *this);
  if (timer == 1) game.end_game();
  if (timer == 2) {
    keluar_ = 1;
    game.stop_sound(sounds::back);
  }
}

void Title::on_back_released(Game& game) {
  game.stop_sound(sounds::back);
  if (keluar_ == 1) arm(game, 1, close_delay);
}

}  // namespace taveru
