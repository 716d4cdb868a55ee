// Progress store. A missing file is created empty; a file that cannot be read or written
// leaves the in-memory progress in force, with one line on stderr and nothing for the player.
#include "progress/save_score.hpp"

#include <cstdio>
#include <fstream>

#include "engine/game.hpp"
#include "platform/ini_file.hpp"
#include "progress/progress_file.hpp"
#include "shell/world.hpp"

namespace taveru {

namespace {

void warn(const std::filesystem::path& file, const char* what, const std::string& why) {
  std::fprintf(stderr, "PROGRESS: [%s] %s: %s\n", file.c_str(), what, why.c_str());
}

}  // namespace

void SaveScore::on_create(Game& game) {
  auto& g = globals(game);
  g.skorN = 0;
  g.highN = 0;
  const auto& file = links(game).progress_file;
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    std::ofstream created(file);
    if (!created) {
      warn(file, "could not be created", "the folder cannot be written");
      return;
    }
  }
  std::string why;
  if (const auto text = read_file(file, &why)) g.skorN = read_highscore(*text);
  else warn(file, "could not be read", why);
}

void SaveScore::on_step(Game& game) {
  auto& g = globals(game);
  if (!(g.skorN > g.highN)) return;
  g.highN = g.skorN;
  const auto& file = links(game).progress_file;
  // Keep whatever else the file holds; a file that cannot be read is replaced.
  const std::string old_text = read_file(file).value_or("");
  std::string why;
  if (write_file_atomically(file, write_highscore(old_text, g.highN), &why))
    game.trace_event("save", "highscore=" + format_number(g.highN));
  else
    warn(file, "could not be saved", why);
}

}  // namespace taveru
