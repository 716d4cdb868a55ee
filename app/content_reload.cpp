// Reloading the texts and watching their files.
#include "app/content_reload.hpp"

#include <ostream>

#include "app/game_data.hpp"
#include "content/content_summary.hpp"

namespace taveru::app {

namespace fs = std::filesystem;

bool reload_content(const fs::path& content_dir, content::LoadResult& story, content::BonusLoadResult& bonus,
                    Game& game, std::ostream& log, const FitTools* fit) {
  content::LoadResult new_story;
  content::BonusLoadResult new_bonus;
  load_texts(content_dir, new_story, new_bonus);
  std::size_t problems = print_violations(new_story, new_bonus, log);
  if (problems == 0 && fit != nullptr) {
    for (const auto& v : check_bonus_text_fit(new_bonus.texts, *fit)) {
      log << v.to_string() << '\n';
      ++problems;
    }
  }
  if (problems > 0) {
    log << "content: not reloaded, " << problems << (problems == 1 ? " problem" : " problems")
        << " above; the old texts stay\n";
    return false;
  }
  // Moved into the same objects, so every link the game holds to them stays good.
  story = std::move(new_story);
  bonus = std::move(new_bonus);
  game.data_reloaded();
  log << "content: reloaded, " << content::content_summary(story, bonus) << '\n';
  return true;
}

ContentWatch::ContentWatch(fs::path dir) : dir_(std::move(dir)), seen_(look()) {}

bool ContentWatch::changed() {
  Snapshot now = look();
  if (now == seen_) return false;
  seen_ = std::move(now);
  return true;
}

ContentWatch::Snapshot ContentWatch::look() const {
  Snapshot files;
  std::error_code ec;
  // A file that vanishes while it is looked at is simply not in this look.
  for (fs::recursive_directory_iterator it(dir_, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    if (it->path().extension() != ".toml") continue;
    std::error_code file_ec;
    if (!it->is_regular_file(file_ec)) continue;
    const auto time = it->last_write_time(file_ec);
    const auto size = it->file_size(file_ec);
    if (!file_ec) files[it->path()] = {time, size};
  }
  return files;
}

}  // namespace taveru::app
