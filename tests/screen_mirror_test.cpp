// The screen mirror against the screen: for one scene of every kind, played frame by frame,
// every line the mirror reads is on screen that frame, every whole text on screen is read,
// and each line is read from the very frame it first stands whole, never a frame later.
#include "mirror/screen_mirror.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bonus_test_support.hpp"
#include "mirror/description_json.hpp"
#include "story_test_support.hpp"

namespace taveru::testing {
namespace {

using mirror::ScreenDescription;

// A content text as the screen shows it in one line: its "#" breaks are spaces.
std::string flat(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '#') c = ' ';
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out += c;
  }
  return out;
}

// The texts this frame put inside the layout, each joined into one line, with whether the
// instance that drew it was still typing it. The message box's text counts too.
struct ShownText {
  std::string text;
  bool typing = false;
};

std::vector<ShownText> texts_on_screen(const Game& game) {
  std::vector<ShownText> out;
  const auto& commands = game.draw_list().commands;
  auto joined = [](const TextCmd& t) {
    std::string s;
    bool inside = false;
    for (const TextLine& l : t.lines) {
      if (l.text.empty()) continue;
      inside = inside || (l.y >= 0 && l.y < 680 && l.x < 1024 && l.x + l.width > 0);
      s += (s.empty() ? "" : " ") + l.text;
    }
    return inside ? s : std::string();
  };
  for (const DrawnBy& by : game.drawn_by())
    for (std::size_t i = by.first; i < by.end; ++i)
      if (const auto* t = std::get_if<TextCmd>(&commands[i]))
        if (std::string s = joined(*t); !s.empty()) out.push_back({s, by.typing});
  for (const std::string& box : game.message_boxes().texts()) out.push_back({box, false});
  return out;
}

// Everything the mirror says, as strings: spoken lines, "label|state" buttons, the summary.
std::vector<std::string> said(const ScreenDescription& d) {
  std::vector<std::string> out;
  for (const auto& l : d.lines) out.push_back(mirror::spoken(l));
  for (const auto& b : d.buttons) out.push_back(b.state.empty() ? b.label : b.label + "|" + b.state);
  if (!d.summary.empty()) out.push_back(d.summary);
  return out;
}

bool covers(const std::vector<std::string>& words, const std::string& text) {
  return std::any_of(words.begin(), words.end(),
                     [&](const std::string& w) { return w.find(text) != std::string::npos; });
}

struct SceneKind {
  const char* kind;
  std::function<void(GameHarness&)> reach;                                 // opens the scene
  int frames;                                                              // how long it is watched
  std::function<void(GameHarness&, int scene_frame)> input;                // taps along the way
  std::function<std::vector<std::string>(const app::GameData&)> expected;  // said at some frame
};

const std::string* story(const app::GameData& d, content::Slot slot) { return d.content.table.find(1, 0, slot); }

void tap_type(GameHarness& h, const char* type) { ASSERT_TRUE(h.tap(type)) << "no shown " << type; }

