// Pictures kept on disk between runs: a later run reads them back instead of rasterising,
// an edited picture or another size misses, a damaged entry is passed over and written
// again, writes leave no half files, and the folder keeps to its size.
#include "platform/sdl/picture_disk_cache.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/font_catalog.hpp"
#include "platform/sdl/draw_list_renderer.hpp"
#include "platform/sdl/sdl_fonts.hpp"
#include "platform/sdl/sdl_images.hpp"
#include "test_world.hpp"

namespace taveru::testing {
namespace {

namespace fs = std::filesystem;

const fs::path assets = TAVERU_SOURCE_ASSETS;
const char* const red_left = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">
  <rect x="0" y="0" width="20" height="40" fill="#ff0000"/><rect x="20" y="0" width="20" height="40" fill="#0000ff"/>
</svg>)";
const char* const blue_left = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">
  <rect x="0" y="0" width="20" height="40" fill="#0000ff"/><rect x="20" y="0" width="20" height="40" fill="#ff0000"/>
</svg>)";

void write_file(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

std::string read_bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class PictureDiskCacheTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
  static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

  void SetUp() override {
    svg = dir.path() / "halves.svg";
    write_file(svg, red_left);
    sprites.add({"halves", {svg}, 40, 40, 20, 20});
  }

  // One run's painting of the halves at `width` pixels across (the layout is 1024 wide),
  // with the disk cache in `folder`: how many pictures it read from disk, and the colours
  // 10 units left and right of the picture's middle.
  struct Run {
    std::size_t rasterised, from_disk;
    std::uint32_t left, right;
  };
  Run paint(int width) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, width * 680 / 1024, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    Run run{};
    {
      Violations errors;
      SdlFonts fonts(load_font_catalog(assets, errors));
      SdlImages images(sprites);
      images.keep_on_disk(std::make_unique<PictureDiskCache>(folder()));
      DrawList list;
      list.commands.push_back(SpriteCmd{"halves", 0, 200, 300});
      const Viewport v = fit_viewport(surface->w, surface->h);
      DrawListRenderer(fonts, images).render(renderer, list, v);
      SDL_RenderFlush(renderer);
      const auto at = [&](double x, double y) {
        const auto* row =
            static_cast<const std::uint8_t*>(surface->pixels) + static_cast<int>(v.to_pixel_y(y)) * surface->pitch;
        return reinterpret_cast<const std::uint32_t*>(row)[static_cast<int>(v.to_pixel_x(x))] & 0xFFFFFF;
      };
      run = {images.rasterised(), images.read_from_disk(), at(190, 300), at(210, 300)};
      images.forget_renderer(renderer);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return run;
  }

  fs::path folder() const { return dir.path() / "cache"; }
  PictureDiskCache::Key key_at_full_size() const { return {PictureDiskCache::content_hash(read_bytes(svg)), 40, 40}; }

  TempDir dir;
  fs::path svg;
  SpriteCatalog sprites;
};

TEST_F(PictureDiskCacheTest, ALaterRunReadsThePictureBackAndAnEditOrAnotherSizeMisses) {
  struct Step {
    const char* what;
    const char* svg;  // the file's text for this run
    int width;
    std::size_t from_disk;
    std::uint32_t left, right;
  };
  const Step steps[] = {
      {"first run rasterises", red_left, 1024, 0, 0xFF0000, 0x0000FF},
      {"second run reads it back", red_left, 1024, 1, 0xFF0000, 0x0000FF},
      {"another size misses", red_left, 512, 0, 0xFF0000, 0x0000FF},
      {"an edited picture misses", blue_left, 1024, 0, 0x0000FF, 0xFF0000},
      {"the edit is read back", blue_left, 1024, 1, 0x0000FF, 0xFF0000},
      {"the old content is still there", red_left, 1024, 1, 0xFF0000, 0x0000FF},
  };
  for (const Step& s : steps) {
    write_file(svg, s.svg);
    const Run run = paint(s.width);
    EXPECT_EQ(run.rasterised, 1u) << s.what;
    EXPECT_EQ(run.from_disk, s.from_disk) << s.what;
    EXPECT_EQ(run.left, s.left) << s.what;
    EXPECT_EQ(run.right, s.right) << s.what;
  }
  for (const std::string& name : names_in(folder())) EXPECT_TRUE(name.ends_with(".pic")) << name << " left behind";
}

