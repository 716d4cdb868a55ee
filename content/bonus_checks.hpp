// The rules every bonus text obeys, one function per rule, shared by the loader, the
// --check-content tool and the tests. The file rules (TOML syntax, tables, keys, types)
// live in the bonus loader.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/bonus_texts.hpp"
#include "content/content_checks.hpp"

namespace taveru::content {

// Every kind of bonus text, by the key it has in its table.
enum class BonusSlot { text, opening, reply, follow_up, hint, answer, loving, angry, request, question, digits };

std::string_view bonus_slot_name(BonusSlot slot);

// Inclusive length limits in code points. The teacher's instructions have one exact
// length each (`number` is the instruction's `cara`).
Limits bonus_limits(BonusSlot slot, int number);

// An answer: capital letters A to Z in one or two words with single spaces, never Q.
std::optional<std::string> check_answer_form(std::string_view answer);
// Three digits 0 to 9, leading zeros written out.
std::optional<std::string> check_digits(std::string_view digits);
// A child's request holds exactly one "#", neither first nor last; no other text holds one.
std::optional<std::string> check_bonus_line_breaks(BonusSlot slot, std::string_view text);

// Every per-text rule in turn; an empty text reports only that it is empty.
std::vector<std::string> check_bonus_text(BonusSlot slot, int number, std::string_view text);

// Exactly three of the eleven answers are two words.
std::optional<std::string> check_two_word_answers(std::span<const std::string> answers);

}  // namespace taveru::content
