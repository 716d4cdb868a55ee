// The page around the game: everything C++ asks of the browser goes through these few calls
// into the page (window.taveru, platform/web/page), so the rest of platform/web stays plain C++.
#pragma once

#include <string>
#include <vector>

#include "engine/input.hpp"

namespace taveru::web {

// Registers a picture file (a path in the packaged assets) and answers its number; the
// same path always gets the same number.
int picture_id(const std::string& path);
// Asks the page to rasterise a picture ahead of its first use, at the size a picture of
// width x height layout units drawn at `scale` takes on the screen. `now`: the scene waits
// for it (pictures_pending counts it); otherwise it is made soon after.
void prepare_picture(int id, double width, double height, double scale, bool now);
// Pictures asked for and not yet ready to draw.
int pictures_pending();

// The input the page has gathered since the last call, in layout units.
FrameInput take_input();

// The game has ended: leave full screen and go back to the page's start.
void game_ended();

// Milliseconds since the page started loading.
double now_ms();

}  // namespace taveru::web
