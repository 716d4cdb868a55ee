// The game's four sounds.
#pragma once

namespace taveru::sounds {

inline constexpr const char* click = "sound_mh2";               // most actions
inline constexpr const char* button = "sound_buka_level";       // button presses
inline constexpr const char* back = "sound_go_back";            // the back key
inline constexpr const char* opening = "sound_terbuka_cerita";  // menu and chapter select open

}  // namespace taveru::sounds
