// Numbers as the game reads them from files and the command line: which spellings are a
// whole number, which a decimal, and what each is worth. Shared by the desktop test and the
// browser build's check, whose C library reads decimals its own way.
#pragma once

#include <climits>
#include <optional>

namespace taveru::testing {

struct NumberReading {
  const char* text;
  std::optional<int> whole;
  std::optional<double> decimal;
};

inline const NumberReading number_reading_cases[] = {
    {"0", 0, 0},
    {"16", 16, 16},
    {"-3", -3, -3},
    {"007", 7, 7},  // leading zeros read; only keys that name a number must be plain
    {"+5", std::nullopt, 5},
    {"2.5", std::nullopt, 2.5},
    {".5", std::nullopt, 0.5},
    {"5.", std::nullopt, 5},
    {"-.5", std::nullopt, -0.5},
    {"1e3", std::nullopt, 1000},
    {"1E-2", std::nullopt, 0.01},
    {"0.1", std::nullopt, 0.1},
    {"2147483647", INT_MAX, 2147483647.0},
    {"-2147483648", INT_MIN, -2147483648.0},
    {"2147483648", std::nullopt, 2147483648.0},
    {"-0", 0, -0.0},
    {"999999999999999", std::nullopt, 999999999999999.0},    // the longest read digit by digit
    {"9007199254740993", std::nullopt, 9007199254740992.0},  // past exact: rounds as strtod does
    {"1e308", std::nullopt, 1e308},
    {"1e999", std::nullopt, std::nullopt},  // too large for a double
    {"inf", std::nullopt, std::nullopt},
    {"-infinity", std::nullopt, std::nullopt},
    {"nan", std::nullopt, std::nullopt},
    {"0x10", std::nullopt, std::nullopt},
    {" 5", std::nullopt, std::nullopt},
    {"5 ", std::nullopt, std::nullopt},
    {"", std::nullopt, std::nullopt},
    {"-", std::nullopt, std::nullopt},
    {".", std::nullopt, std::nullopt},
    {"1e", std::nullopt, std::nullopt},
    {"5px", std::nullopt, std::nullopt},
    {"1,5", std::nullopt, std::nullopt},
    {"\xD9\xA3", std::nullopt, std::nullopt},  // an Arabic-Indic three
};

}  // namespace taveru::testing
