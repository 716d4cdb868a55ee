// Fuzzing the settings file: any bytes give settings within their limits, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/link_opener.hpp"
#include "shell/settings.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  taveru::Violations errors;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const taveru::Settings s = taveru::parse_settings(text, "settings.ini", errors);
  if (s.frames_per_second < 1 || s.frames_per_second > 240) std::abort();
  if (!taveru::is_openable_link(s.promotion_link)) std::abort();
  return 0;
}
