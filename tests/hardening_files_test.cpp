// Hostile files beside the game's own: content files that would overflow the parser's
// stack or never end, folder entries that cannot be examined, pipes where files belong,
// and links planted where the game writes. Each row shows one clear line and a game, a
// check or a reload that goes on.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/content_reload.hpp"
#include "app/game_data.hpp"
#include "app/runner.hpp"
#include "engine/ini_file.hpp"
#include "engine/object_registry.hpp"
#include "engine/scene_def.hpp"
#include "program_run.hpp"
#include "test_world.hpp"
#include "violation_lines.hpp"

namespace taveru::testing {
namespace {

namespace fs = std::filesystem;

// Gives `parts` names joined by dots: 3 gives "x.a.a". In TOML each name before the last opens a
// table, so the length sets the depth.
std::string dotted_key(int parts) {
  std::string key = "x";
  for (int i = 1; i < parts; ++i) key += ".a";
  return key;
}

// The stream closes with the statement, so the text is on disk for the next reader. In TOML,
// appended keys belong to the table opened last in the file, which is why rows below expect
// "scene.33." before the planted key.
void append(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::app) << text; }

// Whether some line of `text` starts with `start` and holds `fragment`.
bool has_line(const std::string& text, const std::string& start, const std::string& fragment) {
  for (const std::string& line : lines(text))
    if (line.starts_with(start) && line.find(fragment) != std::string::npos) return true;
  return false;
}

// Every line short, and no byte that would steer a terminal (ESC, BEL, ...) printed raw.
void expect_tame(const std::string& text, const std::string& what) {
  // Prints only the first 300 bytes of a line that is too long, or the failure would itself flood
  // the output.
  for (const std::string& line : lines(text)) EXPECT_LT(line.size(), 300u) << what << ": " << line.substr(0, 300);
  for (unsigned char c : text) {
    if (c < 0x20 && c != '\n') {
      ADD_FAILURE() << what << ": raw control byte " << int(c);
      break;
    }
  }
}

// One hostile change to a content folder and the line it must bring. `plant` gets the root of a
// fresh copy, which holds `episodes` and `bonus`.
struct ContentAttack {
  const char* what;
  std::function<void(const fs::path& content)> plant;
  std::string start;     // the violation line begins so
  std::string fragment;  // and holds this
};

TEST(HardeningFiles, HostileContentFilesAreOneLineInEveryWayTheTextsAreRead) {
  // 35,000 names make a key of about 70 KB, far below the 1024 KiB limit, so the nesting and not
  // the size has to be what is refused. The rows below hold these strings by reference.
  const std::string deep_key = dotted_key(35000) + " = 1\n";
  const std::string deep_header = "[" + dotted_key(35000) + "]\n";
  const ContentAttack attacks[] = {
      {"a dotted key 35,000 deep in an episode",
       [&](const fs::path& c) { append(c / "episodes/ep01.toml", "\n" + deep_key); }, "ep01.toml: line ",
       "nest deeper than 8 levels"},
      {"a table header 35,000 deep in an episode",
       [&](const fs::path& c) { append(c / "episodes/ep01.toml", "\n" + deep_header); }, "ep01.toml: line ",
       "nest deeper than 8 levels"},
      {"a dotted key 35,000 deep in a bonus file",
       [&](const fs::path& c) { append(c / "bonus/chat.toml", "\n" + deep_key); }, "chat.toml: line ",
       "nest deeper than 8 levels"},
      {"a table header 35,000 deep in a bonus file",
       [&](const fs::path& c) { append(c / "bonus/chat.toml", "\n" + deep_header); }, "chat.toml: line ",
       "nest deeper than 8 levels"},
      {"inline tables 3,000 deep",
       [](const fs::path& c) {
         // Wraps from the inside out: "1", "{a = 1}", "{a = {a = 1}}" and so on. Each turn adds
         // six bytes, so 3,000 turns stay near 18 KB, again under the size limit.
         std::string value = "1";
         for (int i = 0; i < 3000; ++i) value = "{a = " + value + "}";
         append(c / "episodes/ep03.toml", "y = " + value + "\n");
       },
       "ep03.toml: line ", "nest deeper than 8 levels"},
      {"an episode file of 2 MiB",
       [](const fs::path& c) { append(c / "episodes/ep02.toml", "#" + std::string(2 << 20, 'x') + "\n"); },
       "ep02.toml: file: ", "larger than 1024 KiB"},
      {"escape codes in a key",
       [](const fs::path& c) { append(c / "episodes/ep05.toml", "\"\\u001b[2J\\u0007\" = 1\n"); },
       "ep05.toml: scene.33.\\x1B[2J\\x07: ", "unknown slot"},
      {"a key of half a megabyte",
       [](const fs::path& c) { append(c / "episodes/ep06.toml", "\"" + std::string(500000, 'k') + "\" = 1\n"); },
       "ep06.toml: scene.33.kkkk", "\u2026: unknown slot"},
      {"an episode name that is a link loop",
       [](const fs::path& c) { fs::create_symlink("ep90.toml", c / "episodes/ep90.toml"); },
       "ep90.toml: file: ", "cannot be examined"},
      {"an episode name that is a pipe",
       [](const fs::path& c) { ASSERT_EQ(::mkfifo((c / "episodes/ep91.toml").c_str(), 0644), 0); },
       "ep91.toml: file: ", "is not a regular file"},
      {"a bonus file that is a link loop",
       [](const fs::path& c) {
         // The shipped file has to go first, as create_symlink fails on a name that is taken. The
         // new link points at itself, so following it ends in an error and not at a file.
         fs::remove(c / "bonus/chat.toml");
         fs::create_symlink("chat.toml", c / "bonus/chat.toml");
       },
       "chat.toml: file: ", "cannot be read"},
      {"a bonus file that is a pipe",
       [](const fs::path& c) {
         fs::remove(c / "bonus/host.toml");
         // Opening a pipe to read waits for a writer, and none comes here, so a loader that did
         // not look at the file type first would hang. A failed ASSERT leaves this lambda only;
         // the checks for the row still run.
         ASSERT_EQ(::mkfifo((c / "bonus/host.toml").c_str(), 0644), 0);
       },
       "host.toml: file: ", "is not a regular file"},
  };
  TempDir good, data, maps;
  copy_shipped_content(good.path());
  content::LoadResult story;
  content::BonusLoadResult bonus;
  app::load_texts(good.path(), story, bonus);
  // The shipped texts must load without a violation, or a refusal further down would prove nothing
  // about the planted file.
  ASSERT_TRUE(story.violations.empty() && bonus.violations.empty());
  GameHarness h(data.path(), story.table, bonus.texts);
  h.step(1);
  const std::size_t texts_before = story.table.size();

  for (const ContentAttack& a : attacks) {
    // Each row starts from its own copy, so one fault cannot hide or cause the next.
    TempDir texts;
    copy_shipped_content(texts.path());
    a.plant(texts.path());
    ScopedEnv content_env("TAVERU_CONTENT", texts.path().string());
    // The same broken folder is read by the check, by a normal start and by the story map, and
    // each has to end with the same exit code.
    const struct {
      const char* how;
      std::vector<std::string> args;
    } runs[] = {{"--check-content", {"--check-content"}},
                {"start", {"--headless", "--frames", "1", "--data-dir", data.path().string()}},
                {"--story-map", {"--story-map", maps.path().string()}}};
    for (const auto& run : runs) {
      const Outcome r = invoke(run.args);
      // Both streams are joined, so the checks do not hang on which of them a way of running
      // prints to.
      const std::string said = r.out + r.err;
      EXPECT_EQ(r.code, app::exit_bad_data) << a.what << " at " << run.how;
      EXPECT_TRUE(has_line(said, a.start, a.fragment)) << a.what << " at " << run.how << ":\n" << said.substr(0, 600);
      expect_tame(said, std::string(a.what) + " at " + run.how);
    }
    std::ostringstream log;
    // The reload is handed the very tables the running game was started with, so a refusal must
    // come before anything in them is changed.
    EXPECT_FALSE(app::reload_content(texts.path(), story, bonus, *h.game, log)) << a.what;
    EXPECT_TRUE(has_line(log.str(), a.start, a.fragment)) << a.what << " on reload:\n" << log.str().substr(0, 600);
    EXPECT_NE(log.str().find("the old texts stay"), std::string::npos) << a.what;
    EXPECT_EQ(story.table.size(), texts_before) << a.what << ": the running game keeps its texts";
    // One more frame after every refused reload shows that the same game still runs; it is not
    // started anew between rows.
    h.step(1);
  }
  // All rows share this folder, so one look at the end covers every story map run.
  EXPECT_TRUE(fs::is_empty(maps.path())) << "no map is written from broken texts";
}

TEST(HardeningFiles, PipesAndDeepFilesAmongTheSceneLayoutsAreNamedAndPassedOver) {
  TempDir dir;
  ASSERT_EQ(::mkfifo((dir.path() / "r_menu.toml").c_str(), 0644), 0);
  std::ofstream(dir.path() / "r_level.toml") << "[[instance]]\n" << dotted_key(35000) << " = 1\n";
  ObjectRegistry objects;
  SceneTable scenes;
  scenes.declare("r_menu");
  scenes.declare("r_level");
  Violations problems;
  scenes.load_layouts(dir.path(), objects, problems);
  std::vector<std::string> errors = lines_of(problems);
  // Must stop the test when it fails, since the two entries are read by index below.
  ASSERT_EQ(errors.size(), 2u);
  // Sorted so that the order in which the layouts are read does not matter; "r_level" then comes
  // before "r_menu".
  std::sort(errors.begin(), errors.end());
  EXPECT_EQ(errors[0], "scenes/r_level.toml: line 2: tables and keys nest deeper than 8 levels");
  EXPECT_EQ(errors[1], "scenes/r_menu.toml: file: is not a regular file");
}

// A link planted at the name of a save's temporary file, pointing at a file of the user's.
struct PlantedLink {
  // The file is written before the link is made. A save that opened the temporary name through the
  // link would empty this file or write over "precious".
  fs::path victim;
  explicit PlantedLink(const fs::path& temp, const fs::path& victim_file) : victim(victim_file) {
    std::ofstream(victim) << "precious";
    fs::create_symlink(victim, temp);
  }
  // Checks the name as well as the text: reading follows links, so the text alone would not show
  // that the file had been swapped for a link.
  bool victim_untouched() const { return read_file(victim).value_or("") == "precious" && !fs::is_symlink(victim); }
};

// For process 42, "x.ini" gives "x.ini.tmp-42". This has to match the names the writer uses, or
// the links stand where nothing is written and an untouched victim proves nothing.
std::string temporary_for(const fs::path& file) { return file.string() + ".tmp-" + std::to_string(::getpid()); }

bool any_temporary_in(const fs::path& dir) {
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().filename().string().find(".tmp-") != std::string::npos) return true;
  return false;
}

