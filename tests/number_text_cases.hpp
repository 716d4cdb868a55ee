// Numbers as the game writes them (vn.ini, the globals as JSON): the shortest text that reads
// back as the same number, plain or with an exponent, whichever is shorter. Shared by the
// desktop test and the browser build's check, whose C++ library formats numbers its own way.
#pragma once

namespace taveru::testing {

struct NumberText {
  double value;
  const char* text;
};

inline constexpr NumberText number_text_cases[] = {
    {0, "0"},
    {-0.0, "-0"},
    {1, "1"},
    {-3, "-3"},
    {2.5, "2.5"},
    {0.1, "0.1"},
    {0.3, "0.3"},
    {16, "16"},
    {123456, "123456"},
    {1e14, "1e+14"},
    {1e20, "1e+20"},
    {1e-7, "1e-07"},
    {0.000123, "0.000123"},  // a tie between the two forms goes to the plain one
    {123456789012345678.0, "123456789012345680"},
    {9007199254740992.0, "9007199254740992"},
    {3.14159, "3.14159"},
    {-1.5e-10, "-1.5e-10"},
    {1.7976931348623157e308, "1.7976931348623157e+308"},
};

}  // namespace taveru::testing
