// The SDL backend without a display: screenshots read back pixel by pixel, real font
// metrics, SVG headers, the letterbox, the window's input translation and the sound files.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/font_catalog.hpp"
#include "engine/sprite_catalog.hpp"
#include "platform/sdl/draw_list_renderer.hpp"
#include "platform/sdl/screenshot.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_fonts.hpp"
#include "platform/sdl/sdl_images.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "violation_lines.hpp"

namespace taveru {
namespace {

namespace fs = std::filesystem;

const fs::path assets = TAVERU_SOURCE_ASSETS;
const fs::path fixtures = fs::path(TAVERU_TEST_FIXTURES) / "platform";

// The test pictures, 40 x 40 units with the origin in the middle: "halves" (red left half,
// blue right half) and "ball" with its first `ball_frames` frames.
SpriteCatalog halves_and_ball(int ball_frames) {
  SpriteCatalog sprites;
  sprites.add({"halves", {fixtures / "halves.svg"}, 40, 40, 20, 20});
  const fs::path ball = fixtures / "sprites" / "ball";
  std::vector<fs::path> frames;
  for (int f = 0; f < ball_frames; ++f) frames.push_back(ball / (std::to_string(f) + ".svg"));
  if (!frames.empty()) sprites.add({"ball", frames, 40, 40, 20, 20});
  return sprites;
}

class PlatformSdl : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Before SDL_Init: no test may need a display or a sound card.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// A picture read back from a PNG, as 0xRRGGBB values.
class Picture {
 public:
  explicit Picture(const fs::path& png) {
    if (SDL_Surface* loaded = IMG_Load(png.string().c_str())) {
      surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~Picture() { SDL_FreeSurface(surface_); }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  bool loaded() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  std::uint32_t at(int x, int y) const {
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

// Close enough for a colour that went through rasterising and scaling.
bool near(std::uint32_t a, std::uint32_t b) {
  for (int shift : {0, 8, 16}) {
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 12) return false;
  }
  return true;
}

TEST(Viewport, FitsTheLayoutWithCentredBars) {
  struct Case {
    int width, height;
    double scale, offset_x, offset_y;
  };
  const Case cases[] = {
      {1024, 680, 1.0, 0, 0},                                           // the layout's own size
      {2048, 1360, 2.0, 0, 0},                                          // twice as large, no bars
      {1224, 680, 1.0, 100, 0},                                         // wider: bars left and right
      {1024, 880, 1.0, 0, 100},                                         // taller: bars top and bottom
      {512, 600, 0.5, 0, 130},                                          // smaller than the layout
      {2400, 1080, 1080.0 / 680, (2400 - 1024 * 1080.0 / 680) / 2, 0},  // a phone in landscape
  };
  for (const Case& c : cases) {
    const Viewport v = fit_viewport(c.width, c.height);
    EXPECT_DOUBLE_EQ(v.scale, c.scale) << c.width << "x" << c.height;
    EXPECT_DOUBLE_EQ(v.offset_x, c.offset_x) << c.width << "x" << c.height;
    EXPECT_DOUBLE_EQ(v.offset_y, c.offset_y) << c.width << "x" << c.height;
    // The layout's far corner lands on the far edge of the picture, less the bar.
    EXPECT_DOUBLE_EQ(v.to_pixel_x(layout_width), c.width - c.offset_x);
    EXPECT_DOUBLE_EQ(v.to_layout_y(v.to_pixel_y(123)), 123);
  }
}

TEST_F(PlatformSdl, ScreenshotPaintsEveryKindOfCommandInsideTheLayout) {
  SpriteCatalog sprites;
  sprites.add({"halves", {fixtures / "halves.svg"}, 40, 40, 20, 20});
  Violations problems;
  const FontCatalog font_catalog = load_font_catalog(assets, problems);
  ASSERT_TRUE(problems.empty()) << problems.front().to_string();
  SdlFonts fonts(font_catalog);
  SdlImages images(sprites);

  constexpr std::uint32_t background = 0x204060, green = 0x30C050, yellow = 0xF0E020, red = 0xFF0000, blue = 0x0000FF;
  DrawList list;
  list.clear_color = Color::rgb(background);
  list.commands.push_back(RectCmd{-50, 20, 150, 60, Color::rgb(green)});            // reaches into the bar
  list.commands.push_back(RectCmd{300, 20, 100, 60, Color::rgb(green), false, 4});  // outline only
  list.commands.push_back(EllipseCmd{600, 100, 80, 40, Color::rgb(yellow)});
  list.commands.push_back(EllipseCmd{600, 300, 80, 40, Color::rgb(yellow), false, 10});
  list.commands.push_back(SpriteCmd{"halves", 0, 200, 500, 2, 2});      // red left, blue right
  list.commands.push_back(SpriteCmd{"halves", 0, 400, 500, -2, 2});     // mirrored
  list.commands.push_back(SpriteCmd{"halves", 0, 600, 500, 2, 2, 90});  // quarter turn anticlockwise
  list.commands.push_back(TextCmd{"font_agency_16", colors::white, {{"Halo semua…", 800, 600, 0}}});

  const fs::path png = fs::path(::testing::TempDir()) / "platform_sdl_shapes.png";
  std::string error;
  // 200 units wider than the layout: 100-pixel bars left and right.
  ASSERT_TRUE(save_screenshot(list, fonts, images, png, 1224, 680, &error)) << error;
  const Picture picture(png);
  ASSERT_TRUE(picture.loaded()) << IMG_GetError();
  ASSERT_EQ(picture.width(), 1224);
  ASSERT_EQ(picture.height(), 680);

  struct Probe {
    const char* what;
    double x, y;  // layout units
    std::uint32_t color;
  };
  const Probe probes[] = {
      {"left bar, where the rectangle reached", -20, 50, 0x000000},
      {"right bar", 1050, 340, 0x000000},
      {"empty layout", 900, 100, background},
      {"filled rectangle", 50, 50, green},
      {"outline's edge", 302, 50, green},
      {"inside the outline", 350, 50, background},
      {"ellipse centre", 600, 100, yellow},
      {"ellipse near its right end", 675, 100, yellow},
      {"bounding box corner, outside the ellipse", 675, 135, background},
      {"ring band", 675, 300, yellow},
      {"inside the ring", 600, 300, background},
      {"sprite's left half", 180, 500, red},
      {"sprite's right half", 220, 500, blue},
      {"past the doubled sprite", 245, 500, background},
      {"mirrored sprite's left half", 380, 500, blue},
      {"mirrored sprite's right half", 420, 500, red},
      {"turned sprite's top", 600, 480, blue},
      {"turned sprite's bottom", 600, 520, red},
  };
  const Viewport v = fit_viewport(1224, 680);
  for (const Probe& p : probes) {
    const std::uint32_t got = picture.at(static_cast<int>(v.to_pixel_x(p.x)), static_cast<int>(v.to_pixel_y(p.y)));
    EXPECT_TRUE(near(got, p.color)) << p.what << ": got " << std::hex << got << ", want " << p.color;
  }

  // The text line paints light pixels in its box, starting at its top-left corner.
  const auto light_pixels = [&](double x0, double y0, double x1, double y1) {
    int n = 0;
    for (int y = static_cast<int>(v.to_pixel_y(y0)); y < v.to_pixel_y(y1); ++y) {
      for (int x = static_cast<int>(v.to_pixel_x(x0)); x < v.to_pixel_x(x1); ++x) n += (picture.at(x, y) & 0xFF) > 0xC0;
    }
    return n;
  };
  EXPECT_GT(light_pixels(800, 600, 900, 625), 100);
  EXPECT_EQ(light_pixels(760, 570, 800, 640), 0);  // nothing left of the line's corner
}

// A software renderer drawing into a surface of its own, as the screenshots do. Make it
// before the fonts and images that draw into it: they destroy their textures when they
// end, and that must come before the renderer goes.
struct SurfaceTarget {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1024, 680, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ~SurfaceTarget() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  std::uint32_t at(double px, double py) const {
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + static_cast<int>(py) * surface->pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[static_cast<int>(px)] & 0xFFFFFF;
  }
};

TEST_F(PlatformSdl, SpritesAreRasterisedWhenFirstDrawnAndKeptForEverySizeInUse) {
  SpriteCatalog sprites = halves_and_ball(2);
  sprites.add({"lost", {fixtures / "no_such_picture.svg"}, 10, 10, 5, 5});
  Violations errors;
  SurfaceTarget target;
  SdlFonts fonts(load_font_catalog(assets, errors));
  SdlImages images(sprites);
  ASSERT_NE(target.renderer, nullptr) << SDL_GetError();
  DrawListRenderer painter(fonts, images);

  DrawList list;
  list.commands.push_back(SpriteCmd{"halves", 0, 200, 300});
  list.commands.push_back(SpriteCmd{"halves", 0, 600, 300});  // the same picture twice
  list.commands.push_back(SpriteCmd{"ball", 0, 100, 100});
  list.commands.push_back(SpriteCmd{"ball", 3, 200, 100});  // wraps round to frame 1
  list.commands.push_back(SpriteCmd{"ball", 1, 300, 100});
  list.commands.push_back(SpriteCmd{"lost", 0, 400, 100});        // fails once, is not tried again
  list.commands.push_back(SpriteCmd{"ball", 0, 500, 100, 0, 1});  // zero scale: never drawn
  EXPECT_EQ(images.rasterised(), 0u) << "nothing before it is drawn";

  const Viewport full = fit_viewport(1024, 680), half = fit_viewport(512, 340);
  struct Step {
    const Viewport& at;
    std::size_t rasterised_after;
  };
  const Step steps[] = {{full, 4}, {full, 4}, {half, 8}, {full, 8}, {half, 8}};
  for (const Step& step : steps) {
    painter.render(target.renderer, list, step.at);
    SDL_RenderFlush(target.renderer);
    EXPECT_EQ(images.rasterised(), step.rasterised_after) << "scale " << step.at.scale;
    // Rasterised side by side, each picture still lands whole where it belongs.
    for (const double x : {200.0, 600.0}) {
      EXPECT_TRUE(near(target.at(step.at.to_pixel_x(x - 10), step.at.to_pixel_y(300)), 0xFF0000)) << x;
      EXPECT_TRUE(near(target.at(step.at.to_pixel_x(x + 10), step.at.to_pixel_y(300)), 0x0000FF)) << x;
    }
  }
}

TEST_F(PlatformSdl, PrefetchedPicturesServeTheFirstDrawAtTheirScaleOnly) {
  SpriteCatalog sprites = halves_and_ball(2);
  Violations errors;
  SdlFonts fonts(load_font_catalog(assets, errors));
  DrawList list;
  list.commands.push_back(SpriteCmd{"halves", 0, 200, 300});
  list.commands.push_back(SpriteCmd{"ball", 1, 400, 300});  // not prefetched
  const std::vector<std::pair<std::string, int>> wanted = {{"ball", 0}, {"no_such_sprite", 0}, {"halves", 0}};

  for (const int width : {1024, 512}) {  // the prefetch's own scale, and another
    SurfaceTarget target;
    SdlImages images(sprites);
    images.prefetch(wanted, 1);
    const Viewport v = fit_viewport(width, width * 680 / 1024);
    DrawListRenderer(fonts, images).render(target.renderer, list, v);
    SDL_RenderFlush(target.renderer);
    EXPECT_EQ(images.rasterised(), 2u) << "the unused ball frame 0 is not kept; " << width;
    // Each picture in its own place, whichever thread made it.
    EXPECT_TRUE(near(target.at(v.to_pixel_x(190), v.to_pixel_y(300)), 0xFF0000)) << width;
    EXPECT_TRUE(near(target.at(v.to_pixel_x(210), v.to_pixel_y(300)), 0x0000FF)) << width;
    EXPECT_FALSE(near(target.at(v.to_pixel_x(400), v.to_pixel_y(300)), 0x000000)) << width;
  }
  SdlImages abandoned(sprites);
  abandoned.prefetch(wanted, 1);  // never drawn: its pictures go with it
}

// Sprites drawn onto a software target with textures kept within `max_pixels`. The target
// comes first, so it outlives every texture made for it.
struct BudgetedPainting {
  BudgetedPainting(const SpriteCatalog& sprites, std::size_t max_pixels)
      : fonts(load_font_catalog(assets, errors)), images(sprites, max_pixels), painter(fonts, images) {}
  SurfaceTarget target;
  Violations errors;
  SdlFonts fonts;
  SdlImages images;
  DrawListRenderer painter;
};

TEST_F(PlatformSdl, SpriteTexturesStayWithinTheirPixelBudget) {
  const SpriteCatalog sprites = halves_and_ball(1);
  BudgetedPainting p(sprites, 1000);  // room for no 40 x 40 picture besides a frame's own
  ASSERT_NE(p.target.renderer, nullptr) << SDL_GetError();
  DrawList halves, balls;
  halves.commands.push_back(SpriteCmd{"halves", 0, 200, 300});
  balls.commands.push_back(SpriteCmd{"ball", 0, 200, 300});

  const Viewport v = fit_viewport(1024, 680);
  p.painter.render(p.target.renderer, halves, v);
  p.painter.render(p.target.renderer, halves, v);
  EXPECT_EQ(p.images.rasterised(), 1u);
  p.painter.render(p.target.renderer, balls, v);  // pushes the halves out
  p.painter.render(p.target.renderer, halves, v);
  SDL_RenderFlush(p.target.renderer);
  EXPECT_EQ(p.images.rasterised(), 3u);
  EXPECT_TRUE(near(p.target.at(190, 300), 0xFF0000)) << "a picture dropped and made again is drawn right";
  EXPECT_TRUE(near(p.target.at(210, 300), 0x0000FF));
}

TEST_F(PlatformSdl, TheSpriteTextureDrawnLongestAgoGoesFirstAndAllGoWithTheirRenderer) {
  const SpriteCatalog sprites = halves_and_ball(2);
  BudgetedPainting p(sprites, 2000);  // room for one 40 x 40 picture besides a frame's own
  ASSERT_NE(p.target.renderer, nullptr) << SDL_GetError();
  const Viewport v = fit_viewport(1024, 680);

  struct Draw {
    const char* sprite;
    int frame;
    std::size_t rasterised_after;
  };
  const Draw draws[] = {
      {"halves", 0, 1}, {"ball", 0, 2}, {"halves", 0, 2},  // drawn again: now the ball is the oldest
      {"ball", 1, 3},                                      // pushes the ball's frame 0 out, not the halves
      {"halves", 0, 3}, {"ball", 0, 4},
  };
  for (const Draw& d : draws) {
    DrawList list;
    list.commands.push_back(SpriteCmd{d.sprite, d.frame, 200, 300});
    p.painter.render(p.target.renderer, list, v);
    EXPECT_EQ(p.images.rasterised(), d.rasterised_after) << d.sprite << " " << d.frame;
  }

  p.images.forget_renderer(p.target.renderer);  // what a window does before it makes a new renderer
  DrawList halves;
  halves.commands.push_back(SpriteCmd{"halves", 0, 200, 300});
  p.painter.render(p.target.renderer, halves, v);
  SDL_RenderFlush(p.target.renderer);
  EXPECT_EQ(p.images.rasterised(), 5u) << "nothing of the forgotten renderer is kept";
  EXPECT_TRUE(near(p.target.at(190, 300), 0xFF0000));
  EXPECT_TRUE(near(p.target.at(210, 300), 0x0000FF));
}

TEST_F(PlatformSdl, TexturesOfScenesLeftMakeWayFirstAndAFrameKeepsEveryPictureItDraws) {
  SpriteCatalog sprites = halves_and_ball(2);
  const fs::path ball = fixtures / "sprites" / "ball";
  sprites.add({"other_ball", {ball / "0.svg", ball / "1.svg"}, 40, 40, 20, 20});  // two more pictures
  BudgetedPainting p(sprites, 2000);  // room for one 40 x 40 picture besides a frame's own
  ASSERT_NE(p.target.renderer, nullptr) << SDL_GetError();
  const Viewport v = fit_viewport(1024, 680);
  struct Frame {
    const char* what;
    std::vector<std::pair<const char*, int>> draws;
    std::size_t rasterised_after;
  };
  const Frame frames[] = {
      {"scene A", {{"halves", 0}, {"ball", 0}}, 2},
      {"scene B shares a ball and needs more than the budget", {{"ball", 0}, {"ball", 1}, {"other_ball", 0}}, 4},
      {"scene B again: all its pictures stayed", {{"ball", 0}, {"ball", 1}, {"other_ball", 0}}, 4},
      {"scene C: A's picture makes way first, then B's oldest", {{"other_ball", 1}}, 5},
      {"B's newest stayed within the budget", {{"other_ball", 0}}, 5},
      {"A's picture went first", {{"halves", 0}}, 6},
  };
  for (const Frame& f : frames) {
    DrawList list;
    double x = 100;
    for (const auto& [sprite, frame] : f.draws) list.commands.push_back(SpriteCmd{sprite, frame, x += 100, 300});
    p.painter.render(p.target.renderer, list, v);
    EXPECT_EQ(p.images.rasterised(), f.rasterised_after) << f.what;
  }
}

TEST_F(PlatformSdl, TheTextureBudgetGrowsWithThePictures) {
  const SpriteCatalog sprites = halves_and_ball(1);
  BudgetedPainting p(sprites, 2000);  // room for one 40 x 40 picture besides a frame's own
  ASSERT_NE(p.target.renderer, nullptr) << SDL_GetError();
  const Viewport twice = fit_viewport(2048, 1360);  // each picture four times the pixels
  for (const char* sprite : {"halves", "ball", "halves"}) {
    DrawList list;
    list.commands.push_back(SpriteCmd{sprite, 0, 200, 300});
    p.painter.render(p.target.renderer, list, twice);
  }
  EXPECT_EQ(p.images.rasterised(), 2u) << "the halves stayed beside the ball, as they do at the layout's size";
}

// Text lines drawn onto a software target, with `max_other_pixels` of lines kept besides
// those of the last frame.
TEST_F(PlatformSdl, LinesOfTheLastFrameStayAndOthersOnlyWithinTheirBudget) {
  struct Budget {
    const char* what;
    std::size_t max_other_pixels;
    std::vector<std::size_t> made_after;  // one a frame below
  };
  const std::vector<std::vector<const char*>> frames = {
      {"Halo", "semua"},
      {"Halo", "semua"},        // the same frame again
      {"semua", "Halo semua"},  // one of them stays, one is new
      {"Halo"},                 // left out of the frame before
      {"semua", "Halo semua"},  // drawn two frames back
  };
  const Budget budgets[] = {
      {"no room besides the last frame", 0, {2, 2, 3, 4, 6}},
      {"room for every line", std::size_t{1} << 30, {2, 2, 3, 3, 3}},
  };
  const SpriteCatalog no_sprites;
  const Viewport v = fit_viewport(1024, 680);
  for (const Budget& b : budgets) {
    SurfaceTarget target;
    ASSERT_NE(target.renderer, nullptr) << SDL_GetError();
    Violations errors;
    SdlFonts fonts(load_font_catalog(assets, errors), b.max_other_pixels);
    SdlImages images(no_sprites);
    DrawListRenderer painter(fonts, images);
    for (std::size_t f = 0; f < frames.size(); ++f) {
      TextCmd text{"font_agency_16", colors::white, {}};
      double y = 100;
      for (const char* line : frames[f]) text.lines.push_back({line, 400, y += 40, 0});
      DrawList list;
      list.commands.push_back(text);
      painter.render(target.renderer, list, v);
      EXPECT_EQ(fonts.lines_made(), b.made_after[f]) << b.what << ", frame " << f + 1;
    }
  }
}

TEST_F(PlatformSdl, GameFontsMeasureRealTextAndHaveTheEllipsis) {
  Violations problems;
  const FontCatalog catalog = load_font_catalog(assets, problems);
  ASSERT_TRUE(problems.empty()) << problems.front().to_string();
  SdlFonts fonts(catalog);
  for (const char* name : {"font_agency_16", "font_24", "font_35", "font_bonus"}) {
    ASSERT_NE(catalog.find(name), nullptr) << name;
    EXPECT_TRUE(fonts.has_glyph(name, U'\u2026')) << name;
    EXPECT_EQ(fonts.text_width(name, ""), 0) << name;
    const double short_width = fonts.text_width(name, "Ayo");
    EXPECT_GT(short_width, 0) << name;
    EXPECT_GT(fonts.text_width(name, "Ayo pulang"), short_width) << name;
    // Real metrics, not the fallback rule: an "i" is narrower than an "m".
    EXPECT_LT(fonts.text_width(name, "iiii"), fonts.text_width(name, "mmmm")) << name;
    EXPECT_GT(fonts.line_height(name), catalog.find(name)->size) << name;
  }
  // A 39-character choice label fits one line of a choice button.
  EXPECT_LE(fonts.text_width("font_agency_16", "Mama memanggil Mimi, ambil mangga muda!"), 330);
  // Each font measures at its own size: the same words in a larger font are wider.
  EXPECT_GT(fonts.text_width("font_35", "Sampai jumpa"), fonts.text_width("font_24", "Sampai jumpa"));
}

TEST_F(PlatformSdl, FontTableMistakesAreNamedAndABrokenFontStillMeasures) {
  Violations problems;
  const FontCatalog catalog = load_font_catalog(fixtures / "fonts_assets", problems);
  const std::string file = (fixtures / "fonts_assets" / "fonts" / "fonts.toml").string();
  const std::vector<std::string> expected = {
      file + ": bad_size.size: must be a number above 0 and at most 500",
      file + ": loose: must be a table [loose] with file and size",
      file + ": missing_file.file: no such file " + (fixtures / "fonts_assets/fonts/nowhere.ttf").string(),
      file + ": no_file.file: missing (the TTF file name, relative to assets/fonts)",
      file + ": typo.colour: unknown key (expected file and size)",
  };
  std::vector<std::string> sorted = testing::lines_of(problems);
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, expected);
  ASSERT_NE(catalog.find("not_a_font"), nullptr);
  EXPECT_EQ(catalog.find("bad_size"), nullptr);

  // The file is not a font: it measures half its size (10) per code point; "…" is one.
  SdlFonts fonts(catalog);
  EXPECT_DOUBLE_EQ(fonts.text_width("not_a_font", "ab…"), 15);
  EXPECT_GT(fonts.line_height("not_a_font"), 10);
  EXPECT_FALSE(fonts.has_glyph("not_a_font", U'a'));
}

// A pipe put in place of a font, a picture or a sound: opened without waiting for a
// writer, refused with a line, and the rest goes on (the font measures, nothing is drawn).
TEST_F(PlatformSdl, PipesInPlaceOfAFontAPictureOrASoundAreRefusedWithoutWaiting) {
  const fs::path dir = fs::temp_directory_path() / ("taveru-pipes-" + std::to_string(::getpid()));
  fs::create_directories(dir / "sounds");
  for (const fs::path& pipe : {dir / "font.ttf", dir / "picture.svg", dir / "sounds" / "sound_mh2.wav"})
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0) << pipe;

  ::testing::internal::CaptureStderr();
  {
    SdlFonts fonts(FontCatalog{{FontDef{"piped", dir / "font.ttf", 20}}});
    EXPECT_DOUBLE_EQ(fonts.text_width("piped", "abc"), 30) << "measured as a font that could not be opened";
    SpriteCatalog sprites;
    sprites.add({"piped", {dir / "picture.svg"}, 10, 10, 5, 5});
    SurfaceTarget target;
    SdlImages images(sprites);
    EXPECT_EQ(images.frame(target.renderer, *sprites.find("piped"), 0, 1.0), nullptr);
    std::string no_device;
    const auto audio = SdlAudio::open(dir / "sounds", no_device);
    ASSERT_TRUE(audio) << no_device;
  }
  const std::string said = ::testing::internal::GetCapturedStderr();
  for (const char* file : {"font.ttf", "picture.svg", "sound_mh2.wav"}) {
    const auto at = said.find(file);
    ASSERT_NE(at, std::string::npos) << file << " is named: " << said;
    EXPECT_NE(said.find("is not a regular file", at), std::string::npos) << file << ": " << said;
  }
  fs::remove_all(dir);
}

TEST(SvgSize, ReadsTheRootElementOnly) {
  struct Case {
    const char* file;
    bool found;
    double width, height;
  };
  const Case cases[] = {
      {"px_after_prolog.svg", true, 120, 80.5},  // skips prolog, comment, doctype; not stroke-width
      {"view_box_only.svg", true, 64, 48},
      {"percent_falls_back.svg", true, 200, 100},
      {"width_keeps_ratio.svg", true, 50, 20},
      {"no_size.svg", false, 0, 0},
      {"not_svg.svg", false, 0, 0},
      {"no_such_file.svg", false, 0, 0},
  };
  for (const Case& c : cases) {
    double w = 0, h = 0;
    EXPECT_EQ(read_svg_size(fixtures / "svg" / c.file, w, h), c.found) << c.file;
    if (c.found) {
      EXPECT_DOUBLE_EQ(w, c.width) << c.file;
      EXPECT_DOUBLE_EQ(h, c.height) << c.file;
    }
  }
}

TEST(SpriteCatalogScan, KeepsGoodFramesAndReportsMissingOnes) {
  SpriteCatalog catalog;
  Violations problems;
  catalog.load(fixtures / "sprites", problems);
  const std::vector<std::string> errors = testing::lines_of(problems);

  const SpriteDef* ball = catalog.find("ball");
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->frames.size(), 2u);
  EXPECT_EQ(ball->frames[1].filename(), "1.svg");
  EXPECT_DOUBLE_EQ(ball->width, 40);
  EXPECT_DOUBLE_EQ(ball->origin_x, 20);
  EXPECT_DOUBLE_EQ(ball->origin_y, 20);

