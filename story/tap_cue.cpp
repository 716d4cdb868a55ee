// Tap cue. It is drawn from the frame in which the second exchange's answer stands complete
// until the tap that opens the choices hides that answer, and only at a choice code: at the
// endings that show both exchanges a tap opens nothing, so nothing invites one there. It
// decides while drawing, after every handler of the frame has run, so the frame the last
// letter appears in is the first frame it shows in.
#include "story/tap_cue.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/choice_tree.hpp"
#include "engine/game.hpp"
#include "engine/layout_size.hpp"
#include "shell/globals.hpp"
#include "story/speaker.hpp"
#include "story/story_text.hpp"

namespace taveru {

namespace {

bool answer_complete(Game& game) {
  const auto* answer = dynamic_cast<const Speaker*>(game.first_shown("text_ku2"));
  if (answer == nullptr) return false;
  return answer->reveal().complete();
}

}  // namespace

void TapCue::on_create(Game&) { anim_speed = 0; }

void TapCue::on_draw(Game& game) {
  if (story::code_kind(current_code(game)) != story::CodeKind::choice) return;
  if (globals(game).pilihan != 1 || !answer_complete(game)) return;
  const Instance* balloon = game.first_shown("o_bicara_R1");
  if (balloon == nullptr) return;
  // The fingertip presses just inside the balloon body's lower-left corner, which no
  // answer's tail uses, and the hand pulls back down-left between presses. Compact balloon
  // frames (12 and up) end 20 units higher.
  const double corner_x = balloon->x - 150 + 8;
  const double corner_y = balloon->y + (balloon->frame >= 12 ? 46 : 66) - 8;
  const double phase = std::sin(std::numbers::pi * (game.scene_frame() % pulse_frames) / pulse_frames);
  const double scale = 1.15 + 0.15 * phase;
  const double back = 10 * (1 - phase);
  // The picture's finger points up-left; mirrored, it points up-right at the corner, its
  // tip 16 units right of and 15 above the picture's centre.
  // A balloon low on the screen would push the hand off its bottom edge; it stays on it.
  const double hand_y = std::min(corner_y + 15 * scale + back, layout_height - 30.0);
  game.draw_list().commands.push_back(
      SpriteCmd{sprite, 0, corner_x - 16 * scale - back, hand_y, -scale, scale, 0, 1.0});
}

}  // namespace taveru
