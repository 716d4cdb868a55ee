// Saves a draw list as a PNG through SDL's software renderer: no window and no display
// needed, so headless runs and tests take screenshots the same way a window would draw.
#pragma once

#include <filesystem>
#include <string>

#include "engine/draw_list.hpp"
#include "engine/layout_size.hpp"
#include "platform/sdl/sdl_fonts.hpp"
#include "platform/sdl/sdl_images.hpp"

namespace taveru {

// Renders `list` into a `width` x `height` picture (the layout fitted with bars, as in a
// window of that size) and writes it to `png`. On failure returns false and, when `error`
// is given, says why there.
bool save_screenshot(const DrawList& list, SdlFonts& fonts, SdlImages& images, const std::filesystem::path& png,
                     int width = layout_width, int height = layout_height, std::string* error = nullptr);

}  // namespace taveru
