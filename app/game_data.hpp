// Everything the game loads before its first frame: settings, fonts, sprites, scene
// layouts, object types and story texts, with the problems found while loading.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/bonus_loader.hpp"
#include "content/content_loader.hpp"
#include "engine/font_catalog.hpp"
#include "engine/object_registry.hpp"
#include "engine/scene_def.hpp"
#include "engine/sprite_catalog.hpp"
#include "platform/settings.hpp"

namespace taveru::app {

struct GameData {
  Settings settings;
  FontCatalog fonts;
  SpriteCatalog sprites;
  ObjectRegistry objects;
  SceneTable scenes;
  content::LoadResult content;
  content::BonusLoadResult bonus;
  std::vector<std::string> errors;  // asset problems, "file: key: what is wrong"
};

// The assets folder: TAVERU_ASSETS from the environment, else the one beside the program,
// else the source tree's.
std::filesystem::path assets_dir();
// The story texts folder, found the same way (TAVERU_CONTENT).
std::filesystem::path content_dir();

// Loads all game data. Problems are collected, never thrown.
void load_game_data(GameData& data);

}  // namespace taveru::app
