// Playing the golden replays, the same way in every build.
#include "golden_replay.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <variant>

#include "app/replay.hpp"
#include "draw_digest.hpp"
#include "engine/ads.hpp"
#include "engine/ini_file.hpp"
#include "engine/link_opener.hpp"
#include "fixed_metrics.hpp"
#include "platform/file_storage.hpp"
#include "platform/headless/recording_audio.hpp"
#include "progress/progress_file.hpp"
#include "shell/world.hpp"

namespace taveru::testing {

namespace {

// Plays `replay` on a vn.ini holding `highscore` in `folder` up to each of `points`, which
// are in frame order, and fills in their digests.
std::string play(const app::GameData& data, const std::filesystem::path& golden_dir, const std::string& replay,
                 int highscore, const std::filesystem::path& folder, const std::vector<Checkpoint*>& points) {
  // A highscore of 0 leaves the folder without a vn.ini, so that run starts as a first launch
  // would. The stream closes with the statement, so the text is on disk before the storage below
  // is made.
  if (highscore > 0) std::ofstream(folder / progress_file_name) << "[score]\nhighscore=" << highscore << "\n";
  auto parsed = app::Replay::parse(read_file(golden_dir / replay).value_or(""));
  if (auto* why = std::get_if<std::string>(&parsed)) return replay + ": " + *why;
  app::Replay& input = std::get<app::Replay>(parsed);

  // The services a headless test run has: recorded sound, ads and links, vn.ini on disk.
  FixedMetrics metrics;
  SpriteCatalog sprites = data.sprites;
  RecordingAudio audio;
  Ads ads;
  RecordingLinkOpener links;
  FileStorage storage(folder / progress_file_name);
  const WorldLinks world_links{&data.settings, &data.content.table, &data.bonus.texts};
  // Declared after the services it is given pointers to, so it is destroyed before them.
  auto game = app::make_game(data, world_links, {&metrics, &sprites, &audio, &ads, &links, &storage});
  game->trace().keep_lines(true);
  game->start();

  // One game plays on from point to point. Points at 30 and 90 step to 30, take the digests, then
  // go on to 90. A lower frame after a higher one could not be reached and would be reported as an
  // early end.
  for (Checkpoint* point : points) {
    while (game->running() && game->frame() < point->frame) {
      // frame() is the frame last played, so at 29 the input asked for is that of 30.
      const int frame = game->frame() + 1;
      game->step_frame(input.input_for(frame, *game));
    }
    if (game->frame() != point->frame)
      return replay + ": the game ended at frame " + std::to_string(game->frame()) + ", before frame " +
             std::to_string(point->frame);
    // Looked at before the digests are stored, so a replay that went wrong fills in no digest for
    // this point.
    for (const auto& line : game->trace().lines())
      if (line.find("replay-error") != std::string::npos) return replay + ": " + line;
    point->draw = draw_list_digest(game->draw_list());
    point->trace = trace_digest(game->trace().lines());
  }
  return "";
}

}  // namespace

std::vector<Checkpoint> read_checkpoints(const std::vector<std::string>& file_lines) {
  std::vector<Checkpoint> rows;
  for (std::size_t i = 0; i < file_lines.size(); ++i) {
    // Only a '#' in the first column makes a comment.
    if (file_lines[i].empty() || file_lines[i][0] == '#') continue;
    Checkpoint c;
    // Counts comments and blank lines too, so a renewed row can be put back at its own place.
    c.line = i;
    // A short row keeps 0 or an empty text in the missing fields and is still a row.
    std::istringstream(file_lines[i]) >> c.replay >> c.highscore >> c.frame >> c.draw >> c.trace;
    rows.push_back(c);
  }
  return rows;
}

std::string play_checkpoints(const app::GameData& data, const std::filesystem::path& golden_dir,
                             std::vector<Checkpoint>& rows,
                             const std::function<std::filesystem::path()>& fresh_folder) {
  std::vector<std::pair<std::string, int>> runs;
  for (const auto& c : rows)
    if (std::find(runs.begin(), runs.end(), std::pair{c.replay, c.highscore}) == runs.end())
      runs.emplace_back(c.replay, c.highscore);
  for (const auto& [replay, highscore] : runs) {
    std::vector<Checkpoint*> points;
    // The pointers lead into `rows`, which must not grow or shrink until play() has filled them
    // in.
    for (auto& c : rows)
      if (c.replay == replay && c.highscore == highscore) points.push_back(&c);
    // Sorts the pointers only; the caller's rows keep their order.
    std::sort(points.begin(), points.end(),
              [](const Checkpoint* a, const Checkpoint* b) { return a->frame < b->frame; });
    // Each run has its own folder, so a highscore saved in one cannot reach the next.
    if (std::string why = play(data, golden_dir, replay, highscore, fresh_folder(), points); !why.empty()) return why;
  }
  return "";
}

}  // namespace taveru::testing
