// taveru_sprite_sheet: renders sprites exactly as the game rasterises them, every frame of
// each named sprite side by side with its bounding box, into one PNG for art review.
//
//   taveru_sprite_sheet OUT.png NAME [NAME ...]   a NAME ending in '*' takes every sprite
//                                                 whose name starts with the rest
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "app/game_data.hpp"
#include "engine/layout_size.hpp"
#include "platform/sdl/screenshot.hpp"
#include "platform/sdl/sdl_fonts.hpp"
#include "platform/sdl/sdl_images.hpp"

namespace {

using namespace taveru;

std::vector<const SpriteDef*> chosen_sprites(const SpriteCatalog& catalog, const std::vector<std::string>& names) {
  std::vector<const SpriteDef*> out;
  for (const std::string& name : names) {
    if (!name.empty() && name.back() == '*') {
      const std::string prefix = name.substr(0, name.size() - 1);
      std::vector<const SpriteDef*> matches;
      for (const auto& [key, def] : catalog.all())
        if (key.starts_with(prefix)) matches.push_back(&def);
      std::sort(matches.begin(), matches.end(), [](auto* a, auto* b) { return a->name < b->name; });
      out.insert(out.end(), matches.begin(), matches.end());
    } else if (const SpriteDef* def = catalog.find(name)) {
      out.push_back(def);
    } else {
      std::cerr << "sprite_sheet: no sprite '" << name << "'\n";
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: taveru_sprite_sheet OUT.png NAME [NAME ...]\n";
    return 2;
  }
  app::GameData data;
  app::load_game_data(data);
  app::print_asset_problems(data, std::cerr);
  const auto sprites = chosen_sprites(data.sprites, std::vector<std::string>(argv + 2, argv + argc));
  if (sprites.empty()) return 2;

  // One row per sprite, one cell per frame, all scaled by one factor so sizes compare.
  constexpr double label = 26, gap = 14, width = layout_width, height = layout_height;
  double need_w = 0, need_h = 0;
  for (const SpriteDef* s : sprites) {
    need_w = std::max(need_w, static_cast<double>(s->frames.size()) * (s->width + gap) + gap);
    need_h += s->height + gap;
  }
  const double labels = label * static_cast<double>(sprites.size()) + gap;
  const double scale = std::min({1.0, width / need_w, std::max(0.05, (height - labels) / need_h)});
  DrawList list;
  list.clear_color = Color::rgb(0xB8C2CC);
  double y = gap;
  for (const SpriteDef* s : sprites) {
    list.commands.push_back(TextCmd{"font_bonus", colors::black, {{s->name, gap, y, 0}}});
    double x = gap;
    for (std::size_t f = 0; f < s->frames.size(); ++f) {
      const double w = s->width * scale, h = s->height * scale, top = y + label;
      list.commands.push_back(RectCmd{x, top, w, h, Color::rgb(0xFF00FF), false, 1});
      list.commands.push_back(SpriteCmd{s->name, static_cast<int>(f), x + s->origin_x * scale,
                                        top + s->origin_y * scale, scale, scale, 0, 1});
      x += (s->width + gap) * scale;
    }
    y += (s->height + gap) * scale + label;
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SdlFonts fonts(data.fonts);
  SdlImages images(data.sprites);
  std::string why;
  // Twice the layout's size, so details show.
  const bool ok = save_screenshot(list, fonts, images, argv[1], 2 * layout_width, 2 * layout_height, &why);
  if (!ok) std::cerr << "sprite_sheet: " << why << '\n';
  SDL_Quit();
  return ok ? 0 : 1;
}