  const SpriteDef* gap = catalog.find("gap");
  ASSERT_NE(gap, nullptr);
  EXPECT_EQ(gap->frames.size(), 1u);  // frame 2 lies beyond the gap
  EXPECT_EQ(catalog.find("no_first"), nullptr);

  ASSERT_EQ(errors.size(), 3u);
  const auto reported = [&](const std::string& a, const std::string& b) {
    return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
      return e.find(a) != std::string::npos && e.find(b) != std::string::npos;
    });
  };
  EXPECT_TRUE(reported("gap", "frame 1 is missing"));
  EXPECT_TRUE(reported("sketch.svg", "not a frame"));
  EXPECT_TRUE(reported("no_first", "frame 0 is missing"));
}

// The page reads a short head of each picture first and the long one only when the short
// one says nothing: a head cut anywhere must give the whole file's answer or none at all.
TEST(SvgSize, ACutHeadAnswersAsTheWholeFileOrNotAtAll) {
  std::vector<std::string> texts = {
      R"(<svg data-note="a > b" width="3" height="4"/>)",
      R"(<svg width="5" width="6" height="7" viewBox="0 0 1 1">)",
      "<!-- <svg width=\"1\" height=\"1\"> --><svg viewBox=\"0,0 30 10\" width=\"60\">",
  };
  for (const auto& entry : fs::directory_iterator(fixtures / "svg")) {
    std::ifstream in(entry.path(), std::ios::binary);
    texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  int answered_whole = 0;
  for (const std::string& text : texts) {
    double whole_w = 0, whole_h = 0;
    const bool whole = svg_size_from_head(text, whole_w, whole_h);
    answered_whole += whole ? 1 : 0;
    for (std::size_t cut = 0; cut < text.size(); ++cut) {
      double w = -1, h = -1;
      if (!svg_size_from_head(std::string_view(text).substr(0, cut), w, h)) continue;
      ASSERT_TRUE(whole) << "a cut head answered where the whole does not: " << text.substr(0, cut);
      EXPECT_EQ(w, whole_w) << text.substr(0, cut);
      EXPECT_EQ(h, whole_h) << text.substr(0, cut);
    }
  }
  EXPECT_GE(answered_whole, 6);  // the cases above and the fixtures' sized pictures
}

// The page lists its pack instead of scanning folders: the same files, listed in another
// order with some that belong to no sprite, must give the same sprites and the same problems.
TEST(SpriteCatalogScan, ListedFilesGiveWhatTheScanGives) {
  SpriteCatalog scanned;
  Violations scan_problems;
  scanned.load(fixtures / "sprites", scan_problems);

  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(fixtures / "sprites")) files.push_back(entry.path());
  std::reverse(files.begin(), files.end());
  files.push_back(fixtures / "sprites" / "stray.svg");               // beside the folders, in none
  files.push_back(fixtures / "sprites" / "ball" / "old" / "0.svg");  // one folder too deep
  files.push_back(fixtures / "elsewhere" / "ball" / "2.svg");        // under another folder
  SpriteCatalog listed;
  Violations list_problems;
  listed.load(sprite_folders_of(files, fixtures / "sprites"), read_svg_size, list_problems);

  EXPECT_EQ(testing::lines_of(list_problems), testing::lines_of(scan_problems));
  ASSERT_EQ(listed.all().size(), scanned.all().size());
  for (const auto& [name, def] : scanned.all()) {
    const SpriteDef* same = listed.find(name);
    ASSERT_NE(same, nullptr) << name;
    EXPECT_EQ(same->frames, def.frames) << name;
    EXPECT_EQ(same->width, def.width) << name;
    EXPECT_EQ(same->height, def.height) << name;
  }
}

