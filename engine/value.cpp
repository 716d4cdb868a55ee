// Number-or-text values and their JSON form.
#include "engine/value.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace taveru {

std::optional<double> Value::number() const {
  if (const auto* d = std::get_if<double>(&data_)) return *d;
  return std::nullopt;
}

std::optional<std::string_view> Value::text() const {
  if (const auto* s = std::get_if<std::string>(&data_)) return std::string_view(*s);
  return std::nullopt;
}

std::string Value::to_json() const {
  if (const auto n = number()) return std::isfinite(*n) ? format_number(*n) : "null";
  return json_quote(std::get<std::string>(data_));
}

#if defined(__EMSCRIPTEN__)
namespace {

// to_chars' shortest form, built from printf: the fewest significant digits that read back
// as the same number, written plain or with an exponent, whichever is shorter (plain on a tie).
std::string shortest_text(double number) {
  char buffer[64];
  if (!std::isfinite(number)) {
    std::snprintf(buffer, sizeof buffer, "%g", number);
    return buffer;
  }
  if (number == 0) return std::signbit(number) ? "-0" : "0";
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, number);
    if (std::strtod(buffer, nullptr) == number) break;
  }
  const std::string scientific = buffer;  // [-]d[.ddd]e(+|-)XX
  const bool negative = scientific[0] == '-';
  const std::size_t e = scientific.find('e');
  std::string digits;
  for (std::size_t i = negative ? 1 : 0; i < e; ++i)
    if (scientific[i] != '.') digits += scientific[i];
  const int exponent = std::atoi(scientific.c_str() + e + 1);
  const int count = static_cast<int>(digits.size());
  std::string plain = negative ? "-" : "";
  if (exponent >= count - 1) {
    plain += digits + std::string(static_cast<std::size_t>(exponent - (count - 1)), '0');
  } else if (exponent >= 0) {
    plain += digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "." +
             digits.substr(static_cast<std::size_t>(exponent) + 1);
  } else {
    plain += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  return plain.size() <= scientific.size() ? plain : scientific;
}

}  // namespace
#endif

std::string format_number(double number) {
#if defined(__EMSCRIPTEN__)
  // The browser build's C++ library has no to_chars for doubles.
  return shortest_text(number);
#else
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
  return std::string(buffer, result.ptr);
#endif
}

std::string json_quote(std::string_view text) {
  std::string out = "\"";
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char esc[8];
          std::snprintf(esc, sizeof esc, "\\u%04x", c);
          out += esc;
        } else {
          out += ch;
        }
    }
  }
  return out + "\"";
}

}  // namespace taveru
