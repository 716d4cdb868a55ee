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

std::optional<int> Value::whole() const {
  const auto n = number();
  if (!n || !std::isfinite(*n) || std::floor(*n) != *n) return std::nullopt;
  if (*n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(*n);
}

std::string Value::to_json() const {
  if (const auto n = number()) return std::isfinite(*n) ? format_number(*n) : "null";
  return json_quote(std::get<std::string>(data_));
}

std::string format_number(double number) {
  char buffer[64];
#if defined(__EMSCRIPTEN__)
  // The browser build's C++ library has no to_chars for doubles: whole numbers print
  // whole, anything else with the fewest digits that read back as the same number.
  if (std::isfinite(number) && std::floor(number) == number && std::abs(number) < 1e15) {
    std::snprintf(buffer, sizeof buffer, "%.0f", number);
    return buffer;
  }
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, number);
    if (std::strtod(buffer, nullptr) == number) break;
  }
  return buffer;
#else
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
  return std::string(buffer, result.ptr);
#endif
}

std::string json_quote(std::string_view text) {
  std::string out = "\"";
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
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
