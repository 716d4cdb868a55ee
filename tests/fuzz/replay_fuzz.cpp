// Fuzzing the replay parser: any bytes give a replay or one error message, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/replay.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto parsed = taveru::app::Replay::parse(text);
  if (auto* replay = std::get_if<taveru::app::Replay>(&parsed)) (void)replay->last_frame();
  return 0;
}
