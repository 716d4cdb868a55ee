// The browser build writes numbers as the desktop does: the shared table of cases, run under
// Node.js on the WebAssembly build. Prints each mismatch and exits 1 on any.
#include <cstdio>

#include "engine/value.hpp"
#include "tests/number_text_cases.hpp"

int main() {
  int failed = 0;
  for (const auto& c : taveru::testing::number_text_cases) {
    const std::string text = taveru::format_number(c.value);
    if (text == c.text) continue;
    std::printf("FAIL format_number(%.17g) is %s, expected %s\n", c.value, text.c_str(), c.text);
    ++failed;
  }
  std::printf("%s number texts in the browser build\n", failed ? "FAIL" : "ok  ");
  return failed ? 1 : 0;
}
