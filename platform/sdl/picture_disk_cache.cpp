// The on-disk picture cache: one file per entry, a fixed header and the rows of pixels.
#include "platform/sdl/picture_disk_cache.hpp"

#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/regular_file.hpp"

namespace taveru {

namespace {

namespace fs = std::filesystem;

// Raised whenever the way pictures are rasterised or stored changes, so old entries miss.
constexpr std::uint32_t format_version = 2;
constexpr char magic[8] = {'T', 'V', 'R', 'P', 'I', 'C', '\n', '\0'};
constexpr std::string_view entry_suffix = ".pic";
constexpr std::string_view temporary_suffix = ".tmp";
// A temporary this old belongs to no write still under way: a run that stopped mid-write.
constexpr auto abandoned_after = std::chrono::minutes(10);

// What an entry starts with. The cache never leaves the machine, so it is in the
// machine's own byte order.
struct Header {
  char magic[8];
  std::uint32_t format;
  std::uint32_t rasteriser;  // SDL_image's version
  std::uint64_t content;
  std::int32_t key_width, key_height;  // the size asked for
  std::int32_t width, height;          // the size the rasteriser made, which may be a pixel off
  std::uint32_t pixel_format;
  std::uint32_t reserved;
  std::uint64_t checksum;  // of the pixel rows
};

// A picture's size, from the header of an entry of one 32-bit picture: within one pixel of
// the size asked for, and nowhere near a size that would not fit in memory.
bool plausible(const Header& h) {
  return h.width > 0 && h.height > 0 && std::abs(h.width - h.key_width) <= 1 && std::abs(h.height - h.key_height) <= 1;
}

std::uint32_t rasteriser_version() {
  const SDL_version* v = IMG_Linked_Version();
  return static_cast<std::uint32_t>(v->major) * 1'000'000 + v->minor * 1'000 + v->patch;
}

// Eight bytes at a time, each word mixed in: fast enough for a full-screen picture
// (a few hundred microseconds) and far from colliding on one machine's pictures.
std::uint64_t hash_bytes(const unsigned char* data, std::size_t size, std::uint64_t h = 0x243F6A8885A308D3ULL) {
  const auto mix = [&h](std::uint64_t word) {
    h ^= word;
    h *= 0x9E3779B97F4A7C15ULL;
    h ^= h >> 29;
  };
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, data + i, 8);
    mix(word);
  }
  std::uint64_t tail = 0;
  std::memcpy(&tail, data + i, size - i);
  mix(tail ^ (static_cast<std::uint64_t>(size) << 56));
  return h;
}

std::uint64_t pixel_checksum(const SDL_Surface& s) {
  std::uint64_t h = 0x13198A2E03707344ULL;
  const auto* rows = static_cast<const unsigned char*>(s.pixels);
  for (int y = 0; y < s.h; ++y) h = hash_bytes(rows + static_cast<std::size_t>(y) * s.pitch, s.w * 4u, h);
  return h;
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

void report_damaged(const fs::path& file, const char* why) {
  std::fprintf(stderr, "IMAGES: [%s] cached picture %s; rasterising it again\n", file.string().c_str(), why);
}

// A name for a temporary no other writer, in this run or another, is using.
fs::path temporary_of(const fs::path& entry) {
  static std::atomic<unsigned> counter{0};
  return entry.string() + "." + std::to_string(getpid()) + "-" + std::to_string(counter++) +
         std::string(temporary_suffix);
}

}  // namespace

PictureDiskCache::PictureDiskCache(fs::path folder, std::uintmax_t max_bytes)
    : folder_(std::move(folder)), max_bytes_(max_bytes) {}

std::optional<fs::path> PictureDiskCache::user_folder() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  if (xdg && *xdg == '/') return fs::path(xdg) / "taveru" / "pictures";
  const char* home = std::getenv("HOME");
  if (home && *home == '/') return fs::path(home) / ".cache" / "taveru" / "pictures";
  return std::nullopt;
}

