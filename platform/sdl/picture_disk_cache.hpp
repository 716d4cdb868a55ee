// Rasterised sprite frames kept on disk between runs, so a launch after the first shows
// its pictures without rasterising them again. An entry is found by what decides its
// pixels: the SVG file's content, the pixel size and the rasteriser's version, so an edited
// picture or a newer rasteriser simply misses. Entries are written to a temporary file and
// renamed into place, so a reader never sees half of one; each carries a checksum, so a
// damaged one is passed over and written again. The folder is kept under a size, dropping
// the entries used longest ago.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace taveru {

class PictureDiskCache {
 public:
  // What an entry's pixels follow from.
  struct Key {
    std::uint64_t content = 0;  // content_hash() of the SVG file's bytes
    int width = 0, height = 0;
    friend bool operator==(const Key&, const Key&) = default;
  };

  // Enough for the pictures of every scene at the layout's own size, several times over.
  static constexpr std::uintmax_t default_max_bytes = std::uintmax_t{96} << 20;

  // Keeps entries in `folder` (made when first written), at most `max_bytes` of them.
  explicit PictureDiskCache(std::filesystem::path folder, std::uintmax_t max_bytes = default_max_bytes);

  // The user's cache folder for the game's pictures: $XDG_CACHE_HOME/taveru/pictures, or
  // ~/.cache/taveru/pictures; nothing when neither variable is set.
  static std::optional<std::filesystem::path> user_folder();

  // A 64-bit hash of `bytes`, the content part of a key.
  static std::uint64_t content_hash(std::string_view bytes);

  // The picture stored under `key` as a new surface the caller frees, or null when there
  // is none or it is damaged (said once on stderr; the next store() replaces it). Safe on
  // any thread.
  SDL_Surface* load(const Key& key) const;

  // Stores `picture` under `key` (32 bits a pixel, the size the rasteriser made for the size
  // asked, which may be a pixel off), then drops the entries used longest ago
  // while the folder holds more than its size. A failure only costs the next run the
  // rasterising. Safe on any thread.
  void store(const Key& key, const SDL_Surface& picture) const;

  // Where the entry of `key` lives (tests damage it).
  std::filesystem::path file_of(const Key& key) const;
  const std::filesystem::path& folder() const { return folder_; }

 private:
  void trim() const;

  std::filesystem::path folder_;
  std::uintmax_t max_bytes_;
};

}  // namespace taveru
