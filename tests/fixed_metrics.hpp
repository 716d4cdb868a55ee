// Text measured ten layout units per code point and twenty per line: easy to reason about
// in tests, and the same in every build, so draw lists laid out with it can be compared
// between the desktop and the page.
#pragma once

#include "engine/font_metrics.hpp"
#include "engine/utf8.hpp"

namespace taveru::testing {

class FixedMetrics final : public FontMetrics {
 public:
  double text_width(std::string_view, std::string_view text) override {
    return 10.0 * static_cast<double>(utf8::length(text));
  }
  double line_height(std::string_view) override { return 20; }
};

}  // namespace taveru::testing
