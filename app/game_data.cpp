// Loading the game's data from assets/ and content/.
#include "app/game_data.hpp"

#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string_view>

#include "app/game_types.hpp"
#include "shell/message_box_look.hpp"
#include "shell/scene_registry.hpp"
#include "story/story_text.hpp"

namespace taveru::app {

namespace {

std::filesystem::path beside_program(const char* name) {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  const auto candidate = exe.parent_path() / name;
  return std::filesystem::is_directory(candidate, ec) ? candidate : std::filesystem::path();
}

std::filesystem::path locate(const char* env, const char* name, const char* source_default) {
  if (const char* from_env = std::getenv(env); from_env != nullptr && *from_env != '\0') return from_env;
  if (auto beside = beside_program(name); !beside.empty()) return beside;
  return source_default;
}

}  // namespace

std::filesystem::path assets_dir() { return locate("TAVERU_ASSETS", "assets", TAVERU_SOURCE_ASSETS); }
std::filesystem::path content_dir() { return locate("TAVERU_CONTENT", "content", TAVERU_SOURCE_CONTENT); }

namespace {

bool is_other_scene(std::string_view scene) { return scene != start_scene; }

// Which layouts a load reads: every one, or the start scene's alone.
enum class Layouts { all, start_scene_only };

// Settings, fonts, sprites (found by `load_sprites`), object types and the layouts.
void load_assets(GameData& data, const SpriteLoader& load_sprites, Layouts layouts) {
  const auto assets = assets_dir();
  data.settings = load_settings(assets / "settings.ini", data.errors);
  data.fonts = load_font_catalog(assets, data.errors);
  load_sprites(data.sprites, assets / "sprites", data.errors);
  register_game_types(data.objects);
  declare_scenes(data.scenes);
  if (layouts == Layouts::all)
    data.scenes.load_layouts(assets / "scenes", data.objects, data.errors);
  else
    data.scenes.load_layout(assets / "scenes", start_scene, data.objects, data.errors);
}

}  // namespace

void scan_sprites(SpriteCatalog& catalog, const std::filesystem::path& sprites_dir, Violations& problems) {
  catalog.load(sprites_dir, problems);
}

void load_game_data(GameData& data) {
  load_assets(data, scan_sprites, Layouts::all);
  load_texts(content_dir(), data.content, data.bonus);
}

void load_start_data(GameData& data, const SpriteLoader& load_sprites) {
  load_assets(data, load_sprites, Layouts::start_scene_only);
}

std::size_t load_rest_of_data(GameData& data, std::ostream& err) {
  const std::size_t known = data.errors.size();
  data.scenes.load_layouts(assets_dir() / "scenes", data.objects, data.errors, is_other_scene);
  print_asset_problems(data, err, known);
  load_texts(content_dir(), data.content, data.bonus);
  const std::size_t broken = print_text_violations(data, err);
  if (broken > 0) err << "taveru: the game's texts break their rules; run taveru --check-content\n";
  return broken;
}

void print_asset_problems(const GameData& data, std::ostream& err, std::size_t from) {
  for (std::size_t i = from; i < data.errors.size(); ++i)
    err << "ASSETS: " << escaped_text(data.errors[i].to_string(), 4 * quoted_characters) << '\n';
}

void load_texts(const std::filesystem::path& dir, content::LoadResult& story, content::BonusLoadResult& bonus) {
  story = content::load_episode_content(dir / "episodes");
  bonus = content::load_bonus_content(dir / "bonus");
}

std::size_t print_violations(const content::LoadResult& story, const content::BonusLoadResult& bonus,
                             std::ostream& out) {
  for (const auto& v : story.violations) out << v.to_string() << '\n';
  for (const auto& v : bonus.violations) out << v.to_string() << '\n';
  return story.violations.size() + bonus.violations.size();
}

std::size_t print_text_violations(const GameData& data, std::ostream& err) {
  return print_violations(data.content, data.bonus, err);
}

std::unique_ptr<Game> make_game(const GameData& data, const WorldLinks& links, Services services) {
  GameSetup setup{&data.objects, &data.scenes, start_scene, {"o_save_score"}, std::make_unique<World>(links)};
  // An episode's figures dress for the scene code they appear at.
  setup.scene_case = [](Game& game) { return current_code(game); };
  setup.message_box_look = message_box_look();
  return std::make_unique<Game>(std::move(setup), services);
}

}  // namespace taveru::app