// Every loader's problem prints through one line form: the key left out when the problem is
// the file's as a whole, bytes that would steer a terminal escaped, and each part cut so a
// hostile name cannot make a huge line (a path keeps more than a key: its end names the file).
TEST(HardeningFiles, AProblemPrintsAsOneTameLineWhateverItsParts) {
  // 412 bytes long, so it passes the 320 that a path keeps.
  const std::string long_path = "/" + std::string(400, 'd') + "/fonts.toml";
  struct Case {
    Violation problem;
    std::string line;
  };
  const Case cases[] = {
      {{"scenes/r_tic.toml", "instance[2]", "type: missing or not a text"},
       "scenes/r_tic.toml: instance[2]: type: missing or not a text"},
      {{"/game/assets/scenes", "", "scene layout folder missing"}, "/game/assets/scenes: scene layout folder missing"},
      {{"ep\x1b[2J.toml", "scene.1\a", "unknown slot"}, "ep\\x1B[2J.toml: scene.1\\x07: unknown slot"},
      {{"ep01.toml", std::string(100, 'k'), "unknown slot"},
       "ep01.toml: " + std::string(80, 'k') + "\u2026: unknown slot"},
      {{long_path, "(file)", "defines no fonts"}, long_path.substr(0, 320) + "\u2026: (file): defines no fonts"},
      {{"chat.toml", "riddle", std::string(300, 'r')}, "chat.toml: riddle: " + std::string(240, 'r') + "\u2026"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.problem.to_string(), c.line);
}

TEST(HardeningFiles, WritesNeverFollowALinkPlantedAtTheirTemporaryName) {
  TempDir dir, elsewhere;
  {
    const PlantedLink planted(temporary_for(dir.path() / "x.ini"), elsewhere.path() / "victim");
    std::string why;
    // The planted name must not stop the save either: it has to succeed and leave the new text at
    // the real name.
    EXPECT_TRUE(write_file_atomically(dir.path() / "x.ini", "[score]\nhighscore=2\n", &why)) << why;
    EXPECT_TRUE(planted.victim_untouched());
    EXPECT_EQ(read_file(dir.path() / "x.ini"), "[score]\nhighscore=2\n");
  }
  const fs::path maps = dir.path() / "maps";
  fs::create_directory(maps);
  const PlantedLink planted(temporary_for(maps / "ep01.svg"), elsewhere.path() / "map-victim");
  // Linux process ids stay at or below 4194304, so no running process can own this temporary.
  std::ofstream(maps / "ep07.svg.tmp-2147480000") << "half a map of a killed run";
  const Outcome r = invoke({"--story-map", maps.string()});
  EXPECT_EQ(r.code, app::exit_ok) << r.err;
  EXPECT_TRUE(planted.victim_untouched());
  // symlink_status looks at the entry itself; a plain status would follow a link and call its
  // target a regular file.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(maps / "ep01.svg")));
  EXPECT_NE(read_file(maps / "ep01.svg").value_or("").find("<svg"), std::string::npos);
  EXPECT_FALSE(any_temporary_in(maps)) << "the killed run's temporary is swept, and ours are renamed";
  // The two are the killed run's ep07 file and the link planted for ep01, which bears this
  // process's own id.
  EXPECT_NE(r.err.find("removed 2 temporary file(s)"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace taveru::testing
