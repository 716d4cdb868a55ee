// Reloading the texts while the window runs.
#include "app/live_reload.hpp"

namespace taveru::app {

namespace {

// How often the files are looked at, in frames (half a second at 30 frames).
constexpr int look_every = 15;

}  // namespace

void LiveReload::between_frames(int frame, bool asked, GameData& data, Game& game, const FitTools* fit,
                                std::ostream& err) {
  const bool saved = (asked || frame % look_every == 0) && watch_.changed();
  if (asked || saved) reload_content(dir_, data.content, data.bonus, game, err, fit);
}

}  // namespace taveru::app
