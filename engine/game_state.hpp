// The state a game keeps across scenes. The runtime owns it and hands it to every handler;
// the game defines what it holds (its global variables) by deriving from this.
#pragma once

#include <string>

namespace taveru {

class GameState {
 public:
  virtual ~GameState() = default;
  // Back to the values at launch; called at a restart of the whole game.
  virtual void reset() = 0;
  // The state as one JSON object, for --dump-globals.
  virtual std::string to_json() const = 0;
};

}  // namespace taveru