std::vector<SceneKind> scene_kinds() {
  using content::Slot;
  return {
      {"title", [](GameHarness&) {}, 150, {}, [](const auto&) { return std::vector<std::string>{"Mulai"}; }},
      {"chapter select",
       [](GameHarness& h) {
         h.g().highN = 2;
         h.game->goto_scene("r_level");
       },
       420,
       [](GameHarness& h, int f) {
         if (f == 330) tap_type(h, "o_level1");
       },
       [](const auto&) {
         return std::vector<std::string>{"Chapter 1 Masa SMA", "Episode 1|menang",   "Episode 2|berikutnya",
                                         "Episode 3|terkunci", "Bonus: tic-tac-toe", "Game lainnya"};
       }},
      {"lock message", [](GameHarness& h) { h.game->goto_scene("r_level"); }, 420,
       [](GameHarness& h, int f) {
         if (f == 330) tap_type(h, "o_level2");
         if (f == 380) tap_type(h, "o_bonus_2");
       },
       [](const auto&) {
         return std::vector<std::string>{"TERKUNCI. Kamu harus menyelesaikan Chapter 1 Taveru", "OK",
                                         "Bonus: perang kertas|terkunci"};
       }},
      {"episode", [](GameHarness& h) { enter_episode(h, 1); }, 660,
       [](GameHarness& h, int f) {
         if (f == 600) tap_point(h, 60, 60);
       },
       [](const app::GameData& d) {
         return std::vector<std::string>{flat(*story(d, Slot::narration)),
                                         "MAMA: " + flat(*story(d, Slot::text_org)),
                                         "AKU: " + flat(*story(d, Slot::text_ku)),
                                         "MAMA: " + flat(*story(d, Slot::text_org2)),
                                         "AKU: " + flat(*story(d, Slot::text_ku2)),
                                         flat(*story(d, Slot::pil_a)),
                                         flat(*story(d, Slot::pil_b)),
                                         flat(*story(d, Slot::pil_c)),
                                         "Tampilkan pilihan",
                                         "Petunjuk"};
       }},
      {"win",
       [](GameHarness& h) { h.game->goto_scene("r_menang"); },
       200,
       {},
       [](const auto&) { return std::vector<std::string>{}; }},
      {"game over",
       [](GameHarness& h) { h.game->goto_scene("r_game_over"); },
       200,
       {},
       [](const auto&) { return std::vector<std::string>{}; }},
      {"tic-tac-toe", [](GameHarness& h) { open_bonus(h, "r_tic", [](Globals& g) { g.cara = 1; }); }, 400,
       [](GameHarness& h, int f) {
         if (f == 380) tap_type(h, "b2");
       },
       [](const app::GameData& d) {
         return std::vector<std::string>{
             "GURU: " + flat(d.bonus.texts.instructions[0]),
             "Tic-tac-toe untuk dua pemain: papan tiga kali tiga dengan 1 tanda X dan 0 tanda O."};
       }},
      {"paper war",
       [](GameHarness& h) { open_bonus(h, "r_perang", [](Globals& g) { g.cara = 2; }); },
       300,
       {},
       [](const app::GameData& d) {
         return std::vector<std::string>{"GURU: " + flat(d.bonus.texts.instructions[1]),
                                         "Perang kertas untuk dua pemain"};
       }},
      {"pen race",
       [](GameHarness& h) { open_bonus(h, "r_balap", [](Globals& g) { g.cara = 3; }); },
       300,
       {},
       [](const auto&) {
         return std::vector<std::string>{"GANTI ARENA", "Balap pena untuk dua pemain"};
       }},
      {"riddle chat", [](GameHarness& h) { open_bonus(h, "r_chat", [](Globals& g) { g.chat = g.respon = 1; }); }, 420,
       [](GameHarness& h, int f) {
         if (f == 380) tap_type(h, "s_kk");
       },
       [](const app::GameData& d) {
         const auto* r = d.bonus.texts.riddle(1);
         return std::vector<std::string>{"Putri: " + flat(r->opening),
                                         "AKU: " + flat(r->reply),
                                         "Putri: " + flat(r->follow_up),
                                         flat(r->hint),
                                         "K",
                                         "Spasi",
                                         "Kirim",
                                         "Chat dengan Putri. Jawabanmu: K"};
       }},
      {"number lock", [](GameHarness& h) { open_bonus(h, "r_yutup", [](Globals& g) { g.yutup = 1; }); }, 400,
       [](GameHarness& h, int f) {
         if (f == 100) tap_type(h, "key2");
       },
       [](const app::GameData& d) {
         const auto* s = d.bonus.texts.stage(1);
         return std::vector<std::string>{"IBU: " + flat(s->question), "ANAK: " + flat(s->request), "Roda angka 1|0",
                                         "Roda angka 2|1", "OK"};
       }},
  };
}

TEST(ScreenMirror, ReadsEveryKindOfSceneAsItStandsOnScreen) {
  for (const SceneKind& row : scene_kinds()) {
    SCOPED_TRACE(row.kind);
    TempDir dir;
    GameHarness h(dir.path());
    row.reach(h);
    std::map<std::string, int> first_whole;  // text -> first frame it stood whole on screen
    std::map<std::string, int> first_read;   // line text -> first frame the mirror read it
    std::vector<std::string> ever_said;
    bool faulty = false;  // one fault a scene is enough to read
    for (int i = 0; i < row.frames && !faulty; ++i) {
      if (row.input) row.input(h, h.game->scene_frame());
      h.step(1);
      const int f = h.game->frame();
      const ScreenDescription d = mirror::describe_screen(*h.game);
      const auto words = said(d);
      const auto shown = texts_on_screen(*h.game);
      for (const ShownText& t : shown) {
        if (t.typing) continue;
        first_whole.emplace(t.text, f);
        if (!covers(words, t.text)) {
          ADD_FAILURE() << "frame " << f << ": on screen but not read: " << t.text << "\n" << mirror::to_json(d);
          faulty = true;
        }
      }
      for (const auto& line : d.lines) {
        first_read.emplace(line.text, f);
        const bool there = std::any_of(shown.begin(), shown.end(),
                                       [&](const ShownText& t) { return !t.typing && t.text == line.text; });
        if (!there) {
          ADD_FAILURE() << "frame " << f << ": read but not whole on screen: " << line.text;
          faulty = true;
        }
      }
      ever_said.insert(ever_said.end(), words.begin(), words.end());
    }
    for (const auto& [text, frame] : first_read) EXPECT_EQ(frame, first_whole[text]) << "read late: " << text;
    for (const std::string& e : row.expected(real_game_data()))
      EXPECT_TRUE(covers(ever_said, e)) << "never read: " << e;
  }
}

