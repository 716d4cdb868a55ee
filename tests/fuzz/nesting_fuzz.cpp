// Fuzzing the nesting look against the TOML parser's own tree: whatever the parser takes,
// the look never calls a shallow text deep, and a text it lets through never nests more
// than the parser's documented margin (twice the limit and one) deep.
#include <toml++/toml.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/toml_nesting.hpp"

namespace {

constexpr int limit = 3;

// How deep the tree under `node` (standing at level `level`) goes; an array opens a level
// even when it is empty, as the look counts it.
int deepest(const toml::node& node, int level) {
  int best = level;
  if (const auto* table = node.as_table())
    for (auto&& [key, value] : *table) best = std::max(best, deepest(value, level + 1));
  if (const auto* array = node.as_array()) {
    best = std::max(best, level + 1);
    for (const auto& value : *array) best = std::max(best, deepest(value, level + 1));
  }
  return best;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Short texts keep the tree shallow enough for the recursion above.
  if (size > 4096) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const bool refused = taveru::line_nesting_too_deep(text, limit).has_value();
  toml::table root;
  try {
    root = toml::parse(text);
  } catch (const toml::parse_error&) {
    return 0;
  }
  const int depth = deepest(root, 0);
  if (refused && depth <= limit) std::abort();          // a sound text refused
  if (!refused && depth > 2 * limit + 1) std::abort();  // a deep text let through
  return 0;
}
