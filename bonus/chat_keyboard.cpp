// The chat keyboard.
#include "bonus/chat_keyboard.hpp"

#include "bonus/riddle_chat.hpp"
#include "engine/game.hpp"
#include "engine/utf8.hpp"
#include "shell/fonts.hpp"
#include "shell/sounds.hpp"
#include "shell/world.hpp"

namespace taveru {

std::string ChatKey::type_for(char letter) {
  const char lower = static_cast<char>(letter - 'A' + 'a');
  return std::string("s_") + lower + lower;
}

void ChatKey::on_create(Game&) {
  frame = 0;
  anim_speed = 0;
}

void ChatKey::on_draw(Game& game) {
  game.draw_self(*this);
  if (action_ == Action::letter)
    game.draw_text({fonts::medium, Color::rgb(0x2E3440), HAlign::center, 0}, x, y - 17, std::string(1, letter_));
}

void ChatKey::on_tap_released(Game& game, const Tap& tap) { press(game, tap.x, tap.y); }

bool ChatKey::answers(const TypedKey& key) const {
  switch (action_) {
    case Action::letter:
      return key.kind == TypedKey::Kind::letter && key.letter == letter_;
    case Action::space:
      return key.kind == TypedKey::Kind::space;
    case Action::erase:
      return key.kind == TypedKey::Kind::erase;
    case Action::enter:
      return key.kind == TypedKey::Kind::enter;
  }
  return false;
}

void ChatKey::on_key_typed(Game& game, const TypedKey& key) {
  if (!answers(key)) return;
  double cx = x, cy = y;
  game.center(*this, cx, cy);
  press(game, cx, cy);
}

void ChatKey::press(Game& game, double ring_x, double ring_y) {
  auto& g = globals(game);
  game.effect(EffectKind::ring, ring_x, ring_y, 200, colors::white);
  switch (action_) {
    case Action::letter:
    case Action::space:
      if (utf8::length(g.isi) < chat::max_typed) g.isi += action_ == Action::space ? ' ' : letter_;
      game.play_sound(sounds::click);
      break;
    case Action::erase:
      if (!g.isi.empty()) g.isi.pop_back();  // the keys type only ASCII
      game.play_sound(sounds::button);
      break;
    case Action::enter:
      game.play_sound(sounds::button);
      if (g.jawab == 1) judge(game);
      break;
  }
}

void ChatKey::judge(Game& game) {
  auto& g = globals(game);
  game.play_sound(sounds::click);
  game.show("o_balon_kiri_3");
  // Each enter re-arms its own verdict; a right and a wrong one may both be running, and
  // the first to run out decides.
  arm(game, g.isi == g.jawaban ? 0 : 1, chat::verdict_delay);
}

void ChatKey::on_timer(Game& game, int timer) {
  if (game.pending_scene()) return;  // the verdict that ran out first stands
  if (timer == 0) game.goto_scene("r_extra_chat");
  if (timer == 1) game.goto_scene("r_extra_chat2");
}

}  // namespace taveru
