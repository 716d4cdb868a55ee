// Text layout cache: line breaks and widths, each kept under its font's identity.
#include "engine/text_layout_cache.hpp"

#include <cstring>

namespace taveru {

namespace {

// The identity, a NUL, then the rest: identities hold no NUL, so where the identity ends is
// never in doubt and two different fonts never share a key.
void make_key(std::string& key, std::string_view identity) {
  key.assign(identity);
  key += '\0';
}

void append_number(std::string& key, double value) {
  char bytes[sizeof value];
  std::memcpy(bytes, &value, sizeof value);
  key.append(bytes, sizeof bytes);
}

}  // namespace

TextLayoutCache::TextLayoutCache(FontMetrics& metrics, std::size_t max_layouts, std::size_t max_widths)
    : widths_(metrics, max_widths), layouts_(max_layouts) {}

double TextLayoutCache::RememberedWidths::text_width(std::string_view font, std::string_view text) {
  make_key(key_, metrics_.identity(font));
  key_ += text;
  if (const double* width = widths_.find(key_)) return *width;
  ++measurements;
  return widths_.insert(key_, metrics_.text_width(font, text));
}

void TextLayoutCache::clear() {
  layouts_.clear();
  widths_.clear();
}

TextCmd TextLayoutCache::layout(const TextStyle& style, double x, double y, std::string_view text) {
  make_key(key_, widths_.identity(style.font));
  append_number(key_, style.wrap_width);
  key_ += text;
  const LineBreaks* breaks = layouts_.find(key_);
  if (!breaks) breaks = &layouts_.insert(key_, break_lines(widths_, style.font, style.wrap_width, text));
  return place_lines(*breaks, style, x, y);
}

}  // namespace taveru
