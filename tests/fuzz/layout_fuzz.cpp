// Fuzzing the scene layouts against the game's real object types: any bytes give a layout
// or errors, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/game_types.hpp"
#include "engine/scene_def.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const taveru::ObjectRegistry objects = [] {
    taveru::ObjectRegistry o;
    taveru::app::register_game_types(o);
    return o;
  }();
  taveru::Violations errors;
  const std::string text(reinterpret_cast<const char*>(data), size);
  (void)taveru::read_layout("r_tic", "scenes/r_tic.toml", text, objects, errors);
  return 0;
}
