// The page reads its start scene's layout by name instead of listing the scene folder: for
// whatever stands at that name, the scene and the problems must be what a listing gives.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/instance.hpp"
#include "engine/object_registry.hpp"
#include "engine/scene_def.hpp"
#include "test_world.hpp"
#include "violation_lines.hpp"

namespace taveru::testing {
namespace {

namespace fs = std::filesystem;

// What a load left: the scene's placements and every problem, one line each.
std::string outcome(const SceneTable& scenes, const Violations& problems) {
  std::ostringstream out;
  if (const SceneDef* def = scenes.find("r_menu"))
    for (const auto& p : def->instances) out << p.type << '@' << p.x << ',' << p.y << ';';
  for (const auto& line : lines_of(problems)) out << '\n' << line;
  return out.str();
}

TEST(SceneLayoutByName, ReadsWhatTheListingReadsForWhateverStandsThere) {
  struct Case {
    const char* what;
    bool declared;
    std::function<void(const fs::path& scenes)> plant;
    const char* expected_fragment;  // in the outcome; empty: no problem
  };
  const auto write = [](const fs::path& file, const std::string& text) { std::ofstream(file) << text; };
  const Case cases[] = {
      {"a good layout", true,
       [&](const fs::path& d) { write(d / "r_menu.toml", "[[instance]]\ntype = \"thing\"\nx = 3\ny = 4.5\n"); },
       "thing@3,4.5;"},
      {"no file of that name among others", true,
       [&](const fs::path& d) { write(d / "r_level.toml", "[[instance]]\ntype = \"thing\"\n"); }, ""},
      {"a broken file", true, [&](const fs::path& d) { write(d / "r_menu.toml", "[[instance]\n"); }, "r_menu.toml"},
      {"an unknown type", true,
       [&](const fs::path& d) { write(d / "r_menu.toml", "[[instance]]\ntype = \"ghost\"\n"); }, "ghost"},
      {"a folder at its name", true, [](const fs::path& d) { fs::create_directory(d / "r_menu.toml"); },
       "is a directory"},
      {"a dangling link", true, [](const fs::path& d) { fs::create_symlink(d / "gone", d / "r_menu.toml"); },
       "r_menu.toml"},
      {"a pipe", true, [](const fs::path& d) { ::mkfifo((d / "r_menu.toml").c_str(), 0644); }, "not a regular file"},
      {"a scene the game does not declare", false,
       [&](const fs::path& d) { write(d / "r_menu.toml", "[[instance]]\ntype = \"thing\"\n"); },
       "no scene of that name"},
      {"no scene folder", true, [](const fs::path& d) { fs::remove(d); }, "scene layout folder missing"},
  };
  ObjectRegistry objects;
  objects.add<Instance>("thing");
  for (const Case& c : cases) {
    TempDir dir;
    const fs::path scenes_dir = dir.path() / "scenes";
    fs::create_directory(scenes_dir);
    c.plant(scenes_dir);
    const auto load = [&](bool by_name) {
      SceneTable scenes;
      if (c.declared) scenes.declare("r_menu");
      scenes.declare("r_level");
      Violations problems;
      if (by_name)
        scenes.load_layout(scenes_dir, "r_menu", objects, problems);
      else
        scenes.load_layouts(scenes_dir, objects, problems, [](std::string_view s) { return s == "r_menu"; });
      return outcome(scenes, problems);
    };
    const std::string listed = load(false);
    EXPECT_EQ(load(true), listed) << c.what;
    if (*c.expected_fragment == '\0')
      EXPECT_EQ(listed, "") << c.what;
    else
      EXPECT_NE(listed.find(c.expected_fragment), std::string::npos) << c.what << ": " << listed;
  }
}

}  // namespace
}  // namespace taveru::testing
