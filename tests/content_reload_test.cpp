// Live reload on the headless backend: a running scene takes fixed texts from its next
// frame, keeps its old texts when a file breaks a rule, and never loses its place.
#include "app/content_reload.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/game_data.hpp"
#include "app/warp.hpp"
#include "platform/sdl/sdl_fonts.hpp"
#include "platform/sdl/sdl_picture_shape.hpp"
#include "story/scene_director.hpp"
#include "story/speaker.hpp"
#include "test_world.hpp"

namespace taveru::testing {
namespace {

namespace fs = std::filesystem;

// Every text block of the frame's draw list, its lines joined by single spaces.
std::vector<std::string> drawn_texts(const Game& game) {
  std::vector<std::string> out;
  for (const auto& cmd : game.draw_list().commands) {
    const auto* text = std::get_if<TextCmd>(&cmd);
    if (!text || text->lines.empty()) continue;
    std::string joined;
    for (const auto& line : text->lines) joined += (joined.empty() ? "" : " ") + line.text;
    out.push_back(joined);
  }
  return out;
}

bool drawn(const Game& game, const std::string& text) {
  const auto texts = drawn_texts(game);
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

const std::string old_narration = "Veru minta petunjuk. Pak Dimas menggambar segitiga besar di papan tulis.";
const std::string new_narration = "Pak Dimas menggambar segitiga siku-siku di papan tulis.";
const std::string old_answer = "Boleh. Pernah dengar dalil Pythagoras?";
const std::string new_answer = "Tentu. Ingat dalil Pythagoras, kan?";

// A game reading its own copy of the texts, standing in episode 8 at code 32 at frame 320:
// the narration complete, the right speaker ten characters into its line.
class ReloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    copy_shipped_content(texts.path());
    app::load_texts(texts.path(), story, bonus);
    ASSERT_TRUE(story.violations.empty() && bonus.violations.empty());
    h = std::make_unique<GameHarness>(data.path(), story.table, bonus.texts);
    app::arrive_by_picks(h->g(), {8, 32});
    h->game->goto_scene("r_kuliah_3");
    h->step(1);
    while (h->game->scene_frame() < 320) h->step(1);
    ASSERT_TRUE(drawn(*h->game, old_narration));
  }

  bool reload() { return app::reload_content(texts.path(), story, bonus, *h->game, log); }
  const Typewriter& answer_reveal() { return static_cast<Speaker&>(*h->game->first("text_ku")).reveal(); }
  fs::path episode8() const { return texts.path() / "episodes" / "ep08.toml"; }