TEST_F(PictureDiskCacheTest, ADamagedEntryIsPassedOverAndWrittenAgain) {
  struct Damage {
    const char* what;
    void (*apply)(std::string& bytes);
  };
  const Damage damages[] = {
      {"empty", [](std::string& b) { b.clear(); }},
      {"cut in the header", [](std::string& b) { b.resize(20); }},
      {"cut in the pixels", [](std::string& b) { b.resize(b.size() - 100); }},
      {"a byte too many", [](std::string& b) { b.push_back('x'); }},
      {"another magic", [](std::string& b) { b[0] ^= 0x20; }},
      {"written by another format version", [](std::string& b) { b[8] ^= 3; }},
      {"another size in the header", [](std::string& b) { b[24] ^= 1; }},
      {"one pixel changed", [](std::string& b) { b[b.size() - 7] ^= 0x40; }},
  };
  ASSERT_EQ(paint(1024).from_disk, 0u);
  const PictureDiskCache disk(folder());
  const fs::path entry = disk.file_of(key_at_full_size());
  const std::string whole = read_bytes(entry);
  ASSERT_GT(whole.size(), 40u * 40 * 4);
  for (const Damage& d : damages) {
    std::string bytes = whole;
    d.apply(bytes);
    write_file(entry, bytes);
    EXPECT_EQ(disk.load(key_at_full_size()), nullptr) << d.what;
    const Run rebuilt = paint(1024);
    EXPECT_EQ(rebuilt.from_disk, 0u) << d.what;
    EXPECT_EQ(rebuilt.left, 0xFF0000u) << d.what;
    EXPECT_EQ(read_bytes(entry), whole) << d.what << ": written again whole";
  }
}

TEST_F(PictureDiskCacheTest, AGamePictureReadBackIsTheSamePixelsAsRasterised) {
  // A portrait with soft, half-transparent edges, at an odd width so rows are not a round
  // size, and not quite its own proportions, so the rasteriser may make it a pixel off.
  const fs::path file = assets / "sprites" / "o_putri" / "0.svg";
  const std::string bytes = read_bytes(file);
  ASSERT_FALSE(bytes.empty()) << file;
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* fresh = IMG_LoadSizedSVG_RW(source, 101, 191);
  SDL_RWclose(source);
  ASSERT_NE(fresh, nullptr) << IMG_GetError();
  const PictureDiskCache disk(folder());
  const PictureDiskCache::Key key{PictureDiskCache::content_hash(bytes), 101, 191};
  disk.store(key, *fresh);
  SDL_Surface* read = disk.load(key);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->format->format, fresh->format->format);
  ASSERT_EQ(read->w, fresh->w);
  ASSERT_EQ(read->h, fresh->h);
  int differing_rows = 0;
  for (int y = 0; y < fresh->h; ++y) {
    const auto* a = static_cast<const std::uint8_t*>(fresh->pixels) + static_cast<std::size_t>(y) * fresh->pitch;
    const auto* b = static_cast<const std::uint8_t*>(read->pixels) + static_cast<std::size_t>(y) * read->pitch;
    if (std::memcmp(a, b, fresh->w * 4u) != 0) ++differing_rows;
  }
  EXPECT_EQ(differing_rows, 0);
  SDL_FreeSurface(read);
  SDL_FreeSurface(fresh);
}

TEST_F(PictureDiskCacheTest, TheFolderKeepsToItsSizeDroppingTheEntriesUsedLongestAgo) {
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(picture, nullptr);
  const auto key = [](int n) { return PictureDiskCache::Key{static_cast<std::uint64_t>(n), 40, 40}; };
  const std::uintmax_t entry_size = 40 * 40 * 4 + 56;
  const PictureDiskCache disk(folder(), 3 * entry_size);
  const auto now = fs::file_time_type::clock::now();
  for (int n = 1; n <= 3; ++n) {
    disk.store(key(n), *picture);
    fs::last_write_time(disk.file_of(key(n)), now - std::chrono::seconds(40 - 10 * n));  // used in this order
  }
  ASSERT_EQ(fs::file_size(disk.file_of(key(1))), entry_size);
  // Temporaries: one left by a run that stopped long ago, one another run is writing now.
  write_file(folder() / "old.pic.1-0.tmp", "x");
  fs::last_write_time(folder() / "old.pic.1-0.tmp", now - std::chrono::hours(1));
  write_file(folder() / "new.pic.2-0.tmp", "x");

  SDL_Surface* read = disk.load(key(1));  // entry 1 is used again: entry 2 is now the oldest
  ASSERT_NE(read, nullptr);
  SDL_FreeSurface(read);
  disk.store(key(4), *picture);
  disk.store(key(5), *picture);
  SDL_FreeSurface(picture);
  const std::vector<std::string> expected = {disk.file_of(key(1)).filename().string(),
                                             disk.file_of(key(4)).filename().string(),
                                             disk.file_of(key(5)).filename().string(), "new.pic.2-0.tmp"};
  std::vector<std::string> sorted = expected;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(names_in(folder()), sorted);
}

}  // namespace
}  // namespace taveru::testing
