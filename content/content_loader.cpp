// Episode files to ContentTable: file-level rules here (readable, UTF-8, TOML syntax, keys,
// value types, episode numbers), text and grid rules in content_checks.
#include "content/content_loader.hpp"

#include <toml++/toml.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "content/content_checks.hpp"
#include "content/content_file.hpp"
#include "engine/number_reading.hpp"
#include "engine/toml_violation.hpp"
#include "engine/utf8.hpp"

namespace taveru::content {

namespace fs = std::filesystem;

namespace {

// A folder's own name, also when the path ends in a separator.
std::string folder_name(const fs::path& dir) {
  fs::path p = dir.lexically_normal();
  if (p.filename().empty()) p = p.parent_path();
  return p.filename().string();
}

// 1-based line of the first byte sequence that is not well-formed UTF-8 (0 when all are).
std::size_t first_bad_utf8_line(std::string_view bytes) {
  std::size_t line = 1;
  for (std::size_t start = 0; start <= bytes.size(); ++line) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    if (!utf8::is_valid(bytes.substr(start, end - start))) return line;
    start = end + 1;
  }
  return 0;
}

// The code a scene key names, when it is a code of the tree written plainly ("21", not "021").
std::optional<int> parse_code(std::string_view key) {
  const std::optional<int> code = plain_whole_number(key);
  if (!code || story::code_index(*code) < 0) return std::nullopt;
  return code;
}

// The number in a file name of the form epNN.toml, so a copied file with a stale
// `episode` is caught.
std::optional<int> episode_in_file_name(const fs::path& path) {
  const std::string stem = path.stem().string();
  // One to three digits, leading zeros welcome (ep01): a file name is no key.
  if (stem.size() < 3 || stem.size() > 5 || !stem.starts_with("ep") || stem[2] < '0' || stem[2] > '9')
    return std::nullopt;
  return whole_number(std::string_view(stem).substr(2));
}

std::string_view type_name(const toml::node& node) {
  switch (node.type()) {
    case toml::node_type::table:
      return "table";
    case toml::node_type::array:
      return "array";
    case toml::node_type::string:
      return "string";
    case toml::node_type::integer:
      return "integer";
    case toml::node_type::floating_point:
      return "float";
    case toml::node_type::boolean:
      return "boolean";
    case toml::node_type::date:
      return "date";
    case toml::node_type::time:
      return "time";
    case toml::node_type::date_time:
      return "date-time";
    default:
      return "nothing";
  }
}

bool is_episode_file(const fs::path& path) {
  const std::string name = path.filename().string();
  return name.starts_with("ep") && path.extension() == ".toml";
}

// State shared by all files of one load.
class Loader {
 public:
  explicit Loader(std::vector<Violation>& out) : out_(out) {}

  void load_file(const fs::path& path);
  void load_bytes(const fs::path& path, const std::string& bytes);
  void require(const std::string& folder, const std::vector<int>& episodes);
  ContentTable finish() { return builder_.build(); }
  void add(const std::string& file, std::string key, std::string rule) {
    out_.push_back({file, std::move(key), std::move(rule)});
  }

 private:
  std::optional<int> read_episode(const std::string& file, const fs::path& path, const toml::table& root);
  void read_scenes(const std::string& file, const toml::table& scenes, std::optional<int> episode, EpisodeCells& cells);
  void check_entries(const std::string& file, const EpisodeCells& cells, std::optional<int> episode, bool keep);

