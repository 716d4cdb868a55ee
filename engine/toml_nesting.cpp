// Measuring TOML nesting without a parser (and without recursion, so the look itself is
// safe on any input). Only the structure is followed: values are skipped, and after
// anything it does not understand the look picks up again at the next line.
#include "engine/toml_nesting.hpp"

#include <algorithm>
#include <vector>

namespace taveru {

namespace {

bool is_bare_key_char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

class NestingLook {
 public:
  NestingLook(std::string_view text, int max_depth) : s_(text), max_(max_depth) {}
  std::optional<std::size_t> run();

 private:
  // What the next thing is expected to be.
  enum class Mode { line_start, key, value, after_value };
  // An open array (its elements' depth) or inline table (its own depth, its keys below).
  struct Open {
    char kind;
    int depth;
  };

  bool at_end() const { return i_ >= s_.size(); }
  char peek(std::size_t ahead = 0) const { return i_ + ahead < s_.size() ? s_[i_ + ahead] : '\0'; }
  void skip_blanks() {
    while (!at_end() && (peek() == ' ' || peek() == '\t' || peek() == '\r')) ++i_;
  }
  void skip_to_line_end() {
    while (!at_end() && peek() != '\n') ++i_;
  }
  void skip_string();
  int read_key();
  // True when `depth` is too deep; `where` is kept for the answer.
  bool too_deep(int depth, std::size_t where) {
    if (depth <= max_) return false;
    found_at_ = where;
    return true;
  }
  // Back to a fresh line after something not understood.
  void resync() {
    open_.clear();
    skip_to_line_end();
    mode_ = Mode::line_start;
  }
  void line_start();
  void key();
  void value();
  void after_value();

  std::string_view s_;
  int max_;
  std::size_t i_ = 0;
  Mode mode_ = Mode::line_start;
  std::vector<Open> open_;
  int table_depth_ = 0;  // of the last table header
  int pending_ = 0;      // depth of the value about to be read
  std::optional<std::size_t> found_at_;
};

// At a quote: skips one basic, literal or multi-line string of either kind.
void NestingLook::skip_string() {
  const char quote = peek();
  const bool escapes = quote == '"';
  if (peek(1) == quote && peek(2) == quote) {
    i_ += 3;
    while (!at_end()) {
      if (escapes && peek() == '\\') {
        i_ += 2;
        continue;
      }
      if (peek() == quote && peek(1) == quote && peek(2) == quote) {
        i_ += 3;
        // Up to two more quotes belong to the text: """a"""" is a and one quote.
        for (int extra = 0; extra < 2 && peek() == quote; ++extra) ++i_;
        return;
      }
      ++i_;
    }
    return;
  }
  ++i_;
  while (!at_end() && peek() != '\n') {
    if (escapes && peek() == '\\') {
      i_ += peek(1) == '\n' ? 1 : 2;
      continue;
    }
    if (peek() == quote) {
      ++i_;
      return;
    }
    ++i_;
  }
}

// Reads a dotted key and answers how many parts it has (0 when there is no key here).
int NestingLook::read_key() {
  int parts = 0;
  while (true) {
    skip_blanks();
    const char c = peek();
    if (is_bare_key_char(c)) {
      while (is_bare_key_char(peek())) ++i_;
    } else if (c == '"' || c == '\'') {
      // A key is a one-line string; a triple quote here is an error the parser reports.
      skip_string();
    } else {
      return parts;
    }
    ++parts;
    skip_blanks();
    if (peek() != '.') return parts;
    ++i_;
  }
}

void NestingLook::line_start() {
  skip_blanks();
  const char c = peek();
  if (c == '\n') {
    ++i_;
  } else if (c == '#') {
    skip_to_line_end();
  } else if (c == '[') {
    const std::size_t where = i_;
    ++i_;
    const bool array_of_tables = peek() == '[';
    if (array_of_tables) ++i_;
    table_depth_ = read_key() + (array_of_tables ? 1 : 0);
    if (!too_deep(table_depth_, where)) skip_to_line_end();
  } else {
    const std::size_t where = i_;
    const int parts = read_key();
    if (parts == 0) return resync();
    if (too_deep(table_depth_ + parts, where)) return;
    skip_blanks();
    if (peek() != '=') return resync();
    ++i_;
    pending_ = table_depth_ + parts;
    mode_ = Mode::value;
  }
}

void NestingLook::key() {
  while (!at_end() && (peek() == ' ' || peek() == '\t' || peek() == '\r' || peek() == '\n')) ++i_;
  if (peek() == '}') {
    ++i_;
    open_.pop_back();
    mode_ = Mode::after_value;
    return;
  }
  const std::size_t where = i_;
  const int parts = read_key();
  if (parts == 0) return resync();
  if (too_deep(open_.back().depth + parts, where)) return;
  skip_blanks();
  if (peek() != '=') return resync();
  ++i_;
  pending_ = open_.back().depth + parts;
  mode_ = Mode::value;
}

void NestingLook::value() {
  skip_blanks();
  const bool in_array = !open_.empty() && open_.back().kind == '[';
  const char c = peek();
  if (in_array && (c == '\n' || c == '#')) {
    // Arrays may run over several lines, with comments between their values.
    if (c == '#')
      skip_to_line_end();
    else
      ++i_;
  } else if (c == '\n' || c == '#') {
    resync();  // a key without a value
  } else if (c == '[') {
    if (too_deep(pending_ + 1, i_)) return;
    ++i_;
    open_.push_back({'[', ++pending_});
  } else if (c == ']' && in_array) {
    ++i_;
    open_.pop_back();
    mode_ = Mode::after_value;
  } else if (c == '{') {
    ++i_;
    open_.push_back({'{', pending_});
    mode_ = Mode::key;
  } else if (c == '"' || c == '\'') {
    skip_string();
    mode_ = Mode::after_value;
  } else {
    // A number, a boolean or a date: up to where the next thing begins.
    while (!at_end() && std::string_view(",]}#\n \t\r").find(peek()) == std::string_view::npos) ++i_;
    mode_ = Mode::after_value;
  }
}

void NestingLook::after_value() {
  skip_blanks();
  const char c = peek();
  const char inside = open_.empty() ? '\0' : open_.back().kind;
  if (c == '\n') {
    ++i_;
    if (open_.empty()) mode_ = Mode::line_start;
  } else if (c == '#') {
    skip_to_line_end();
  } else if (c == ',' && inside != '\0') {
    ++i_;
    if (inside == '[') {
      pending_ = open_.back().depth;
      mode_ = Mode::value;
    } else {
      mode_ = Mode::key;
    }
  } else if ((c == ']' && inside == '[') || (c == '}' && inside == '{')) {
    ++i_;
    open_.pop_back();
  } else if (c == '"' || c == '\'') {
    skip_string();
  } else {
    ++i_;  // the rest of a value (a date's time after its space); the parser judges it
  }
}

std::optional<std::size_t> NestingLook::run() {
  if (s_.starts_with("\xEF\xBB\xBF")) i_ = 3;  // a byte-order mark is no key
  while (!at_end() && !found_at_) {
    switch (mode_) {
      case Mode::line_start:
        line_start();
        break;
      case Mode::key:
        key();
        break;
      case Mode::value:
        value();
        break;
      case Mode::after_value:
        after_value();
        break;
    }
  }
  if (!found_at_) return std::nullopt;
  const auto before = s_.substr(0, *found_at_);
  return static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n')) + 1;
}

}  // namespace

std::optional<std::size_t> line_nesting_too_deep(std::string_view text, int max_depth) {
  return NestingLook(text, max_depth).run();
}

}  // namespace taveru
