// One episode scene frame by frame: the director's timeline and tap rules, speakers,
// choice buttons, portraits and the hint button.
#include <gtest/gtest.h>

#include "content/episode_staging.hpp"
#include "shell/typewriter.hpp"
#include "story/hint_button.hpp"
#include "story/portrait.hpp"
#include "story/scene_director.hpp"
#include "story/speaker.hpp"
#include "story/story_text.hpp"
#include "story_test_support.hpp"

namespace taveru::testing {
namespace {

bool shown(GameHarness& h, const char* type) { return h.game->first_shown(type) != nullptr; }

// Shown state of several types at once, e.g. "text_org+ o_bicara_L1+ pil_a-".
std::string shown_set(GameHarness& h, std::initializer_list<const char*> types) {
  std::string out;
  for (const char* t : types) out += std::string(t) + (shown(h, t) ? "+ " : "- ");
  return out;
}

bool traced(GameHarness& h, const std::string& line) {
  const auto& lines = h.game->trace().lines();
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Enters episode `episode` at `code` directly, as a transit would.
void enter_at(GameHarness& h, int episode, int code) {
  enter_episode(h, episode);
  h.g().kamar = code;
  h.g().putar = story::depth(code);
  h.game->goto_scene(h.game->scene_name());
  h.step(1);
}

TEST(Director, TimelineAtAChoiceCode) {
  TempDir dir;
  GameHarness h(dir.path());
  enter_at(h, 8, 0);
  // The director and the first exchange's opener each ask for the banner as the scene opens.
  const auto& ads = h.ads.calls();
  EXPECT_EQ(std::count(ads.end() - 2, ads.end(), AdCall{"banner", "top"}), 2);
  const auto* director = static_cast<const SceneDirector*>(h.game->first("ctrl_text_kamar"));
  const auto exchange = {"o_cerita", "text_org", "o_bicara_L1", "text_ku", "o_bicara_R1", "text_org2", "text_ku2"};
  struct Step {
    int frame;
    std::string expected;
  };
  const Step steps[] = {
      {179, "o_cerita+ text_org- o_bicara_L1- text_ku- o_bicara_R1- text_org2- text_ku2- "},
      {180, "o_cerita- text_org- o_bicara_L1- text_ku- o_bicara_R1- text_org2- text_ku2- "},
      {210, "o_cerita- text_org+ o_bicara_L1+ text_ku- o_bicara_R1- text_org2- text_ku2- "},
      {310, "o_cerita- text_org+ o_bicara_L1+ text_ku+ o_bicara_R1+ text_org2- text_ku2- "},
      {410, "o_cerita- text_org- o_bicara_L1- text_ku- o_bicara_R1- text_org2- text_ku2- "},
      {420, "o_cerita- text_org- o_bicara_L1+ text_ku- o_bicara_R1- text_org2+ text_ku2- "},
      {520, "o_cerita- text_org- o_bicara_L1+ text_ku- o_bicara_R1+ text_org2+ text_ku2+ "},
  };
  for (const auto& s : steps) {
    run_to_frame(h, s.frame);
    EXPECT_EQ(shown_set(h, exchange), s.expected) << "frame " << s.frame;
  }
  EXPECT_EQ(director->cr(), 1);
  EXPECT_EQ(h.g().pilihan, 1);
  const int offset = h.game->frame() - h.game->scene_frame();  // scene frame to trace frame
  for (const int f : {210, 310, 420, 520}) EXPECT_TRUE(traced(h, std::to_string(f + offset) + " sound sound_mh2")) << f;
  h.step(1, press(60, 60));  // frame 521
  EXPECT_EQ(shown_set(h, {"text_org2", "text_ku2", "o_bicara_L1", "o_bicara_R1", "o_petunjuk"}),
            "text_org2- text_ku2- o_bicara_L1- o_bicara_R1- o_petunjuk+ ");
  run_to_frame(h, 530);
  EXPECT_EQ(shown_set(h, {"pil_a", "pil_b", "pil_c"}), "pil_a- pil_b- pil_c- ");
  run_to_frame(h, 531);  // tap + 10
  EXPECT_EQ(shown_set(h, {"pil_a", "pil_b", "pil_c"}), "pil_a+ pil_b- pil_c- ");
  run_to_frame(h, 541);
  EXPECT_EQ(shown_set(h, {"pil_a", "pil_b", "pil_c"}), "pil_a+ pil_b+ pil_c- ");
  EXPECT_EQ(h.g().pilihan, 0);
  run_to_frame(h, 551);
  EXPECT_EQ(shown_set(h, {"pil_a", "pil_b", "pil_c"}), "pil_a+ pil_b+ pil_c+ ");
}

TEST(Director, TapRules) {
  struct Case {
    int code;
    std::vector<int> taps;  // scene frames of presses
    int a_at, b_at, c_at;   // frame each button first shows, 0 for never
  };
  const Case cases[] = {
      {0, {500}, 0, 0, 0},              // before 520 nothing
      {1, {520}, 530, 540, 550},        // the first tap at 520 opens
      {3, {525, 535}, 535, 555, 565},   // a second tap before B re-arms; A already shown stays
      {32, {525, 546}, 535, 545, 555},  // once B is shown taps no longer count
      {21, {525}, 535, 545, 0},         // only A and B at 21 and 22
      {22, {525}, 535, 545, 0},
  };
  for (const auto& c : cases) {
    TempDir dir;
    GameHarness h(dir.path());
    enter_at(h, 6, c.code);
    int first[3] = {0, 0, 0};
    const char* buttons[] = {"pil_a", "pil_b", "pil_c"};
    while (h.game->scene_frame() < 600) {
      const int next = h.game->scene_frame() + 1;
      FrameInput in;
      if (std::find(c.taps.begin(), c.taps.end(), next) != c.taps.end()) in = press(60, 60);
      h.step(1, in);
      for (int i = 0; i < 3; ++i)
        if (first[i] == 0 && shown(h, buttons[i])) first[i] = h.game->scene_frame();
    }
    EXPECT_EQ(first[0], c.a_at) << "code " << c.code;
    EXPECT_EQ(first[1], c.b_at) << "code " << c.code;
    EXPECT_EQ(first[2], c.c_at) << "code " << c.code;
  }
}

TEST(Director, BackKeyLeavesAfter25FramesUnlessAnEndingComesFirst) {
  TempDir dir;
  GameHarness h(dir.path());
  enter_at(h, 1, 11);  // ends at 400
  run_to_frame(h, 389);
  h.step(1, key(KeyEvent::back_down));
  EXPECT_TRUE(h.run_until_scene("r_game_over", 30));
  TempDir dir2;
  GameHarness h2(dir2.path());
  enter_at(h2, 2, 0);
  run_to_frame(h2, 100);
  h2.step(1, key(KeyEvent::back_down));  // frame 101
  run_to_frame(h2, 110);
  h2.step(1, key(KeyEvent::back_down));  // frame 111: re-armed
  run_to_frame(h2, 135);
  EXPECT_EQ(h2.game->scene_name(), "r_kota");
  h2.step(1);  // 136 = 111 + 25
  EXPECT_EQ(h2.game->scene_name(), "r_menu");
}

TEST(Director, EpisodeOneMamaAndEpisodeFourClassmates) {
  struct Case {
    int episode, code;
    const char* type;
    bool before_210, after_210;
  };
  const Case cases[] = {
      {1, 0, "o_mama", false, false},      {1, 1, "omw_mama", false, false},  {1, 2, "o_mama", false, true},
      {1, 32, "omw_mama", false, true},    {1, 11, "o_mama", true, true},     {1, 222, "o_mama", true, true},
      {4, 0, "o_nur", false, false},       {4, 12, "omw_anto", false, false}, {4, 23, "o_nur", true, true},
      {4, 323, "omw_untile2", true, true},
  };
  for (const auto& c : cases) {
    TempDir dir;
    GameHarness h(dir.path());
    enter_at(h, c.episode, c.code);
    run_to_frame(h, 200);
    EXPECT_EQ(shown(h, c.type), c.before_210) << c.episode << "/" << c.code << " " << c.type;
    run_to_frame(h, 215);
    EXPECT_EQ(shown(h, c.type), c.after_210) << c.episode << "/" << c.code << " " << c.type;
  }
}

bool tap_cue_drawn(GameHarness& h) {
  for (const auto& cmd : h.game->draw_list().commands)
    if (const auto* sprite = std::get_if<SpriteCmd>(&cmd); sprite && sprite->sprite == "o_tap_cue") return true;
  return false;
}

// Whether the scene waits for the tap that opens the choices with the whole answer on
// screen, read off the director's flag and the second exchange's answer.
bool waits_with_answer_complete(GameHarness& h) {
  const auto* answer = static_cast<const Speaker*>(h.game->first_shown("text_ku2"));
  const std::string* line = story_text(*h.game, content::Slot::text_ku2);
  return story::code_kind(current_code(*h.game)) == story::CodeKind::choice && h.g().pilihan == 1 && answer && line &&
         answer->reveal().tek == *line;
}

TEST(TapCue, DrawnFromTheCompleteAnswerUntilTheOpeningTapAndNeverAtAnEnding) {
  struct Row {
    int episode, code;
    int tap;        // scene frame of the player's tap
    int until;      // last scene frame looked at
    bool expected;  // whether the cue shows at all
  };
  const Row rows[] = {
      {1, 0, 600, 640, true},                               // compact balloons
      {9, 32, 600, 640, true},                              // a balloon that the layout places
      {2, 1, 525, 600, false},                              // tapped while the answer is still appearing
      {3, 222, 600, 619, false},                            // both exchanges at an ending: a tap opens nothing
      {5, 222, 600, 649, false}, {7, 11, 400, 459, false},  // one exchange, then the loss
  };
  for (const auto& r : rows) {
    TempDir dir;
    GameHarness h(dir.path());
    enter_at(h, r.episode, r.code);
    const std::string where = "episode " + std::to_string(r.episode) + " code " + std::to_string(r.code);
    int first = 0, last = 0;
    while (h.game->scene_frame() < r.until) {
      const int next = h.game->scene_frame() + 1;
      h.step(1, next == r.tap ? press(60, 60) : next == r.tap + 1 ? release(60, 60) : FrameInput{});
      ASSERT_EQ(tap_cue_drawn(h), waits_with_answer_complete(h)) << where << " frame " << next;
      if (tap_cue_drawn(h)) {
        if (first == 0) first = next;
        last = next;
      }
    }
    EXPECT_EQ(first != 0, r.expected) << where;
    if (r.expected) {
      // An answer of L characters stands whole on its (L+1)-th frame; the tap hides it.
      const std::string* line = story_text(*h.game, content::Slot::text_ku2);
      ASSERT_NE(line, nullptr);
      EXPECT_EQ(first, 520 + static_cast<int>(utf8::length(*line))) << where;
      EXPECT_EQ(last, r.tap - 1) << where;
    }
  }
}

TEST(Speakers, TypewriterRevealsOneCharacterPerFrameAfterAnEmptyFirstFrame) {
  const std::string line(57, 'a');
  Typewriter t;
  for (int frame = 1; frame <= 58; ++frame) {
    t.step(line);
    EXPECT_EQ(utf8::length(t.tek), static_cast<std::size_t>(frame - 1));
  }
  EXPECT_EQ(t.tek, line);  // complete on its 58th frame
  Typewriter u;
  for (int i = 0; i < 5; ++i) u.step("a#\u2026b");
  EXPECT_EQ(u.tek, "a#\u2026b");  // "#" and "…" are one frame each
  Typewriter w;
  for (int i = 0; i < 3; ++i) w.step("a#\u2026b");
  EXPECT_EQ(w.tek, "a#");
}

// The texts drawn this frame, with where they landed.
std::vector<TextLine> drawn_text(GameHarness& h) {
  std::vector<TextLine> out;
  for (const auto& cmd : h.game->draw_list().commands)
    if (const auto* t = std::get_if<TextCmd>(&cmd)) out.insert(out.end(), t->lines.begin(), t->lines.end());
  return out;
}

const TextLine* find_text(GameHarness& h, const std::string& text) {
  static std::vector<TextLine> last;
  last = drawn_text(h);
  for (const auto& l : last)
    if (l.text == text) return &l;
  return nullptr;
}

TEST(Speakers, NameTagsAndLinesLandAtTheirAnchors) {
  for (int episode = 1; episode <= content::episode_count; ++episode) {
    TempDir dir;
    GameHarness h(dir.path());
    enter_at(h, episode, 0);
    run_to_frame(h, 210);  // left speaker shown, line still empty
    const auto tag = *speaker_tag(SpeakerSide::left, episode);
    const TextLine* drawn = find_text(h, std::string(tag));
    ASSERT_NE(drawn, nullptr) << "episode " << episode;
    const Instance* balloon = h.game->first("o_bicara_L1");
    const auto place = *speaker_placement(SpeakerSide::left, episode, balloon->x, balloon->y);
    EXPECT_NEAR(drawn->x + drawn->width / 2, place.tag_x, 0.01) << "episode " << episode;
    EXPECT_DOUBLE_EQ(drawn->y, place.tag_y);
    run_to_frame(h, 212);  // two characters revealed
    const std::string line = *content_table(*h.game).find(episode, 0, content::Slot::text_org);
    const TextLine* first = find_text(h, line.substr(0, 2));
    ASSERT_NE(first, nullptr) << "episode " << episode;
    EXPECT_DOUBLE_EQ(first->y, place.line_y);
  }
  EXPECT_EQ(speaker_tag(SpeakerSide::left, 4), "Pak BUDI");
  EXPECT_EQ(speaker_tag(SpeakerSide::right, 15), "BOS");
}

TEST(Speakers, InLaterEpisodesTheLineFollowsItsBalloon) {
  TempDir dir;
  GameHarness h(dir.path());
  enter_at(h, 9, 0);
  run_to_frame(h, 310);
  Instance* balloon = h.game->first("o_bicara_R1");
  balloon->x += 40;
  balloon->y -= 30;
  h.step(1);
  const TextLine* tag = find_text(h, "AYU");
  ASSERT_NE(tag, nullptr);
  EXPECT_NEAR(tag->x + tag->width / 2, balloon->x + 82, 0.01);
  EXPECT_DOUBLE_EQ(tag->y, balloon->y - 64);
}

TEST(Speakers, EpisodeFourSideRemarksReachTheScreenBeforeTheEnding) {
  TempDir dir;
  GameHarness h(dir.path());
  enter_at(h, 4, 23);
  const auto& remarks = *content::staging_of(4)->side_remarks;
  run_to_frame(h, remarks.left_frame - 1);
  EXPECT_FALSE(shown(h, "text_kiri"));
  run_to_frame(h, remarks.right_frame);
  EXPECT_TRUE(shown(h, "text_kiri") && shown(h, "o_bicara_L2") && shown(h, "text_kanan") && shown(h, "o_bicara_R2"));
  run_to_frame(h, 449);
  const std::string kiri = *content_table(*h.game).find(4, 23, content::Slot::text_kiri);
  const std::string kanan = *content_table(*h.game).find(4, 23, content::Slot::text_kanan);
  EXPECT_NE(find_text(h, kiri), nullptr);
  EXPECT_NE(find_text(h, kanan), nullptr);
  EXPECT_NE(find_text(h, "NUR"), nullptr);
}

// Opens the choices at a choice code and waits until all buttons are up.
void open_choices(GameHarness& h, int episode, int code) {
  enter_at(h, episode, code);
  run_to_frame(h, 520);
  h.step(1, press(60, 60));
  h.step(1, release(60, 60));
  run_to_frame(h, 560);
}

void press_on(GameHarness& h, const char* type) {
  double x, y;
  ASSERT_TRUE(h.center_of(type, x, y));
  h.step(1, press(x, y));
}

TEST(ChoiceButtons, RetapReArmsAndTheFirstTimerWins) {
  TempDir dir;
  GameHarness h(dir.path());
  open_choices(h, 10, 1);
  press_on(h, "pil_c");  // 561
  EXPECT_EQ(h.game->first("pil_c")->frame, 1);
  run_to_frame(h, 566);
  press_on(h, "pil_c");  // 567: the pick comes at 577
  run_to_frame(h, 576);
  EXPECT_EQ(h.game->scene_name(), "r_kuliah_5");
  h.step(1);
  EXPECT_EQ(h.game->scene_name(), "r_extra");
  EXPECT_EQ(h.g().kamar, 13);

  TempDir dir2;
  GameHarness both(dir2.path());
  open_choices(both, 10, 1);
  FrameInput in;
  for (const char* type : {"pil_b", "pil_a"}) {
    double x, y;
    ASSERT_TRUE(both.center_of(type, x, y));
    in.pointers.push_back({PointerEvent::Kind::press, x, y, type[4] == 'a' ? 1 : 2});
  }
  both.step(1, in);  // both timers run out in the same frame: A is older in the scene, so A picks
  both.step(10);
  EXPECT_EQ(both.game->scene_name(), "r_extra");
  EXPECT_EQ(both.g().kamar, 11);
}

TEST(ChoiceButtons, ButtonBLookWithAndWithoutHintAndTheSoundsStopped) {
  TempDir dir;
  GameHarness h(dir.path());
  open_choices(h, 12, 2);
  press_on(h, "pil_b");
  EXPECT_EQ(h.game->first("pil_b")->frame, 0);  // no hint: no pressed look
  TempDir dir2;
  GameHarness hinted(dir2.path());
  open_choices(hinted, 12, 2);
  hinted.g().petunjuk = 1;
  hinted.step(3);
  Instance* b = hinted.game->first("pil_b");
  const double before = b->frame;
  press_on(hinted, "pil_b");
  hinted.step(2);
  EXPECT_DOUBLE_EQ(b->anim_speed, 0.2);
  EXPECT_NE(b->frame, before);
  EXPECT_TRUE(traced(hinted, std::to_string(hinted.game->frame() - 2) + " sound sound_buka_level"));
  const auto& calls = hinted.audio.calls();
  const std::size_t before_pick = calls.size();
  hinted.step(10);
  const std::vector<std::string> at_pick(calls.begin() + static_cast<long>(before_pick), calls.end());
  EXPECT_EQ(at_pick, std::vector<std::string>{"stop sound_buka_level"});  // B stops only its click
  TempDir dir3;
  GameHarness a(dir3.path());
  open_choices(a, 12, 2);
  press_on(a, "pil_a");
  a.step(10);
  EXPECT_NE(std::find(a.audio.calls().begin(), a.audio.calls().end(), "stop all"), a.audio.calls().end());
}

TEST(Portraits, ExpressionTables) {
  struct Case {
    const char* portrait;
    int episode, code;
    std::optional<int> frame;  // nothing: keeps cycling
  };
  const Case cases[] = {
      {"omw_untile2", 7, 32, 0}, {"omw_putri", 7, 32, 3}, {"omw_untile2", 7, 2, 3},         {"omw_untile2", 7, 21, 2},
      {"omw_putri", 3, 0, 0},    {"omw_putri", 5, 0, 3},  {"omw_putri", 3, 211, 1},         {"omw_putri", 3, 323, 3},
      {"omw_anto", 5, 211, 0},   {"omw_guru", 5, 323, 0}, {"omw_mama", 2, 0, std::nullopt}, {"omw_guru", 4, 1, 0},
      {"omw_mama", 1, 222, 3},   {"omw_ojek", 2, 33, 1},
  };
  for (const auto& c : cases) {
    const auto table = expression_table(c.portrait, c.episode);
    const auto frame = table ? expression_frame(*table, c.code) : std::nullopt;
    EXPECT_EQ(frame, c.frame) << c.portrait << " " << c.episode << "/" << c.code;
  }
}

TEST(Portraits, InAnEpisodeTheTableHoldsAndOnTheMenuTheyCycle) {
  TempDir dir;
  GameHarness h(dir.path());
  h.step(20);  // the menu: no chapter selected
  Instance* mama = h.game->first("omw_mama");
  ASSERT_NE(mama, nullptr);
  EXPECT_DOUBLE_EQ(mama->anim_speed, 0.1);
  EXPECT_NE(mama->frame, 0);
  enter_at(h, 1, 12);
  h.step(2);
  EXPECT_EQ(h.game->first("omw_mama")->frame, 1);
  EXPECT_EQ(h.game->first("omw_untile2")->frame, 2);
  EXPECT_DOUBLE_EQ(h.game->first("omw_untile2")->anim_speed, 0);
}

TEST(Hint, TheHintTapAlsoReArmsTheButtonsAndAQuickPickLeavesBeforeTheFlag) {
  TempDir dir;
  GameHarness h(dir.path());
  enter_at(h, 6, 0);
  run_to_frame(h, 520);
  h.step(1, press(60, 60));  // 521: choices open, the hint comes up
  h.step(1, release(60, 60));
  run_to_frame(h, 525);
  ASSERT_TRUE(h.tap("o_petunjuk"));  // pressed at 526: a tap anywhere for the director too
  run_to_frame(h, 535);
  EXPECT_EQ(h.game->first_shown("pil_a"), nullptr);  // A was due at 531, re-armed to 536
  const Instance* a = h.game->first("pil_a");
  h.step(1, press(a->x, a->y));  // 536: A comes up in the timers and is pressed in the same frame
  EXPECT_EQ(a->frame, 1);
  run_to_frame(h, 545);
  h.step(1);  // 546: the pick, one frame before the hint's flag (released at 527, due 547)
  EXPECT_EQ(h.game->scene_name(), "r_extra");
  EXPECT_EQ(h.g().petunjuk, 0);
}

TEST(Hint, OfferedAtZeroTwoAndTwentyTwoWithAdsByEpisode) {
  struct Case {
    int episode, code;
    bool offered;
    int banners, interstitials;  // ad calls the hint tap adds
  };
  const Case cases[] = {{1, 0, true, 0, 0},   {2, 22, true, 0, 0}, {3, 2, true, 1, 0},  {4, 0, true, 1, 0},
                        {5, 22, true, 1, 1},  {15, 2, true, 1, 1}, {9, 1, false, 0, 0}, {9, 32, false, 0, 0},
                        {9, 21, false, 0, 0}, {9, 3, false, 0, 0}};
  for (const auto& c : cases) {
    TempDir dir;
    GameHarness h(dir.path());
    open_choices(h, c.episode, c.code);
    ASSERT_EQ(shown(h, "o_petunjuk"), c.offered) << c.episode << "/" << c.code;
    if (!c.offered) continue;
    const auto count = [&](const char* name) {
      return std::count_if(h.ads.calls().begin(), h.ads.calls().end(), [&](const AdCall& a) { return a.name == name; });
    };
    const auto banners = count("banner"), interstitials = count("interstitial");
    ASSERT_TRUE(h.tap("o_petunjuk"));
    EXPECT_EQ(count("banner") - banners, c.banners) << c.episode;
    EXPECT_EQ(count("interstitial") - interstitials, c.interstitials) << c.episode;
    EXPECT_EQ(h.game->first("o_petunjuk")->frame, 1);
    h.step(19);
    EXPECT_EQ(h.g().petunjuk, 0);
    h.step(1);  // 20 frames after the release
    EXPECT_EQ(h.g().petunjuk, 1);
    EXPECT_DOUBLE_EQ(h.game->first("o_petunjuk")->y, HintButton::parked_y);
  }
}

}  // namespace
}  // namespace taveru::testing

namespace taveru::testing {
namespace {

TEST(SceneDressing, MoodPortraitCaptionAndLetters) {
  TempDir dir;
  GameHarness h(dir.path());
  Instance* mood = h.game->create("omw_putri_2", 500, 300);
  h.step(2);
  EXPECT_EQ(mood->frame, 0);  // kamar 0 before any episode
  h.g().kamar = 212;          // going badly
  h.step(1);
  h.g().kamar = 222;  // going well again: the frame stays
  h.step(1);
  EXPECT_EQ(mood->frame, 1);
  EXPECT_DOUBLE_EQ(mood->anim_speed, 0);

  open_choices(h, 2, 0);
  h.game->create("bicara_taman", 0, 0);
  h.game->create("text_pilihan", 0, 0);
  h.step(1);
  const TextLine* halo = find_text(h, "Halo Nur");
  ASSERT_NE(halo, nullptr);
  EXPECT_NEAR(halo->x + halo->width / 2, 269, 0.01);
  EXPECT_DOUBLE_EQ(halo->y, 510);
  EXPECT_NE(find_text(h, "Apa kabar?"), nullptr);
  const TextLine* b = find_text(h, "bbbbbbbbb");
  ASSERT_NE(b, nullptr);
  EXPECT_DOUBLE_EQ(b->y, h.game->first("pil_b")->y);
}

}  // namespace
}  // namespace taveru::testing
