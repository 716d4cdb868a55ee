// Applying a pick to the episode state: the one rule every choice button goes through.
#pragma once

namespace taveru {

class Game;

// Applies pick n (1 = A, 2 = B, 3 = C): when the depth of kamar equals putar and is at most
// 2, kamar becomes 10 * kamar + n, extra_kamar 1, and the game heads for r_extra at the end
// of the frame. Otherwise nothing changes. True when the pick took effect.
bool apply_pick(Game& game, int n);

}  // namespace taveru
