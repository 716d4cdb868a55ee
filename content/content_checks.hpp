// The rules every story text obeys, one function per rule, so the loader, the
// --check-content tool and the tests all apply the same wording and the same limits.
// Rules about the file itself (TOML syntax, UTF-8, keys, value types, episode numbers)
// live in the loader; these work on texts and on one episode's grid of entries.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/content_table.hpp"
#include "content/episode_staging.hpp"

namespace taveru::content {

// A rule broken at one key of an episode file.
struct Finding {
  std::string key;   // as the file spells it, e.g. "scene.211.pil_c"
  std::string rule;  // what is wrong, for a writer to read
};

// Inclusive length limits of a slot, in code points.
struct Limits {
  std::size_t min = 0;
  std::size_t max = 0;
};
Limits slot_limits(Slot slot);

// The key an entry has in the files: "scene.<code>.<slot>".
std::string entry_key(int code, Slot slot);

// Whether episode `episode` must fill `slot` at `code`; every entry not expected must be absent.
bool entry_expected(int episode, int code, Slot slot);

// Per-entry rules. Each answers the broken rule's wording, or nothing when the text obeys it.
std::optional<std::string> check_not_empty(std::string_view text);
std::optional<std::string> check_length(Slot slot, std::string_view text);
std::optional<std::string> check_characters(std::string_view text);
std::optional<std::string> check_spaces(std::string_view text);
std::optional<std::string> check_three_dots(std::string_view text);
std::optional<std::string> check_line_breaks(int episode, int code, Slot slot, std::string_view text);
std::optional<std::string> check_ellipsis_place(int episode, Slot slot, std::string_view text);
// A choice label ends without a full stop: with a letter, a digit or ")", with the "?" or
// "!" of a question or an exclamation, or trailing off in an ellipsis.
std::optional<std::string> check_label_end(Slot slot, std::string_view text);

// Every per-entry rule in turn. With no episode (the file's number is unusable) the rules
// that depend on the episode are skipped. An empty text reports only that it is empty.
std::vector<std::string> check_text(std::optional<int> episode, int code, Slot slot, std::string_view text);

// What one episode file holds at each (code, slot) of the tree: nothing, a text, or a value
// of another type (present, but without text).
class EpisodeCells {
 public:
  void put_text(int code, Slot slot, std::string text);
  void put_other(int code, Slot slot);
  bool present(int code, Slot slot) const;
  // The text at (code, slot), nullptr when absent or not a string.
  const std::string* text(int code, Slot slot) const;

 private:
  static constexpr std::size_t cell_count = story::all_codes.size() * slot_count;
  static std::size_t cell(int code, Slot slot);  // code must be in the tree

  std::array<bool, cell_count> present_{};
  std::array<std::optional<std::string>, cell_count> text_{};
};

// Exact coverage: each expected entry that is absent is "missing", each present entry that
// is not expected "must not exist here".
std::vector<Finding> check_coverage(int episode, const EpisodeCells& cells);

// An episode whose lines trail off carries the ellipsis in exactly one text_org and exactly
// one pil_b entry. (Everywhere else check_ellipsis_place forbids it.)
std::vector<Finding> check_ellipsis_count(int episode, const EpisodeCells& cells);

// The side speakers of an episode that has them: at its shared codes each side slot repeats
// one remark word for word; at its own codes each carries a remark of its own.
std::vector<Finding> check_side_remarks(int episode, const EpisodeCells& cells);

}  // namespace taveru::content
