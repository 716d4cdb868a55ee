// The number-lock puzzle's mother and child.
#include "bonus/lock_figures.hpp"

#include <cmath>

#include "engine/game.hpp"
#include "shell/fonts.hpp"
#include "shell/world.hpp"

namespace taveru {

namespace {

// Each leg of the walk: the timer that starts it, its heading, the next timer and the
// frames until it runs out, and an extra balloon timer some legs arm.
struct Leg {
  int timer;
  Mother::Heading heading;
  int next, next_in;
  int balloon_timer = -1, balloon_in = 0;
};

constexpr Leg walk[] = {
    {0, Mother::Heading::left, 1, 389},
    {1, Mother::Heading::right, 2, 280},
    {2, Mother::Heading::up, 3, 120},
    {3, Mother::Heading::left, 4, 210, 10, 50},
    {4, Mother::Heading::right, 5, 320, 11, 150},
    {5, Mother::Heading::left, 6, 110},
    {6, Mother::Heading::down, 7, 120},
    {7, Mother::Heading::right, 8, 110},
};

// How the balloons sit on their pictures: the picture is centred on the text block.
constexpr double mother_picture_dx = -22, mother_picture_dy = 36;
constexpr double child_picture_dx = 10, child_picture_dy = 11;

// Walking pictures alternate frames 1 and 2; standing is frame 0.
constexpr int step_frames = 8;

// A balloon's every frame: stand at its figure's place moved by (dx, dy), and hold the
// current stage's text in `shown` (the global the balloon draws).
void follow_and_say(Game& game, Instance& balloon, const char* figure, double dx, double dy, std::string& shown,
                    std::string content::Stage::*text) {
  if (Instance* f = game.first(figure)) {
    balloon.x = f->x + dx;
    balloon.y = f->y + dy;
  }
  const content::Stage* stage = bonus_texts(game).stage(globals(game).yutup);
  shown = stage ? stage->*text : std::string();
}

}  // namespace

void Mother::on_create(Game& game) {
  heading_ = Heading::none;
  globals(game).balon = 0;
  anim_speed = 0;
  arm(game, 0, 1);
  arm(game, 9, 50);
}

void Mother::go(Heading heading) {
  heading_ = heading;
  hspeed = heading == Heading::left ? -pace : heading == Heading::right ? pace : 0;
  vspeed = heading == Heading::up ? -pace : heading == Heading::down ? pace : 0;
}

void Mother::on_timer(Game& game, int timer) {
  auto& g = globals(game);
  for (const Leg& leg : walk) {
    if (leg.timer != timer) continue;
    go(leg.heading);
    arm(game, leg.next, leg.next_in);
    if (leg.balloon_timer >= 0) arm(game, leg.balloon_timer, leg.balloon_in);
    return;
  }
  switch (timer) {
    case 8:  // the walk is over: a breath, then it starts again
      go(Heading::none);
      g.balon = 0;
      arm(game, 0, 1);
      arm(game, 9, 49);
      break;
    case 9:
    case 11:
      g.balon = 1;
      break;
    case 10:
      g.balon = 0;
      break;
    default:
      break;
  }
}

void Mother::on_step(Game& game) {
  game.set_active("o_balonbicara", globals(game).balon == 1);
  frame = heading_ == Heading::none ? 0 : 1 + (game.scene_frame() / step_frames) % 2;
}

void Mother::on_draw(Game& game) {
  if (sprite.empty()) return;
  // Her pictures face left; walking right she is mirrored.
  const double facing = heading_ == Heading::right ? -1 : 1;
  game.draw_list().commands.push_back(
      SpriteCmd{sprite, static_cast<int>(frame), x + figure_dx, y + figure_dy, facing, 1, 0, 1});
}

void MotherBalloon::on_step(Game& game) {
  follow_and_say(game, *this, "om", from_mother_x, from_mother_y, globals(game).soal_yutup, &content::Stage::question);
}

BalloonText MotherBalloon::placed(double x, double y) {
  return {{fonts::bonus, colors::dark_grey, HAlign::center, 200},
          x - 22,
          y - 40,
          x + mother_picture_dx,
          y + mother_picture_dy};
}

void MotherBalloon::on_draw(Game& game) {
  const BalloonText at = placed(x, y);
  game.draw_sprite(sprite, 0, at.picture_x, at.picture_y);
  game.draw_text(at.style, at.text_x, at.text_y, globals(game).soal_yutup);
}

void Child::on_create(Game& game) {
  globals(game).balon_mc = 0;
  anim_speed = 0;
  arm(game, 0, 1);
  arm(game, 2, 50);
}

void Child::on_timer(Game& game, int timer) {
  auto& g = globals(game);
  switch (timer) {
    case 0:
      hspeed = -sway;
      arm(game, 1, 30);
      break;
    case 1:
      hspeed = sway;
      arm(game, 0, 29);
      break;
    case 2:
      g.balon_mc = 1;
      arm(game, 3, 300);
      break;
    case 3:
      g.balon_mc = 0;
      arm(game, 2, 49);
      break;
    default:
      break;
  }
}

void Child::on_step(Game& game) { game.set_active("o_balonbicara_mc", globals(game).balon_mc == 1); }

void Child::on_draw(Game& game) {
  if (!sprite.empty()) game.draw_sprite(sprite, 0, x + figure_dx, y + figure_dy);
}

void ChildBalloon::on_step(Game& game) {
  follow_and_say(game, *this, "ou", from_child_x, from_child_y, globals(game).permintaan_mc, &content::Stage::request);
}

BalloonText ChildBalloon::placed(double x, double y) {
  return {
      {fonts::bonus, colors::dark_grey, HAlign::center, 0}, x - 10, y - 30, x + child_picture_dx, y + child_picture_dy};
}

void ChildBalloon::on_draw(Game& game) {
  const BalloonText at = placed(x, y);
  game.draw_sprite(sprite, 0, at.picture_x, at.picture_y);
  game.draw_text(at.style, at.text_x, at.text_y, globals(game).permintaan_mc);
}

}  // namespace taveru
