// Text from a file or a command line made safe to print in one log line: bytes that are
// not UTF-8 text, and control characters (an escape sequence, a bell), are written as
// \xNN, and the text is cut to a number of characters, so one bad word can never make a
// huge, garbled or terminal-changing line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace taveru {

// How much of a quoted word a log line shows.
inline constexpr std::size_t quoted_characters = 80;

// `text` escaped, cut to `max_characters` code points with "…" when cut.
std::string escaped_text(std::string_view text, std::size_t max_characters = quoted_characters);

}  // namespace taveru
