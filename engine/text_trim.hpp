// White space at the ends of words read from files (INI lines, SVG attributes, lists in a
// setting): one definition of white space for every reader of the game's files.
#pragma once

#include <string_view>

namespace taveru {

// ASCII white space: space, tab, and the line and page breaks (C's isspace in the C locale).
constexpr bool is_ascii_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// `text` without the white space at either end.
constexpr std::string_view trim(std::string_view text) {
  while (!text.empty() && is_ascii_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_ascii_space(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace taveru
