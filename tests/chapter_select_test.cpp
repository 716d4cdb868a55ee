// Chapter select: welcome, chapter rows, locks and their messages, episode buttons, the
// curtain; and the result screens.
#include "progress/chapter_select.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/ini_file.hpp"
#include "progress/bonus_button.hpp"
#include "progress/episode_button.hpp"
#include "progress/welcome_text.hpp"
#include "story_test_support.hpp"

namespace taveru::testing {
namespace {

// Opens chapter select with `high` as progress and waits until the chapter buttons are up.
void open_chapter_select(GameHarness& h, double high) {
  h.g().highN = high;
  h.g().skorN = high;
  h.game->goto_scene("r_level");
  h.step(1);
  run_to_frame(h, 326);
}

double y_of(GameHarness& h, const char* type) { return h.game->first(type)->y; }
bool shown(GameHarness& h, const char* type) { return h.game->first_shown(type) != nullptr; }

TEST(ChapterSelect, WelcomeThenChaptersFiveFramesApart) {
  TempDir dir;
  GameHarness h(dir.path());
  h.game->goto_scene("r_level");
  h.step(1);
  EXPECT_EQ(h.g().extra, 0);
  run_to_frame(h, 237);
  const std::string full(welcome_text);
  EXPECT_EQ(utf8::length(full), 236u);
  for (const int chapter : {1, 2, 3, 4}) {
    const std::string type = "o_level" + std::to_string(chapter);
    run_to_frame(h, 309 + 5 * chapter - 5);
    EXPECT_FALSE(shown(h, type.c_str())) << chapter;
    h.step(1);
    EXPECT_TRUE(shown(h, type.c_str())) << chapter;
  }
}

TEST(ChapterSelect, RowsFollowTheChapterReleasedOn) {
  TempDir dir;
  GameHarness h(dir.path());
  open_chapter_select(h, 16);
  double x, y;
  ASSERT_TRUE(h.center_of("o_level1", x, y));
  h.step(1, press(x, y));
  h.step(1, release(5, 5));  // released outside: flag set, rows parked, nothing brought
  EXPECT_EQ(h.g().level_1, 1);
  EXPECT_EQ(y_of(h, "A1"), -160);
  EXPECT_EQ(y_of(h, "A2"), -140);
  EXPECT_EQ(y_of(h, "op_level"), 1100);
  EXPECT_FALSE(shown(h, "o_bonus_1"));
  ASSERT_TRUE(h.tap("o_level1"));
  EXPECT_EQ(y_of(h, "A5"), 160);
  EXPECT_EQ(y_of(h, "A4"), 140);
  EXPECT_TRUE(shown(h, "o_bonus_1"));
  ASSERT_TRUE(h.tap("o_level3"));
  EXPECT_EQ(h.g().level_1, 0);
  EXPECT_EQ(h.g().level_3, 1);
  EXPECT_EQ(y_of(h, "A3"), 440);
  EXPECT_EQ(y_of(h, "A4"), -140);  // chapter 3 brings three; the rest stay parked
  EXPECT_EQ(y_of(h, "A5"), -160);
  h.step(1);
  EXPECT_EQ(h.game->first("op_level")->frame, 1);
  ASSERT_TRUE(h.tap("o_level4"));
  EXPECT_TRUE(shown(h, "o_bonus_4") && shown(h, "o_bonus_5"));
  EXPECT_FALSE(shown(h, "o_bonus_3"));
  h.step(1);
  EXPECT_EQ(h.game->first("op_level")->frame, 2);
}

TEST(ChapterSelect, BonusLocksAndTheirMessages) {
  struct Case {
    int chapter, bonus;
    double high;
    bool locked;
  };
  const Case cases[] = {{2, 2, 5, true},  {2, 2, 6, false},  {3, 3, 10, true}, {3, 3, 11, false},
                        {4, 5, 15, true}, {4, 5, 16, false}, {4, 4, 1, false}, {1, 1, 1, false}};
  const char* scenes[] = {"", "r_tic", "r_perang", "r_balap", "r_chat", "r_yutup"};
  for (const auto& c : cases) {
    TempDir dir;
    GameHarness h(dir.path());
    open_chapter_select(h, c.high);
    ASSERT_TRUE(h.tap("o_level" + std::to_string(c.chapter)));
    const std::string bonus = "o_bonus_" + std::to_string(c.bonus);
    ASSERT_TRUE(h.tap(bonus));
    if (c.locked) {
      ASSERT_TRUE(h.tap(bonus));  // the open box takes this one
      ASSERT_EQ(h.game->message_boxes().size(), 1u) << bonus;
      h.step(1, key(KeyEvent::back_down));
      h.step(1, key(KeyEvent::back_up));
      ASSERT_TRUE(h.tap(bonus));  // every tap that reaches a locked one opens a box again
      h.step(25);
      EXPECT_EQ(h.game->scene_name(), "r_level") << bonus << " at " << c.high;
      ASSERT_EQ(h.game->message_boxes().size(), 1u) << bonus;
      EXPECT_EQ(h.game->message_boxes().texts()[0], BonusButton::lock_message(c.bonus));
    } else {
      h.step(25);
      EXPECT_EQ(h.game->scene_name(), scenes[c.bonus]) << bonus << " at " << c.high;
      EXPECT_EQ(h.game->message_boxes().size(), 0u);
    }
  }
  EXPECT_STREQ(BonusButton::lock_message(5), "TERKUNCI. Kamu harus menyelesaikan Chapter 4 Taveru");
}

TEST(ChapterSelect, TheLockMessageHoldsTheScreenUntilItsOkOrTheBackKey) {
  TempDir dir;
  GameHarness h(dir.path());
  open_chapter_select(h, 1);  // a fresh profile
  ASSERT_TRUE(h.tap("o_level4"));
  ASSERT_TRUE(h.tap("o_bonus_5"));
  ASSERT_EQ(h.game->message_boxes().size(), 1u);
  ASSERT_TRUE(h.tap("o_bonus_bingkai"));  // under the box: it goes nowhere
  ASSERT_TRUE(h.tap("o_level1"));
  h.step(1, key(KeyEvent::back_down));
  std::set<double> breath;
  for (int f = 0; f < 30; ++f, h.step(1)) breath.insert(h.game->first("o_bonus_4")->xscale);
  EXPECT_GT(breath.size(), 10u);  // the screen breathes on under the box
  EXPECT_EQ(h.game->scene_name(), "r_level");
  EXPECT_FALSE(h.game->pending_scene());
  EXPECT_EQ(h.g().level_4, 1);
  EXPECT_EQ(h.game->first("o_tirai")->frame, 0);  // the back key did not close the curtain
  h.step(1, key(KeyEvent::back_up));              // closes the box, and only the box
  EXPECT_EQ(h.game->message_boxes().size(), 0u);
  h.step(30);
  EXPECT_EQ(h.game->scene_name(), "r_level");
  ASSERT_TRUE(h.tap("o_bonus_bingkai"));  // the box is gone: the frame button leads on
  EXPECT_TRUE(h.run_until_scene("r_yutup", 25));
}

TEST(ChapterSelect, BonusEntrySetsItsGlobalsForTheNextScene) {
  TempDir dir;
  GameHarness h(dir.path());
  open_chapter_select(h, 16);
  ASSERT_TRUE(h.tap("o_level4"));
  ASSERT_TRUE(h.tap("o_bonus_4"));
  ASSERT_TRUE(h.run_until_scene("r_chat", 25));
  EXPECT_EQ(h.g().chat, 1);
  EXPECT_EQ(h.g().respon, 1);
  GameHarness f(dir.path());
  open_chapter_select(f, 1);
  ASSERT_TRUE(f.tap("o_bonus_bingkai"));
  ASSERT_TRUE(f.run_until_scene("r_yutup", 25));
  EXPECT_EQ(f.g().yutup, 1);
}

// What this frame draws on an episode button at (x, y): "star", "ring", "badge N" (the
// number on a locked one), in that order, space-separated.
std::string marks_on(GameHarness& h, const Instance& button) {
  bool star = false, ring = false, badge = false;
  std::string badge_number;
  auto near = [&](double x, double y) { return std::abs(x - button.x) < 45 && std::abs(y - button.y) < 45; };
  for (const auto& cmd : h.game->draw_list().commands) {
    if (const auto* s = std::get_if<SpriteCmd>(&cmd); s && near(s->x, s->y)) {
      if (s->sprite == "episode_next") ring = true;
      if (s->sprite == "episode_marks") (s->frame == EpisodeButton::won_mark ? star : badge) = true;
    }
    if (const auto* t = std::get_if<TextCmd>(&cmd); t && t->font == "font_label")
      for (const auto& l : t->lines)
        if (near(l.x + l.width / 2, l.y)) badge_number = l.text;
  }
  std::string out;
  if (star) out += "star ";
  if (ring) out += "ring ";
  if (badge) out += "badge " + badge_number + " ";
  return out;
}

TEST(EpisodeButtons, MarksFollowTheProgress) {
  // highN n: episodes below n won, n the next to play, above n locked with their number.
  for (const double high : {1.0, 3.0, 7.0, 13.0, 15.0, 16.0}) {
    TempDir dir;
    GameHarness h(dir.path());
    open_chapter_select(h, high);
    for (int chapter = 1; chapter <= 4; ++chapter) {
      ASSERT_TRUE(h.tap(chapter_button_types[static_cast<std::size_t>(chapter - 1)]));
      h.step(1);
      for (int slot = 1; slot <= 5; ++slot) {
        const auto entry = episode_entry(chapter, slot);
        if (!entry) continue;
        const int e = entry->episode;
        const std::string expected = e < high ? "star " : e == high ? "ring " : "badge " + std::to_string(e) + " ";
        EXPECT_EQ(marks_on(h, *h.game->first(episode_button_types[static_cast<std::size_t>(slot - 1)])), expected)
            << "highN " << high << " episode " << e;
      }
    }
  }
}

TEST(ChapterSelect, TheChosenChapterStaysMarkedWhileItsRowIsOut) {
  TempDir dir;
  GameHarness h(dir.path());
  open_chapter_select(h, 16);
  // Which chapter buttons carry the chosen-chapter frame this frame.
  auto marked = [&] {
    std::string out;
    for (const auto& cmd : h.game->draw_list().commands)
      if (const auto* s = std::get_if<SpriteCmd>(&cmd); s && s->sprite == "chapter_chosen")
        for (const char* type : chapter_button_types)
          if (std::abs(s->y - h.game->first(type)->y) < 1) out += std::string(type) + " ";
    return out;
  };
  EXPECT_EQ(marked(), "");
  ASSERT_TRUE(h.tap("o_level2"));
  h.step(30);  // long after the pressed look has gone
  EXPECT_EQ(marked(), "o_level2 ");
  double x, y;
  ASSERT_TRUE(h.center_of("o_level3", x, y));
  h.step(1, press(x, y));
  h.step(1, release(5, 5));  // chapter 3 selected, but no row of its own: nothing marked
  EXPECT_EQ(marked(), "");
  ASSERT_TRUE(h.tap("o_level3"));
  EXPECT_EQ(marked(), "o_level3 ");
}

TEST(EpisodeButtons, OpenLockedAndTheLastTapDecides) {
  TempDir dir;
  GameHarness h(dir.path());
  open_chapter_select(h, 2);
  ASSERT_TRUE(h.tap("o_level1"));
  h.step(1);
  EXPECT_EQ(h.game->first("A2")->frame, 3);
  EXPECT_DOUBLE_EQ(h.game->first("A3")->anim_speed, 0.5);
  ASSERT_TRUE(h.tap("A3"));  // locked: the state is set, nothing opens, no message
  EXPECT_EQ(h.g().nomor, 3);
  h.step(20);
  EXPECT_EQ(h.game->scene_name(), "r_level");
  EXPECT_EQ(h.game->message_boxes().size(), 0u);
  ASSERT_TRUE(h.tap("A1"));
  h.step(5);
  ASSERT_TRUE(h.tap("A2"));  // a second tap while A1's switch is pending takes over
  h.step(13);                // A1's 15 frames have passed: it was called off
  EXPECT_EQ(h.game->scene_name(), "r_level");
  h.step(1);
  EXPECT_EQ(h.game->scene_name(), "r_kota");
  EXPECT_EQ(h.g().nomor, 2);
  EXPECT_EQ(h.g().skorN, 2);
  EXPECT_EQ(h.g().highN, 2);

  struct Case {
    int chapter, slot, episode;
  };
  for (const Case c : {Case{1, 5, 5}, Case{2, 1, 6}, Case{3, 3, 13}, Case{4, 2, 15}})
    EXPECT_EQ(episode_entry(c.chapter, c.slot)->episode, c.episode);
  EXPECT_FALSE(episode_entry(3, 4));
  EXPECT_FALSE(episode_entry(4, 3));
  EXPECT_FALSE(episode_entry(0, 1));
}

TEST(ChapterSelect, PromotionButtonOnlyOpensItsLink) {
  TempDir dir;
  GameHarness h(dir.path());
  open_chapter_select(h, 3);
  ASSERT_TRUE(h.tap("o_level1"));
  h.step(10);
  const std::string before = h.game->state().to_json();
  const double row = y_of(h, "op_level");
  const auto sounds = h.audio.calls().size();
  ASSERT_TRUE(h.tap("opromosi"));
  h.step(60);
  ASSERT_EQ(h.links.opened().size(), 1u);
  EXPECT_EQ(h.links.opened()[0], settings(*h.game).promotion_link);
  // Nothing else: the same scene, the same state, the row where it was, no sound.
  EXPECT_EQ(h.game->scene_name(), "r_level");
  EXPECT_FALSE(h.game->pending_scene());
  EXPECT_EQ(h.game->state().to_json(), before);
  EXPECT_EQ(y_of(h, "op_level"), row);
  EXPECT_EQ(h.audio.calls().size(), sounds);
}

TEST(ChapterSelect, BackKeyInTheWelcomeReturnsToTheMenu) {
  TempDir dir;
  GameHarness h(dir.path());
  h.game->goto_scene("r_level");
  h.step(1);
  run_to_frame(h, 50);
  h.step(1, key(KeyEvent::back_down));
  h.step(1, key(KeyEvent::back_up));  // frame 52
  EXPECT_EQ(h.game->first("o_tirai")->frame, 1);
  EXPECT_EQ(h.g().back, 1);
  run_to_frame(h, 76);
  EXPECT_EQ(h.game->scene_name(), "r_level");
  h.step(1);
  EXPECT_EQ(h.game->scene_name(), "r_menu");
}

TEST(ResultScreens, TapsStayBackLeavesAndRepeatedBackPostpones) {
  TempDir dir;
  GameHarness h(dir.path());
  h.g().nomor = 4;
  h.g().highN = 9;  // an older episode: nothing changes, nothing is saved
  h.game->goto_scene("r_menang");
  h.step(1);
  EXPECT_EQ(h.g().skorN, 5);
  for (int i = 0; i < 5; ++i) {
    h.step(1, press(300, 300));
    h.step(1, release(300, 300));
  }
  EXPECT_EQ(h.game->scene_name(), "r_menang");
  EXPECT_GT(h.game->effects().live(), 0u);
  EXPECT_EQ(h.g().highN, 9);
  h.step(1, key(KeyEvent::back_down));
  h.step(19);
  h.step(1, key(KeyEvent::back_down));  // re-armed: 30 from here
  h.step(29);
  EXPECT_EQ(h.game->scene_name(), "r_menang");
  h.step(1);
  EXPECT_EQ(h.game->scene_name(), "r_menu");

  GameHarness over(dir.path());
  over.game->goto_scene("r_game_over");
  over.step(1);
  over.step(1, press(300, 300));
  over.step(30);
  EXPECT_EQ(over.game->scene_name(), "r_game_over");
  EXPECT_GT(over.game->effects().live(), 0u);  // the rain goes on
  GameHarness last(dir.path());
  last.g().nomor = 15;
  last.g().highN = 15;
  last.game->goto_scene("r_menang");
  last.step(2);
  EXPECT_EQ(last.g().highN, 16);
}

// Whether this frame draws a text line that holds `text`.
bool draws_line(GameHarness& h, std::string_view text) {
  for (const auto& cmd : h.game->draw_list().commands)
    if (const auto* t = std::get_if<TextCmd>(&cmd))
      for (const auto& l : t->lines)
        if (l.text.find(text) != std::string::npos) return true;
  return false;
}

TEST(ResultScreens, TheWayBackIsToldOnceTheTitleStandsWhole) {
  // "GAME OVER" stands whole on the screen's frame 10, the win text on frame 46. The phone
  // page has no Esc: its hint names the corner arrow and the back gesture.
  struct Case {
    bool phone_page;
    const char* says;
    const char* never;
  };
  for (const Case c :
       {Case{false, "Kembali (Esc)", "gestur"}, Case{true, "pojok kiri atas atau pakai gestur kembali", "Esc"}})
    for (const auto& [scene, complete] : {std::pair{"r_game_over", 10}, std::pair{"r_menang", 46}}) {
      TempDir dir;
      GameHarness h(dir.path());
      h.world_links.on_phone_page = c.phone_page;
      h.g().nomor = 3;
      h.game->goto_scene(scene);
      while (h.game->scene_frame() < complete + 5) {
        h.step(1);
        EXPECT_EQ(draws_line(h, c.says), h.game->scene_frame() >= complete)
            << scene << " frame " << h.game->scene_frame() << " phone page " << c.phone_page;
        EXPECT_FALSE(draws_line(h, c.never)) << scene << " phone page " << c.phone_page;
      }
    }
}

}  // namespace
}  // namespace taveru::testing