// A typed line is only read once whole: on the frames it is still appearing the mirror
// holds nothing of it, whatever part already stands.
TEST(ScreenMirror, ReadsNoHalfTypedLine) {
  TempDir dir;
  GameHarness h(dir.path());
  enter_episode(h, 1);
  const std::string narration = flat(*story(real_game_data(), content::Slot::narration));
  bool seen_typing = false;
  for (int i = 0; i < 150; ++i) {
    h.step(1);
    const auto* director = h.game->first_shown("ctrl_text_kamar");
    ASSERT_NE(director, nullptr);
    const auto d = mirror::describe_screen(*h.game);
    const bool read = std::any_of(d.lines.begin(), d.lines.end(), [&](const auto& l) { return l.text == narration; });
    EXPECT_EQ(read, !director->typing()) << "frame " << h.game->scene_frame();
    for (const auto& l : d.lines)
      EXPECT_TRUE(l.text == narration || narration.find(l.text) == std::string::npos) << l.text;
    seen_typing = seen_typing || director->typing();
  }
  EXPECT_TRUE(seen_typing);
}

// Buttons carry the rectangle they are drawn in, so a press at its centre is a tap on
// them; parked buttons (outside the layout) are not read at all.
TEST(ScreenMirror, ButtonsStandWhereTheyAreDrawn) {
  TempDir dir;
  GameHarness h(dir.path());
  play_to_choices(h, 1);
  const auto d = mirror::describe_screen(*h.game);
  for (const char* type : {"pil_a", "pil_b", "pil_c"}) {
    double cx = 0, cy = 0;
    ASSERT_TRUE(h.center_of(type, cx, cy)) << type;
    const std::string label = flat(*real_game_data().content.table.find(1, 0, *content::slot_from_name(type)));
    const auto b = std::find_if(d.buttons.begin(), d.buttons.end(), [&](const auto& b) { return b.label == label; });
    ASSERT_NE(b, d.buttons.end()) << type;
    EXPECT_NEAR(b->x + b->w / 2, cx, 1) << type;
    EXPECT_NEAR(b->y + b->h / 2, cy, 1) << type;
  }
  // Before a chapter is chosen, chapter select's episode buttons wait parked above the
  // layout: none is read.
  h.game->goto_scene("r_level");
  run_to_frame(h, 330);
  const auto level = mirror::describe_screen(*h.game);
  for (const auto& b : level.buttons) {
    EXPECT_GE(b.y + b.h, 0) << b.label;
    EXPECT_LE(b.y, 680) << b.label;
    EXPECT_EQ(b.label.rfind("Episode", 0), std::string::npos) << "no row is out yet: " << b.label;
  }
}

// The hint shows itself as choice B blinking; the mirror says which choice it points at.
TEST(ScreenMirror, TheHintedChoiceSaysSo) {
  TempDir dir;
  GameHarness h(dir.path());
  play_to_choices(h, 1);
  auto states = [&] {
    std::vector<std::string> out;
    for (const auto& b : mirror::describe_screen(*h.game).buttons) out.push_back(b.state);
    return out;
  };
  EXPECT_EQ(states(), (std::vector<std::string>{"", "", "", ""}));  // three choices and the hint
  ASSERT_TRUE(h.tap("o_petunjuk"));
  h.step(60);
  EXPECT_EQ(states(), (std::vector<std::string>{"", "petunjuk", ""}));
}

TEST(ScreenMirror, JsonEscapesAndRoundsItsFields) {
  ScreenDescription d;
  d.lines.push_back({"MAMA", "Kata \"bangun\"\n"});
  d.buttons.push_back({"OK", "", 452.4, 380.6, 120, 56});
  EXPECT_EQ(
      mirror::to_json(d),
      R"({"lines":[{"speaker":"MAMA","text":"Kata \"bangun\"\n"}],"buttons":[{"label":"OK","state":"","x":452,"y":381,"w":120,"h":56}],"summary":""})");
}

}  // namespace
}  // namespace taveru::testing
