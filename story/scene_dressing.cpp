// Narration panel and speech caption.
#include "story/scene_dressing.hpp"

#include <cmath>

#include "engine/game.hpp"
#include "shell/fonts.hpp"
#include "shell/globals.hpp"

namespace taveru {

void NarrationPanel::on_create(Game& game) { globals(game).kc = 0; }

void NarrationPanel::on_tap_pressed(Game& game, const Tap&) {
  auto& kc = globals(game).kc;
  kc = std::fmod(kc + 1, 3);
}

void Balloon::on_create(Game&) { anim_speed = 0; }

void SpeechCaption::on_draw(Game& game) {
  game.draw_text({fonts::story, colors::dark_grey, HAlign::center, 0}, 269, 510, text);
}

}  // namespace taveru
