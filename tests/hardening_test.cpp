// Bad files and bad input, as a hostile tester would bring them: each fault found in the
// field is one row, and each row shows the game answering clearly and losing nothing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/runner.hpp"
#include "content/content_loader.hpp"
#include "engine/ini_file.hpp"
#include "program_run.hpp"
#include "progress/progress_file.hpp"
#include "test_world.hpp"

namespace taveru::testing {
namespace {

using namespace std::string_literals;

std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Starts the progress store on `dir`, lets it load, then has it save a new value; what it
// said on stderr comes back.
std::string load_then_save(const std::filesystem::path& dir, double new_value, double* high = nullptr) {
  ::testing::internal::CaptureStderr();
  {
    GameHarness h(dir);
    h.step(1);
    h.g().skorN = new_value;
    h.step(1);
    if (high) *high = h.g().highN;
  }
  return ::testing::internal::GetCapturedStderr();
}

TEST(Hardening, ProgressFilesThatAreNotPlainFilesAreReadAsNothingAndNeverReplaced) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
    std::string says;
  };
  const Case cases[] = {
      {"a pipe", [](const std::filesystem::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, "not a regular file"},
      {"a link to /dev/zero", [](const std::filesystem::path& f) { std::filesystem::create_symlink("/dev/zero", f); },
       "not a regular file"},
      {"a folder", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); }, "is a directory"},
      {"larger than 1 MiB",
       [](const std::filesystem::path& f) {
         std::ofstream(f) << "[score]\nhighscore=9\n" << std::string(1 << 21, ';');
       },
       "larger than 1024 KiB"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const auto file = dir.path() / "vn.ini";
    c.make(file);
    const auto before = std::filesystem::symlink_status(file).type();
    const auto size = before == std::filesystem::file_type::regular ? std::filesystem::file_size(file) : 0;
    double high = 0;
    const std::string said = load_then_save(dir.path(), 4, &high);
    EXPECT_NE(said.find(c.says), std::string::npos) << c.what << ": " << said;
    EXPECT_NE(said.find("keeps its progress in memory"), std::string::npos) << c.what;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.what << ": one line, " << said;
    EXPECT_EQ(high, 4) << c.what << ": the won episode counts for this run";
    EXPECT_EQ(std::filesystem::symlink_status(file).type(), before) << c.what << " was replaced";
    if (size) {
      EXPECT_EQ(std::filesystem::file_size(file), size) << c.what;
    }
  }
}

