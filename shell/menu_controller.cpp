// Menu controller.
#include "shell/menu_controller.hpp"

#include <array>
#include <vector>

#include "engine/game.hpp"
#include "shell/sounds.hpp"
#include "shell/world.hpp"

namespace taveru {

namespace {

// What timers 1 to 9 of the start sequence move, in order.
const std::array<std::vector<const char*>, 9> start_moves = {{
    {"o_judul"},
    {"o_untile", "omw_untile"},
    {"o_putri", "omw_putri"},
    {"o_mama", "omw_mama"},
    {"o_nur", "omw_nur"},
    {"o_untile2", "omw_untile2"},
    {"o_ojek", "omw_ojek"},
    {"o_pakguru", "omw_guru"},
    {"o_anto", "omw_anto"},
}};

}  // namespace

void MenuController::reset_globals(Game& game) {
  auto& g = globals(game);
  g.chat = 0;
  g.jawaban.clear();
  g.isi.clear();
  g.respon = 0;
  g.petunjuk = 0;
  g.permintaan_mc.clear();
  g.yutup = 0;
  g.soal_yutup.clear();
  g.isi_yutuper.clear();
  g.key_1 = g.key_2 = g.key_3 = 0;
  g.jawaban_1 = g.jawaban_2 = g.jawaban_3 = Value("");
  g.cara = 0;
  g.level_1 = g.level_2 = g.level_3 = g.level_4 = 0;
  g.nomor = 0;
}

void MenuController::on_create(Game& game) {
  game.play_sound(sounds::opening);
  game.stop_sound(sounds::back);
  mulai = run_mulai = klik = 0;
  geser = 0;
  reset_globals(game);
  arm(game, 0, start_wait);
}

void MenuController::on_step(Game& game) {
  if (mulai == 1) geser = shift;
  if (klik > 1) {
    klik = run_mulai = mulai = 0;
    arm(game, 0, reset_wait);
  }
}

void MenuController::on_any_tap_pressed(Game& game, const Tap&) {
  if (run_mulai == 0 && mulai == 1) {
    for (int t = 1; t <= 10; ++t) arm(game, t, 5 * t);
  }
  game.play_sound(sounds::click);
}

void MenuController::on_any_tap_released(Game&, const Tap&) {
  if (run_mulai == 0 && mulai == 1) run_mulai = 1;
  ++klik;
}

void MenuController::on_timer(Game& game, int timer) {
  if (timer == 0) {
    mulai = 1;
  } else if (timer >= 1 && timer <= 9) {
    for (const char* type : start_moves[static_cast<std::size_t>(timer - 1)])
      game.each(type, [&](Instance& inst) { inst.x += geser; });
    game.play_sound(sounds::click);
  } else if (timer == 10) {
    enter_chapter_select(game);
  }
}

bool MenuController::goes_on_from(double high) {
  const auto whole = Value(high).whole();
  return whole && *whole >= 1 && *whole <= highest_progress;
}

void MenuController::enter_chapter_select(Game& game) {
  auto& g = globals(game);
  if (g.highN == 0) {  // first run: neither value is saved here
    g.highN = 1;
    g.skorN += 1;
  }
  if (!goes_on_from(g.highN)) return;
  g.skorN = g.highN;
  game.goto_scene("r_level");
}

}  // namespace taveru