  TempDir texts, data;
  content::LoadResult story;
  content::BonusLoadResult bonus;
  std::unique_ptr<GameHarness> h;
  std::ostringstream log;
};

TEST_F(ReloadTest, ABrokenFileKeepsTheOldTextsAndListsEveryViolation) {
  ASSERT_TRUE(edit_file(episode8(), "\"" + old_narration + "\"", "\"" + new_narration + "\""));
  ASSERT_TRUE(edit_file(episode8(), "\"Pak, boleh minta petunjuk sedikit?\"",
                        "\"Pak, boleh minta petunjuk sedikit? Saya belum paham sama sekali.\""));
  ASSERT_TRUE(edit_file(texts.path() / "bonus" / "number_lock.toml", "digits = \"247\"", "digits = \"24\""));
  const std::string globals_before = h->game->state().to_json();
  const std::string hint_before = bonus.texts.riddle(1)->hint;

  EXPECT_FALSE(reload());
  EXPECT_EQ(log.str(),
            "ep08.toml: scene.32.text_org: length 64 not in 3..48 characters\n"
            "number_lock.toml: stage.2.digits: must be three digits 0 to 9, e.g. \"042\" for forty-two\n"
            "content: not reloaded, 2 problems above; the old texts stay\n");
  h->step(1);
  EXPECT_EQ(h->game->scene_name(), "r_kuliah_3");
  EXPECT_EQ(h->game->scene_frame(), 321);
  EXPECT_EQ(h->game->state().to_json(), globals_before);
  EXPECT_TRUE(drawn(*h->game, old_narration));
  EXPECT_EQ(*story.table.find(8, 32, content::Slot::narration), old_narration);  // the sound edit is not taken either
  EXPECT_EQ(bonus.texts.riddle(1)->hint, hint_before);
  EXPECT_EQ(bonus.texts.stage(2)->digits, (std::array<int, 3>{2, 4, 7}));
}

TEST_F(ReloadTest, AFixedTextShowsFromTheNextFrameAndTheSceneGoesOn) {
  ASSERT_TRUE(edit_file(episode8(), "\"" + old_narration + "\"", "\"" + new_narration + "\""));
  ASSERT_TRUE(edit_file(episode8(), "\"" + old_answer + "\"", "\"" + new_answer + "\""));
  const std::string riddle_hint = bonus.texts.riddle(1)->hint;
  ASSERT_TRUE(edit_file(texts.path() / "bonus" / "chat.toml", "\"" + riddle_hint + "\"", "\"Tebak dulu, ya.\""));
  const std::size_t revealed = answer_reveal().tek.size();
  ASSERT_EQ(answer_reveal().tek, old_answer.substr(0, revealed));
  const std::string globals_before = h->game->state().to_json();

  EXPECT_TRUE(reload());
  EXPECT_EQ(log.str(), "content: reloaded, 1469 texts in 18 files\n");
  h->step(1);
  EXPECT_EQ(h->game->scene_frame(), 321);
  EXPECT_EQ(h->game->state().to_json(), globals_before);
  EXPECT_TRUE(drawn(*h->game, new_narration));
  EXPECT_FALSE(drawn(*h->game, old_narration));
  // The reveal under way keeps its place and goes on in the new line.
  EXPECT_TRUE(drawn(*h->game, new_answer.substr(0, revealed + 1)));
  EXPECT_EQ(bonus.texts.riddle(1)->hint, "Tebak dulu, ya.");
  // The scene's timeline runs on: the second exchange comes at 420 as always.
  while (h->game->scene_frame() < 420) h->step(1);
  EXPECT_NE(h->game->first_shown("text_org2"), nullptr);
}

TEST_F(ReloadTest, WithTheRealFontsAQuestionThatLeavesItsBalloonIsNotTaken) {
  const std::string question = bonus.texts.stage(1)->question;
  const std::string longer = "Sebelum boneka dibelikan, coba hitung dulu: berapa banyak bantal kecil di sofa kita?";
  ASSERT_TRUE(edit_file(texts.path() / "bonus" / "number_lock.toml", "\"" + question + "\"", "\"" + longer + "\""));
  SdlFonts fonts(real_game_data().fonts);
  SdlPictureShape shapes;
  const FitTools fit{&real_game_data().objects, &real_game_data().sprites, &fonts, &shapes};
  EXPECT_FALSE(app::reload_content(texts.path(), story, bonus, *h->game, log, &fit));
  EXPECT_NE(log.str().find("number_lock.toml: stage.1.question: line 5 of 5"), std::string::npos) << log.str();
  EXPECT_NE(log.str().find("content: not reloaded, 1 problem above"), std::string::npos) << log.str();
  EXPECT_EQ(bonus.texts.stage(1)->question, question);
}

// A reveal keeps its place in a reloaded text: the characters shown stay as many (fewer
// when the new text is shorter), counted in characters, and it goes on from there.
TEST(ContentReload, TypewriterKeepsItsPlaceInTheNewText) {
  struct Case {
    std::string old_text;
    int frames;  // steps taken with the old text
    std::string new_text, after_reload, next_frame;
  } cases[] = {
      {"abcdef", 4, "uvwxyz", "uvw", "uvwx"},                                        // under way
      {"abcdef", 9, "uv", "uv", "uv"},                                               // done, and the new text shorter
      {"abc", 9, "uvwxy", "uvw", "uvwx"},                                            // done, and the new text longer
      {"abcdef", 4, "\u00e9\u2026#\u00fc", "\u00e9\u2026#", "\u00e9\u2026#\u00fc"},  // characters, not bytes
      {"abcdef", 1, "uvw", "", "u"},                                                 // its empty first frame has been
      {"", 0, "uvw", "", ""},  // not stepped yet: still an empty frame
      {"abcdef", 0, "uvw", "", ""},
  };
  for (const auto& c : cases) {
    Typewriter t;
    for (int i = 0; i < c.frames; ++i) t.step(c.old_text);
    t.rebase(c.new_text);
    EXPECT_EQ(t.tek, c.after_reload) << c.old_text << " " << c.frames << " " << c.new_text;
    t.step(c.new_text);
    EXPECT_EQ(t.tek, c.next_frame) << c.old_text << " " << c.frames << " " << c.new_text;
  }
}

TEST(ContentWatch, SeesEachSaveOnceAndOnlyTextFiles) {
  TempDir dir;
  fs::create_directories(dir.path() / "episodes");
  const auto file = dir.path() / "episodes" / "ep01.toml";
  std::ofstream(file) << "episode = 1\n";
  app::ContentWatch watch(dir.path());
  EXPECT_FALSE(watch.changed());

  std::ofstream(file, std::ios::app) << "# a note\n";  // saved in place
  EXPECT_TRUE(watch.changed());
  EXPECT_FALSE(watch.changed());

  fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(1));  // same size, newer
  EXPECT_TRUE(watch.changed());

  const auto temp = dir.path() / "episodes" / "ep01.toml.tmp";
  std::ofstream(temp) << "episode = 1\n";  // an editor's temporary file is not a text file
  EXPECT_FALSE(watch.changed());
  fs::rename(temp, file);  // saved by rename
  EXPECT_TRUE(watch.changed());

  std::ofstream(dir.path() / "notes.md") << "not a text file";
  EXPECT_FALSE(watch.changed());
  fs::remove(file);
  EXPECT_TRUE(watch.changed());
}

}  // namespace
}  // namespace taveru::testing
