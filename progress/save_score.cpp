// Progress store. A missing file is created empty. A file that exists but cannot be read
// is never written over: the progress of this run is kept in memory and the file is left
// as it is. Every trouble is one line on stderr; the player sees the game go on. A
// read-only run (a warp) reads the file and touches nothing on disk.
#include "progress/save_score.hpp"

#include <cstdio>
#include <fstream>

#include "engine/game.hpp"
#include "platform/ini_file.hpp"
#include "progress/progress_file.hpp"
#include "shell/world.hpp"

namespace taveru {

namespace {

void warn(const std::filesystem::path& file, const std::string& what) {
  std::fprintf(stderr, "PROGRESS: [%s] %s\n", file.c_str(), what.c_str());
}

// Whether anything at all stands at `file`: a file, a folder, a pipe, even a broken link.
bool something_at(const std::filesystem::path& file) {
  std::error_code ec;
  return std::filesystem::symlink_status(file, ec).type() != std::filesystem::file_type::not_found && !ec;
}

// The menu goes on only from a whole number up to 20; say so when an edited file holds
// anything else, since the game itself will not.
void check_saved_value(const std::filesystem::path& file, double saved) {
  const auto whole = Value(saved).whole();
  if (saved > 0 && (!whole || *whole > 20)) {
    warn(file, "highscore is " + format_number(saved) +
                   ", which the menu cannot go on from; set it to a whole number from 0 to 16, or delete the file"
                   " to start afresh");
  }
}

}  // namespace

void SaveScore::on_create(Game& game) {
  auto& g = globals(game);
  g.skorN = 0;
  g.highN = 0;
  kept_in_memory_ = false;
  const auto& file = links(game).progress_file;
  const bool read_only = links(game).progress_read_only;
  if (read_only) kept_in_memory_ = true;
  if (const int stale = read_only ? 0 : remove_stale_temporaries(file); stale > 0)
    warn(file, "removed " + std::to_string(stale) + " temporary file(s) left by an interrupted save");
  if (!something_at(file)) {
    if (read_only) return;
    std::ofstream created(file);
    if (!created) {
      warn(file, "could not be created: the folder cannot be written");
      return;
    }
  }
  std::string why;
  if (const auto text = read_file(file, &why)) {
    g.skorN = read_highscore(*text);
    check_saved_value(file, g.skorN);
  } else {
    kept_in_memory_ = true;
    warn(file, "cannot be read (" + why + "); this run keeps its progress in memory and leaves the file as it is");
  }
}

void SaveScore::on_step(Game& game) {
  auto& g = globals(game);
  if (!(g.skorN > g.highN)) return;
  g.highN = g.skorN;
  if (kept_in_memory_) return;  // a warp, or a file that could not be read
  const auto& file = links(game).progress_file;
  // Keep everything else the file holds; a file that has become unreadable is left alone.
  std::string old_text, why;
  if (something_at(file)) {
    const auto text = read_file(file, &why);
    if (!text) {
      kept_in_memory_ = true;
      warn(file, "cannot be read (" + why + "); this run keeps its progress in memory and leaves the file as it is");
      return;
    }
    old_text = *text;
  }
  if (write_file_atomically(file, write_highscore(old_text, g.highN), &why))
    game.trace_event("save", "highscore=" + format_number(g.highN));
  else
    warn(file, "could not be saved: " + why);
}

}  // namespace taveru
