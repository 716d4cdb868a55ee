// Riddle chat: the four timers and the hint, typing on the keys and on a physical
// keyboard, judging, the verdict timers, riddles and reactions going round.
#include "bonus/riddle_chat.hpp"

#include <gtest/gtest.h>

#include "bonus/chat_keyboard.hpp"
#include "bonus_test_support.hpp"
#include "engine/utf8.hpp"

namespace taveru::testing {
namespace {

const content::BonusTexts& texts() { return real_game_data().bonus.texts; }

void open_chat(GameHarness& h, double chat = 1, double respon = 1) {
  open_bonus(h, "r_chat", [&](Globals& g) {
    g.chat = chat;
    g.respon = respon;
  });
}

// Types `text` by tapping the on-screen keys, two frames a key.
void tap_keys(GameHarness& h, const std::string& text) {
  for (char c : text) ASSERT_TRUE(h.tap(c == ' ' ? "s_spasi" : ChatKey::type_for(c))) << c;
}

void tap_enter(GameHarness& h) { ASSERT_TRUE(h.tap("s_enter")); }

std::string shown_text(GameHarness& h, const char* balloon) {
  Instance* b = h.game->first_shown(balloon);
  return b ? static_cast<ChatBalloon*>(b)->text(*h.game) : std::string("(hidden)");
}

TEST(RiddleChat, BalloonsComeAtTheirFramesAndTheHintUnrollsFromTheStart) {
  TempDir dir;
  GameHarness h(dir.path());
  open_chat(h, 4);
  EXPECT_EQ(h.g().jawaban, texts().riddle(4)->answer);
  const std::string hint = texts().riddle(4)->hint;
  auto& controller = static_cast<ChatController&>(*h.game->first("o_control_chat"));
  const char* balloons[] = {"o_balon_kiri", "o_balon_kanan", "o_balon_kiri_2", "o_balon_kanan_2"};
  for (int i = 0; i < 4; ++i) {
    const int at = ChatController::balloon_frames[i];
    run_to_frame(h, at - 1);
    EXPECT_FALSE(is_shown(h, balloons[i])) << at;
    const auto mark = trace_mark(h);
    h.step(1);
    EXPECT_TRUE(is_shown(h, balloons[i])) << at;
    EXPECT_EQ(trace_count(h, mark, "sound sound_mh2"), 1) << at;
  }
  EXPECT_EQ(controller.shown_hint(), hint) << "a hint is at most 43 characters: whole by frame 350";
  EXPECT_EQ(shown_text(h, "o_balon_kiri"), texts().riddle(4)->opening);
  EXPECT_EQ(shown_text(h, "o_balon_kanan"), texts().riddle(4)->reply);
  EXPECT_EQ(shown_text(h, "o_balon_kiri_2"), texts().riddle(4)->follow_up);
  EXPECT_EQ(h.g().jawab, 1);
  EXPECT_FALSE(is_shown(h, "o_balon_kiri_3"));
}

TEST(RiddleChat, HintRevealsOneCharacterAFrame) {
  TempDir dir;
  GameHarness h(dir.path());
  open_chat(h, 2);
  auto& controller = static_cast<ChatController&>(*h.game->first("o_control_chat"));
  h.step(1);
  EXPECT_EQ(controller.shown_hint(), "");
  run_to_frame(h, 4);
  EXPECT_EQ(controller.shown_hint(), texts().riddle(2)->hint.substr(0, 3));
}

TEST(RiddleChat, TypingBeforeTheAnswerOpensIsDroppedAndEnterDoesNotJudge) {
  TempDir dir;
  GameHarness h(dir.path());
  open_chat(h);
  run_to_frame(h, 100);
  tap_keys(h, "AB");
  EXPECT_EQ(h.g().isi, "AB") << "the keys work before the answer balloon";
  const auto mark = trace_mark(h);
  tap_enter(h);
  EXPECT_EQ(trace_count(h, mark, "sound sound_buka_level"), 1);
  EXPECT_EQ(trace_count(h, mark, "sound sound_mh2"), 0);
  EXPECT_GT(h.game->effects().live(), 0u) << "the ring still shows";
  run_to_frame(h, 350);
  EXPECT_EQ(h.g().isi, "");
  EXPECT_FALSE(is_shown(h, "o_balon_kiri_3"));
  run_to_frame(h, 460);
  EXPECT_EQ(h.game->scene_name(), "r_chat") << "an enter before 350 leads nowhere";
}

TEST(RiddleChat, TheSixteenthCharacterIsRefusedButAnswered) {
  TempDir dir;
  GameHarness h(dir.path());
  open_chat(h);
  run_to_frame(h, 350);
  tap_keys(h, "ABCDEFGH IJKLMN");
  ASSERT_EQ(h.g().isi, "ABCDEFGH IJKLMN");
  for (const char* key : {"s_oo", "s_spasi"}) {
    const auto mark = trace_mark(h);
    ASSERT_TRUE(h.tap(key));
    EXPECT_EQ(utf8::length(h.g().isi), 15u) << key;
    EXPECT_EQ(trace_count(h, mark, "sound sound_mh2"), 1) << key;
  }
}

TEST(RiddleChat, DeleteTakesTheLastCharacterAndOnEmptyOnlyAnswers) {
  TempDir dir;
  GameHarness h(dir.path());
  open_chat(h);
  run_to_frame(h, 350);
  tap_keys(h, "AB");
  ASSERT_TRUE(h.tap("s_delete"));
  EXPECT_EQ(h.g().isi, "A");
  ASSERT_TRUE(h.tap("s_delete"));
  const auto mark = trace_mark(h);
  ASSERT_TRUE(h.tap("s_delete"));
  EXPECT_EQ(h.g().isi, "");
  EXPECT_EQ(trace_count(h, mark, "sound sound_buka_level"), 1);
}

TEST(RiddleChat, TheQKeyTypesAQLikeEveryOtherLetter) {
  TempDir dir;
  GameHarness h(dir.path());
  open_chat(h);
  run_to_frame(h, 350);
  tap_keys(h, "Q");
  EXPECT_EQ(h.g().isi, "Q");
}

TEST(RiddleChat, ARightAnswerLeadsToTheNextRiddleAWrongOneToTheSameAgain) {
  struct Case {
    bool right;
    const char* relay;
    double chat_after;
  };
  for (const Case c : {Case{true, "r_extra_chat", 4}, Case{false, "r_extra_chat2", 3}}) {
    TempDir dir;
    GameHarness h(dir.path());
    open_chat(h, 3, 2);
    run_to_frame(h, 350);
    tap_keys(h, c.right ? h.g().jawaban : "SALAH");
    const auto mark = trace_mark(h);
    tap_enter(h);
    EXPECT_EQ(trace_count(h, mark, "sound sound_buka_level"), 1);
    EXPECT_EQ(trace_count(h, mark, "sound sound_mh2"), 1);
    ASSERT_TRUE(is_shown(h, "o_balon_kiri_3"));
    const auto* reaction = texts().reaction(2);
    EXPECT_EQ(shown_text(h, "o_balon_kiri_3"), c.right ? reaction->loving : reaction->angry);
    const int entered = h.game->scene_frame() - 1;  // enter was pressed a frame before its release
    run_to_frame(h, entered + 100);
    EXPECT_EQ(h.game->scene_name(), "r_chat");
    h.step(1);
    EXPECT_EQ(h.game->scene_name(), c.relay);
    h.step(1);
    EXPECT_EQ(h.game->scene_name(), "r_chat");
    EXPECT_EQ(h.g().chat, c.chat_after);
    EXPECT_EQ(h.g().respon, 3);
    EXPECT_EQ(h.g().isi, "");
    EXPECT_EQ(h.g().jawaban, texts().riddle(c.chat_after)->answer);
  }
}

TEST(RiddleChat, TwoVerdictsMayRaceAndTheFirstToRunOutDecides) {
  struct Case {
    bool right_first;
    const char* relay;
  };
  for (const Case c : {Case{true, "r_extra_chat"}, Case{false, "r_extra_chat2"}}) {
    TempDir dir;
    GameHarness h(dir.path());
    open_chat(h, 5);
    run_to_frame(h, 350);
    const std::string answer = h.g().jawaban;
    if (!c.right_first) tap_keys(h, "X");
    tap_keys(h, answer);
    tap_enter(h);
    // Edit and enter again: the reaction follows the text at once, the first verdict stands.
    if (c.right_first)
      tap_keys(h, "X");
    else
      for (int i = 0; i <= static_cast<int>(answer.size()); ++i) ASSERT_TRUE(h.tap("s_delete"));
    if (!c.right_first) tap_keys(h, answer);
    EXPECT_EQ(shown_text(h, "o_balon_kiri_3"),
              c.right_first ? texts().reaction(1)->angry : texts().reaction(1)->loving);
    tap_enter(h);
    ASSERT_TRUE(h.run_until_scene(c.relay, 120)) << c.relay;
  }
}

TEST(RiddleChat, StraySpacesMakeAnAnswerWrong) {
  int two_words = 1;
  while (texts().riddle(two_words)->answer.find(' ') == std::string::npos) ++two_words;
  const std::string answer = texts().riddle(two_words)->answer;
  std::string doubled = answer;
  doubled.insert(doubled.find(' '), " ");
  for (const std::string& typed : {" " + answer, answer + " ", doubled}) {
    TempDir dir;
    GameHarness h(dir.path());
    open_chat(h, two_words);
    run_to_frame(h, 350);
    tap_keys(h, typed);
    tap_enter(h);
    ASSERT_TRUE(h.run_until_scene("r_extra_chat2", 120)) << "'" << typed << "'";
  }
}

TEST(RiddleChat, RiddlesAndReactionsGoRound) {
  TempDir dir;
  GameHarness h(dir.path());
  open_chat(h, 11, 5);
  EXPECT_EQ(h.g().respon, 5);
  run_to_frame(h, 350);
  tap_keys(h, h.g().jawaban);
  tap_enter(h);
  EXPECT_EQ(shown_text(h, "o_balon_kiri_3"), texts().reaction(5)->loving);
  ASSERT_TRUE(h.run_until_scene("r_extra_chat", 120));
  h.step(1);
  ASSERT_EQ(h.game->scene_name(), "r_chat");
  EXPECT_EQ(h.g().chat, 1) << "after riddle 11 comes riddle 1";
  EXPECT_EQ(h.g().respon, 1) << "after reaction 5 comes reaction 1";
  EXPECT_EQ(h.g().jawaban, texts().riddle(1)->answer);
}

TEST(RiddleChat, APhysicalKeyboardTypesExactlyLikeTheKeys) {
  TempDir dir;
  GameHarness h(dir.path());
  open_chat(h, 6);
  run_to_frame(h, 350);
  const auto type = [&](TypedKey k) {
    FrameInput in;
    in.typed.push_back(k);
    h.step(1, in);
  };
  const auto mark = trace_mark(h);
  type({TypedKey::Kind::letter, 'Z'});
  type({TypedKey::Kind::space});
  type({TypedKey::Kind::erase});
  type({TypedKey::Kind::erase});
  EXPECT_EQ(h.g().isi, "");
  EXPECT_EQ(trace_count(h, mark, "sound sound_mh2"), 2);
  EXPECT_EQ(trace_count(h, mark, "sound sound_buka_level"), 2);
  h.step(1, key(KeyEvent::space_down));
  h.step(3);
  h.step(1, key(KeyEvent::space_up));
  EXPECT_EQ(h.g().isi, "") << "the held space key is not typing";
  EXPECT_EQ(h.game->scene_name(), "r_chat");
  for (char c : h.g().jawaban) type(c == ' ' ? TypedKey{TypedKey::Kind::space} : TypedKey{TypedKey::Kind::letter, c});
  EXPECT_EQ(h.g().isi, h.g().jawaban);
  type({TypedKey::Kind::enter});
  EXPECT_TRUE(is_shown(h, "o_balon_kiri_3"));
  ASSERT_TRUE(h.run_until_scene("r_extra_chat", 101));
}

}  // namespace
}  // namespace taveru::testing
