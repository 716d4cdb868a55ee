// Scene table and the layout files that fill it.
#include "engine/scene_def.hpp"

#include <sys/stat.h>
#include <toml++/toml.h>

#include <algorithm>
#include <cerrno>

#include "engine/object_registry.hpp"
#include "engine/regular_file.hpp"
#include "engine/toml_violation.hpp"

namespace taveru {

void SceneTable::declare(std::string name) {
  auto& def = scenes_[name];
  def.name = std::move(name);
}

bool SceneTable::contains(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

const SceneDef* SceneTable::find(std::string_view name) const {
  const auto it = scenes_.find(name);
  return it == scenes_.end() ? nullptr : &it->second;
}

std::vector<std::string> SceneTable::names() const {
  std::vector<std::string> out;
  for (const auto& [name, def] : scenes_) out.push_back(name);
  return out;
}

void SceneTable::set(SceneDef def) {
  auto name = def.name;
  scenes_[std::move(name)] = std::move(def);
}

const std::string& Placement::sprite_for(int scene_case) const {
  for (const auto& [name, cases] : sprite_at)
    if (std::find(cases.begin(), cases.end(), scene_case) != cases.end()) return name;
  return sprite;
}

namespace {

// Where in a layout file an instance's problem lies: the file and "instance[i]".
struct InstancePlace {
  const std::string& file;
  std::string key;
  void add(Violations& problems, std::string rule) const { problems.push_back({file, key, std::move(rule)}); }
};

// Reads `sprite_at = { picture = [case, ...], ... }`; false with a problem when it is not that.
bool read_sprite_at(const toml::node& node, const InstancePlace& where, Placement& out, Violations& problems) {
  const toml::table* table = node.as_table();
  if (table == nullptr) {
    where.add(problems, "sprite_at: expected a table of pictures, each with a list of cases");
    return false;
  }
  for (const auto& [name, cases] : *table) {
    const toml::array* list = cases.as_array();
    std::vector<int> numbers;
    for (std::size_t i = 0; list != nullptr && i < list->size(); ++i)
      if (const auto n = (*list)[i].value<int64_t>()) numbers.push_back(static_cast<int>(*n));
    if (list == nullptr || numbers.size() != list->size() || numbers.empty()) {
      where.add(problems, "sprite_at." + std::string(name.str()) + ": expected a list of whole numbers");
      return false;
    }
    out.sprite_at.emplace_back(std::string(name.str()), std::move(numbers));
  }
  return true;
}

// Reads one [[instance]] table; false with a problem when it is unusable.
bool read_placement(const toml::table& entry, const InstancePlace& where, const ObjectRegistry& objects, Placement& out,
                    Violations& problems) {
  const auto type = entry["type"].value<std::string>();
  if (!type) {
    where.add(problems, "type: missing or not a text");
    return false;
  }
  if (!objects.contains(*type)) {
    where.add(problems, "type: unknown object type '" + *type + "'");
    return false;
  }
  out.type = *type;
  out.x = entry["x"].value_or(0.0);
  out.y = entry["y"].value_or(0.0);
  if (const auto depth = entry["depth"].value<int64_t>()) out.depth = static_cast<int>(*depth);
  out.xscale = entry["xscale"].value_or(1.0);
  out.yscale = entry["yscale"].value_or(1.0);
  out.frame = entry["frame"].value_or(0.0);
  if (const toml::node* sprite = entry.get("sprite")) {
    const auto name = sprite->value<std::string>();
    if (!name || name->empty()) {
      where.add(problems, "sprite: expected a picture's name");
      return false;
    }
    out.sprite = *name;
  }
  if (const toml::node* at = entry.get("sprite_at"); at != nullptr && !read_sprite_at(*at, where, out, problems))
    return false;
  for (const auto& [key, value] : entry) {
    static const std::vector<std::string_view> known = {"type",   "x",     "y",      "depth",    "xscale",
                                                        "yscale", "frame", "sprite", "sprite_at"};
    if (std::find(known.begin(), known.end(), key.str()) == known.end())
      where.add(problems, std::string(key.str()) + ": unknown field");
  }
  return true;
}

}  // namespace

void SceneTable::load_layouts(const std::filesystem::path& dir, const ObjectRegistry& objects, Violations& problems,
                              const std::function<bool(std::string_view scene)>& wanted) {
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) {
    problems.push_back({dir.string(), "", "scene layout folder missing"});
    return;
  }
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::filesystem::path& file = it->path();
    if (file.extension() != ".toml") continue;
    const std::string scene = file.stem().string();
    if (wanted && !wanted(scene)) continue;
    load_layout_file(file, scene, objects, problems);
  }
  if (ec) problems.push_back({dir.string(), "", "scene layout folder cannot be read: " + ec.message()});
}

void SceneTable::load_layout(const std::filesystem::path& dir, const std::string& scene, const ObjectRegistry& objects,
                             Violations& problems) {
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) {
    problems.push_back({dir.string(), "", "scene layout folder missing"});
    return;
  }
  const std::filesystem::path file = dir / (scene + ".toml");
  // A name the folder does not hold (not even as a dangling link) is what a listing skips;
  // anything else there is read, and says what is wrong with it, as a listed file would.
  struct stat entry {};
  if (::lstat(file.c_str(), &entry) != 0 && errno == ENOENT) return;
  load_layout_file(file, scene, objects, problems);
}

void SceneTable::load_layout_file(const std::filesystem::path& file, const std::string& scene,
                                  const ObjectRegistry& objects, Violations& problems) {
  const std::string fname = "scenes/" + file.filename().string();
  auto found = scenes_.find(scene);
  if (found == scenes_.end()) {
    problems.push_back({fname, "scene", "no scene of that name"});
    return;
  }
  std::string why;
  const auto text = read_regular_file(file, max_read_bytes, &why);
  if (!text) {
    problems.push_back({fname, "file", why});
    return;
  }
  if (auto def = read_layout(scene, fname, *text, objects, problems)) found->second = std::move(*def);
}

std::optional<SceneDef> read_layout(const std::string& scene, const std::string& fname, std::string_view text,
                                    const ObjectRegistry& objects, Violations& problems) {
  if (const auto line = line_nesting_too_deep(text)) {
    problems.push_back(toml_nesting_violation(fname, *line));
    return std::nullopt;
  }
  toml::table parsed;
  try {
    parsed = toml::parse(text, fname);
  } catch (const toml::parse_error& err) {
    problems.push_back(toml_parse_violation(fname, err));
    return std::nullopt;
  }
  SceneDef def{scene, {}};
  const toml::array* list = parsed["instance"].as_array();
  if (list == nullptr) {
    problems.push_back({fname, "instance", "expected [[instance]] tables"});
    return std::nullopt;
  }
  for (std::size_t i = 0; i < list->size(); ++i) {
    const InstancePlace where{fname, "instance[" + std::to_string(i) + "]"};
    const toml::table* entry = (*list)[i].as_table();
    Placement p;
    if (entry != nullptr && read_placement(*entry, where, objects, p, problems)) def.instances.push_back(p);
  }
  return def;
}

}  // namespace taveru
