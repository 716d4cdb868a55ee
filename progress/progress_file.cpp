// Reading and writing the saved value.
#include "progress/progress_file.hpp"

#include "engine/ini_file.hpp"
#include "engine/number_reading.hpp"
#include "engine/value.hpp"

namespace taveru {

double read_highscore(std::string_view ini_text) {
  const auto value = parse_ini(ini_text).get("score", "highscore");
  if (!value) return 0;
  return decimal_number(*value).value_or(0);
}

std::string write_highscore(std::string_view ini_text, double value) {
  return set_ini_value(ini_text, "score", "highscore", format_number(value));
}

}  // namespace taveru
