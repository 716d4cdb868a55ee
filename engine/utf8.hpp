// UTF-8 helpers: every count the game makes (typewriter reveal, length limits) is in code points.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace taveru::utf8 {

// Number of code points in `text`. A malformed byte counts as one code point of its own.
std::size_t length(std::string_view text);

// Byte length of the code point that starts at `text[pos]` (1 for a malformed or lone byte).
std::size_t sequence_length(std::string_view text, std::size_t pos);

// The code point at 1-based position `index` as its UTF-8 bytes; empty when out of range.
std::string_view at(std::string_view text, std::size_t index);

// The first `n` code points of `text` (all of it when it holds fewer).
std::string_view prefix(std::string_view text, std::size_t n);

// Decodes `text` into code points (malformed bytes become U+FFFD).
std::vector<char32_t> decode(std::string_view text);

// True when `text` is well-formed UTF-8 without overlong forms or surrogates.
bool is_valid(std::string_view text);

}  // namespace taveru::utf8
