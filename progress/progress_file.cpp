// Reading and writing the saved value.
#include "progress/progress_file.hpp"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "engine/ini_file.hpp"
#include "engine/value.hpp"

namespace taveru {

namespace {

// True for [+-]digits[.digits][e[+-]digits] and nothing else: no hex, no "inf", no text.
bool is_decimal(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t exp_digits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++exp_digits;
    if (exp_digits == 0) return false;
  }
  return i == s.size();
}

}  // namespace

double read_highscore(std::string_view ini_text) {
  const auto value = parse_ini(ini_text).get("score", "highscore");
  if (!value || !is_decimal(*value)) return 0;
  const double number = std::strtod(value->c_str(), nullptr);
  return std::isfinite(number) ? number : 0;
}

std::string write_highscore(std::string_view ini_text, double value) {
  return set_ini_value(ini_text, "score", "highscore", format_number(value));
}

}  // namespace taveru
