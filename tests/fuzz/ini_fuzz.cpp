// Fuzzing the INI code: reading never crashes, and setting our key keeps every other key
// as it was and reads back what was written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/ini_file.hpp"
#include "progress/progress_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const taveru::IniDocument before = taveru::parse_ini(text);
  const std::string saved = taveru::write_highscore(text, 7);
  const taveru::IniDocument after = taveru::parse_ini(saved);
  if (taveru::read_highscore(saved) != 7) std::abort();
  for (const auto& [key, value] : before.values) {
    if (key == "score\nhighscore") continue;
    const auto it = after.values.find(key);
    if (it == after.values.end() || it->second != value) std::abort();
  }
  return 0;
}
