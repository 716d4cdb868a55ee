// Everything the game loads before its first frame: settings, fonts, sprites, scene
// layouts, object types and story texts, with the problems found while loading.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "content/bonus_loader.hpp"
#include "content/content_loader.hpp"
#include "engine/font_catalog.hpp"
#include "engine/game.hpp"
#include "engine/object_registry.hpp"
#include "engine/scene_def.hpp"
#include "engine/sprite_catalog.hpp"
#include "engine/violation.hpp"
#include "shell/settings.hpp"
#include "shell/world.hpp"

namespace taveru::app {

struct GameData {
  Settings settings;
  FontCatalog fonts;
  SpriteCatalog sprites;
  ObjectRegistry objects;
  SceneTable scenes;
  content::LoadResult content;
  content::BonusLoadResult bonus;
  Violations errors;  // what is wrong with the assets
};

// The assets folder: TAVERU_ASSETS from the environment, else the one beside the program,
// else the source tree's.
std::filesystem::path assets_dir();
// The story texts folder, found the same way (TAVERU_CONTENT).
std::filesystem::path content_dir();

// Loads all game data. Problems are collected, never thrown.
void load_game_data(GameData& data);

// How the sprites are found: the desktop scans assets/sprites (scan_sprites), the page
// lists its pack.
using SpriteLoader =
    std::function<void(SpriteCatalog& catalog, const std::filesystem::path& sprites_dir, Violations& problems)>;
void scan_sprites(SpriteCatalog& catalog, const std::filesystem::path& sprites_dir, Violations& problems);
// What the start scene needs, for a start that shows its first frame sooner: all of
// load_game_data but the other scenes' layouts and the texts (the title shows none).
void load_start_data(GameData& data, const SpriteLoader& load_sprites = scan_sprites);
// What load_start_data left out: the other layouts and the texts, checked. Each new asset
// problem and each rule the texts break is written to `err` (the texts' with a last line
// that names the check to run); answers how many rules the texts break.
std::size_t load_rest_of_data(GameData& data, std::ostream& err);

// Writes the asset problems of `data` from the `from`th on, one line "ASSETS: file: key: rule"
// each, the whole line cut to what a terminal shows of it.
void print_asset_problems(const GameData& data, std::ostream& err, std::size_t from = 0);

// Loads and checks the story texts (episodes/) and the bonus games' (bonus/) under `dir`.
void load_texts(const std::filesystem::path& dir, content::LoadResult& story, content::BonusLoadResult& bonus);
// Writes each rule the texts break as one line "file: key: rule"; answers how many.
std::size_t print_violations(const content::LoadResult& story, const content::BonusLoadResult& bonus,
                             std::ostream& out);

// print_violations for the texts of `data`: 0 when they keep every rule.
std::size_t print_text_violations(const GameData& data, std::ostream& err);

// A new game over `data`, on its start scene, with the progress store living through every
// scene; `links` must outlive it. Not started yet.
std::unique_ptr<Game> make_game(const GameData& data, const WorldLinks& links, Services services);

}  // namespace taveru::app
