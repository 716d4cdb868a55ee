// The progress file "vn.ini": section "score", key "highscore". Two pure functions turn
// the file's text into the saved value and back; the store does the file I/O.
#pragma once

#include <string>
#include <string_view>

namespace taveru {

inline constexpr const char* progress_file_name = "vn.ini";

// The saved value in an INI text. A missing section or key, an empty value, anything that
// is not a plain decimal number, and a number too large to hold all read as 0.
double read_highscore(std::string_view ini_text);

// `ini_text` with highscore set to `value`; every other line is kept as it was.
std::string write_highscore(std::string_view ini_text, double value);

}  // namespace taveru
