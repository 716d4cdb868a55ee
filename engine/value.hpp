// A value of the global game state that may be a number or a text. A text is never equal
// to a number, whatever it spells.
#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace taveru {

class Value {
 public:
  Value() : data_(0.0) {}
  Value(double number) : data_(number) {}                    // NOLINT: a number converts implicitly
  Value(int number) : data_(static_cast<double>(number)) {}  // NOLINT
  Value(std::string text) : data_(std::move(text)) {}        // NOLINT
  Value(const char* text) : data_(std::string(text)) {}      // NOLINT

  bool is_number() const { return std::holds_alternative<double>(data_); }
  bool is_text() const { return !is_number(); }

  // The number held, or nothing for a text.
  std::optional<double> number() const;
  // The text held, or nothing for a number.
  std::optional<std::string_view> text() const;
  // The number when it is a whole number that fits an int. Inline: the story asks it for
  // its episode and scene code many times a frame.
  std::optional<int> whole() const {
    const double* n = std::get_if<double>(&data_);
    if (!n || !std::isfinite(*n) || std::floor(*n) != *n) return std::nullopt;
    if (*n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*n);
  }

  bool operator==(double number) const { return is_number() && std::get<double>(data_) == number; }
  bool operator==(std::string_view text) const { return is_text() && std::get<std::string>(data_) == text; }
  bool operator==(const Value& other) const { return data_ == other.data_; }

  // The value as JSON: a number (whole numbers without a fraction) or a quoted string.
  std::string to_json() const;

 private:
  std::variant<double, std::string> data_;
};

// Writes a double the short way: "5" for 5.0, "2.5", shortest form that reads back exactly.
std::string format_number(double number);

// Quotes and escapes `text` as a JSON string.
std::string json_quote(std::string_view text);

}  // namespace taveru