TEST_F(PlatformSdl, WindowTurnsEventsIntoLayoutInput) {
  SpriteCatalog sprites;
  SdlFonts fonts(FontCatalog{});
  SdlImages images(sprites);
  auto window = SdlWindow::open(fonts, images, RendererChoice::software);
  ASSERT_NE(window, nullptr);
  const Viewport& v = window->viewport();
  ASSERT_GT(v.scale, 0);

  const auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 7;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
  };
  const auto key = [](Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    SDL_PushEvent(&e);
  };
  SDL_Event mouse{};
  mouse.type = SDL_MOUSEBUTTONDOWN;
  mouse.button.button = SDL_BUTTON_LEFT;
  mouse.button.x = static_cast<Sint32>(v.to_pixel_x(512));
  mouse.button.y = static_cast<Sint32>(v.to_pixel_y(340));
  SDL_PushEvent(&mouse);
  finger(SDL_FINGERDOWN, 100, 0.25f, 0.5f);  // A takes slot 1
  finger(SDL_FINGERDOWN, 200, 0.75f, 0.5f);  // B takes slot 2
  finger(SDL_FINGERUP, 100, 0.25f, 0.5f);    // A lifts: slot 1 is free
  finger(SDL_FINGERDOWN, 300, 0.5f, 0.25f);  // C takes the free slot 1
  finger(SDL_FINGERUP, 200, 0.75f, 0.5f);    // B is still 2
  finger(SDL_FINGERUP, 999, 0.5f, 0.5f);     // never landed: ignored
  key(SDL_KEYDOWN, SDLK_ESCAPE);
  key(SDL_KEYDOWN, SDLK_ESCAPE, 1);  // auto-repeat: ignored
  key(SDL_KEYUP, SDLK_ESCAPE);
  key(SDL_KEYDOWN, SDLK_AC_BACK);
  key(SDL_KEYDOWN, SDLK_SPACE);
  key(SDL_KEYUP, SDLK_SPACE);
  key(SDL_KEYDOWN, SDLK_a);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);

  const FrameInput input = window->poll_input();
  using K = PointerEvent::Kind;
  struct Want {
    K kind;
    int id;
    double x, y;
  };
  const Want want[] = {
      {K::press, 0, 512, 340},   {K::press, 1, 256, 340}, {K::press, 2, 768, 340},
      {K::release, 1, 256, 340}, {K::press, 1, 512, 170}, {K::release, 2, 768, 340},
  };
  ASSERT_EQ(input.pointers.size(), std::size(want));
  for (std::size_t i = 0; i < std::size(want); ++i) {
    const PointerEvent& p = input.pointers[i];
    EXPECT_EQ(p.kind, want[i].kind) << "event " << i;
    EXPECT_EQ(p.id, want[i].id) << "event " << i;
    EXPECT_NEAR(p.x, want[i].x, 1) << "event " << i;
    EXPECT_NEAR(p.y, want[i].y, 1) << "event " << i;
  }
  const std::vector<KeyEvent> keys = {KeyEvent::back_down, KeyEvent::back_up, KeyEvent::back_down, KeyEvent::space_down,
                                      KeyEvent::space_up};
  EXPECT_EQ(input.keys, keys);
  EXPECT_TRUE(input.quit);
  EXPECT_TRUE(window->poll_input().empty());
}

