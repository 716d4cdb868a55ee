// Choice buttons.
#include "story/choice_button.hpp"

#include "engine/game.hpp"
#include "shell/fonts.hpp"
#include "shell/globals.hpp"
#include "shell/sounds.hpp"
#include "story/pick.hpp"
#include "story/story_text.hpp"

namespace taveru {

content::Slot ChoiceButton::slot() const {
  return pick_ == 1 ? content::Slot::pil_a : pick_ == 2 ? content::Slot::pil_b : content::Slot::pil_c;
}

void ChoiceButton::on_create(Game& game) {
  if (!is_b() || globals(game).petunjuk == 0) {
    frame = 0;
    anim_speed = 0;
  }
}

void ChoiceButton::on_step(Game& game) {
  if (!is_b()) return;
  // Runs after the tap handlers, so with no hint B never shows its pressed look.
  if (globals(game).petunjuk == 0) {
    frame = 0;
    anim_speed = 0;
  } else {
    anim_speed = hint_speed;
  }
}

void ChoiceButton::on_draw(Game& game) {
  game.draw_self(*this);
  if (const std::string* label = story_text(game, slot()))
    game.draw_text({fonts::story, colors::white, HAlign::center, 0}, x, y - 17, *label);
}

void ChoiceButton::on_tap_pressed(Game& game, const Tap&) {
  anim_speed = 0;
  frame = 1;
  arm(game, 0, pick_delay);
  game.play_sound(sounds::button);
}

void ChoiceButton::on_timer(Game& game, int timer) {
  if (timer != 0) return;
  anim_speed = 0;
  frame = 0;
  if (pick_ == 1)
    game.stop_all_sounds();
  else
    game.stop_sound(sounds::button);
  apply_pick(game, pick_);
}

void ChoiceLetters::on_draw(Game& game) {
  static constexpr const char* buttons[] = {"pil_a", "pil_b", "pil_c"};
  static constexpr const char* letters[] = {"aaaaaaaaa", "bbbbbbbbb", "ccccccccc"};
  for (int i = 0; i < 3; ++i) {
    // A button type with no shown instance gives no place to write at.
    if (Instance* b = game.first_shown(buttons[i]))
      game.draw_text({fonts::medium, colors::white, HAlign::center, 0}, b->x, b->y, letters[i]);
  }
}

}  // namespace taveru
