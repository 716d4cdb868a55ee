// What a scene holds when it opens: its instances, with positions and depths, in creation
// order. Scene layouts are data files under assets/scenes, one per scene.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/violation.hpp"

namespace taveru {

class ObjectRegistry;

struct Placement {
  std::string type;
  double x = 0, y = 0;
  std::optional<int> depth;  // overrides the type's default depth
  double xscale = 1, yscale = 1;
  double frame = 0;
  // The picture this placement shows instead of its type's own; empty keeps the type's.
  std::string sprite;
  // Pictures for particular cases the scene can open in (the game says which case; the
  // story's is its scene code), each picture with the cases it is worn in. A case listed
  // here overrides `sprite`.
  std::vector<std::pair<std::string, std::vector<int>>> sprite_at;
  // The picture for `scene_case`: the first of sprite_at that lists it, else `sprite`
  // (empty: the type's own).
  const std::string& sprite_for(int scene_case) const;
};

struct SceneDef {
  std::string name;
  std::vector<Placement> instances;
};

class SceneTable {
 public:
  // Declares a scene of the game; a scene without a layout file opens empty.
  void declare(std::string name);
  bool contains(std::string_view name) const;
  const SceneDef* find(std::string_view name) const;
  std::vector<std::string> names() const;

  // Reads assets/scenes/<scene>.toml for every declared scene that has one. Unknown scenes,
  // unknown object types and every other problem are appended to `problems`. With `wanted`,
  // only the files of the scenes it answers true for (a start that reads the others later).
  void load_layouts(const std::filesystem::path& dir, const ObjectRegistry& objects, Violations& problems,
                    const std::function<bool(std::string_view scene)>& wanted = {});

  // Reads assets/scenes/<scene>.toml alone, by its name rather than from a listing of the
  // folder, with the problems load_layouts would give for that one file.
  void load_layout(const std::filesystem::path& dir, const std::string& scene, const ObjectRegistry& objects,
                   Violations& problems);

  // Replaces a scene's contents (tests and tools build scenes in code).
  void set(SceneDef def);

 private:
  // One layout file of a declared scene, read into it; its problems are appended.
  void load_layout_file(const std::filesystem::path& file, const std::string& scene, const ObjectRegistry& objects,
                        Violations& problems);

  std::map<std::string, SceneDef, std::less<>> scenes_;
};

// Reads one layout file's text for `scene`; nothing (with the problem in `problems`) when
// the text is no layout at all.
std::optional<SceneDef> read_layout(const std::string& scene, const std::string& file_name, std::string_view text,
                                    const ObjectRegistry& objects, Violations& problems);

}  // namespace taveru
