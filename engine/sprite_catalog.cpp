// Scans assets/sprites for frame pictures and reads each picture's size from its SVG header.
#include "engine/sprite_catalog.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/number_reading.hpp"
#include "engine/regular_file.hpp"
#include "engine/text_trim.hpp"

namespace taveru {

namespace {

// A width or height attribute: a plain number or one in "px". Other units say nothing.
std::optional<double> parse_length(std::string_view text) {
  text = trim(text);
  const auto value = take_decimal(text);
  if (!value || !(*value > 0)) return std::nullopt;
  if (text == "px") text.remove_prefix(2);
  if (!trim(text).empty()) return std::nullopt;
  return value;
}

// viewBox="min-x min-y width height", separated by spaces and/or commas.
bool parse_view_box(std::string_view text, double& width, double& height) {
  double v[4];
  for (double& n : v) {
    while (!text.empty() && (is_ascii_space(text.front()) || text.front() == ',')) text.remove_prefix(1);
    const auto value = take_decimal(text);
    if (!value) return false;
    n = *value;
  }
  if (!trim(text).empty() || !(v[2] > 0) || !(v[3] > 0)) return false;
  width = v[2];
  height = v[3];
  return true;
}

// Skips from `pos` past the next `end` marker; npos when the head ends first.
std::size_t skip_past(std::string_view head, std::size_t pos, std::string_view end) {
  const std::size_t found = head.find(end, pos);
  return found == std::string_view::npos ? found : found + end.size();
}

// The root element's attributes as they stand in the head, in their order.
using SvgAttributes = std::vector<std::pair<std::string_view, std::string_view>>;

// Attributes of the root element when it is <svg>; empty optional otherwise.
std::optional<SvgAttributes> root_svg_attributes(std::string_view head) {
  std::size_t pos = 0;
  while (true) {
    pos = head.find('<', pos);
    if (pos == std::string_view::npos) return std::nullopt;
    const std::string_view rest = head.substr(pos);
    if (rest.starts_with("<?")) {
      pos = skip_past(head, pos, "?>");
    } else if (rest.starts_with("<!--")) {
      pos = skip_past(head, pos, "-->");
    } else if (rest.starts_with("<!")) {
      pos = skip_past(head, pos, ">");
    } else {
      break;
    }
    if (pos == std::string_view::npos) return std::nullopt;
  }

  std::size_t i = pos + 1;
  const std::size_t name_start = i;
  while (i < head.size() && !is_ascii_space(head[i]) && head[i] != '>' && head[i] != '/') ++i;
  const std::string_view name = head.substr(name_start, i - name_start);
  if (name != "svg" && !name.ends_with(":svg")) return std::nullopt;

  SvgAttributes attributes;
  while (true) {
    while (i < head.size() && is_ascii_space(head[i])) ++i;
    if (i >= head.size()) return std::nullopt;  // the tag runs past the head
    if (head[i] == '>' || head[i] == '/') return attributes;
    const std::size_t key_start = i;
    while (i < head.size() && head[i] != '=' && !is_ascii_space(head[i]) && head[i] != '>') ++i;
    const std::string_view key = head.substr(key_start, i - key_start);
    while (i < head.size() && is_ascii_space(head[i])) ++i;
    if (i >= head.size() || head[i] != '=') return std::nullopt;
    ++i;
    while (i < head.size() && is_ascii_space(head[i])) ++i;
    if (i >= head.size() || (head[i] != '"' && head[i] != '\'')) return std::nullopt;
    const char quote = head[i++];
    const std::size_t close = head.find(quote, i);
    if (close == std::string_view::npos) return std::nullopt;
    attributes.emplace_back(key, head.substr(i, close - i));
    i = close + 1;
  }
}

// Frame number of a file called "<digits>.svg", or nullopt.
std::optional<int> frame_number(const std::filesystem::path& file) {
  // The common name read straight from the text; anything else goes through the path's rules.
  const std::string_view text = file.native();
  const std::string_view name = text.substr(text.rfind('/') + 1);
  if (name.ends_with(".svg")) {
    const std::string_view digits = name.substr(0, name.size() - 4);
    if (!digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return whole_number(digits);
  }
  if (file.extension() != ".svg") return std::nullopt;
  const auto n = whole_number(file.stem().string());
  if (!n || *n < 0) return std::nullopt;
  return n;
}

// The .svg files of one folder on disk, regular files only.
SpriteFolder scan_sprite_folder(const std::filesystem::path& folder) {
  SpriteFolder found{folder, {}};
  std::error_code ec, entry_ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::filesystem::directory_entry& entry = *it;
    if (entry.path().extension() == ".svg" && entry.is_regular_file(entry_ec)) found.svg_files.push_back(entry.path());
  }
  return found;
}

// Reads one sprite folder; nullopt when it has no usable frame 0.
std::optional<SpriteDef> load_sprite(const SpriteFolder& listed, const SvgSizeReader& size_of, Violations& problems) {
  const std::filesystem::path& folder = listed.folder;
  const std::string name = folder.filename().string();
  std::map<int, std::filesystem::path> found;
  for (const auto& file : listed.svg_files) {
    if (const auto n = frame_number(file)) {
      found.emplace(*n, file);
    } else {
      problems.push_back({file.string(), name, "not a frame (frames are 0.svg, 1.svg, ...)"});
    }
  }
  if (found.empty() || found.begin()->first != 0) {
    problems.push_back({folder.string(), name, "frame 0 is missing (0.svg)"});
    return std::nullopt;
  }

  SpriteDef def;
  def.name = name;
  for (int n = 0; n <= found.rbegin()->first; ++n) {
    const auto it = found.find(n);
    if (it == found.end()) {
      problems.push_back({folder.string(), name,
                          "frame " + std::to_string(n) + " is missing (" + std::to_string(n) +
                              ".svg); frames after the gap are left out"});
      break;
    }
    def.frames.push_back(it->second);
  }

  for (std::size_t n = 0; n < def.frames.size(); ++n) {
    double w = 0, h = 0;
    const std::string where = def.frames[n].string();
    if (!size_of(def.frames[n], w, h)) {
      problems.push_back({where, name, "no width/height (plain or px) or viewBox on the <svg> element"});
    } else if (n == 0) {
      def.width = w;
      def.height = h;
    } else if (w != def.width || h != def.height) {
      problems.push_back({where, name,
                          "size " + std::to_string(w) + " x " + std::to_string(h) +
                              " differs from frame 0 (all frames of a sprite share one size)"});
    }
  }
  def.origin_x = def.width / 2;
  def.origin_y = def.height / 2;
  return def;
}

// The folder of "<sprites_dir>/<name>/<file>.svg" read straight from the text, the way
// the pack spells every picture; nullopt for anything less plain, which the path's own
// rules then decide.
std::optional<std::string_view> plain_sprite_folder(std::string_view file, std::string_view sprites_dir) {
  if (sprites_dir.empty() || sprites_dir.back() == '/' || !file.starts_with(sprites_dir)) return std::nullopt;
  const std::string_view rest = file.substr(sprites_dir.size());
  const std::size_t slash = rest.find('/', 1);
  if (!rest.starts_with('/') || slash == std::string_view::npos || rest.find('/', slash + 1) != std::string_view::npos)
    return std::nullopt;
  const std::string_view name = rest.substr(1, slash - 1);
  const std::string_view file_name = rest.substr(slash + 1);
  if (name.empty() || name == "." || name == ".." || file_name.size() <= 4 || !file_name.ends_with(".svg"))
    return std::nullopt;
  return file.substr(0, sprites_dir.size() + slash);
}

}  // namespace

bool read_svg_size(const std::filesystem::path& file, double& width, double& height) {
  const int fd = open_regular_file(file);
  if (fd < 0) return false;
  std::string head(svg_head_bytes, '\0');
  std::size_t got = 0;
  while (got < head.size()) {
    const ssize_t n = ::read(fd, head.data() + got, head.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  head.resize(got);
  return svg_size_from_head(head, width, height);
}

bool svg_size_from_head(std::string_view head, double& width, double& height) {
  head = head.substr(0, svg_head_bytes);
  const auto attributes = root_svg_attributes(head);
  if (!attributes) return false;
  // An attribute given twice counts as first given.
  const auto get = [&](std::string_view key) -> std::optional<std::string_view> {
    const auto it = std::find_if(attributes->begin(), attributes->end(), [&](const auto& a) { return a.first == key; });
    if (it == attributes->end()) return std::nullopt;
    return it->second;
  };
  const auto length_of = [&](std::string_view key) -> std::optional<double> {
    const auto text = get(key);
    return text ? parse_length(*text) : std::nullopt;
  };

  const auto w = length_of("width");
  const auto h = length_of("height");
  if (w && h) {
    width = *w;
    height = *h;
    return true;
  }
  double vw = 0, vh = 0;
  const auto box = get("viewBox");
  if (!box || !parse_view_box(*box, vw, vh)) return false;
  // One usable dimension keeps the viewBox's aspect ratio, as an SVG viewer would.
  if (w) {
    width = *w;
    height = *w * vh / vw;
  } else if (h) {
    width = *h * vw / vh;
    height = *h;
  } else {
    width = vw;
    height = vh;
  }
  return true;
}

void SpriteCatalog::load(const std::filesystem::path& sprites_dir, Violations& problems) {
  std::error_code ec, entry_ec;
  std::vector<std::filesystem::path> folders;
  for (std::filesystem::directory_iterator it(sprites_dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_directory(entry_ec)) folders.push_back(it->path());
  }
  if (ec) {
    problems.push_back({sprites_dir.string(), "(folder)", "cannot be read: " + ec.message()});
    return;
  }
  std::vector<SpriteFolder> listed;
  listed.reserve(folders.size());
  for (const auto& folder : folders) listed.push_back(scan_sprite_folder(folder));
  load(std::move(listed), read_svg_size, problems);
}

void SpriteCatalog::load(std::vector<SpriteFolder> folders, const SvgSizeReader& size_of, Violations& problems) {
  // Sorted, so the error list reads the same on every machine. Paths of one parent sort
  // the same by their text, which costs far less to compare than path by path.
  const auto by_text = [](const std::filesystem::path& a, const std::filesystem::path& b) {
    return a.native() < b.native();
  };
  // Lists usually come sorted (a pack's, grouped by folder); checking first spares the page
  // compiling the sorts at its start.
  const auto by_folder = [&](const SpriteFolder& a, const SpriteFolder& b) { return by_text(a.folder, b.folder); };
  if (!std::is_sorted(folders.begin(), folders.end(), by_folder)) std::sort(folders.begin(), folders.end(), by_folder);
  for (auto& folder : folders) {
    if (!std::is_sorted(folder.svg_files.begin(), folder.svg_files.end(), by_text))
      std::sort(folder.svg_files.begin(), folder.svg_files.end(), by_text);
    if (auto def = load_sprite(folder, size_of, problems)) add(std::move(*def));
  }
}

std::vector<SpriteFolder> sprite_folders_of(std::vector<std::filesystem::path> files,
                                            const std::filesystem::path& sprites_dir) {
  // Keyed by the folder's text: folders of one parent sort the same either way.
  std::map<std::string, std::vector<std::filesystem::path>, std::less<>> by_folder;
  for (auto& file : files) {
    if (const auto folder = plain_sprite_folder(file.native(), sprites_dir.native())) {
      const auto it = by_folder.find(*folder);
      (it != by_folder.end() ? it->second : by_folder[std::string(*folder)]).push_back(std::move(file));
      continue;
    }
    if (file.extension() != ".svg") continue;
    std::filesystem::path folder = file.parent_path();
    if (folder.parent_path() == sprites_dir) by_folder[folder.native()].push_back(std::move(file));
  }
  std::vector<SpriteFolder> folders;
  for (auto& [folder, svg_files] : by_folder) folders.push_back({folder, std::move(svg_files)});
  return folders;
}

void SpriteCatalog::add(SpriteDef def) {
  std::string name = def.name;
  sprites_.insert_or_assign(std::move(name), std::move(def));
}

const SpriteDef* SpriteCatalog::find(std::string_view name) const {
  const auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : &it->second;
}

}  // namespace taveru
