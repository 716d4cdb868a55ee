// The runtime's frame: phase order, timers, hiding, scene switches, persistence, restart.
#include <gtest/gtest.h>

#include <cmath>

#include "test_world.hpp"

namespace taveru::testing {
namespace {

std::vector<std::string>& log_of(Game& g) { return static_cast<LogState&>(g.state()).log; }
void note(Game& g, const std::string& what) { log_of(g).push_back(std::to_string(g.scene_frame()) + " " + what); }

// Leaves a mark in every handler it has, so a test can read the order they ran in.
class Probe : public Instance {
 public:
  void on_create(Game& g) override {
    note(g, "create " + type);
    if (type == "probe") {
      arm(g, 0, 1);
      hspeed = 60;  // moves from x 100 onto the box at x 200 in frame 1
    }
  }
  void on_timer(Game& g, int n) override { note(g, type + " timer " + std::to_string(n)); }
  void on_back_pressed(Game& g) override { note(g, type + " back"); }
  void on_tap_pressed(Game& g, const Tap&) override { note(g, type + " tap"); }
  void on_any_tap_pressed(Game& g, const Tap&) override { note(g, type + " anytap"); }
  void on_step(Game& g) override { note(g, type + " step x=" + std::to_string(static_cast<int>(x))); }
  void on_touch(Game& g, Instance& other) override {
    note(g, type + " touch " + other.type + " x=" + std::to_string(static_cast<int>(x)));
  }
  void on_draw(Game& g) override { note(g, type + " draw"); }
};

TEST(EngineFrame, PhasesRunInTheirOrder) {
  EngineHarness h;
  h.objects.add<Probe>("probe", {.sprite = "box", .touches = {"wall"}});
  h.objects.add<Probe>("wall", {.sprite = "box"});
  h.scenes.set({"s", {{"probe", 100, 100}, {"wall", 200, 100}}});
  Game& g = h.start("s");
  FrameInput in = press(100, 100);
  in.keys.push_back(KeyEvent::back_down);
  h.step(1, in);
  const std::vector<std::string> expected = {"0 create probe",
                                             "0 create wall",
                                             "1 probe timer 0",  // timers
                                             "1 probe back",
                                             "1 wall back",  // keys
                                             "1 probe tap",
                                             "1 probe anytap",
                                             "1 wall anytap",  // taps: on the instance, then anywhere
                                             "1 probe step x=100",
                                             "1 wall step x=200",         // steps, before movement
                                             "1 probe touch wall x=160",  // touching, after movement
                                             "1 probe draw",
                                             "1 wall draw"};
  EXPECT_EQ(log_of(g), expected);
}

// Requests a switch in its timer, then keeps writing; the new scene must see the writes.
class Switcher : public Instance {
 public:
  void on_create(Game& g) override { arm(g, 0, 2); }
  void on_timer(Game& g, int) override {
    g.goto_scene("next");
    log_of(g).push_back("written after the request");
  }
};
class Bystander : public Instance {
 public:
  void on_step(Game& g) override { note(g, "old scene still steps"); }
};
class Reader : public Instance {
 public:
  void on_create(Game& g) override { note(g, "new scene reads: " + log_of(g).back()); }
};

TEST(EngineFrame, SwitchTakesEffectAtFrameEndAndSeesLaterWrites) {
  EngineHarness h;
  h.objects.add<Switcher>("switcher");
  h.objects.add<Bystander>("bystander");
  h.objects.add<Reader>("reader");
  h.scenes.set({"first", {{"switcher", 0, 0}, {"bystander", 0, 0}}});
  h.scenes.set({"next", {{"reader", 0, 0}}});
  Game& g = h.start("first");
  h.step(2);
  EXPECT_EQ(g.scene_name(), "next");
  EXPECT_EQ(g.count("switcher"), 0u);
  const std::vector<std::string> expected = {"1 old scene still steps", "written after the request",
                                             "2 old scene still steps", "0 new scene reads: 2 old scene still steps"};
  EXPECT_EQ(log_of(g), expected);
  EXPECT_EQ(h.game->trace().lines().back(), "3 scene next");  // the new scene's first frame
}

// Hides the other type in its creation handler.
class Hider : public Instance {
 public:
  void on_create(Game& g) override { g.hide("hidden"); }
};
class Hidden : public Instance {
 public:
  void on_create(Game& g) override {
    note(g, "own creation ran, active=" + std::to_string(active));
    arm(g, 0, 3);
  }
  void on_timer(Game& g, int) override { note(g, "timer"); }
  void on_step(Game& g) override { note(g, "step"); }
};

TEST(EngineFrame, HidingFromAnotherCreationHoldsAndFreezesTimers) {
  EngineHarness h;
  h.objects.add<Hider>("hider");
  h.objects.add<Hidden>("hidden");
  h.scenes.set({"s", {{"hider", 0, 0}, {"hidden", 0, 0}}});
  Game& g = h.start("s");
  EXPECT_EQ(log_of(g), std::vector<std::string>{"0 own creation ran, active=0"});
  h.step(5);  // hidden: neither steps nor counts its timer
  EXPECT_EQ(log_of(g).size(), 1u);
  g.show("hidden");
  h.step(3);  // the timer counts its 3 frames only now: frames 6, 7, 8
  const std::vector<std::string> expected = {"0 own creation ran, active=0", "6 step", "7 step", "8 timer", "8 step"};
  EXPECT_EQ(log_of(g), expected);
}

// Arms timers at creation and from a timer, and re-arms one before it runs out.
class Clock : public Instance {
 public:
  void on_create(Game& g) override {
    arm(g, 1, 4);
    arm(g, 2, 10);
  }
  void on_timer(Game& g, int n) override {
    note(g, "timer " + std::to_string(n));
    if (n == 1) arm(g, 3, 5);  // armed in frame 4: runs out in frame 9
    if (n == 3) arm(g, 2, 2);  // re-armed in frame 9: 2 frames from now, not the old 10
  }
};

TEST(EngineFrame, TimersRunOutInTheFrameTheyWereArmedFor) {
  EngineHarness h;
  h.objects.add<Clock>("clock");
  h.scenes.set({"s", {{"clock", 0, 0}}});
  Game& g = h.start("s");
  h.step(12);
  const std::vector<std::string> expected = {"4 timer 1", "9 timer 3", "11 timer 2"};
  EXPECT_EQ(log_of(g), expected);
}

class Keeper : public Instance {
 public:
  void on_create(Game& g) override { note(g, "keeper created in " + g.scene_name()); }
  void on_step(Game& g) override { note(g, "keeper steps in " + g.scene_name()); }
};
class Leaver : public Instance {
 public:
  void on_create(Game& g) override { arm(g, 0, 1); }
  void on_timer(Game& g, int) override { g.goto_scene(g.scene_name() == "a" ? "b" : "a"); }
};
class Restarter : public Instance {
 public:
  void on_create(Game& g) override { arm(g, 0, 1); }
  void on_timer(Game& g, int) override { g.restart_game(); }
};

TEST(EngineFrame, PersistentInstanceStepsInEverySceneAndRestartMakesItAfresh) {
  EngineHarness h;
  h.objects.add<Keeper>("keeper");
  h.objects.add<Leaver>("leaver");
  h.objects.add<Restarter>("restarter");
  h.scenes.set({"a", {{"leaver", 0, 0}}});
  h.scenes.set({"b", {{"restarter", 0, 0}}});
  Game& g = h.start("a", {"keeper"});
  const int keeper_id = g.first("keeper")->id;
  h.step(1);
  EXPECT_EQ(g.scene_name(), "b");
  EXPECT_EQ(g.first("keeper")->id, keeper_id);
  const std::vector<std::string> before = {"0 keeper created in ", "1 keeper steps in a"};
  EXPECT_EQ(log_of(g), before);
  h.step(1);  // b's restarter: state reset, keeper made anew, start scene again
  EXPECT_EQ(g.scene_name(), "a");
  EXPECT_NE(g.first("keeper")->id, keeper_id);
  EXPECT_EQ(log_of(g), std::vector<std::string>{"0 keeper created in "});
  EXPECT_EQ(h.game->trace().lines().back(), "3 scene a");
}

class Button : public Instance {
 public:
  void on_tap_pressed(Game& g, const Tap& t) override { note(g, type + " pressed by " + std::to_string(t.id)); }
  void on_tap_released(Game& g, const Tap& t) override { note(g, type + " released by " + std::to_string(t.id)); }
};

TEST(EngineFrame, TapsReachShownInstancesUnderThePointerWithTheirIds) {
  EngineHarness h;
  h.objects.add<Button>("left", {.sprite = "box"});
  h.objects.add<Button>("right", {.sprite = "box"});
  h.scenes.set({"s", {{"left", 100, 100}, {"right", 400, 100}}});
  Game& g = h.start("s");
  FrameInput both = press(100, 100, 1);
  both.pointers.push_back({PointerEvent::Kind::press, 420, 120, 2});
  h.step(1, both);
  g.hide("right");
  FrameInput up = release(100, 100, 1);
  up.pointers.push_back({PointerEvent::Kind::release, 420, 120, 2});
  h.step(1, up);
  h.step(1, press(260, 100));  // between the two: nobody
  const std::vector<std::string> expected = {"1 left pressed by 1", "1 right pressed by 2", "2 left released by 1"};
  EXPECT_EQ(log_of(g), expected);
}

TEST(EngineFrame, MessageBoxesStackAndCloseOnTheirOk) {
  EngineHarness h;
  h.objects.add<Button>("under", {.sprite = "box"});
  h.scenes.set({"s",
                {
                    {"under", 512, 300},
                }});
  Game& g = h.start("s");
  g.message_box("first");
  g.message_box("second");
  h.step(1, press(512, 300));  // on the panel: the box takes it
  h.step(1, release(512, 300));
  EXPECT_TRUE(log_of(g).empty());
  const double ok_x = g.message_boxes().look().ok_x + 10, ok_y = g.message_boxes().look().ok_y + 10;
  h.step(1, press(ok_x, ok_y));
  h.step(1, release(ok_x, ok_y));
  ASSERT_EQ(g.message_boxes().size(), 1u);
  EXPECT_EQ(g.message_boxes().texts().back(), "first");
  h.step(1, press(ok_x, ok_y));
  h.step(1, release(ok_x, ok_y));
  EXPECT_EQ(g.message_boxes().size(), 0u);
  h.step(1, press(512, 300));  // no box left: the instance gets it
  EXPECT_EQ(log_of(g), std::vector<std::string>{"7 under pressed by 0"});
  const auto& trace = h.game->trace().lines();
  EXPECT_NE(std::find(trace.begin(), trace.end(), "0 msgbox first"), trace.end());
}

TEST(EngineFrame, MessageBoxesDrawTheLookTheyAreHandedTheLowerOnesRaised) {
  EngineHarness h;
  h.message_box_look.backdrop = "";  // none: nothing is drawn for it
  h.message_box_look.panel = "panel";
  h.message_box_look.ok_button = "ok";
  h.scenes.set({"s", {}});
  Game& g = h.start("s");
  g.message_box("first");
  g.message_box("second");
  h.step();
  std::vector<std::string> drawn;  // "sprite x y" or "text y: first line"
  for (const DrawCmd& cmd : g.draw_list().commands) {
    if (const auto* s = std::get_if<SpriteCmd>(&cmd))
      drawn.push_back(s->sprite + " " + std::to_string(std::lround(s->x)) + " " + std::to_string(std::lround(s->y)));
    if (const auto* t = std::get_if<TextCmd>(&cmd); t && !t->lines.empty())
      drawn.push_back(t->font + " " + std::to_string(std::lround(t->lines[0].y)) + ": " + t->lines[0].text);
  }
  // Panel (200, 200, 600 x 260), text 60 below its top, OK (450, 380, 120 x 60); stack step 8.
  const std::vector<std::string> expected = {"panel 500 322", "font 252: first",  "ok 510 402",
                                             "panel 500 330", "font 260: second", "ok 510 410"};
  EXPECT_EQ(drawn, expected);
}

// Notes every input it gets and every beat of its own clock, which runs every frame.
class Listener : public Instance {
 public:
  void on_create(Game& g) override { arm(g, 0, 1); }
  void on_timer(Game& g, int) override {
    ++beats;
    arm(g, 0, 1);
  }
  void on_tap_pressed(Game& g, const Tap&) override { note(g, "tap"); }
  void on_any_tap_released(Game& g, const Tap&) override { note(g, "any release"); }
  void on_back_pressed(Game& g) override { note(g, "back down"); }
  void on_back_released(Game& g) override { note(g, "back up"); }
  void on_space_held(Game& g) override { note(g, "space held"); }
  void on_key_typed(Game& g, const TypedKey& k) override { note(g, std::string("typed ") + k.letter); }
  int beats = 0;
};

TEST(EngineFrame, AnOpenMessageBoxTakesEveryTapAndKeyWhileTheGameRunsOn) {
  EngineHarness h;
  h.objects.add<Listener>("listener", {.sprite = "box"});
  h.scenes.set({"s", {{"listener", 100, 100}}});  // well away from the box's panel
  Game& g = h.start("s");
  auto& listener = static_cast<Listener&>(*g.first("listener"));
  g.message_box("locked");
  FrameInput everything = press(100, 100);
  everything.keys = {KeyEvent::back_down, KeyEvent::space_down};
  everything.typed = {{TypedKey::Kind::letter, 'A'}};
  h.step(1, everything);
  FrameInput let_go = release(100, 100);
  let_go.keys = {KeyEvent::space_up};
  h.step(1, let_go);
  h.step(10);
  EXPECT_TRUE(log_of(g).empty());
  EXPECT_EQ(listener.beats, 12);  // its timer went on under the box
  EXPECT_EQ(g.message_boxes().size(), 1u);
  h.step(1, key(KeyEvent::back_up));  // the back key closes the box and goes no further
  EXPECT_EQ(g.message_boxes().size(), 0u);
  EXPECT_TRUE(log_of(g).empty());
  h.step(1, press(100, 100));  // the space let go under the box is not held now
  h.step(1, key(KeyEvent::back_down));
  EXPECT_EQ(log_of(g), (std::vector<std::string>{"14 tap", "15 back down"}));
}

}  // namespace
}  // namespace taveru::testing
