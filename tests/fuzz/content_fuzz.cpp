// Fuzzing the content loaders: any bytes as an episode file or a bonus file give texts or
// violations naming file, key and rule, never a crash. The first byte picks the file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "content/bonus_loader.hpp"
#include "content/content_loader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const char* const files[] = {"ep01.toml", "ep13.toml", "host.toml", "chat.toml", "number_lock.toml"};
  const char* file = files[data[0] % 5];
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  if (data[0] % 5 < 2) {
    const auto result = taveru::content::load_episode_bytes(file, bytes);
    for (const auto& v : result.violations) (void)v.to_string();
  } else {
    const auto result = taveru::content::load_bonus_bytes(file, bytes);
    for (const auto& v : result.violations) (void)v.to_string();
  }
  return 0;
}
