// Live reload of the texts, for writers: content/ is loaded and checked again in a running
// game, and only when every rule holds do the new texts take the old ones' place.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <map>

#include "bonus/bonus_text_fit.hpp"
#include "content/bonus_loader.hpp"
#include "content/content_loader.hpp"
#include "engine/game.hpp"

namespace taveru::app {

// Loads episodes/ and bonus/ under `content_dir`. When both are sound they replace `story`
// and `bonus` (which the game reads through its links) and every instance hears of it, so
// the running scene shows the new texts from its next frame. Otherwise nothing changes.
// Either way `log` gets one line: the counts, or each violation as "file: key: rule" and
// then that the old texts stay. With `fit`, a bonus text that leaves its balloon counts as
// a violation too. Call between frames. True when the new texts were taken.
bool reload_content(const std::filesystem::path& content_dir, content::LoadResult& story,
                    content::BonusLoadResult& bonus, Game& game, std::ostream& log, const FitTools* fit = nullptr);

// Notices that a text file (*.toml) under a folder was changed, added or removed, by its
// modification time and size, so a save in place and a save by rename are both seen.
class ContentWatch {
 public:
  // Takes the files as they are now as seen.
  explicit ContentWatch(std::filesystem::path dir);
  // True once for every look that finds the files changed since the last look.
  bool changed();

 private:
  struct Stamp {
    std::filesystem::file_time_type time;
    std::uintmax_t size = 0;
    friend bool operator==(const Stamp&, const Stamp&) = default;
  };
  using Snapshot = std::map<std::filesystem::path, Stamp>;
  Snapshot look() const;

  std::filesystem::path dir_;
  Snapshot seen_;
};

}  // namespace taveru::app
