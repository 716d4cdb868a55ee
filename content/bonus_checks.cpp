// Bonus text rules.
#include "content/bonus_checks.hpp"

#include <algorithm>

#include "engine/utf8.hpp"

namespace taveru::content {

namespace {

constexpr std::size_t two_word_answers = 3;

std::size_t words_in(std::string_view text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), ' ')) + 1;
}

}  // namespace

std::string_view bonus_slot_name(BonusSlot slot) {
  switch (slot) {
    case BonusSlot::text:
      return "text";
    case BonusSlot::opening:
      return "opening";
    case BonusSlot::reply:
      return "reply";
    case BonusSlot::follow_up:
      return "follow_up";
    case BonusSlot::hint:
      return "hint";
    case BonusSlot::answer:
      return "answer";
    case BonusSlot::loving:
      return "loving";
    case BonusSlot::angry:
      return "angry";
    case BonusSlot::request:
      return "request";
    case BonusSlot::question:
      return "question";
    case BonusSlot::digits:
      return "digits";
  }
  return "";
}

Limits bonus_limits(BonusSlot slot, int number) {
  switch (slot) {
    case BonusSlot::text: {
      static constexpr std::size_t exact[] = {133, 211, 139};
      const std::size_t n = number >= 1 && number <= 3 ? exact[number - 1] : 0;
      return {n, n};
    }
    case BonusSlot::opening:
      return {22, 46};
    case BonusSlot::reply:
      return {11, 40};
    case BonusSlot::follow_up:
      return {8, 46};
    case BonusSlot::hint:
      return {14, 43};
    case BonusSlot::answer:
      return {3, 9};
    case BonusSlot::loving:
      return {10, 27};
    case BonusSlot::angry:
      return {11, 23};
    case BonusSlot::request:
      return {21, 28};
    case BonusSlot::question:
      return {64, 91};
    case BonusSlot::digits:
      return {3, 3};
  }
  return {};
}

std::optional<std::string> check_answer_form(std::string_view answer) {
  const bool letters_and_spaces =
      std::all_of(answer.begin(), answer.end(), [](char c) { return (c >= 'A' && c <= 'Z') || c == ' '; });
  if (!letters_and_spaces) return "an answer holds only capital letters A to Z and spaces";
  if (answer.find('Q') != std::string_view::npos)
    return "an answer never holds Q (the keyboard's Q adds nothing to match)";
  if (answer.starts_with(' ') || answer.ends_with(' ') || answer.find("  ") != std::string_view::npos)
    return "an answer's words are separated by single spaces";
  if (words_in(answer) > 2) return "an answer is one word or two";
  return std::nullopt;
}

std::optional<std::string> check_digits(std::string_view digits) {
  const bool ok =
      digits.size() == 3 && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!ok) return "must be three digits 0 to 9, e.g. \"042\" for forty-two";
  return std::nullopt;
}

std::optional<std::string> check_bonus_line_breaks(BonusSlot slot, std::string_view text) {
  const auto hashes = static_cast<std::size_t>(std::count(text.begin(), text.end(), '#'));
  if (slot != BonusSlot::request) {
    if (hashes != 0) return "no \"#\" here";
    return std::nullopt;
  }
  if (hashes != 1 || text.starts_with('#') || text.ends_with('#'))
    return "needs exactly one \"#\" line break, inside the text";
  return std::nullopt;
}

std::vector<std::string> check_bonus_text(BonusSlot slot, int number, std::string_view text) {
  std::vector<std::string> rules;
  if (auto empty = check_not_empty(text)) return {*empty};
  const auto note = [&](std::optional<std::string> broken) {
    if (broken) rules.push_back(std::move(*broken));
  };
  const Limits limits = bonus_limits(slot, number);
  const std::size_t length = utf8::length(text);
  // Digits have a rule of their own that says more than a length would.
  if (slot != BonusSlot::digits && (length < limits.min || length > limits.max)) {
    rules.push_back(limits.min == limits.max
                        ? "length " + std::to_string(length) + ", must be exactly " + std::to_string(limits.min)
                        : "length " + std::to_string(length) + ", must be " + std::to_string(limits.min) + " to " +
                              std::to_string(limits.max));
  }
  if (slot == BonusSlot::answer) {
    note(check_answer_form(text));
  } else if (slot == BonusSlot::digits) {
    note(check_digits(text));
  } else {
    note(check_characters(text));
    note(check_spaces(text));
    note(check_three_dots(text));
    note(check_bonus_line_breaks(slot, text));
    if (text.find("\u2026") != std::string_view::npos) rules.push_back("no ellipsis character here");
  }
  return rules;
}

std::optional<std::string> check_two_word_answers(std::span<const std::string> answers) {
  const auto two = static_cast<std::size_t>(std::count_if(
      answers.begin(), answers.end(), [](const std::string& a) { return !a.empty() && words_in(a) == 2; }));
  if (two == two_word_answers) return std::nullopt;
  return std::to_string(two) + " answers are two words; exactly " + std::to_string(two_word_answers) + " must be";
}

}  // namespace taveru::content
