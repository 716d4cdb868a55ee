// An RGBA colour as the game names them (#FFFFFF white, #404040 dark grey).
#pragma once

#include <cstdint>

namespace taveru {

struct Color {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;

  static constexpr Color rgb(std::uint32_t hex, std::uint8_t alpha = 255) {
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8), static_cast<std::uint8_t>(hex),
            alpha};
  }
  friend bool operator==(const Color&, const Color&) = default;
};

namespace colors {
inline constexpr Color white = Color::rgb(0xFFFFFF);
inline constexpr Color dark_grey = Color::rgb(0x404040);
inline constexpr Color yellow = Color::rgb(0xFFFF00);
inline constexpr Color teal = Color::rgb(0x008080);
inline constexpr Color black = Color::rgb(0x000000);
}  // namespace colors

}  // namespace taveru
