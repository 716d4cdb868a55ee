// Text layout computed once. Every text on screen is laid out again each frame, and almost
// always it is the text of the frame before, so the cache keeps finished line breaks (per
// font, wrap width and text) and measured widths (per font and run of text). A frame whose
// texts did not change measures nothing; a typewriter frame, whose text grew by one
// character, measures only the run that ends in the growing word. Both caches are bounded
// and keyed by the font's identity, not its name.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/bounded_cache.hpp"
#include "engine/draw_list.hpp"
#include "engine/font_metrics.hpp"
#include "engine/text_layout.hpp"

namespace taveru {

class TextLayoutCache {
 public:
  static constexpr std::size_t default_layouts = 1024;
  static constexpr std::size_t default_widths = 4096;

  // `metrics` must outlive the cache.
  explicit TextLayoutCache(FontMetrics& metrics, std::size_t max_layouts = default_layouts,
                           std::size_t max_widths = default_widths);

  // Exactly what layout_text(metrics, style, x, y, text) gives, measured at most once.
  TextCmd layout(const TextStyle& style, double x, double y, std::string_view text);

  // Forgets every layout and width, so what comes next is measured afresh (benchmarks
  // that must not find last round's results use it).
  void clear();

  // How often the font metrics were asked for a width so far (tests and benchmarks read it).
  std::size_t measurements() const { return widths_.measurements; }

 private:
  // The metrics as the line breaker sees them: every width remembered.
  class RememberedWidths final : public FontMetrics {
   public:
    RememberedWidths(FontMetrics& metrics, std::size_t capacity) : metrics_(metrics), widths_(capacity) {}
    double text_width(std::string_view font, std::string_view text) override;
    double line_height(std::string_view font) override { return metrics_.line_height(font); }
    std::string_view identity(std::string_view font) override { return metrics_.identity(font); }
    void clear() { widths_.clear(); }
    std::size_t measurements = 0;

   private:
    FontMetrics& metrics_;
    BoundedCache<double> widths_;
    std::string key_;  // reused, so a lookup allocates nothing
  };

  RememberedWidths widths_;
  BoundedCache<LineBreaks> layouts_;
  std::string key_;
};

}  // namespace taveru
