// Paper war.
#include "bonus/paper_war.hpp"

#include "bonus/paper_field.hpp"
#include "engine/game.hpp"
#include "shell/fonts.hpp"
#include "shell/globals.hpp"
#include "shell/sounds.hpp"

namespace taveru {

namespace {

constexpr Color smoke_grey = Color::rgb(0x808080);
constexpr Color blast_red = Color::rgb(0xFF0000);
constexpr double parked_above = -50;

}  // namespace

void WarController::on_create(Game& game) {
  globals(game).tidak_ada_peluru = 0;
  shot_offset = 0;
  teacher.start(game, *this);
}

void WarController::on_any_tap_pressed(Game& game, const Tap& tap) {
  if (globals(game).mulai == 0)
    place_soldier(game, tap);
  else
    fire(game, tap);
}

void WarController::place_soldier(Game& game, const Tap& tap) {
  if (globals(game).tidak_ada_peluru != 0) return;
  const paper::Zone zone = paper::zone_of(tap.x);
  if (zone == paper::Zone::right) game.create("o_tentara_1", tap.x, tap.y);
  if (zone == paper::Zone::left) game.create("o_tentara_2", tap.x, tap.y);
}

void WarController::fire(Game& game, const Tap& tap) {
  auto& g = globals(game);
  const paper::Zone zone = paper::zone_of(tap.x);
  if (zone == paper::Zone::right && g.tidak_ada_peluru == 0) {
    game.create("o_peluru", tap.x, tap.y);
    shot_offset = tap.x - paper::centre;
  }
  if (zone == paper::Zone::left && g.tidak_ada_peluru == 0) {
    game.create("o_peluru_2", tap.x, tap.y);
    shot_offset = paper::centre - tap.x;
  }
  // Every tap of the battle, fired or not, locks and postpones the jump.
  g.tidak_ada_peluru = 1;
  arm(game, 0, jump_delay);
}

void WarController::jump(Game& game) {
  // The side comes from where the finger is now, not from where the shot was fired.
  const double px = game.pointer_x(), py = game.pointer_y();
  if (paper::zone_of(px) == paper::Zone::right) {
    const double landing = paper::centre - shot_offset;
    game.each("o_peluru", [&](Instance& blot) { blot.x = landing; });
    game.effect(EffectKind::smoke, landing, py, 2, smoke_grey);
  } else if (paper::zone_of(px) == paper::Zone::left) {
    const double landing = paper::centre + shot_offset;
    game.each("o_peluru_2", [&](Instance& blot) { blot.x = landing; });
    game.effect(EffectKind::smoke, landing, py, 2, smoke_grey);
  }
  arm(game, 1, settle_delay);
  arm(game, 2, settle_delay);
}

void WarController::on_timer(Game& game, int timer) {
  if (teacher.on_timer(game, *this, timer)) return;
  if (timer == 0) jump(game);
  if (timer == 1) {
    for (const char* type : {"o_peluru", "o_peluru_2"}) game.each(type, [](Instance& blot) { blot.y = parked_above; });
  }
  if (timer == 2) globals(game).tidak_ada_peluru = 0;
}

void WarController::on_back_released(Game& game) { game.goto_scene("r_menu"); }

void InkBlot::on_touch(Game& game, Instance& soldier) {
  game.effect(EffectKind::explosion, soldier.x, soldier.y, 6, blast_red);
  game.destroy(soldier);
}

void StartBattleButton::on_create(Game& game) {
  globals(game).mulai = 0;
  frame = 0;
  anim_speed = 0;
}

void StartBattleButton::on_draw(Game& game) {
  game.draw_self(*this);
  // The long word rides on a ribbon wider than the button, which stays inside the centre
  // strip; everything stays within 50 units of (x, y), so the parked button is out of sight.
  const double sink = frame >= 1 ? 3 : 0;
  game.draw_text({fonts::label, colors::white, HAlign::center, 0}, x, y - 12 + sink, "MULAI");
  game.draw_sprite("mulai_ribbon", 0, x, y + 30 + sink);
  game.draw_text({fonts::label, Color::rgb(0x3B2A1E), HAlign::center, 0}, x, y + 16 + sink, "PERTEMPURAN");
}

void StartBattleButton::on_tap_pressed(Game&, const Tap&) { frame = 1; }

void StartBattleButton::on_tap_released(Game& game, const Tap&) {
  globals(game).mulai = 1;
  frame = 0;
  y = parked_above;
  game.play_sound(sounds::button);
}

}  // namespace taveru
