// Quoting what a user typed in an error line: at most 80 characters of it, with bytes that
// are not UTF-8 text (and control characters) written as \xNN, so one bad word can never
// make a huge or garbled line.
#pragma once

#include <string>
#include <string_view>

#include "engine/escaped_text.hpp"

namespace taveru::app {

// `text` in single quotes, cut to quoted_characters code points (with "…" when cut).
std::string quote_input(std::string_view text);

}  // namespace taveru::app
