// JSON lines for every content entry.
#include "content/content_dump.hpp"

#include <cstdio>
#include <string_view>

namespace taveru::content {

namespace {

// JSON string body: quote, backslash and control characters escaped, all else raw bytes.
void write_escaped(std::string_view text, std::ostream& out) {
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    switch (ch) {
      case '"': out << "\\\""; break;
      case '\\': out << "\\\\"; break;
      case '\n': out << "\\n"; break;
      case '\r': out << "\\r"; break;
      case '\t': out << "\\t"; break;
      case '\b': out << "\\b"; break;
      case '\f': out << "\\f"; break;
      default:
        if (c < 0x20) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(c));
          out << buffer;
        } else {
          out << ch;
        }
    }
  }
}

}  // namespace

void dump_content_json(const ContentTable& table, std::ostream& out) {
  for (const ContentEntry& entry : table.entries()) {
    out << "{\"episode\":" << entry.episode << ",\"code\":" << entry.code << ",\"slot\":\"" << slot_name(entry.slot)
        << "\",\"text\":\"";
    write_escaped(entry.text, out);
    out << "\"}\n";
  }
}

}  // namespace taveru::content
