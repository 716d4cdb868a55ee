// The runtime's promises that game code leans on without saying so: the order things are
// drawn in, which instances a tap reaches, that a destroyed instance touches nothing, that
// backwards animation wraps, that a message box's OK wants a press and a release on it,
// and that a runaway effect stays within the particle cap.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "test_world.hpp"

namespace taveru::testing {
namespace {

std::vector<std::string>& log_of(Game& g) { return static_cast<LogState&>(g.state()).log; }

// The x of every sprite in the frame's draw list, in painting order.
std::vector<double> painted_xs(const Game& g) {
  std::vector<double> xs;
  for (const DrawCmd& cmd : g.draw_list().commands)
    if (const auto* s = std::get_if<SpriteCmd>(&cmd)) xs.push_back(s->x);
  return xs;
}

class Plain : public Instance {};

// Instance i of a row stands at x = 100 * i, so the painted x names who was drawn.
struct DrawOrderCase {
  const char* what;
  std::vector<int> depths;
  std::vector<double> painted;
};

TEST(EnginePromises, DrawingGoesDeepestFirstAndEqualDepthsInCreationOrder) {
  const DrawOrderCase cases[] = {
      {"deeper first", {10, 0, 5}, {0, 200, 100}},
      {"equal depths in creation order", {3, 3, 3, 3}, {0, 100, 200, 300}},
      {"ties among mixed depths", {-5, 5, -5, 5, 0}, {100, 300, 400, 0, 200}},
      {"negative depths come last", {-1, -20, 7}, {200, 0, 100}},
  };
  for (const auto& c : cases) {
    EngineHarness h;
    h.objects.add<Plain>("thing", {.sprite = "box"});
    SceneDef scene{"s", {}};
    for (std::size_t i = 0; i < c.depths.size(); ++i) {
      Placement p{"thing", 100.0 * static_cast<double>(i), 50};
      p.depth = c.depths[i];
      scene.instances.push_back(p);
    }
    h.scenes.set(scene);
    h.start("s");
    h.step();
    EXPECT_EQ(painted_xs(*h.game), c.painted) << c.what;
  }
}

TEST(EnginePromises, DepthChangedOrInstanceCreatedAtRunTimeDrawsInItsPlaceThatFrame) {
  EngineHarness h;
  h.objects.add<Plain>("thing", {.sprite = "box", .depth = 0});
  h.scenes.set({"s", {{"thing", 0, 50}, {"thing", 100, 50}}});
  Game& g = h.start("s");
  h.step();
  g.instances()[1]->depth = 1;  // now behind the first
  g.create("thing", 200, 50);   // same depth as the first, made later: over it
  g.create("thing", 300, 50)->depth = 9;
  h.step();
  EXPECT_EQ(painted_xs(g), (std::vector<double>{300, 100, 0, 200}));
}

// The press handler of the first instance changes the second one, which stands later in
// creation order; the tap goes to whoever lay under the finger before any handler ran.
class Changer : public Instance {
 public:
  std::function<void(Game&)> on_press;
  void on_tap_pressed(Game& g, const Tap&) override {
    log_of(g).push_back("changer");
    if (on_press) on_press(g);
  }
};
class Target : public Instance {
 public:
  void on_tap_pressed(Game& g, const Tap&) override { log_of(g).push_back(type); }
};

struct SnapshotCase {
  const char* what;
  bool target_starts_shown;
  double target_x;  // the tap lands at (100, 100)
  std::function<void(Game&)> change;
  std::vector<std::string> reached;
};

TEST(EnginePromises, TapReachesWhatLayUnderThePointerBeforeAnyHandlerRan) {
  const SnapshotCase cases[] = {
      {"shown by the tap", false, 100, [](Game& g) { g.show("target"); }, {"changer"}},
      {"moved under the finger", true, 500, [](Game& g) { g.first("target")->x = 100; }, {"changer"}},
      {"moved away keeps its tap", true, 100, [](Game& g) { g.first("target")->x = 500; }, {"changer", "target"}},
      {"created under the finger", true, 500, [](Game& g) { g.create("target", 100, 100); }, {"changer"}},
      {"hidden by the tap gets nothing", true, 100, [](Game& g) { g.hide("target"); }, {"changer"}},
      {"destroyed by the tap gets nothing", true, 100, [](Game& g) { g.destroy(*g.first("target")); }, {"changer"}},
      {"left alone", true, 100, nullptr, {"changer", "target"}},
  };
  for (const auto& c : cases) {
    EngineHarness h;
    h.objects.add<Changer>("changer", {.sprite = "box"});
    h.objects.add<Target>("target", {.sprite = "box"});
    h.scenes.set({"s", {{"changer", 100, 100}, {"target", c.target_x, 100}}});
    Game& g = h.start("s");
    static_cast<Changer&>(*g.first("changer")).on_press = c.change;
    if (!c.target_starts_shown) g.hide("target");
    h.step(1, press(100, 100));
    EXPECT_EQ(log_of(g), c.reached) << c.what;
  }
}

// Two walls overlap the mover and touch it back; each row destroys someone at some point
// of the frame, and the touching phase comes after the step.
class Mover : public Instance {
 public:
  std::function<void(Game&, Instance& self, Instance& other)> on_touching;
  std::function<void(Game&)> on_stepping;
  void on_step(Game& g) override {
    if (on_stepping) on_stepping(g);
  }
  void on_touch(Game& g, Instance& other) override {
    log_of(g).push_back(type + " touches " + std::to_string(other.id));
    if (on_touching) on_touching(g, *this, other);
  }
};

struct DestroyCase {
  const char* what;
  std::function<void(Game&)> in_step;
  std::function<void(Game&, Instance& self, Instance& other)> in_touch;
  std::vector<std::string> touches;
};

TEST(EnginePromises, ADestroyedInstanceTouchesNothingAndIsTouchedByNothing) {
  // Instances: mover (id 1), walls 2 and 3; walls touch the mover back.
  const DestroyCase cases[] = {
      {"nobody destroyed",
       nullptr,
       nullptr,
       {"mover touches 2", "mover touches 3", "wall touches 1", "wall touches 1"}},
      {"wall destroyed in the step",
       [](Game& g) { g.destroy(*g.first("wall")); },
       nullptr,
       {"mover touches 3", "wall touches 1"}},
      {"mover destroyed in the step", [](Game& g) { g.destroy(*g.first("mover")); }, nullptr, {}},
      {"mover destroys itself on its first touch",
       nullptr,
       [](Game& g, Instance& self, Instance&) { g.destroy(self); },
       {"mover touches 2"}},
      {"mover destroys the wall it touches",
       nullptr,
       [](Game& g, Instance&, Instance& other) {
         if (other.type == "wall") g.destroy(other);
       },
       {"mover touches 2", "mover touches 3"}},
  };
  for (const auto& c : cases) {
    EngineHarness h;
    h.objects.add<Mover>("mover", {.sprite = "box", .touches = {"wall"}});
    h.objects.add<Mover>("wall", {.sprite = "box", .touches = {"mover"}});
    h.scenes.set({"s", {{"mover", 100, 100}, {"wall", 120, 100}, {"wall", 80, 100}}});
    Game& g = h.start("s");
    auto& mover = static_cast<Mover&>(*g.first("mover"));
    mover.on_stepping = c.in_step;
    mover.on_touching = c.in_touch;
    h.step();
    EXPECT_EQ(log_of(g), c.touches) << c.what;
  }
}

struct WrapCase {
  const char* what;
  double speed, start;
  std::vector<double> frames;  // after each step, on the four-frame box
};

TEST(EnginePromises, AnimationWrapsBothWaysWithinTheSpritesFrames) {
  const WrapCase cases[] = {
      {"forwards", 1, 2, {3, 0, 1}},
      {"backwards from the first frame", -1, 0, {3, 2, 1, 0, 3}},
      {"backwards by halves", -0.5, 0, {3.5, 3, 2.5}},
      {"backwards more than the frames", -5, 1, {0, 3, 2}},
      {"forwards more than the frames", 6, 1, {3, 1, 3}},
  };
  for (const auto& c : cases) {
    EngineHarness h;
    h.objects.add<Plain>("spinner", {.sprite = "box"});
    h.scenes.set({"s", {{"spinner", 0, 0}}});
    Game& g = h.start("s");
    Instance& spinner = *g.first("spinner");
    spinner.anim_speed = c.speed;
    spinner.frame = c.start;
    std::vector<double> seen;
    std::vector<int> drawn;
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
      h.step();
      seen.push_back(spinner.frame);
      drawn.push_back(std::get<SpriteCmd>(g.draw_list().commands.at(0)).frame);
    }
    EXPECT_EQ(seen, c.frames) << c.what;
    for (const int f : drawn) EXPECT_TRUE(f >= 0 && f < 4) << c.what << ": drew frame " << f;
  }
}

// One frame's pointer events, as (kind, x, y, id).
using Events = std::vector<PointerEvent>;
const MessageBoxLook box = EngineHarness().message_box_look;
const double ok_mid_x = box.ok_x + box.ok_w / 2;
const double ok_mid_y = box.ok_y + box.ok_h / 2;
PointerEvent down(double x, double y, int id = 0) { return {PointerEvent::Kind::press, x, y, id}; }
PointerEvent up(double x, double y, int id = 0) { return {PointerEvent::Kind::release, x, y, id}; }
const PointerEvent ok_down = down(ok_mid_x, ok_mid_y), ok_up = up(ok_mid_x, ok_mid_y);
const PointerEvent panel_down = down(300, 250), beside_up = up(box.ok_x - 1, ok_mid_y);

struct OkCase {
  const char* what;
  std::vector<Events> frames;
  int opens_before = 0;     // the frame (0-based) before which the box opens
  bool back_first = false;  // after the first frame the back key closes the box and a new one opens
  bool closed;
};

TEST(EnginePromises, TheMessageBoxClosesOnlyOnAPressAndAReleaseOnItsOk) {
  const OkCase cases[] = {
      {"press and release on OK", {{ok_down}, {ok_up}}, 0, false, true},
      {"both in one frame", {{ok_down, ok_up}}, 0, false, true},
      {"the OK's corners count",
       {{down(box.ok_x, box.ok_y)}, {up(box.ok_x + box.ok_w, box.ok_y + box.ok_h)}},
       0,
       false,
       true},
      {"a release on OK alone", {{ok_up}}, 0, false, false},
      {"pressed on the panel, let go on OK", {{panel_down}, {ok_up}}, 0, false, false},
      {"pressed on OK, let go beside it", {{ok_down}, {beside_up}}, 0, false, false},
      {"slid off, then a second release on OK", {{ok_down}, {beside_up}, {ok_up}}, 0, false, false},
      {"pressed by one finger, released by another", {{ok_down}, {up(ok_mid_x, ok_mid_y, 1)}}, 0, false, false},
      {"pressed before the box opened", {{ok_down}, {ok_up}}, 1, false, false},
      {"a press on a box the back key closed", {{ok_down}, {ok_up}}, 0, true, false},
  };
  for (const auto& c : cases) {
    EngineHarness h;
    h.objects.add<Plain>("thing");
    h.scenes.set({"s", {{"thing", 0, 0}}});
    Game& g = h.start("s");
    for (std::size_t f = 0; f < c.frames.size(); ++f) {
      if (static_cast<int>(f) == c.opens_before) g.message_box("terkunci");
      if (c.back_first && f == 1) {
        h.step(1, key(KeyEvent::back_up));  // closes the first box, pressed on OK
        g.message_box("kedua");
      }
      FrameInput in;
      in.pointers = c.frames[f];
      h.step(1, in);
    }
    EXPECT_EQ(g.message_boxes().empty(), c.closed) << c.what;
  }
}

TEST(EnginePromises, ARunawayEffectStaysWithinTheParticleCapAndRecovers) {
  EngineHarness h;
  h.objects.add<Plain>("thing");
  h.scenes.set({"s", {{"thing", 0, 0}}});
  Game& g = h.start("s");
  const auto effect_commands = [&] {
    return static_cast<std::size_t>(
        std::count_if(g.draw_list().commands.begin(), g.draw_list().commands.end(),
                      [](const DrawCmd& c) { return !std::holds_alternative<SpriteCmd>(c); }));
  };
  for (int frame = 0; frame < 5; ++frame) {
    for (int i = 0; i < 400; ++i) g.effect(EffectKind::explosion, 512, 340, 6, colors::yellow);
    EXPECT_EQ(g.effects().live(), Effects::max_particles);
    h.step();
    EXPECT_LE(g.effects().live(), Effects::max_particles);
    EXPECT_EQ(effect_commands(), g.effects().live());
  }
  h.step(40);  // every particle has lived its life
  EXPECT_EQ(g.effects().live(), 0u);
  g.effect(EffectKind::ring, 512, 340, 200, colors::white);
  EXPECT_EQ(g.effects().live(), 1u);
}

}  // namespace
}  // namespace taveru::testing
