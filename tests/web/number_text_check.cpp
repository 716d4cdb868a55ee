// The browser build writes and reads numbers as the desktop does: the shared tables of
// cases, run on the WebAssembly build.
#include <cstdio>
#include <optional>
#include <string>

#include "engine/number_reading.hpp"
#include "engine/value.hpp"
#include "tests/number_reading_cases.hpp"
#include "tests/number_text_cases.hpp"
#include "tests/web/web_checks.hpp"

namespace {

// Puts either kind of optional into words for the failure message; the cast lets whole and decimal
// results share one formatter.
template <class T>
std::string shown(const std::optional<T>& value) {
  return value ? taveru::format_number(static_cast<double>(*value)) : "nothing";
}

int check_writing() {
  int failed = 0;
  for (const auto& c : taveru::testing::number_text_cases) {
    const std::string text = taveru::format_number(c.value);
    if (text == c.text) continue;
    // Seventeen significant digits identify any double exactly, so the message shows the true
    // input even when format_number is what went wrong.
    std::printf("FAIL format_number(%.17g) is %s, expected %s\n", c.value, text.c_str(), c.text);
    ++failed;
  }
  return failed;
}

int check_reading() {
  int failed = 0;
  for (const auto& c : taveru::testing::number_reading_cases) {
    const auto whole = taveru::whole_number(c.text);
    const auto decimal = taveru::decimal_number(c.text);
    // Comparing the optionals also covers text that must be refused: empty equals only empty, so a
    // number read where none is expected fails. A row wrong in both readings counts once.
    if (whole == c.whole && decimal == c.decimal) continue;
    std::printf("FAIL '%s' reads as whole %s and decimal %s, expected %s and %s\n", c.text, shown(whole).c_str(),
                shown(decimal).c_str(), shown(c.whole).c_str(), shown(c.decimal).c_str());
    ++failed;
  }
  return failed;
}

}  // namespace

int taveru::web_checks::check_number_texts() {
  // Both checks run whatever the first one finds.
  const int failed = check_writing() + check_reading();
  std::printf("%s number texts written and read in the browser build\n", failed ? "FAIL" : "ok  ");
  return failed;
}
