// The page's build plays the golden replays as the desktop's does: the same rows of
// tests/fixtures/golden/digests.txt, played by the same code (tests/golden_replay.cpp) over
// the same assets and texts, must give the same draw-list and trace digests. Text is
// measured by the fixed metrics on both sides, so what is compared is the game itself:
// its rules, timers, layout arithmetic and maths library, not two font rasterisers.
#include <stdlib.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include "app/game_data.hpp"
#include "tests/golden_replay.hpp"
#include "tests/web/web_checks.hpp"

namespace taveru::web_checks {

namespace {

namespace fs = std::filesystem;

std::vector<std::string> lines_in(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

}  // namespace

int check_golden_digests(const fs::path& root) {
  const fs::path golden_dir = root / "tests/fixtures/golden";
  const std::vector<testing::Checkpoint> golden = testing::read_checkpoints(lines_in(golden_dir / "digests.txt"));
  if (golden.empty()) {
    std::printf("FAIL no golden digests in %s\n", (golden_dir / "digests.txt").c_str());
    return 1;
  }
  ::setenv("TAVERU_ASSETS", (root / "assets").c_str(), 1);
  ::setenv("TAVERU_CONTENT", (root / "content").c_str(), 1);
  app::GameData data;
  app::load_game_data(data);
  int failed = 0;
  for (const Violation& v : data.errors) std::printf("FAIL ASSETS: %s\n", v.to_string().c_str()), ++failed;

  std::vector<testing::Checkpoint> actual = golden;
  std::vector<fs::path> folders;
  const std::string why = testing::play_checkpoints(data, golden_dir, actual, [&] {
    char name[] = "/tmp/taveru-web-golden-XXXXXX";
    folders.emplace_back(::mkdtemp(name) ? name : "/tmp");
    return folders.back();
  });
  std::error_code ec;
  for (const fs::path& folder : folders)
    if (folder != "/tmp") fs::remove_all(folder, ec);
  if (!why.empty()) {
    std::printf("FAIL golden replays: %s\n", why.c_str());
    return failed + 1;
  }
  for (std::size_t i = 0; i < golden.size(); ++i) {
    const auto& want = golden[i];
    const auto& got = actual[i];
    if (got.draw == want.draw && got.trace == want.trace) continue;
    std::printf("FAIL %s frame %d: draw list %s (desktop %s), trace %s (desktop %s)\n", want.replay.c_str(), want.frame,
                got.draw.c_str(), want.draw.c_str(), got.trace.c_str(), want.trace.c_str());
    ++failed;
  }
  std::printf("%s golden digests of %zu frames in the browser build\n", failed ? "FAIL" : "ok  ", golden.size());
  return failed;
}

}  // namespace taveru::web_checks
