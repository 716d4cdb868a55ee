// Sprite folders from the page's pack (taveru.pack: path to bytes).
#include "platform/web/web_pack.hpp"

#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// clang-format off
// Every packed .svg file under `folder` with its first `max` bytes, in one call rather than
// one a picture, as one malloc'ed block: the count, then each file's path length and head
// length (32-bit words), then each path and head one after another.
EM_JS(char*, js_pack_svg_heads, (const char* folder, int max), {
  const under = UTF8ToString(folder) + "/";
  const paths = taveru.pack.paths().filter((p) => p.startsWith(under) && p.endsWith(".svg"));
  const encoder = new TextEncoder();
  const names = paths.map((p) => encoder.encode(p));
  const heads = paths.map((p) => { const bytes = taveru.pack.file(p); return bytes.subarray(0, Math.min(max, bytes.length)); });
  const words = 1 + 2 * paths.length;
  let size = 4 * words;
  for (let i = 0; i < paths.length; i++) size += names[i].length + heads[i].length;
  const out = _malloc(size);
  HEAPU32[out >> 2] = paths.length;
  let at = out + 4 * words;
  for (let i = 0; i < paths.length; i++) {
    HEAPU32[(out >> 2) + 1 + 2 * i] = names[i].length;
    HEAPU32[(out >> 2) + 2 + 2 * i] = heads[i].length;
    HEAPU8.set(names[i], at);
    HEAPU8.set(heads[i], at + names[i].length);
    at += names[i].length + heads[i].length;
  }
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

// A picture's root element stands in its first hundred bytes or so; the short head answers
// for nearly every one, and the full head is fetched only for the few it does not.
constexpr std::size_t short_head_bytes = 256;

// The packed pictures' paths and short heads, as js_pack_svg_heads hands them over.
class PackedHeads {
 public:
  explicit PackedHeads(const std::filesystem::path& folder)
      : block_(js_pack_svg_heads(folder.c_str(), static_cast<int>(short_head_bytes)), &std::free) {
    const auto* words = reinterpret_cast<const std::uint32_t*>(block_.get());
    const std::uint32_t count = words[0];
    const char* at = block_.get() + 4 * (1 + 2 * std::size_t{count});
    paths_.reserve(count);
    heads_.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
      const std::string_view path(at, words[1 + 2 * i]);
      at += path.size();
      const std::string_view head(at, words[2 + 2 * i]);
      at += head.size();
      paths_.push_back(path);
      heads_.emplace(path, head);
    }
  }

  // In the pack's order, which is sorted nearly always.
  std::vector<std::filesystem::path> paths() const { return {paths_.begin(), paths_.end()}; }

  // The size from the short head, or from the full one when the short one does not answer
  // (a cut head never answers, so both give the same).
  bool size_of(const std::filesystem::path& file, double& width, double& height) const {
    const auto found = heads_.find(file.native());
    if (found != heads_.end() && svg_size_from_head(found->second, width, height)) return true;
    std::string head(svg_head_bytes, '\0');
    const int got = js_pack_head(file.c_str(), head.data(), static_cast<int>(head.size()));
    if (got < 0) return false;
    head.resize(static_cast<std::size_t>(got));
    return svg_size_from_head(head, width, height);
  }

 private:
  std::unique_ptr<char, decltype(&std::free)> block_;
  std::vector<std::string_view> paths_;
  std::unordered_map<std::string_view, std::string_view> heads_;
};

}  // namespace

void load_packed_sprites(SpriteCatalog& catalog, const std::filesystem::path& sprites_dir, Violations& problems) {
  const PackedHeads heads(sprites_dir);
  std::vector<SpriteFolder> folders = sprite_folders_of(heads.paths(), sprites_dir);
  if (folders.empty()) {
    problems.push_back({sprites_dir.string(), "(folder)", "the page's pack holds no pictures there"});
    return;
  }
  catalog.load(
      std::move(folders),
      [&heads](const std::filesystem::path& file, double& width, double& height) {
        return heads.size_of(file, width, height);
      },
      problems);
}

}  // namespace taveru::web
