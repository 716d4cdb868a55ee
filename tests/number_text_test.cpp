// Numbers as the game writes and reads them, from the tables the browser build is checked
// against too.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/number_reading.hpp"
#include "engine/value.hpp"
#include "number_reading_cases.hpp"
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

TEST(NumberReading, OneReaderForEveryFileAndTheCommandLine) {
  for (const auto& c : number_reading_cases) {
    EXPECT_EQ(whole_number(c.text), c.whole) << "whole number '" << c.text << "'";
    EXPECT_EQ(decimal_number(c.text), c.decimal) << "decimal '" << c.text << "'";
  }
  EXPECT_TRUE(std::signbit(decimal_number("-0").value_or(1))) << "-0 reads as the negative zero";
}

// Keys that name a number ([scene.21], [riddle.3]) must spell it plainly, so two keys never
// name one entry.
TEST(NumberReading, AKeyNamesANumberOnlyInItsPlainSpelling) {
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"21", 21},
      {"0", 0},
      {"-4", -4},
      {"021", std::nullopt},
      {"-0", std::nullopt},
      {"+21", std::nullopt},
      {"21 ", std::nullopt},
      {"2e1", std::nullopt},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(plain_whole_number(text), value) << text;
}

// An SVG length is a number with a unit after it: the reader takes the number and leaves
// the rest, and takes nothing from text that does not start with one.
TEST(NumberReading, TakingALeadingDecimalLeavesTheRest) {
  struct Case {
    const char* text;
    std::optional<double> value;
    const char* rest;
  };
  const Case cases[] = {
      {"100px", 100, "px"},
      {"-1.5e+2,3", -150, ",3"},
      {"1e", 1, "e"},
      {"2.5e+x", 2.5, "e+x"},
      {"px", std::nullopt, "px"},
      {"-x", std::nullopt, "-x"},
      {"1e999px", std::nullopt, "1e999px"},
  };
  for (const Case& c : cases) {
    std::string_view text = c.text;
    EXPECT_EQ(take_decimal(text), c.value) << c.text;
    EXPECT_EQ(text, c.rest) << c.text;
  }
}

}  // namespace
}  // namespace taveru::testing
