// The canonical text of a draw list and its FNV-1a digest; the format is in the header.
#include "draw_digest.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace taveru::testing {

namespace {

// Doubling the backslash keeps a backslash followed by the letter n, written \\n, distinct from a
// real line break, written \n, and no text can start a new line of its own. Spaces pass through
// unescaped.
void put_text(std::string& out, std::string_view text) {
  for (const char c : text) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
}

void put_color(std::string& out, Color c) {
  for (const int channel : {c.r, c.g, c.b, c.a}) out += ' ' + std::to_string(channel);
}

// Appends " N" for each number, in the canonical form.
template <class... Numbers>
void put_numbers(std::string& out, Numbers... numbers) {
  ((out += ' ' + canonical_number(numbers)), ...);
}

void put(std::string& out, const SpriteCmd& c) {
  out += "sprite ";
  put_text(out, c.sprite);
  out += ' ' + std::to_string(c.frame);
  put_numbers(out, c.x, c.y, c.xscale, c.yscale, c.angle, c.alpha);
  out += '\n';
}

void put(std::string& out, const TextCmd& c) {
  out += "text ";
  put_text(out, c.font);
  put_color(out, c.color);
  out += '\n';
  for (const TextLine& line : c.lines) {
    out += "line";
    // The numbers go before the text because the text may hold spaces; a reader takes three fields
    // and then the rest of the line.
    put_numbers(out, line.x, line.y, line.width);
    out += ' ';
    put_text(out, line.text);
    out += '\n';
  }
}

void put_shape(std::string& out, const char* kind, double a, double b, double c, double d, Color color, bool filled,
               double thickness) {
  out += kind;
  put_numbers(out, a, b, c, d);
  put_color(out, color);
  out += filled ? " 1" : " 0";
  put_numbers(out, thickness);
  out += '\n';
}

void put(std::string& out, const RectCmd& c) {
  put_shape(out, "rect", c.x, c.y, c.w, c.h, c.color, c.filled, c.thickness);
}
void put(std::string& out, const EllipseCmd& c) {
  put_shape(out, "ellipse", c.x, c.y, c.rx, c.ry, c.color, c.filled, c.thickness);
}

}  // namespace

std::string canonical_number(double value) {
  // NaN has to leave here, since neither the clamp nor llround gives a usable result for it.
  if (std::isnan(value)) return "nan";
  // The clamp turns infinities into finite numbers and keeps the product below at most 1e15 in
  // size, which fits a long long.
  const double clamped = std::clamp(value, -1e12, 1e12);
  const long long thousandths = std::llround(clamped * 1000);  // llround rounds halves away from zero
  if (thousandths == 0) return "0";
  const unsigned long long magnitude = static_cast<unsigned long long>(thousandths < 0 ? -thousandths : thousandths);
  std::string out = thousandths < 0 ? "-" : "";
  out += std::to_string(magnitude / 1000);
  unsigned long long fraction = magnitude % 1000;
  if (fraction != 0) {
    char digits[4];
    std::snprintf(digits, sizeof digits, "%03llu", fraction);
    std::string tail = digits;
    // The padding to three digits holds the place value: 1.05 gives 1050 thousandths, fraction 50,
    // "050", trimmed to "05", so "1.05" and not "1.5". The fraction is not zero here, so a digit
    // always remains.
    tail.erase(tail.find_last_not_of('0') + 1);
    out += '.' + tail;
  }
  return out;
}

std::string canonical_text(const DrawList& list) {
  std::string out = "clear";
  put_color(out, list.clear_color);
  out += '\n';
  // Commands are written in list order, so swapping two different ones changes the text. Each kind
  // in the variant needs its own put overload.
  for (const DrawCmd& cmd : list.commands) std::visit([&](const auto& c) { put(out, c); }, cmd);
  return out;
}

std::string fnv1a_hex(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const char c : bytes) {
    // Where char is signed, a UTF-8 byte of 0x80 or more would sign-extend without this cast and
    // flip the hash's upper bits.
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ULL;
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return hex;
}

std::string draw_list_digest(const DrawList& list) { return fnv1a_hex(canonical_text(list)); }

std::string trace_digest(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + '\n';
  return fnv1a_hex(text);
}

}  // namespace taveru::testing