// Two pictures of the same size with the same pixels.
bool same_picture(const SDL_Surface* a, const SDL_Surface* b) {
  if (!a || !b || a->w != b->w || a->h != b->h) return false;
  for (int y = 0; y < a->h; ++y) {
    const auto* row_a = static_cast<const std::uint8_t*>(a->pixels) + y * a->pitch;
    const auto* row_b = static_cast<const std::uint8_t*>(b->pixels) + y * b->pitch;
    if (!std::equal(row_a, row_a + 4 * a->w, row_b)) return false;
  }
  return true;
}

TEST_F(PlatformSdl, WindowSkipsARepeatedFrameAndDrawsAChangedOne) {
  SpriteCatalog sprites;
  sprites.add({"halves", {fixtures / "halves.svg"}, 40, 40, 20, 20});
  Violations errors;
  SdlFonts fonts(load_font_catalog(assets, errors));
  SdlImages images(sprites);
  auto window = SdlWindow::open(fonts, images, RendererChoice::software);
  ASSERT_NE(window, nullptr);
  using Picture = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  const auto shown = [&] { return Picture(window->read_picture(), SDL_FreeSurface); };

  DrawList first;
  first.clear_color = Color::rgb(0x204060);
  first.commands.push_back(SpriteCmd{"halves", 0, 200, 300, 2, 2});
  first.commands.push_back(TextCmd{"font_agency_16", colors::white, {{"Halo semua", 400, 300, 0}}});
  DrawList typed = first;  // the typewriter's next frame
  std::get<TextCmd>(typed.commands[1]).lines[0].text = "Halo semua…";

  ASSERT_TRUE(window->present(first));
  const Picture frame_n = shown();
  ASSERT_NE(frame_n, nullptr);
  EXPECT_FALSE(window->present(first));  // nothing changed: not drawn again
  EXPECT_TRUE(same_picture(shown().get(), frame_n.get())) << "a skipped frame leaves the last picture";

  EXPECT_TRUE(window->present(typed));
  EXPECT_FALSE(same_picture(shown().get(), frame_n.get())) << "a changed frame is drawn";
  EXPECT_TRUE(window->present(first));
  EXPECT_TRUE(same_picture(shown().get(), frame_n.get()));

  // Uncovered by another window: the system may have lost the picture, so it is drawn again.
  SDL_Event exposed{};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  SDL_PushEvent(&exposed);
  window->poll_input();
  EXPECT_TRUE(window->present(first));
  EXPECT_FALSE(window->present(first));
}

TEST(SoundFiles, AreShortMonoSixteenBitAt22050) {
  for (std::string_view name : SdlAudio::sound_names) {
    const fs::path file = assets / "sounds" / (std::string(name) + ".wav");
    SDL_AudioSpec spec;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    ASSERT_NE(SDL_LoadWAV(file.string().c_str(), &spec, &samples, &bytes), nullptr) << file << ": " << SDL_GetError();
    SDL_FreeWAV(samples);
    EXPECT_EQ(spec.freq, 22050) << name;
    EXPECT_EQ(spec.channels, 1) << name;
    EXPECT_EQ(spec.format, AUDIO_S16LSB) << name;
    EXPECT_GT(bytes, 0u) << name;
    EXPECT_LT(bytes, 22050u * 2) << name << " lasts a second or more";
  }
}

}  // namespace
}  // namespace taveru
