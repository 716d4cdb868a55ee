// Riddle chat.
#include "bonus/riddle_chat.hpp"

#include <algorithm>

#include "engine/game.hpp"
#include "shell/fonts.hpp"
#include "shell/sounds.hpp"
#include "shell/world.hpp"

namespace taveru {

namespace {

constexpr double hint_x = 618, hint_y = 160, hint_wrap = 250;
constexpr double hint_panel_x = 620, hint_panel_y = 203;  // the panel's centre
constexpr double typed_x = 285, typed_y = 470;            // the answer balloon's text stands still
constexpr double balloon_wrap = 200;
// The balloon pictures sit lower than their text's anchor: the text's top lies 6 units
// below the picture's top edge.
constexpr double picture_dy = 40;

}  // namespace

void ChatController::on_create(Game& game) {
  auto& g = globals(game);
  hint_.reset();
  g.jawab = 0;
  if (g.chat > content::riddle_count || g.chat == 0) g.chat = 1;
  if (g.respon > content::reaction_count) g.respon = 1;
  const content::Riddle* riddle = bonus_texts(game).riddle(g.chat);
  g.jawaban = riddle ? riddle->answer : std::string();
  for (const char* balloon : chat::balloon_types) game.hide(balloon);
  for (int t = 0; t < 4; ++t) arm(game, t, balloon_frames[t]);
}

void ChatController::on_step(Game& game) {
  const content::Riddle* riddle = bonus_texts(game).riddle(globals(game).chat);
  hint_.step(riddle ? riddle->hint : std::string_view());
}

// The hint shows its new wording and the answer being asked for is the new one.
void ChatController::on_data_reloaded(Game& game) {
  const content::Riddle* riddle = bonus_texts(game).riddle(globals(game).chat);
  hint_.rebase(riddle ? riddle->hint : std::string_view());
  globals(game).jawaban = riddle ? riddle->answer : std::string();
}

BalloonText ChatController::hint_placed() {
  return {{fonts::bonus, colors::white, HAlign::center, hint_wrap}, hint_x, hint_y, hint_panel_x, hint_panel_y};
}

void ChatController::on_draw(Game& game) {
  const BalloonText at = hint_placed();
  game.draw_sprite(hint_panel, 0, at.picture_x, at.picture_y);
  game.draw_text(at.style, at.text_x, at.text_y, hint_.tek);
}

void ChatController::on_timer(Game& game, int timer) {
  if (timer < 0 || timer > 3) return;
  game.show(chat::balloon_types[timer]);
  game.play_sound(sounds::click);
  if (timer == 3) {
    // The answer opens empty: whatever was typed before is dropped.
    globals(game).isi.clear();
    globals(game).jawab = 1;
  }
}

void ChatController::on_back_released(Game& game) { game.goto_scene("r_menu"); }

std::string ChatBalloon::text(Game& game) const {
  auto& g = globals(game);
  const auto& texts = bonus_texts(game);
  if (says_ == Says::typed) return g.isi;
  if (says_ == Says::reaction) {
    const content::Reaction* reaction = texts.reaction(g.respon);
    if (!reaction) return {};
    // It follows what is typed now, not what was typed when enter was tapped.
    return g.isi == g.jawaban ? reaction->loving : reaction->angry;
  }
  const content::Riddle* riddle = texts.riddle(g.chat);
  if (!riddle) return {};
  if (says_ == Says::opening) return riddle->opening;
  if (says_ == Says::reply) return riddle->reply;
  return riddle->follow_up;
}

BalloonText ChatBalloon::placed(Says says, double x, double y) {
  const TextStyle style{fonts::bonus, colors::black, HAlign::center, balloon_wrap};
  if (says == Says::typed) return {style, typed_x, typed_y, typed_x, typed_y + 20 + picture_dy};
  const double text_x = from_partner(says) ? x + 5 : x;
  return {style, text_x, y - 20, text_x, y + picture_dy};
}

int ChatBalloon::body_frame(std::size_t lines, const SpriteDef* picture) {
  const std::size_t frames = picture && !picture->frames.empty() ? picture->frames.size() : 1;
  return static_cast<int>(std::clamp<std::size_t>(lines, 1, frames) - 1);
}

void ChatBalloon::on_draw(Game& game) {
  const BalloonText at = placed(says_, x, y);
  TextCmd lines = game.layout_text(at.style, at.text_x, at.text_y, text(game));
  // The body hangs from the top of the picture.
  game.draw_sprite(sprite, body_frame(lines.lines.size(), game.sprites().find(sprite)), at.picture_x, at.picture_y);
  game.draw_list().commands.push_back(std::move(lines));
}

void ChatScreen::on_draw(Game& game) {
  game.draw_self(*this);
  game.draw_text({fonts::medium, colors::white, HAlign::left, 0}, 100, 30, partner);
}

}  // namespace taveru