// Runs `f` as a user who is not root (the file modes below mean nothing to root), in a
// child process; true when it exited 0.
bool as_ordinary_user(const std::function<bool()>& f) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
    ::_exit(f() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(Hardening, AnUnreadableProgressFileIsLeftAsItIs) {
  TempDir dir;
  (void)real_game_data();  // loaded here, before the child gives up root
  const auto file = dir.path() / "vn.ini";
  std::ofstream(file) << "[score]\nhighscore=5\n";
  ::chmod(file.c_str(), 0);
  ::chmod(dir.path().c_str(), 0777);
  const bool kept = as_ordinary_user([&] {
    const std::string said = load_then_save(dir.path(), 2);
    return said.find("cannot be read") != std::string::npos;
  });
  EXPECT_TRUE(kept);
  ::chmod(file.c_str(), 0644);
  EXPECT_EQ(slurp(file), "[score]\nhighscore=5\n") << "a win must not replace 5 with 2";
}

TEST(Hardening, SavingChangesOurLineAndKeepsEveryOtherAsItWas) {
  const std::string long_note = "note=" + std::string(200, 'x') + "highscore=5";
  std::string many;
  for (int i = 0; i < 40000; ++i) many += "key" + std::to_string(i) + "=" + std::to_string(i) + "\n";
  struct Case {
    const char* what;
    std::string before;
    double read_back;
    std::string after;  // with highscore set to 7
  };
  const Case cases[] = {
      {"comments", "; my progress\n[score]\n# best so far\nhighscore=3 ; keep\n", 3,
       "; my progress\n[score]\n# best so far\nhighscore=7 ; keep\n"},
      {"text after a NUL", "[a]\nk=x\0y\n[score]\nhighscore=3\n"s, 3, "[a]\nk=x\0y\n[score]\nhighscore=7\n"s},
      {"a long line that holds our key's text", "[score]\n" + long_note + "\n", 0,
       "[score]\n" + long_note + "\nhighscore=7\n"},
      {"an empty value before a comment (found by fuzzing)", "[score]\nhighscore = ;note\n", 0,
       "[score]\nhighscore = 7 ;note\n"},
      {"Windows line ends", "[score]\r\nhighscore=3\r\n[x]\r\ny=1\r\n", 3, "[score]\r\nhighscore=7\r\n[x]\r\ny=1\r\n"},
      {"no such section", "[other]\nk=v", 0, "[other]\nk=v\n[score]\nhighscore=7\n"},
      {"a repeated key: the first is ours", "[score]\nhighscore=3\nhighscore=9\n", 3,
       "[score]\nhighscore=7\nhighscore=9\n"},
      {"forty thousand keys", "[many]\n" + many + "[score]\nhighscore=3\n", 3,
       "[many]\n" + many + "[score]\nhighscore=7\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(read_highscore(c.before), c.read_back) << c.what;
    EXPECT_EQ(write_highscore(c.before, 7), c.after) << c.what;
    EXPECT_EQ(read_highscore(c.after), 7) << c.what;
  }
}

TEST(Hardening, StaleSaveTemporariesAreRemovedAtStartAndLiveOnesKept) {
  TempDir dir;
  const auto file = dir.path() / "vn.ini";
  std::ofstream(file) << "[score]\nhighscore=2\n";
  const auto stale = dir.path() / "vn.ini.tmp-2147480000";  // no such process
  const auto live = dir.path() / "vn.ini.tmp-1";            // init is always running
  const auto other = dir.path() / "notes.tmp-2147480000";
  for (const auto& p : {stale, live, other}) std::ofstream(p) << "half a save";
  const std::string said = load_then_save(dir.path(), 3);
  EXPECT_FALSE(std::filesystem::exists(stale));
  EXPECT_TRUE(std::filesystem::exists(live));
  EXPECT_TRUE(std::filesystem::exists(other));
  EXPECT_NE(said.find("removed 1 temporary file"), std::string::npos) << said;
  EXPECT_EQ(read_highscore(slurp(file)), 3);
}

TEST(Hardening, BadRunsExitWithOneClearLine) {
  TempDir dir;
  const std::string data = (dir.path() / "data").string();
  const auto replay = [&](const std::string& name, const std::string& text) {
    std::ofstream(dir.path() / name) << text;
    return (dir.path() / name).string();
  };
  const std::string huge(1 << 20, 'z');
  std::ofstream(dir.path() / "plain-file") << "x";
  const auto pipe = dir.path() / "pipe.txt";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string says;
    const char* env_assets = nullptr;
  };
  const Case cases[] = {
      {{"--replay", pipe.string()}, app::exit_usage, "is not a regular file"},
      {{"--replay", "/dev/zero"}, app::exit_usage, "is not a regular file"},
      {{"--replay", replay("tap.txt", "2147483647 tap 1 1\n")}, app::exit_usage, "leaves no frame for its release"},
      {{"--replay", replay("back.txt", "2147483647 back\n")}, app::exit_usage, "leaves no frame for its release"},
      {{"--frames", "5", "--screenshot", "5:/dev/full"}, app::exit_bad_data, "SCREENSHOT: [/dev/full] not written"},
      {{"--frames", "5", "--screenshot", "9:" + (dir.path() / "late.png").string()},
       app::exit_bad_data,
       "the run ended at frame 5, before frame 9"},
      {{"--frames", "5"}, app::exit_bad_data, "the assets folder '/nowhere/assets' is missing", "/nowhere/assets"},
      {{"--frames", "5", "--data-dir", (dir.path() / "plain-file").string()}, app::exit_usage, "cannot be used"},
      {{"--frames", "5", "--data-dir", "--trace"}, app::exit_usage, "--data-dir needs a folder, not '--trace'"},
      {{"--data-dir", "--frames", "5"}, app::exit_usage, "--data-dir needs a folder, not '--frames'"},
      {{"--frames", huge}, app::exit_usage, "--frames needs a whole number"},
      {{"--" + huge}, app::exit_usage, "unknown option"},
      {{"--replay", replay("bytes.txt", "1 tap\xff\xfe 2\n5 pr\xc3\n")}, app::exit_usage, "line 1"},
      {{"--replay", replay("inf.txt", "3 press inf 10\n")}, app::exit_usage, "replay line 1: expected press <x> <y>"},
      {{"--replay", replay("nan.txt", "3 tap 10 nan\n")}, app::exit_usage, "replay line 1: expected tap <x> <y>"},
      {{"--replay", replay("minus_inf.txt", "\n3 release -infinity 1 0\n")},
       app::exit_usage,
       "replay line 2: expected release <x> <y>"},
      {{"--frames", "5", "--screenshot", "5:" + pipe.string()},
       app::exit_bad_data,
       "not written: is not a regular file"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--headless"};
    if (std::find(c.args.begin(), c.args.end(), "--data-dir") == c.args.end())
      args.insert(args.end(), {"--data-dir", data});
    args.insert(args.end(), c.args.begin(), c.args.end());
    if (c.env_assets) ::setenv("TAVERU_ASSETS", c.env_assets, 1);
    const Outcome r = invoke(args);
    if (c.env_assets) ::unsetenv("TAVERU_ASSETS");
    EXPECT_EQ(r.code, c.code) << c.says << "\n" << r.err.substr(0, 300);
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err.substr(0, 300);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.says << ": " << r.err.substr(0, 300);
    EXPECT_LT(r.err.size(), 300u) << c.says << ": a short line whatever the input";
    EXPECT_EQ(r.err.find_first_of("\xff\xfe"), std::string::npos) << "raw bytes are escaped";
  }
}

TEST(Hardening, AReplayTargetThatIsNotThereIsNamedOnStderr) {
  TempDir dir;
  std::ofstream(dir.path() / "typo.txt") << "5 tap @o_judull\n";
  const Outcome r = invoke({"--headless", "--frames", "8", "--data-dir", dir.path().string(), "--replay",
                            (dir.path() / "typo.txt").string()});
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.err.find("replay frame 5: no shown 'o_judull'"), std::string::npos) << r.err;
}

TEST(Hardening, ASavedValueTheMenuCannotGoOnFromIsNamedAtStart) {
  // Starts with `value` saved as the highscore; answers what the start said on stderr.
  const auto start_with = [](const char* value) {
    TempDir dir;
    std::ofstream(dir.path() / "vn.ini") << "[score]\nhighscore=" << value << "\n";
    ::testing::internal::CaptureStderr();
    const Outcome r = invoke({"--headless", "--frames", "3", "--data-dir", dir.path().string()});
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(r.code, 0) << value;
    return said;
  };
  for (const char* value : {"25", "2.5", "-1", "-0.5", "21"}) {
    const std::string said = start_with(value);
    EXPECT_NE(said.find(std::string("highscore is ") + value + ", which the menu cannot go on from"), std::string::npos)
        << said;
    EXPECT_NE(said.find("a whole number from 0 to 20,"), std::string::npos) << "the range the menu takes: " << said;
  }
  // The menu goes on from every whole number up to 20, so those are no mistake.
  for (const char* value : {"0", "1", "16", "17", "20"}) {
    const std::string said = start_with(value);
    EXPECT_EQ(said.find("highscore is"), std::string::npos) << value << ": " << said;
  }
}

// A vn.ini the user has linked elsewhere or given its own mode: a save changes the
// value and nothing else the user set, and a file the user made read-only stays as it is.
TEST(Hardening, ASaveKeepsTheLinkAndTheModeAndLeavesAReadOnlyFile) {
  enum class Place { the_path_itself, behind_a_relative_link, behind_two_links };
  struct Case {
    const char* what;
    Place place;
    mode_t mode;
  };
  const Case cases[] = {
      {"a relative link", Place::behind_a_relative_link, 0644},
      {"a chain of two links", Place::behind_two_links, 0644},
      {"mode 0600", Place::the_path_itself, 0600},
      {"read-only (0444)", Place::the_path_itself, 0444},
  };
  for (const Case& c : cases) {
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "store");
    const auto file = c.place == Place::the_path_itself ? dir.path() / "vn.ini" : dir.path() / "store" / "real.ini";
    std::ofstream(file) << "; mine\n[score]\nhighscore=3\n";
    ::chmod(file.c_str(), c.mode);
    if (c.place == Place::behind_a_relative_link)
      std::filesystem::create_symlink("store/real.ini", dir.path() / "vn.ini");
    if (c.place == Place::behind_two_links) {
      std::filesystem::create_symlink(dir.path() / "hop", dir.path() / "vn.ini");
      std::filesystem::create_symlink(file, dir.path() / "hop");
    }
    const bool read_only = (c.mode & 0222) == 0;
    ::testing::internal::CaptureStderr();
    double high = 0;
    {
      GameHarness h(dir.path());
      h.step(1);
      h.g().skorN = 5;
      h.step(1);
      h.g().skorN = 6;  // a second win in the same run
      h.step(1);
      high = h.g().highN;
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(high, 6) << c.what;
    EXPECT_EQ(std::filesystem::is_symlink(dir.path() / "vn.ini"), c.place != Place::the_path_itself) << c.what;
    const std::string text = slurp(file);
    EXPECT_EQ(read_highscore(text), read_only ? 3 : 6) << c.what;
    EXPECT_TRUE(text.starts_with("; mine\n")) << c.what;
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0) << c.what;
    EXPECT_EQ(info.st_mode & 07777, c.mode) << c.what;
    if (read_only) {
      EXPECT_NE(said.find("is read-only"), std::string::npos) << said;
      EXPECT_NE(said.find("keeps its progress in memory"), std::string::npos) << said;
      EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << "one line for the run, not one a win: " << said;
    } else {
      EXPECT_EQ(said, "") << c.what;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path()))
      EXPECT_EQ(entry.path().string().find(".tmp-"), std::string::npos) << c.what << ": " << entry.path();
  }
}

// A content entry that leads into a folder the game may not look into is one line, and
// the other files still load.
TEST(Hardening, AContentLinkIntoAnUnreadableFolderIsOneLine) {
  TempDir dir;
  copy_shipped_content(dir.path());
  const auto locked = dir.path() / "locked";
  std::filesystem::create_directory(locked);
  std::filesystem::rename(dir.path() / "episodes" / "ep05.toml", locked / "ep05.toml");
  std::filesystem::create_symlink(locked / "ep05.toml", dir.path() / "episodes" / "ep05.toml");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path()))
    ::chmod(entry.path().c_str(), entry.is_directory() ? 0755 : 0644);
  ::chmod(dir.path().c_str(), 0755);
  ::chmod(locked.c_str(), 0700);
  const bool named = as_ordinary_user([&] {
    const auto loaded = content::load_episode_content(dir.path() / "episodes");
    std::size_t ep05 = 0;
    for (const auto& v : loaded.violations)
      if (v.to_string().starts_with("ep05.toml: file: cannot be examined: Permission denied")) ++ep05;
    return ep05 == 1 && loaded.files == 14;
  });
  EXPECT_TRUE(named);
}

}  // namespace
}  // namespace taveru::testing
