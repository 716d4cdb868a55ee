// The content rules: length limits, character set, line breaks, ellipsis, side speakers
// and which entries each episode has.
#include "content/content_checks.hpp"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/utf8.hpp"

namespace taveru::content {

namespace {

constexpr std::string_view ellipsis = "\xE2\x80\xA6";  // U+2026, one character

// Which of text_ku, text_org2, text_ku2 an episode shows at an ending code; the endings
// differ per episode because some episodes close on a single last word.
bool ending_has(const EpisodeStaging& staging, int code, Slot slot) {
  switch (slot) {
    case Slot::text_ku:
      return staging.ending_texts.text_ku.has(code);
    case Slot::text_org2:
      return staging.ending_texts.text_org2.has(code);
    case Slot::text_ku2:
      return staging.ending_texts.text_ku2.has(code);
    default:
      return false;
  }
}

bool has_side_remark(const EpisodeStaging& staging, int code) {
  return staging.side_remarks && (staging.side_remarks->shared.has(code) || staging.side_remarks->own.has(code));
}

bool trails_off(int episode) {
  const EpisodeStaging* staging = staging_of(episode);
  return staging != nullptr && staging->trails_off;
}

// "23 31 33", as a rule names codes.
std::string codes_text(const Codes& codes) {
  std::string out;
  for (int code : codes) out += (out.empty() ? "" : " ") + std::to_string(code);
  return out;
}

std::string describe_character(char32_t c) {
  char buffer[16];
  if (c >= 0x21 && c < 0x7F) {
    std::snprintf(buffer, sizeof buffer, "%c", static_cast<char>(c));
  } else {
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
  }
  return buffer;
}

bool allowed_character(char32_t c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  if (c == 0x2026) return true;
  return std::u32string_view(U" ,.?-!():#").find(c) != std::u32string_view::npos;
}

std::size_t count_of(std::string_view text, char c) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
}

}  // namespace

Limits slot_limits(Slot slot) {
  switch (slot) {
    case Slot::narration:
      return {11, 120};
    case Slot::text_org:
      return {3, 48};
    case Slot::text_ku:
      return {2, 57};
    case Slot::text_org2:
      return {3, 45};
    case Slot::text_ku2:
      return {3, 45};
    case Slot::text_kiri:
      return {9, 19};
    case Slot::text_kanan:
      return {6, 18};
    case Slot::pil_a:
      return {3, 39};
    case Slot::pil_b:
      return {4, 39};
    case Slot::pil_c:
      return {3, 31};
  }
  return {};
}

std::string entry_key(int code, Slot slot) {
  return "scene." + std::to_string(code) + "." + std::string(slot_name(slot));
}

bool entry_expected(int episode, int code, Slot slot) {
  const EpisodeStaging* staging = staging_of(episode);
  if (staging == nullptr) return false;
  const auto kind = story::code_kind(code);
  if (!kind) return false;
  const bool choice = *kind == story::CodeKind::choice;
  switch (slot) {
    case Slot::narration:
    case Slot::text_org:
      return true;
    case Slot::text_ku:
    case Slot::text_org2:
    case Slot::text_ku2:
      return choice || ending_has(*staging, code, slot);
    case Slot::text_kiri:
    case Slot::text_kanan:
      return has_side_remark(*staging, code);
    case Slot::pil_a:
    case Slot::pil_b:
      return choice;
    case Slot::pil_c:
      return story::offers_c(code);
  }
  return false;
}

std::optional<std::string> check_not_empty(std::string_view text) {
  if (text.empty()) return "empty text";
  return std::nullopt;
}

std::optional<std::string> check_length(Slot slot, std::string_view text) {
  const Limits limits = slot_limits(slot);
  const std::size_t n = utf8::length(text);
  if (n >= limits.min && n <= limits.max) return std::nullopt;
  return "length " + std::to_string(n) + " not in " + std::to_string(limits.min) + ".." + std::to_string(limits.max) +
         " characters";
}

std::optional<std::string> check_characters(std::string_view text) {
  std::vector<char32_t> bad;
  for (char32_t c : utf8::decode(text)) {
    if (!allowed_character(c)) bad.push_back(c);
  }
  if (bad.empty()) return std::nullopt;
  std::sort(bad.begin(), bad.end());
  bad.erase(std::unique(bad.begin(), bad.end()), bad.end());
  std::string rule = "characters not allowed:";
  for (char32_t c : bad) rule += " " + describe_character(c);
  return rule;
}

std::optional<std::string> check_spaces(std::string_view text) {
  if (text.starts_with(' ') || text.ends_with(' ') || text.find("  ") != std::string_view::npos) {
    return "stray spaces (leading, trailing or double)";
  }
  return std::nullopt;
}

std::optional<std::string> check_three_dots(std::string_view text) {
  if (text.find("...") != std::string_view::npos) return "three dots: write no ellipsis here";
  return std::nullopt;
}

std::optional<std::string> check_line_breaks(int episode, int code, Slot slot, std::string_view text) {
  const std::size_t hashes = count_of(text, '#');
  const bool inside = !text.starts_with('#') && !text.ends_with('#');
  const EpisodeStaging* staging = staging_of(episode);
  const auto breaks = staging != nullptr && slot == Slot::narration && staging->narration_breaks.at.has(code)
                          ? staging->narration_breaks.kind
                          : NarrationBreaks::none;
  if (breaks == NarrationBreaks::note_after_empty_line) {
    // Two '#' side by side: an empty line, then the short note to the player.
    if (hashes != 2 || text.find("##") == std::string_view::npos || !inside) {
      return "needs exactly one '##' between the text and a short note to the player";
    }
    return std::nullopt;
  }
  if (breaks == NarrationBreaks::line_break) {
    if (hashes != 1 || !inside) return "needs exactly one single '#' starting a new line within the text";
    return std::nullopt;
  }
  if (hashes != 0) return "'#' not allowed here";
  return std::nullopt;
}

