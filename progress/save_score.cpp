// Progress store, reading and writing through the runtime's progress storage. A stored
// text that exists but cannot be read is never written over: the progress of this run is
// kept in memory and the text is left as it is. Every trouble is one line on stderr; the
// player sees the game go on. A read-only run (a warp) reads the text and touches nothing.
#include "progress/save_score.hpp"

#include <cstdio>
#include <string>

#include "engine/escaped_text.hpp"
#include "engine/game.hpp"
#include "progress/progress_file.hpp"
#include "shell/menu_controller.hpp"
#include "shell/world.hpp"

namespace taveru {

namespace {

void warn(const ProgressStorage& storage, const std::string& what) {
  std::fprintf(stderr, "PROGRESS: [%s] %s\n", escaped_text(storage.where(), 4 * quoted_characters).c_str(),
               what.c_str());
}

// Say so when an edited file holds a value the menu cannot go on from (0 is a first run;
// a negative or broken number is not), since the game itself will not.
void check_saved_value(const ProgressStorage& file, double saved) {
  if (saved != 0 && !MenuController::goes_on_from(saved)) {
    warn(file, "highscore is " + format_number(saved) +
                   ", which the menu cannot go on from; set it to a whole number from 0 to " +
                   std::to_string(MenuController::highest_progress) + ", or delete the file to start afresh");
  }
}

// What the storage said went wrong, in its few words.
std::string reason(const Violations& problems) { return problems.empty() ? "no reason given" : problems.back().rule; }

}  // namespace

void SaveScore::keep_in_memory(const ProgressStorage& file, const Violations& problems) {
  kept_in_memory_ = true;
  warn(file,
       "cannot be read (" + reason(problems) + "); this run keeps its progress in memory and leaves the file as it is");
}

void SaveScore::on_create(Game& game) {
  auto& g = globals(game);
  g.skorN = 0;
  g.highN = 0;
  kept_in_memory_ = false;
  ProgressStorage* storage = game.progress_storage();
  if (storage == nullptr) return;  // a run without storage keeps its progress in memory
  auto& file = *storage;
  if (links(game).progress_read_only) {
    kept_in_memory_ = true;  // a warp: read what is stored, tidy and create nothing
  } else {
    Violations problems;
    file.prepare(problems);
    for (const auto& p : problems) warn(file, p.rule);
  }
  Violations problems;
  if (const auto text = file.load(problems)) {
    g.skorN = read_highscore(*text);
    check_saved_value(file, g.skorN);
  } else {
    keep_in_memory(file, problems);
  }
}

void SaveScore::on_step(Game& game) {
  auto& g = globals(game);
  if (!(g.skorN > g.highN)) return;
  g.highN = g.skorN;
  ProgressStorage* storage = game.progress_storage();
  if (kept_in_memory_ || storage == nullptr) return;  // a warp, or a text that could not be read
  auto& file = *storage;
  // Keep everything else the file holds; a file that has become unreadable is left alone.
  Violations problems;
  const auto old_text = file.load(problems);
  if (!old_text) {
    keep_in_memory(file, problems);
    return;
  }
  if (file.save(write_highscore(*old_text, g.highN), problems)) {
    game.trace_event("save", "highscore=" + format_number(g.highN));
    return;
  }
  // A read-only file or folder stays so for the run: one line, not one for every win.
  kept_in_memory_ = true;
  warn(file, "could not be saved (" + reason(problems) +
                 "); this run keeps its progress in memory and leaves the file as it is");
}

}  // namespace taveru
