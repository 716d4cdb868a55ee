// A look at TOML text before it is parsed: how deeply its tables, keys and values nest.
// The parser builds (and later frees) one level of its tree per level of nesting, on the
// stack, so a file with a dotted key thousands of parts long would overflow it; such a
// file is refused first. The look knows strings, comments, dotted keys, table headers,
// arrays and inline tables, and stops at the first level too deep.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace taveru {

// No file of the game's nests more than 3 levels ([scene.21] with narration in it).
inline constexpr int max_toml_nesting = 8;

// The 1-based line where something in `text` first nests deeper than `max_depth` levels
// (a key's parts, its table header's and the arrays and inline tables around it counted
// together); nothing when all of it stays within. A header that reaches into an earlier
// array of tables ([[a]], then [[a.b]]) adds a level per array it passes that is not
// counted here, so the parser's tree may nest up to twice `max_depth`: still a few levels.
std::optional<std::size_t> line_nesting_too_deep(std::string_view text, int max_depth = max_toml_nesting);

}  // namespace taveru