std::optional<std::string> check_ellipsis_place(int episode, Slot slot, std::string_view text) {
  if (text.find(ellipsis) == std::string_view::npos) return std::nullopt;
  if (trails_off(episode) && (slot == Slot::text_org || slot == Slot::pil_b)) return std::nullopt;
  return "ellipsis only in one text_org and one pil_b entry of episode " + std::to_string(trailing_off_episode());
}

std::optional<std::string> check_label_end(Slot slot, std::string_view text) {
  if (slot != Slot::pil_a && slot != Slot::pil_b && slot != Slot::pil_c) return std::nullopt;
  const char last = text.empty() ? 'a' : text.back();
  const bool plain_end = (last >= 'a' && last <= 'z') || (last >= 'A' && last <= 'Z') || (last >= '0' && last <= '9');
  if (plain_end || last == '?' || last == '!' || last == ')' || text.ends_with(ellipsis)) return std::nullopt;
  return "a choice label ends without a full stop (a question or an exclamation keeps its ? or !)";
}

std::vector<std::string> check_text(std::optional<int> episode, int code, Slot slot, std::string_view text) {
  if (auto empty = check_not_empty(text)) return {std::move(*empty)};
  std::vector<std::string> rules;
  auto note = [&rules](std::optional<std::string> rule) {
    if (rule) rules.push_back(std::move(*rule));
  };
  note(check_length(slot, text));
  note(check_characters(text));
  note(check_spaces(text));
  note(check_three_dots(text));
  note(check_label_end(slot, text));
  if (episode) {
    note(check_line_breaks(*episode, code, slot, text));
    note(check_ellipsis_place(*episode, slot, text));
  }
  return rules;
}

std::size_t EpisodeCells::cell(int code, Slot slot) {
  return static_cast<std::size_t>(story::code_index(code)) * slot_count + static_cast<std::size_t>(slot);
}

void EpisodeCells::put_text(int code, Slot slot, std::string text) {
  present_[cell(code, slot)] = true;
  text_[cell(code, slot)] = std::move(text);
}

void EpisodeCells::put_other(int code, Slot slot) { present_[cell(code, slot)] = true; }

bool EpisodeCells::present(int code, Slot slot) const { return present_[cell(code, slot)]; }

const std::string* EpisodeCells::text(int code, Slot slot) const {
  const auto& t = text_[cell(code, slot)];
  return t ? &*t : nullptr;
}

std::vector<Finding> check_coverage(int episode, const EpisodeCells& cells) {
  std::vector<Finding> findings;
  for (int code : story::all_codes) {
    for (Slot slot : all_slots) {
      const bool expected = entry_expected(episode, code, slot);
      const bool present = cells.present(code, slot);
      if (expected && !present) findings.push_back({entry_key(code, slot), "missing"});
      if (!expected && present) findings.push_back({entry_key(code, slot), "must not exist here"});
    }
  }
  return findings;
}

std::vector<Finding> check_ellipsis_count(int episode, const EpisodeCells& cells) {
  std::vector<Finding> findings;
  if (!trails_off(episode)) return findings;
  for (Slot slot : {Slot::text_org, Slot::pil_b}) {
    int found = 0;
    for (int code : story::all_codes) {
      const std::string* t = cells.text(code, slot);
      if (t && t->find(ellipsis) != std::string::npos) ++found;
    }
    if (found != 1) {
      findings.push_back({"scene.*." + std::string(slot_name(slot)),
                          "ellipsis must be in exactly one entry of this slot in episode " + std::to_string(episode) +
                              " (found " + std::to_string(found) + ")"});
    }
  }
  return findings;
}

std::vector<Finding> check_side_remarks(int episode, const EpisodeCells& cells) {
  std::vector<Finding> findings;
  const EpisodeStaging* staging = staging_of(episode);
  if (staging == nullptr || !staging->side_remarks) return findings;
  const Codes& shared_remark_codes = staging->side_remarks->shared;
  const Codes& own_remark_codes = staging->side_remarks->own;
  const std::string own_rule =
      "must be its own remark, not the one repeated at codes " + codes_text(shared_remark_codes);
  for (Slot slot : {Slot::text_kiri, Slot::text_kanan}) {
    // The first remark given is the one the others must repeat; an absent one is
    // reported by the coverage check and not again here.
    const std::string* shared = nullptr;
    int shared_code = 0;
    for (int code : shared_remark_codes) {
      const std::string* t = cells.text(code, slot);
      if (!t) continue;
      if (!shared) {
        shared = t;
        shared_code = code;
      } else if (*t != *shared) {
        findings.push_back({entry_key(code, slot),
                            "must repeat the remark at code " + std::to_string(shared_code) + " word for word"});
      }
    }
    for (int code : own_remark_codes) {
      const std::string* t = cells.text(code, slot);
      if (!t) continue;
      const bool repeats = std::any_of(shared_remark_codes.begin(), shared_remark_codes.end(), [&](int c) {
        const std::string* s = cells.text(c, slot);
        return s && *s == *t;
      });
      if (repeats) {
        findings.push_back({entry_key(code, slot), own_rule});
      }
    }
  }
  return findings;
}

}  // namespace taveru::content