std::uint64_t PictureDiskCache::content_hash(std::string_view bytes) {
  return hash_bytes(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

fs::path PictureDiskCache::file_of(const Key& key) const {
  char name[64];
  std::snprintf(name, sizeof name, "%016llx-%dx%d", static_cast<unsigned long long>(key.content), key.width,
                key.height);
  return folder_ / (std::string(name) + std::string(entry_suffix));
}

SDL_Surface* PictureDiskCache::load(const Key& key) const {
  const fs::path file = file_of(key);
  // Opened the checked way: a pipe or a device left in the cache never holds a launch up.
  const int fd = open_regular_file(file);
  if (fd < 0) return nullptr;  // not cached yet
  File in(::fdopen(fd, "rb"));
  if (!in) {
    ::close(fd);
    return nullptr;
  }
  Header h;
  if (std::fread(&h, sizeof h, 1, in.get()) != 1) {
    report_damaged(file, "is cut short");
    return nullptr;
  }
  const bool ours = std::memcmp(h.magic, magic, sizeof magic) == 0;
  // Another format or rasteriser is no damage: this run's picture replaces it.
  if (ours && (h.format != format_version || h.rasteriser != rasteriser_version())) return nullptr;
  if (!ours || h.key_width != key.width || h.key_height != key.height || h.content != key.content || !plausible(h) ||
      SDL_BYTESPERPIXEL(h.pixel_format) != 4) {
    report_damaged(file, "has a damaged header");
    return nullptr;
  }
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, h.width, h.height, 32, h.pixel_format);
  if (!picture) return nullptr;
  auto* rows = static_cast<unsigned char*>(picture->pixels);
  bool whole = true;
  for (int y = 0; y < h.height && whole; ++y)
    whole = std::fread(rows + static_cast<std::size_t>(y) * picture->pitch, h.width * 4u, 1, in.get()) == 1;
  const bool past_end = whole && std::fgetc(in.get()) == EOF;
  if (!whole || !past_end || pixel_checksum(*picture) != h.checksum) {
    report_damaged(file, !whole ? "is cut short" : !past_end ? "is too long" : "fails its checksum");
    SDL_FreeSurface(picture);
    return nullptr;
  }
  std::error_code ec;  // used now: the trim keeps it longer
  fs::last_write_time(file, fs::file_time_type::clock::now(), ec);
  return picture;
}

void PictureDiskCache::store(const Key& key, const SDL_Surface& picture) const {
  if (picture.format->BytesPerPixel != 4) return;
  std::error_code ec;
  fs::create_directories(folder_, ec);
  const fs::path entry = file_of(key);
  const fs::path temporary = temporary_of(entry);
  Header h{};
  std::memcpy(h.magic, magic, sizeof magic);
  h.format = format_version;
  h.rasteriser = rasteriser_version();
  h.content = key.content;
  h.key_width = key.width;
  h.key_height = key.height;
  h.width = picture.w;
  h.height = picture.h;
  h.pixel_format = picture.format->format;
  h.checksum = pixel_checksum(picture);
  bool written = false;
  // A new file, never one planted at the temporary's name nor a link followed from it.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  File out(fd >= 0 ? ::fdopen(fd, "wb") : nullptr);
  if (fd >= 0 && !out) ::close(fd);
  if (out) {
    written = std::fwrite(&h, sizeof h, 1, out.get()) == 1;
    const auto* rows = static_cast<const unsigned char*>(picture.pixels);
    for (int y = 0; y < picture.h && written; ++y)
      written = std::fwrite(rows + static_cast<std::size_t>(y) * picture.pitch, picture.w * 4u, 1, out.get()) == 1;
    written = std::fclose(out.release()) == 0 && written;
  }
  if (written) fs::rename(temporary, entry, ec);
  if (!written || ec) fs::remove(temporary, ec);
  trim();
}

void PictureDiskCache::trim() const {
  struct Entry {
    fs::file_time_type used;
    std::uintmax_t size;
    fs::path path;
  };
  std::vector<Entry> entries;
  std::uintmax_t total = 0;
  const auto now = fs::file_time_type::clock::now();
  std::error_code ec;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& path = it->path();
    const std::string name = path.filename().string();
    std::error_code gone;  // another run may remove a file while this one looks
    const auto used = it->last_write_time(gone);
    if (gone) continue;
    if (name.ends_with(temporary_suffix)) {
      if (now - used > abandoned_after) fs::remove(path, gone);
    } else if (name.ends_with(entry_suffix)) {
      const auto size = it->file_size(gone);
      if (gone) continue;
      entries.push_back({used, size, path});
      total += size;
    }
  }
  if (total <= max_bytes_) return;
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.used < b.used; });
  // The newest entry stays however large it is: it was written for this very run.
  for (std::size_t i = 0; i + 1 < entries.size() && total > max_bytes_; ++i) {
    fs::remove(entries[i].path, ec);
    total -= entries[i].size;
  }
}

}  // namespace taveru
