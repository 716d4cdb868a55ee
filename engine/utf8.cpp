// UTF-8 counting and slicing in code points.
#include "engine/utf8.hpp"

namespace taveru::utf8 {

namespace {

bool is_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Expected sequence length from a lead byte, 0 when the byte cannot start a sequence.
std::size_t lead_length(unsigned char c) {
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF) return 2;
  if (c >= 0xE0 && c <= 0xEF) return 3;
  if (c >= 0xF0 && c <= 0xF4) return 4;
  return 0;
}

}  // namespace

std::size_t sequence_length(std::string_view text, std::size_t pos) {
  const std::size_t n = lead_length(static_cast<unsigned char>(text[pos]));
  if (n <= 1 || pos + n > text.size()) return 1;
  for (std::size_t i = 1; i < n; ++i) {
    if (!is_continuation(static_cast<unsigned char>(text[pos + i]))) return 1;
  }
  return n;
}

std::size_t length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); pos += sequence_length(text, pos)) ++count;
  return count;
}

std::string_view prefix(std::string_view text, std::size_t n) {
  std::size_t bytes = 0;
  for (std::size_t i = 0; i < n && bytes < text.size(); ++i) bytes += sequence_length(text, bytes);
  return text.substr(0, bytes);
}

std::string_view at(std::string_view text, std::size_t index) {
  if (index == 0) return {};
  std::size_t pos = 0;
  for (std::size_t i = 1; pos < text.size(); ++i) {
    const std::size_t n = sequence_length(text, pos);
    if (i == index) return text.substr(pos, n);
    pos += n;
  }
  return {};
}

std::vector<char32_t> decode(std::string_view text) {
  std::vector<char32_t> out;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t n = sequence_length(text, pos);
    const auto c = static_cast<unsigned char>(text[pos]);
    char32_t cp = 0xFFFD;
    if (n == 1 && c < 0x80) {
      cp = c;
    } else if (n > 1) {
      cp = c & (0xFF >> (n + 1));
      for (std::size_t i = 1; i < n; ++i) cp = (cp << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3F);
    }
    out.push_back(cp);
    pos += n;
  }
  return out;
}

bool is_valid(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const auto c = static_cast<unsigned char>(text[pos]);
    const std::size_t n = sequence_length(text, pos);
    if (n == 1 && c >= 0x80) return false;
    if (n == 3) {
      const auto c1 = static_cast<unsigned char>(text[pos + 1]);
      if (c == 0xE0 && c1 < 0xA0) return false;   // overlong
      if (c == 0xED && c1 >= 0xA0) return false;  // surrogate
    }
    if (n == 4) {
      const auto c1 = static_cast<unsigned char>(text[pos + 1]);
      if (c == 0xF0 && c1 < 0x90) return false;   // overlong
      if (c == 0xF4 && c1 >= 0x90) return false;  // above U+10FFFF
    }
    pos += n;
  }
  return true;
}

}  // namespace taveru::utf8
