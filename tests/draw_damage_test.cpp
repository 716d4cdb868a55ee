// Damage between draw lists: where a frame paints differently from the one before. A box
// too small leaves stale pixels on the page; these catch that, and needless repainting of
// what stayed.
#include "engine/draw_damage.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/random.hpp"
#include "test_world.hpp"

namespace taveru::testing {
namespace {

struct DamageTest : ::testing::Test {
  DamageTest() {
    // 100 x 40 with its origin at its centre, as the catalog makes them.
    sprites.add({"bar", {"bar/0.svg", "bar/1.svg"}, 100, 40, 50, 20});
    sprites.add({"flag", {"flag/0.svg"}, 100, 40, 0, 0});  // its origin at the top-left corner
  }
  SpriteCatalog sprites;
  FixedMetrics fonts;
  DrawBounds bounds{sprites, fonts};
};

SpriteCmd bar(double x, double y) {
  SpriteCmd c;
  c.sprite = "bar";
  c.x = x, c.y = y;
  return c;
}

bool inside(const Box& outer, const Box& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
         outer.bottom >= inner.bottom;
}

bool any_holds(const std::vector<Box>& boxes, double x, double y) {
  for (const Box& b : boxes)
    if (b.left <= x && x <= b.right && b.top <= y && y <= b.bottom) return true;
  return false;
}

TEST_F(DamageTest, BoundsHoldWhatACommandPaintsTurnedMirroredOrWrapped) {
  SpriteCmd turned = bar(500, 300);
  turned.angle = 90;  // stands upright: 40 wide, 100 tall
  SpriteCmd mirrored = bar(500, 300);
  mirrored.xscale = -2;  // twice as wide, about the same origin
  SpriteCmd flag = bar(500, 300);
  flag.sprite = "flag";
  flag.angle = 90;  // counter-clockwise about its corner: it points up from there
  SpriteCmd tilted = bar(0, 0);
  tilted.angle = 45;  // corners at 70.7 / 49.5 units from the origin
  TextCmd text{"story", colors::white, {{"Halo", 100, 200, 40}, {"semua orang", 90, 220, 110}}};
  struct Case {
    const char* what;
    DrawCmd cmd;
    Box painted;  // what the command covers, before any smoothing
  };
  const Case cases[] = {
      {"plain sprite", bar(500, 300), {450, 280, 550, 320}},
      {"turned a quarter", turned, {480, 250, 520, 350}},
      {"mirrored and scaled", mirrored, {400, 280, 600, 320}},
      {"turned a quarter about a corner", flag, {500, 200, 540, 300}},
      {"turned an eighth", tilted, {-49.4, -49.4, 49.4, 49.4}},
      {"two lines of text", text, {90, 200, 200, 240}},
      {"an outline drawn leftwards", RectCmd{300, 100, -50, 20, colors::white, false, 3}, {250, 100, 300, 120}},
      {"a ring", EllipseCmd{10, 20, 5, 8, colors::white, false, 1}, {5, 12, 15, 28}},
  };
  for (const Case& c : cases) {
    const auto box = bounds(c.cmd);
    ASSERT_TRUE(box) << c.what;
    EXPECT_TRUE(inside(*box, c.painted)) << c.what;
    // Not wildly larger either: a few units of smoothing plus a quarter line for glyphs.
    EXPECT_TRUE(inside(Box{c.painted.left - 8, c.painted.top - 8, c.painted.right + 8, c.painted.bottom + 8}, *box))
        << c.what;
  }
}

TEST_F(DamageTest, CommandsThatPaintNothingHaveNoBounds) {
  SpriteCmd faded = bar(0, 0);
  faded.alpha = 0;
  SpriteCmd flat = bar(0, 0);
  flat.yscale = 0;
  SpriteCmd unknown = bar(0, 0);
  unknown.sprite = "nothing";
  SpriteCmd no_frame = bar(0, 0);
  no_frame.frame = 2;
  const DrawCmd cases[] = {faded,
                           flat,
                           unknown,
                           no_frame,
                           TextCmd{"story", Color::rgb(0xFFFFFF, 0), {{"x", 0, 0, 10}}},
                           TextCmd{"story", colors::white, {{"", 0, 0, 0}}},
                           RectCmd{0, 0, 0, 10, colors::white},
                           EllipseCmd{0, 0, 0, 4, colors::white}};
  for (const DrawCmd& c : cases) EXPECT_FALSE(bounds(c)) << c.index();
}

TEST_F(DamageTest, OnlyWhereTheListsPartAndNeverElsewhere) {
  const DrawCmd still = bar(100, 100), far = bar(900, 600);
  const DrawCmd text_short = TextCmd{"story", colors::white, {{"Hal", 300, 400, 30}}};
  const DrawCmd text_long = TextCmd{"story", colors::white, {{"Halo", 300, 400, 40}}};
  struct Case {
    const char* what;
    std::vector<DrawCmd> before, after;
    std::vector<Box> must;      // painted again
    std::vector<Box> must_not;  // left as it is
  };
  const Case cases[] = {
      {"the same list", {still, far}, {still, far}, {}, {{0, 0, 1024, 680}}},
      {"one moved between two that stayed",
       {still, bar(500, 300), far},
       {still, bar(520, 300), far},
       {{450, 280, 570, 320}},
       {{50, 80, 150, 120}, {850, 580, 950, 620}}},
      {"one added in the middle",
       {still, far},
       {still, bar(500, 300), far},
       {{450, 280, 550, 320}},
       {{50, 80, 150, 120}}},
      {"two moved and one between them stayed",
       {bar(100, 200), bar(500, 300), bar(900, 400)},
       {bar(120, 200), bar(500, 300), bar(880, 400)},
       {{50, 180, 170, 220}, {830, 380, 950, 420}},
       {{460, 290, 540, 310}}},
      {"the last taken away", {still, far}, {still}, {{850, 580, 950, 620}}, {{50, 80, 150, 120}}},
      {"a line typed one letter on",
       {still, text_short},
       {still, text_long},
       {{300, 400, 340, 420}},
       {{50, 80, 150, 120}}},
      {"two swapped", {still, far}, {far, still}, {{50, 80, 150, 120}, {850, 580, 950, 620}}, {}},
  };
  for (const Case& c : cases) {
    DrawList before, after;
    before.commands = c.before;
    after.commands = c.after;
    const auto boxes = damage(before, after, bounds);
    if (c.must.empty()) {
      EXPECT_TRUE(boxes.empty()) << c.what;
    }
    for (const Box& m : c.must) {
      bool held = false;
      for (const Box& b : boxes) held = held || inside(b, m);
      EXPECT_TRUE(held) << c.what;
    }
    for (const Box& n : c.must_not)
      for (const Box& b : boxes) EXPECT_FALSE(b.overlaps(n)) << c.what;
  }
}

// Random lists and random edits: at every point outside the damage both lists cover the
// point with the same commands in the same order, so a painter that keeps those pixels
// shows what painting the new list whole would.
TEST_F(DamageTest, PointsOutsideTheDamageAreCoveredAlikeAfterAnyEdit) {
  Random random(7);
  const auto some_bar = [&] { return DrawCmd{bar(random.uniform(0, 1024), random.uniform(0, 680))}; };
  const auto covering = [&](const DrawList& list, double x, double y) {
    std::vector<DrawCmd> hits;
    for (const DrawCmd& c : list.commands) {
      const auto b = bounds(c);
      if (b && any_holds({*b}, x, y)) hits.push_back(c);
    }
    return hits;
  };
  for (int round = 0; round < 300; ++round) {
    DrawList before;
    for (int i = random.below(8); i > 0; --i) before.commands.push_back(some_bar());
    DrawList after = before;
    for (int edits = 1 + random.below(3); edits > 0; --edits) {
      auto& cmds = after.commands;
      const auto at = cmds.begin() + random.below(static_cast<int>(cmds.size()) + 1);
      switch (random.below(3)) {
        case 0:
          cmds.insert(at, some_bar());
          break;
        case 1:
          if (at != cmds.end()) cmds.erase(at);
          break;
        default:
          if (at != cmds.end()) *at = some_bar();
          break;
      }
    }
    const auto boxes = damage(before, after, bounds);
    for (int probe = 0; probe < 200; ++probe) {
      const double x = random.uniform(0, 1024), y = random.uniform(0, 680);
      if (any_holds(boxes, x, y)) continue;
      ASSERT_EQ(covering(before, x, y), covering(after, x, y)) << "round " << round << " at " << x << "," << y;
    }
    for (std::size_t i = 0; i < boxes.size(); ++i)
      for (std::size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(boxes[i].overlaps(boxes[j])) << "merged";
  }
}

}  // namespace
}  // namespace taveru::testing
