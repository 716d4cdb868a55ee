// The writer's live reload in a window: F5, or a text file saved since the last look,
// loads and checks the texts again between frames. The game goes on either way.
#pragma once

#include <filesystem>
#include <iosfwd>

#include "app/content_reload.hpp"
#include "app/game_data.hpp"
#include "bonus/bonus_text_fit.hpp"

namespace taveru::app {

// The session calls it through its virtual function only, so the page, which never
// reloads, links none of the loading and watching.
class LiveReload {
 public:
  // Takes the text files under `content_dir` as they are now as seen.
  explicit LiveReload(std::filesystem::path content_dir) : dir_(content_dir), watch_(std::move(content_dir)) {}
  virtual ~LiveReload() = default;

  // After frame `frame`: reloads into `data` when `asked` (F5) or, every half second, when
  // a file was saved. With `fit`, a bonus text that leaves its balloon keeps the old texts.
  virtual void between_frames(int frame, bool asked, GameData& data, Game& game, const FitTools* fit,
                              std::ostream& err);

 private:
  std::filesystem::path dir_;
  ContentWatch watch_;
};

}  // namespace taveru::app
