// Reading numbers out of text that a file or a person wrote: vn.ini's highscore, the
// settings, replay files, the command line, the keys of the content files, SVG sizes. One
// reader for all of them, so every file takes the same spellings: plain decimal, with no
// hex, no "inf" or "nan" and no white space, and the whole text is the number.
#pragma once

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace taveru {

// A whole number in int's range: digits with an optional leading '-'. "+5", "5.0" and
// " 5" are not whole numbers.
inline std::optional<int> whole_number(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The whole number `text` names when it is that number's plain spelling, as a key that
// names a number must be: "21" names 21, while "021", "-0" and "+21" name nothing.
inline std::optional<int> plain_whole_number(std::string_view text) {
  const auto value = whole_number(text);
  if (!value || std::to_string(*value) != text) return std::nullopt;
  return value;
}

// The decimal number at the start of `text`, [+-]digits[.digits][(e|E)[+-]digits] with at
// least one digit before the exponent ("5", "-0.5", ".5", "5.", "1e3"); `text` is advanced
// past it. Nothing, with `text` as it was, when `text` does not start with one or its value
// is too large for a double.
inline std::optional<double> take_decimal(std::string_view& text) {
  const auto digits_from = [&](std::size_t i) {
    std::size_t n = 0;
    while (i + n < text.size() && text[i + n] >= '0' && text[i + n] <= '9') ++n;
    return n;
  };
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t mantissa = digits_from(i);
  i += mantissa;
  if (i < text.size() && text[i] == '.') {
    const std::size_t fraction = digits_from(i + 1);
    i += 1 + fraction;
    mantissa += fraction;
  }
  if (mantissa == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    // "1e" and "1e+" are the number 1 followed by other text, as strtod reads them.
    if (const std::size_t exponent = digits_from(j); exponent > 0) i = j + exponent;
  }
  // Up to fifteen digits and nothing else is a whole number a double holds exactly, so it
  // needs no reading of decimals (the browser build's strtod works in software long doubles).
  const bool negative = text[0] == '-';
  const std::size_t sign = negative || text[0] == '+' ? 1 : 0;
  if (i == sign + mantissa && mantissa <= 15) {
    std::int64_t whole = 0;
    for (std::size_t k = sign; k < i; ++k) whole = whole * 10 + (text[k] - '0');
    const double value = static_cast<double>(whole);
    text.remove_prefix(i);
    return negative ? -value : value;  // "-0" is the negative zero strtod gives
  }
  // strtod on exactly the digits checked above: every C library reads plain decimals alike
  // (the browser build's cannot read doubles with from_chars).
  const std::string spelled(text.substr(0, i));
  const double value = std::strtod(spelled.c_str(), nullptr);
  if (!std::isfinite(value)) return std::nullopt;
  text.remove_prefix(i);
  return value;
}

// A decimal number, as take_decimal reads it, that is the whole text.
inline std::optional<double> decimal_number(std::string_view text) {
  const auto value = take_decimal(text);
  if (!value || !text.empty()) return std::nullopt;
  return value;
}

}  // namespace taveru
