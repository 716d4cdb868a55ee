// The game's font names and the text colours it uses.
#pragma once

namespace taveru::fonts {

inline constexpr const char* story = "font_agency_16";  // narration, speakers, labels
inline constexpr const char* medium = "font_24";
inline constexpr const char* large = "font_35";
inline constexpr const char* bonus = "font_bonus";
inline constexpr const char* label = "font_label";  // small captions on and under buttons

}  // namespace taveru::fonts
