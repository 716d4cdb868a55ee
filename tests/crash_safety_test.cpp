// Crash safety of the progress file: the real program wins an episode and is killed with
// SIGKILL at random moments around its save, a hundred times. Whatever the moment, vn.ini
// holds the old or the new content, whole, and the next start leaves no temporary behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

#include "test_world.hpp"

extern char** environ;

namespace taveru::testing {
namespace {

const std::string old_text = "[score]\nhighscore=1\n; my progress, kept by hand\n[extra]\nkeep=yes\n";
const std::string new_text = "[score]\nhighscore=2\n; my progress, kept by hand\n[extra]\nkeep=yes\n";

// Episode 1 won along B, B, B from a fresh start; the win screen opens at frame 2615 and
// the store saves in its first frame.
std::string winning_replay() {
  std::ostringstream r;
  r << "101 tap 700 500\n480 tap @o_level1\n483 tap @A1\n";
  for (int pick = 0, scene = 499; pick < 3; ++pick, scene += 572)
    r << scene + 520 << " tap 60 60\n" << scene + 560 << " tap @pil_b\n";
  return r.str();
}

std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Starts the game on `dir`; its stdout (the trace) comes through `out`.
pid_t start_game(const std::filesystem::path& dir, const std::vector<std::string>& extra, int& out) {
  int fds[2];
  if (::pipe(fds) != 0) return -1;
  std::vector<std::string> args = {TAVERU_TEST_BINARY, "--headless", "--data-dir", dir.string()};
  args.insert(args.end(), extra.begin(), extra.end());
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  out = fds[0];
  return pid;
}

enum class Found { old_content, new_content, broken };

// One trial: win, kill `delay_us` after the win screen opens, look at the file, start again.
Found trial(int delay_us, std::string& problem) {
  TempDir dir;
  std::ofstream(dir.path() / "vn.ini", std::ios::binary) << old_text;
  std::ofstream(dir.path() / "win.txt") << winning_replay();
  int out = -1;
  const pid_t pid =
      start_game(dir.path(), {"--trace", "--replay", (dir.path() / "win.txt").string(), "--frames", "2700"}, out);
  if (pid < 0) {
    problem = "the game did not start";
    return Found::broken;
  }
  FILE* trace = ::fdopen(out, "r");
  char* line = nullptr;
  std::size_t cap = 0;
  while (::getline(&line, &cap, trace) > 0) {
    if (std::string_view(line).find(" scene r_menang") != std::string_view::npos) break;
  }
  std::this_thread::sleep_for(std::chrono::microseconds(delay_us));
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  std::free(line);
  std::fclose(trace);

  const std::string after_kill = slurp(dir.path() / "vn.ini");
  const Found found = after_kill == old_text   ? Found::old_content
                      : after_kill == new_text ? Found::new_content
                                               : Found::broken;
  if (found == Found::broken) problem = "after the kill vn.ini held: " + after_kill;

  int again_out = -1;
  const pid_t again = start_game(dir.path(), {"--frames", "2"}, again_out);
  ::close(again_out);
  ::waitpid(again, &status, 0);
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    if (entry.path().filename().string().starts_with("vn.ini.tmp-")) problem = "left behind: " + entry.path().string();
  if (slurp(dir.path() / "vn.ini") != after_kill) problem = "the next start changed vn.ini";
  return problem.empty() ? found : Found::broken;
}

TEST(CrashSafety, AKillAroundTheSaveLeavesTheOldOrTheNewFileWhole) {
  constexpr int trials = 100, at_once = 8;
  std::mt19937 rng(20261224);
  std::uniform_int_distribution<int> delay(0, 4000);  // the save falls inside the first few milliseconds
  std::vector<int> delays(trials);
  for (int& d : delays) d = delay(rng);
  std::mutex lock;
  int olds = 0, news = 0;
  std::vector<std::string> problems;
  std::vector<std::thread> workers;
  for (int w = 0; w < at_once; ++w) {
    workers.emplace_back([&, w] {
      for (int t = w; t < trials; t += at_once) {
        std::string problem;
        const Found found = trial(delays[static_cast<std::size_t>(t)], problem);
        std::lock_guard<std::mutex> guard(lock);
        if (found == Found::old_content) ++olds;
        if (found == Found::new_content) ++news;
        if (!problem.empty())
          problems.push_back("delay " + std::to_string(delays[static_cast<std::size_t>(t)]) + " us: " + problem);
      }
    });
  }
  for (auto& worker : workers) worker.join();
  for (const auto& p : problems) ADD_FAILURE() << p;
  EXPECT_EQ(olds + news, trials);
  std::cout << "killed " << trials << " times: " << olds << " left the old file, " << news << " the new one\n";
}

}  // namespace
}  // namespace taveru::testing
