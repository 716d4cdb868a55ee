// Escaping text for log lines.
#include "engine/escaped_text.hpp"

#include <cstdio>

#include "engine/utf8.hpp"

namespace taveru {

namespace {

// The byte is unsigned so that values above 0x7F are not sign-extended and print as two digits:
// 0xC3 becomes \xC3, four characters.
void escape_byte(unsigned char byte, std::string& out) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "\\x%02X", byte);
  out += buffer;
}

}  // namespace

std::string escaped_text(std::string_view text, std::size_t max_characters) {
  std::string out;
  std::size_t characters = 0, i = 0;
  while (i < text.size() && characters < max_characters) {
    const std::size_t n = utf8::sequence_length(text, i);
    const std::string_view piece = text.substr(i, n);
    const auto first = static_cast<unsigned char>(piece.front());
    // An escaped piece counts as one character towards the limit, though each of its bytes prints
    // as four.
    if (!utf8::is_valid(piece) || first < 0x20 || first == 0x7F) {
      for (unsigned char byte : piece) escape_byte(byte, out);
    } else {
      out += piece;
    }
    i += n;
    ++characters;
  }
  // Text is left over only when the limit stopped the loop, so text of exactly max_characters gets
  // no ellipsis.
  if (i < text.size()) out += "\u2026";
  return out;
}

}  // namespace taveru
