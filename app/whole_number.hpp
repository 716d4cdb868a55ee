// Reading a whole number a user typed (a command-line value, a replay's frame or finger, a
// warp's episode and code): the whole text must be the number, nothing before or after it.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

namespace taveru::app {

inline std::optional<int> whole_number(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace taveru::app
