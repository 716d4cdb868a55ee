// Reads assets/fonts/fonts.toml: one table per font name with the TTF file and its size.
#include "engine/font_catalog.hpp"

#include <toml++/toml.h>

#include <system_error>

#include "engine/regular_file.hpp"
#include "engine/toml_violation.hpp"

namespace taveru {

namespace {

// Reads one [name] table into `def`; false (with errors appended) when it is unusable.
bool read_font(const std::string& where, const std::string& name, const toml::table& table,
               const std::filesystem::path& fonts_dir, FontDef& def, Violations& problems) {
  const auto add = [&](const std::string& key, std::string rule) {
    problems.push_back({where, name + key, std::move(rule)});
  };
  bool ok = true;
  for (const auto& [key, value] : table) {
    if (key.str() != "file" && key.str() != "size") {
      add("." + std::string(key.str()), "unknown key (expected file and size)");
    }
  }

  def.name = name;
  const auto file = table["file"].value<std::string>();
  if (!table.contains("file")) {
    add(".file", "missing (the TTF file name, relative to assets/fonts)");
    ok = false;
  } else if (!file || file->empty()) {
    add(".file", "must be a file name in quotes");
    ok = false;
  } else {
    def.file = fonts_dir / *file;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(def.file, ec)) {
      add(".file", "no such file " + def.file.string());
      ok = false;
    }
  }

  // An integer size is the common case; a float is accepted for fine tuning.
  const auto size = table["size"].value<double>();
  if (!table.contains("size")) {
    add(".size", "missing (a number, the size in layout units)");
    ok = false;
  } else if (!size || !(*size > 0 && *size <= 500)) {
    add(".size", "must be a number above 0 and at most 500");
    ok = false;
  } else {
    def.size = *size;
  }
  return ok;
}

}  // namespace

const FontDef* FontCatalog::find(std::string_view name) const {
  for (const FontDef& def : fonts) {
    if (def.name == name) return &def;
  }
  return nullptr;
}

FontCatalog load_font_catalog(const std::filesystem::path& assets_dir, Violations& problems) {
  const std::filesystem::path fonts_dir = assets_dir / "fonts";
  const std::filesystem::path file = fonts_dir / "fonts.toml";
  const std::string where = file.string();
  FontCatalog catalog;

  std::string why;
  const auto text = read_regular_file(file, max_read_bytes, &why);
  if (!text) {
    problems.push_back({where, "(file)", "cannot be read: " + why});
    return catalog;
  }
  if (const auto line = line_nesting_too_deep(*text)) {
    problems.push_back(toml_nesting_violation(where, *line));
    return catalog;
  }
  toml::table root;
  try {
    root = toml::parse(*text, where);
  } catch (const toml::parse_error& e) {
    problems.push_back(toml_parse_violation(where, e));
    return catalog;
  }

  for (const auto& [key, node] : root) {
    const std::string name(key.str());
    const toml::table* table = node.as_table();
    if (!table) {
      problems.push_back({where, name, "must be a table [" + name + "] with file and size"});
      continue;
    }
    FontDef def;
    if (read_font(where, name, *table, fonts_dir, def, problems)) catalog.fonts.push_back(std::move(def));
  }
  if (root.empty()) problems.push_back({where, "(file)", "defines no fonts"});
  return catalog;
}

}  // namespace taveru
