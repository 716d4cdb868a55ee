// The episode scenes' layouts, measured with the real story font: every speaker's line and
// name tag inside its balloon, every balloon's tail pointing at the figure who speaks, and
// nothing that comes up during a scene (balloons, choice buttons, the hint) covering a face
// or another balloon shown with it.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/episode_staging.hpp"
#include "engine/text_layout.hpp"
#include "platform/sdl/sdl_fonts.hpp"
#include "story/episode_table.hpp"
#include "story/speaker.hpp"
#include "test_world.hpp"

namespace taveru::testing {
namespace {

struct Box {
  double left, top, right, bottom;
  bool overlaps(const Box& o, double slack = 0) const {
    return left + slack < o.right && o.left + slack < right && top + slack < o.bottom && o.top + slack < bottom;
  }
  bool holds(const Box& o) const { return o.left >= left && o.right <= right && o.top >= top && o.bottom <= bottom; }
  bool contains(double x, double y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

std::string str(const Box& b) {
  return "[" + std::to_string(int(b.left)) + "," + std::to_string(int(b.top)) + " - " + std::to_string(int(b.right)) +
         "," + std::to_string(int(b.bottom)) + "]";
}

// The balloon art (scripts/make_balloons.py): the body around the balloon's position, the
// name-tag pill on the side the frame says (even frames left, odd right), and where each
// frame's tail leaves the body and ends. Exchange balloons' frames from 12 on are the same
// twelve with a compact body: 27 units off its top, 20 off its bottom.
struct BalloonShape {
  double half_w, above, below;   // the body
  double pill_near, pill_far;    // the pill's x span from the centre, on its side
  double pill_top, pill_bottom;  // and its y span
  double tail;                   // tail length
};
constexpr BalloonShape exchange_balloon{150, 80, 66, 17, 147, -68, -38, 24};
constexpr BalloonShape compact_balloon{150, 53, 46, 17, 147, -68, -38, 24};
constexpr BalloonShape side_balloon{129, 51, 37, 49, 129, -47, -21, 20};

const BalloonShape& shape_of(const Placement& balloon) {
  if (balloon.type.ends_with("2")) return side_balloon;
  return balloon.frame >= 12 ? compact_balloon : exchange_balloon;
}

struct Tail {
  double base_x, base_y, tip_x, tip_y;  // relative to the balloon's position
};

enum class TailKind { bottom_left, bottom_right, left_side, right_side, top_left, top_right, down_left, down_right };
constexpr TailKind tail_kinds[12] = {TailKind::bottom_left, TailKind::bottom_right, TailKind::bottom_right,
                                     TailKind::bottom_left, TailKind::left_side,    TailKind::left_side,
                                     TailKind::right_side,  TailKind::right_side,   TailKind::top_right,
                                     TailKind::top_left,    TailKind::down_right,   TailKind::down_left};

Tail tail_of(const BalloonShape& s, int frame) {
  const double w = 2 * s.half_w, h = s.above + s.below, t = s.tail;
  double bx = 0, by = 0, tx = 0, ty = 0;  // in body units, from the body's top-left corner
  switch (tail_kinds[frame % 12]) {
    case TailKind::bottom_left:
      bx = 59, by = h, tx = 6, ty = h + t;
      break;
    case TailKind::bottom_right:
      bx = w - 59, by = h, tx = w - 6, ty = h + t;
      break;
    case TailKind::left_side:
      bx = 0, by = 0.57 * h, tx = -2.2 * t, ty = 0.62 * h;
      break;
    case TailKind::right_side:
      bx = w, by = 0.57 * h, tx = w + 2.2 * t, ty = 0.62 * h;
      break;
    case TailKind::down_left:
      bx = 0.3 * w, by = h, tx = 0.3 * w - 6, ty = h + 1.5 * t;
      break;
    case TailKind::down_right:
      bx = 0.7 * w, by = h, tx = 0.7 * w + 6, ty = h + 1.5 * t;
      break;
    case TailKind::top_left:
      bx = 64, by = 0, tx = 22, ty = -1.8 * t;
      break;
    case TailKind::top_right:
      bx = w - 64, by = 0, tx = w - 22, ty = -1.8 * t;
      break;
  }
  return {bx - s.half_w, by - s.above, tx - s.half_w, ty - s.above};
}

const Placement* placed(const SceneDef& scene, std::string_view type) {
  for (const auto& p : scene.instances)
    if (p.type == type) return &p;
  return nullptr;
}

Box body_of(const Placement& b, const BalloonShape& s) {
  return {b.x - s.half_w, b.y - s.above, b.x + s.half_w, b.y + s.below};
}

// The pictures a placement wears at one code or another: its scene's own (or its type's) and
// those of particular codes.
std::vector<std::string> pictures_of(const Placement& p) {
  std::vector<std::string> out{p.sprite.empty() ? p.type : p.sprite};
  for (const auto& [name, codes] : p.sprite_at) out.push_back(name);
  return out;
}

Box sprite_box(const Placement& p, const std::string& picture) {
  const SpriteDef* def = real_game_data().sprites.find(picture);
  if (def == nullptr) return {p.x, p.y, p.x, p.y};
  const double w = def->width * std::abs(p.xscale), h = def->height * std::abs(p.yscale);
  return {p.x - w / 2, p.y - h / 2, p.x + w / 2, p.y + h / 2};
}

Box sprite_box(const Placement& p) { return sprite_box(p, pictures_of(p).front()); }

// A standing figure's head, or a portrait's round picture, in one of its pictures.
Box face_of(const Placement& p, const std::string& picture) {
  const Box b = sprite_box(p, picture);
  const double w = b.right - b.left, h = b.bottom - b.top;
  if (p.type.starts_with("omw_")) return {b.left + 0.1 * w, b.top + 0.1 * h, b.right - 0.1 * w, b.bottom - 0.1 * h};
  return {p.x - 0.3 * w, b.top, p.x + 0.3 * w, b.top + 0.37 * h};
}

bool is_figure(const Placement& p) {
  return p.type.starts_with("o_") && !p.type.starts_with("o_bicara") && p.type != "o_cerita" && p.type != "o_petunjuk";
}

// Who speaks from each balloon, episode by episode: the figures of the two exchanges, and
// in episode 4 the classmates of the side remarks.
struct Speakers {
  const char* left;
  const char* right;
};
constexpr Speakers who[15] = {
    {"o_mama", "o_untile"},   {"o_ojek", "o_untile"},   {"o_untile", "o_putri"},  {"o_pakguru", "o_untile"},
    {"o_untile", "o_putri"},  {"o_untile2", "o_anto"},  {"o_dinda", "o_untile2"}, {"o_untile2", "o_dimas"},
    {"o_untile2", "o_ayu"},   {"o_untile2", "o_putri"}, {"o_untile2", "o_putri"}, {"o_untile2", "o_putri"},
    {"o_untile2", "o_putri"}, {"o_untile2", "o_putri"}, {"o_untile2", "o_bos"},
};

// The first figure whose box the tail's line meets, walking out from its tip.
std::string figure_pointed_at(const SceneDef& scene, const Placement& balloon, const BalloonShape& shape) {
  const Tail t = tail_of(shape, static_cast<int>(balloon.frame));
  const double sx = balloon.xscale < 0 ? -1 : 1;
  const double dx = sx * (t.tip_x - t.base_x), dy = t.tip_y - t.base_y;
  const double len = std::hypot(dx, dy);
  for (double d = 0; d < 400; d += 2) {
    const double x = balloon.x + sx * t.tip_x + dx / len * d, y = balloon.y + t.tip_y + dy / len * d;
    for (const auto& p : scene.instances)
      if (is_figure(p) && sprite_box(p).contains(x, y)) return p.type;
  }
  return "nobody";
}

struct Scene {
  int episode;
  const SceneDef* def;
};

std::vector<Scene> episode_scenes() {
  std::vector<Scene> out;
  for (int e = 1; e <= content::episode_count; ++e)
    out.push_back({e, real_game_data().scenes.find(*story::episode_scene(e))});
  return out;
}

TEST(BalloonLayout, TailsPointAtTheirSpeakers) {
  for (const auto& [episode, scene] : episode_scenes()) {
    ASSERT_NE(scene, nullptr) << episode;
    std::vector<std::pair<const char*, const char*>> balloons = {{"o_bicara_L1", who[episode - 1].left},
                                                                 {"o_bicara_R1", who[episode - 1].right}};
    if (episode == 4) {
      balloons.emplace_back("o_bicara_L2", "o_nur");
      balloons.emplace_back("o_bicara_R2", "o_anto");
    }
    for (const auto& [type, speaker] : balloons) {
      const Placement* b = placed(*scene, type);
      ASSERT_NE(b, nullptr) << episode << " " << type;
      EXPECT_EQ(figure_pointed_at(*scene, *b, shape_of(*b)), speaker) << "episode " << episode << " " << type;
    }
  }
}

TEST(BalloonLayout, LinesAndTagsInsideTheirBalloons) {
  const auto& data = real_game_data();
  SdlFonts fonts(data.fonts);
  std::map<int, const SceneDef*> scenes;
  for (const auto& s : episode_scenes()) scenes[s.episode] = s.def;
  using content::Slot;
  for (const auto& e : data.content.table.entries()) {
    if (e.slot == Slot::narration || e.slot == Slot::pil_a || e.slot == Slot::pil_b || e.slot == Slot::pil_c) continue;
    const bool side = e.slot == Slot::text_kiri || e.slot == Slot::text_kanan;
    const bool right = e.slot == Slot::text_ku || e.slot == Slot::text_ku2 || e.slot == Slot::text_kanan;
    const char* type = side ? (right ? "o_bicara_R2" : "o_bicara_L2") : (right ? "o_bicara_R1" : "o_bicara_L1");
    const Placement* b = placed(*scenes[e.episode], type);
    ASSERT_NE(b, nullptr);
    const auto& shape = shape_of(*b);
    const auto place = side ? *side_remark_placement(e.episode, e.slot)
                            : *speaker_placement(right ? SpeakerSide::right : SpeakerSide::left, e.episode, b->x, b->y);
    const auto tag = side ? *side_remark_tag(e.episode, e.slot)
                          : *speaker_tag(right ? SpeakerSide::right : SpeakerSide::left, e.episode);
    const std::string where = "episode " + std::to_string(e.episode) + " code " + std::to_string(e.code) + " " +
                              std::string(content::slot_name(e.slot)) + ": " + e.text;
    const Box body = body_of(*b, shape);
    const Box room{body.left + 8, body.top, body.right - 8, body.bottom - 4};
    const auto lines = layout_text(fonts, {"font_agency_16", colors::white, HAlign::center, place.wrap}, place.line_x,
                                   place.line_y, e.text);
    const double lh = fonts.line_height("font_agency_16");
    for (const auto& l : lines.lines)
      EXPECT_TRUE(room.holds({l.x, l.y, l.x + l.width, l.y + lh}))
          << where << " line at " << l.x << "," << l.y << " outside " << str(room);
    // The tag on its pill: the pill's side is the frame's, mirrored with the balloon.
    const bool pill_left = (static_cast<int>(b->frame) % 2 == 0) == (b->xscale > 0);
    const double near = b->x + (pill_left ? -shape.pill_near : shape.pill_near);
    const double far = b->x + (pill_left ? -shape.pill_far : shape.pill_far);
    const Box pill{std::min(near, far), b->y + shape.pill_top, std::max(near, far), b->y + shape.pill_bottom};
    const double tw = fonts.text_width("font_agency_16", tag);
    EXPECT_TRUE(pill.left + 4 <= place.tag_x - tw / 2 && place.tag_x + tw / 2 <= pill.right - 4 &&
                pill.top - 8 <= place.tag_y && place.tag_y <= pill.top + 8)
        << where << " tag " << tag << " at " << place.tag_x << "," << place.tag_y << " off its pill " << str(pill);
  }
}

TEST(BalloonLayout, NothingThatComesUpCoversAFaceOrABalloonShownWithIt) {
  for (const auto& [episode, scene] : episode_scenes()) {
    std::vector<std::pair<std::string, Box>> up;  // what comes up over the scene
    for (const char* type : {"o_bicara_L1", "o_bicara_R1", "o_bicara_L2", "o_bicara_R2"})
      if (const Placement* b = placed(*scene, type)) up.emplace_back(type, body_of(*b, shape_of(*b)));
    const std::size_t balloons = up.size();
    for (const char* type : {"pil_a", "pil_b", "pil_c", "o_petunjuk"})
      if (const Placement* b = placed(*scene, type)) up.emplace_back(type, sprite_box(*b));
    for (const auto& [type, box] : up) {
      for (const auto& p : scene->instances) {
        if (!is_figure(p) && !p.type.starts_with("omw_")) continue;
        for (const std::string& picture : pictures_of(p)) {
          EXPECT_FALSE(box.overlaps(face_of(p, picture), 4))
              << "episode " << episode << ": " << type << " " << str(box) << " covers the face of " << p.type << " in "
              << picture << " " << str(face_of(p, picture));
        }
      }
    }
    // Balloons are shown together (both exchanges' sides, and in episode 4 the side remarks
    // with the first exchange); the choices come up only once they are gone.
    for (std::size_t i = 0; i < balloons; ++i)
      for (std::size_t j = i + 1; j < balloons; ++j)
        EXPECT_FALSE(up[i].second.overlaps(up[j].second))
            << "episode " << episode << ": " << up[i].first << " " << str(up[i].second) << " overlaps " << up[j].first
            << " " << str(up[j].second);
  }
}

}  // namespace
}  // namespace taveru::testing