  std::vector<Violation>& out_;
  ContentTableBuilder builder_;
  std::map<int, std::string> episode_files_;  // episode -> the first file that gave it
};

void Loader::load_file(const fs::path& path) {
  const std::optional<std::string> bytes = read_content_file(path, out_);
  if (bytes) load_bytes(path, *bytes);
}

void Loader::load_bytes(const fs::path& path, const std::string& bytes) {
  const std::string file = path.filename().string();
  // toml++ would refuse such bytes too, but without saying where; name the line instead.
  if (const std::size_t line = first_bad_utf8_line(bytes)) {
    return add(file, "line " + std::to_string(line), "invalid UTF-8");
  }
  if (auto refusal = refuse_before_parsing(file, bytes)) return out_.push_back(std::move(*refusal));

  toml::table root;
  try {
    root = toml::parse(bytes, path.string());
  } catch (const toml::parse_error& error) {
    return out_.push_back(toml_parse_violation(file, error));
  }

  for (auto&& [key, node] : root) {
    if (key.str() != "episode" && key.str() != "scene") add(file, std::string(key.str()), "unknown top-level key");
  }
  const std::optional<int> episode = read_episode(file, path, root);
  // A second file for an episode is checked in full, but the first one's texts are kept.
  bool keep = false;
  if (episode) {
    const auto [first, inserted] = episode_files_.emplace(*episode, file);
    keep = inserted;
    if (!inserted) {
      add(file, "episode", "episode " + std::to_string(*episode) + " is already given by " + first->second);
    }
  }

  EpisodeCells cells;
  const toml::node* scenes = root.get("scene");
  if (!scenes) {
    add(file, "scene", "missing (no [scene.N] tables)");
    return;
  }
  if (!scenes->is_table()) {
    add(file, "scene", "must be a table of scenes, not " + std::string(type_name(*scenes)));
    return;
  }
  read_scenes(file, *scenes->as_table(), episode, cells);
  check_entries(file, cells, episode, keep);
}

std::optional<int> Loader::read_episode(const std::string& file, const fs::path& path, const toml::table& root) {
  const toml::node* node = root.get("episode");
  if (!node) {
    add(file, "episode", "missing");
    return std::nullopt;
  }
  const auto* number = node->as_integer();
  if (!number || number->get() < 1 || number->get() > episode_count) {
    add(file, "episode", "must be a whole number from 1 to " + std::to_string(episode_count));
    return std::nullopt;
  }
  const int episode = static_cast<int>(number->get());
  if (const auto named = episode_in_file_name(path); named && *named != episode) {
    add(file, "episode", "is " + std::to_string(episode) + " but the file name says " + std::to_string(*named));
  }
  return episode;
}

void Loader::read_scenes(const std::string& file, const toml::table& scenes, std::optional<int> episode,
                         EpisodeCells& cells) {
  for (auto&& [code_key, scene] : scenes) {
    const std::string scene_key = "scene." + std::string(code_key.str());
    const std::optional<int> code = parse_code(code_key.str());
    if (!code) {
      add(file, scene_key, "unknown code");
      continue;
    }
    const toml::table* slots = scene.as_table();
    if (!slots) {
      add(file, scene_key, "must be a table of texts, not " + std::string(type_name(scene)));
      continue;
    }
    for (auto&& [slot_key, value] : *slots) {
      const std::optional<Slot> slot = slot_from_name(slot_key.str());
      if (!slot) {
        add(file, scene_key + "." + std::string(slot_key.str()), "unknown slot");
        continue;
      }
      if (const auto* text = value.as_string()) {
        cells.put_text(*code, *slot, text->get());
        continue;
      }
      cells.put_other(*code, *slot);
      // An entry that should not be there at all is reported once, by the coverage check.
      if (!episode || entry_expected(*episode, *code, *slot)) {
        add(file, entry_key(*code, *slot), "must be a string, not " + std::string(type_name(value)));
      }
    }
  }
}

void Loader::check_entries(const std::string& file, const EpisodeCells& cells, std::optional<int> episode, bool keep) {
  if (episode) {
    for (Finding& f : check_coverage(*episode, cells)) add(file, std::move(f.key), std::move(f.rule));
  }
  for (int code : story::all_codes) {
    for (Slot slot : all_slots) {
      const std::string* text = cells.text(code, slot);
      if (!text || (episode && !entry_expected(*episode, code, slot))) continue;
      const std::vector<std::string> rules = check_text(episode, code, slot, *text);
      for (const std::string& rule : rules) add(file, entry_key(code, slot), rule);
      if (rules.empty() && keep) builder_.add(*episode, code, slot, *text);
    }
  }
  if (episode) {
    for (Finding& f : check_ellipsis_count(*episode, cells)) add(file, std::move(f.key), std::move(f.rule));
    for (Finding& f : check_side_remarks(*episode, cells)) add(file, std::move(f.key), std::move(f.rule));
  }
}

void Loader::require(const std::string& folder, const std::vector<int>& episodes) {
  for (int episode : episodes) {
    if (!episode_files_.contains(episode)) {
      add(folder, "episode " + std::to_string(episode), "missing: no file has episode = " + std::to_string(episode));
    }
  }
}

}  // namespace

std::vector<int> every_episode() {
  std::vector<int> episodes;
  for (int e = 1; e <= episode_count; ++e) episodes.push_back(e);
  return episodes;
}

LoadResult load_episode_content(const fs::path& episodes_dir, const LoadOptions& options) {
  LoadResult result;
  Loader loader(result.violations);
  const std::string folder = folder_name(episodes_dir);

  std::vector<fs::path> files;
  std::error_code error;
  for (fs::directory_iterator it(episodes_dir, error), end; !error && it != end; it.increment(error)) {
    if (!is_episode_file(it->path())) continue;
    // A link that loops or leads where we may not look is named, and the rest still load.
    std::error_code entry_error;
    const std::string name = it->path().filename().string();
    if (it->is_regular_file(entry_error))
      files.push_back(it->path());
    else if (entry_error)
      loader.add(name, "file", "cannot be examined: " + entry_error.message());
    else
      loader.add(name, "file", "is not a regular file");
  }
  if (error) {
    result.violations.push_back({folder, "folder", "cannot be read: " + error.message()});
  }
  std::sort(files.begin(), files.end(),
            [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });

  for (const fs::path& path : files) loader.load_file(path);
  result.files = static_cast<int>(files.size());
  loader.require(folder, options.required_episodes);
  result.table = loader.finish();
  return result;
}

LoadResult load_episode_bytes(const std::string& file_name, const std::string& bytes) {
  LoadResult result;
  Loader loader(result.violations);
  loader.load_bytes(file_name, bytes);
  result.table = loader.finish();
  return result;
}

}  // namespace taveru::content
