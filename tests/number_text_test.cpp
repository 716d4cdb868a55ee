// Numbers as the game writes them, from the table the browser build is checked against too.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/value.hpp"
#include "number_text_cases.hpp"

namespace taveru::testing {
namespace {

TEST(NumberText, ShortestTextThatReadsBack) {
  for (const auto& c : number_text_cases) {
    EXPECT_EQ(format_number(c.value), c.text) << c.value;
    if (std::isfinite(c.value)) {
      EXPECT_EQ(std::strtod(c.text, nullptr), c.value) << c.text;
    }
  }
}

}  // namespace
}  // namespace taveru::testing
