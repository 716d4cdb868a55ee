// The shape of every episode's choice tree: which scene codes exist, which offer buttons,
// which end the episode and how, and the rule by which a pick deepens the code.
// A scene code's decimal digits are the picks so far (1 = A, 2 = B, 3 = C); 0 is the start.
// It is the story's rule, but it lives at the bottom of content/: the content table is keyed
// by these codes and its checks ask their kinds, and the story folder sits above content.
#pragma once

#include <array>
#include <optional>

namespace taveru::story {

enum class CodeKind { choice, losing, winning };

// The twenty codes in play, in numeric order.
inline constexpr std::array<int, 20> all_codes = {0,  1,  2,  3,   11,  12,  13,  21,  22,  23,
                                                  31, 32, 33, 211, 212, 221, 222, 321, 322, 323};
inline constexpr std::array<int, 7> choice_codes = {0, 1, 2, 3, 21, 22, 32};
inline constexpr std::array<int, 11> losing_codes = {11, 12, 13, 23, 31, 33, 211, 212, 221, 321, 322};
inline constexpr std::array<int, 2> winning_codes = {222, 323};

// The kind of a code in play, or nothing for a number that is not one of the twenty.
constexpr std::optional<CodeKind> code_kind(int code) {
  for (int c : choice_codes)
    if (c == code) return CodeKind::choice;
  for (int c : losing_codes)
    if (c == code) return CodeKind::losing;
  for (int c : winning_codes)
    if (c == code) return CodeKind::winning;
  return std::nullopt;
}

constexpr bool is_ending(int code) {
  const auto kind = code_kind(code);
  return kind && *kind != CodeKind::choice;
}

// Position of a code in all_codes (0..19), or -1.
constexpr int code_index(int code) {
  for (int i = 0; i < static_cast<int>(all_codes.size()); ++i)
    if (all_codes[i] == code) return i;
  return -1;
}

// Number of picks a code records: its count of digits, 0 for code 0.
constexpr int depth(int code) {
  int d = 0;
  for (int c = code; c > 0; c /= 10) ++d;
  return d;
}

// True when every digit of a code is a pick (1 to 3); code 0 counts as well-formed.
constexpr bool digits_are_picks(int code) {
  for (int c = code; c > 0; c /= 10)
    if (c % 10 < 1 || c % 10 > 3) return false;
  return code >= 0;
}

// Whether a choice code offers button C (codes 21 and 22 offer only A and B).
constexpr bool offers_c(int code) { return code_kind(code) == CodeKind::choice && code != 21 && code != 22; }

// The code a pick leads to, when the pick may be applied: the code's depth must equal the
// picks already made (`putar`) and be at most 2. Otherwise nothing.
constexpr std::optional<int> apply_pick(int code, int putar, int pick) {
  if (pick < 1 || pick > 3 || !digits_are_picks(code)) return std::nullopt;
  const int d = depth(code);
  if (d != putar || d > 2) return std::nullopt;
  return code * 10 + pick;
}

}  // namespace taveru::story
