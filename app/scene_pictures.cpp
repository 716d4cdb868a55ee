// A scene's first pictures, from its layout.
#include "app/scene_pictures.hpp"

#include <algorithm>

namespace taveru::app {

// A scene the data lacks gives an empty list, and a placement of an unknown type is passed over.
std::vector<std::pair<std::string, int>> scene_pictures(const GameData& data, std::string_view scene, int scene_case) {
  std::vector<std::pair<std::string, int>> pictures;
  const SceneDef* def = data.scenes.find(scene);
  if (def == nullptr) return pictures;
  for (const Placement& placed : def->instances) {
    const ObjectType* type = data.objects.find(placed.type);
    if (type == nullptr) continue;
    // An outfit the catalog lacks is not worn: the game keeps the type's picture then.
    const std::string& outfit = placed.sprite_for(scene_case);
    const std::string& sprite = !outfit.empty() && data.sprites.find(outfit) ? outfit : type->sprite;
    if (sprite.empty()) continue;
    std::pair<std::string, int> picture{sprite, static_cast<int>(placed.frame)};
    // Pairs are compared whole, by a search that keeps layout order: tree 0, tree 1, tree 0 gives
    // two entries.
    if (std::find(pictures.begin(), pictures.end(), picture) == pictures.end()) pictures.push_back(std::move(picture));
  }
  return pictures;
}

std::vector<std::string> scene_picture_files(const GameData& data, std::string_view scene, int scene_case) {
  std::vector<std::string> files;
  for (const auto& [sprite, frame] : scene_pictures(data, scene, scene_case)) {
    const SpriteDef* def = data.sprites.find(sprite);
    // scene_pictures does not look a type's own sprite up in the catalog, so def can be null here.
    // The range is checked while frame is still signed, as -1 cast to size_t would be a huge
    // index; three frames allow 0 to 2.
    if (def != nullptr && frame >= 0 && frame < static_cast<int>(def->frames.size()))
      files.push_back(def->frames[static_cast<std::size_t>(frame)].generic_string());
  }
  return files;
}

}  // namespace taveru::app
