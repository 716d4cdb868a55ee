// Sprite folders from the page's pack (taveru.pack: path to bytes).
#include "platform/web/web_pack.hpp"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// clang-format off
// Every packed .svg path under `folder`, one a line, as a malloc'ed text.
EM_JS(char*, js_pack_svg_paths, (const char* folder), {
  const under = UTF8ToString(folder) + "/";
  const paths = taveru.pack.paths().filter((p) => p.startsWith(under) && p.endsWith(".svg"));
  const text = new TextEncoder().encode(paths.join("\n"));
  const out = _malloc(text.length + 1);
  HEAPU8.set(text, out);
  HEAPU8[out + text.length] = 0;
  return out;
});
// Copies at most `max` of a packed file's first bytes to `out`; answers how many, -1 for none.
EM_JS(int, js_pack_head, (const char* path, char* out, int max), {
  const bytes = taveru.pack.file(UTF8ToString(path));
  if (!bytes) return -1;
  const n = Math.min(max, bytes.length);
  HEAPU8.set(bytes.subarray(0, n), out);
  return n;
});
// clang-format on

namespace taveru::web {

namespace {

std::vector<std::filesystem::path> packed_svg_paths(const std::filesystem::path& folder) {
  const std::unique_ptr<char, decltype(&std::free)> text(js_pack_svg_paths(folder.c_str()), &std::free);
  std::vector<std::filesystem::path> paths;
  std::string_view rest(text.get());
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    paths.emplace_back(rest.substr(0, end));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return paths;
}

bool packed_svg_size(const std::filesystem::path& file, double& width, double& height) {
  std::string head(svg_head_bytes, '\0');
  const int got = js_pack_head(file.c_str(), head.data(), static_cast<int>(head.size()));
  if (got < 0) return false;
  head.resize(static_cast<std::size_t>(got));
  return svg_size_from_head(head, width, height);
}

}  // namespace

void load_packed_sprites(SpriteCatalog& catalog, const std::filesystem::path& sprites_dir, Violations& problems) {
  std::vector<SpriteFolder> folders = sprite_folders_of(packed_svg_paths(sprites_dir), sprites_dir);
  if (folders.empty()) {
    problems.push_back({sprites_dir.string(), "(folder)", "the page's pack holds no pictures there"});
    return;
  }
  catalog.load(std::move(folders), packed_svg_size, problems);
}

}  // namespace taveru::web
