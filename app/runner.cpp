// The desktop program: command line, data, the checks and dumps that stop before playing,
// then one session on the desktop backend, with a window or headless.
#include "app/runner.hpp"

#include <SDL.h>
#include <SDL_ttf.h>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <memory>
#include <optional>
#include <ostream>
#include <thread>

#include "app/command_line.hpp"
#include "app/desktop_backend.hpp"
#include "app/game_data.hpp"
#include "app/instance_dump.hpp"
#include "app/live_reload.hpp"
#include "app/quote.hpp"
#include "app/replay.hpp"
#include "app/scene_pictures.hpp"
#include "app/session.hpp"
#include "app/story_map_files.hpp"
#include "app/text_fit.hpp"
#include "app/warp.hpp"
#include "app/writable_folder.hpp"
#include "content/content_dump.hpp"
#include "content/content_summary.hpp"
#include "engine/ini_file.hpp"
#include "platform/file_storage.hpp"
#include "platform/sdl/heap_settings.hpp"
#include "shell/scene_registry.hpp"

namespace taveru::app {

namespace {

// Where vn.ini lives: --data-dir (created when missing) or the system's storage area.
// Nothing when --data-dir names a place that cannot be a writable folder.
std::optional<std::filesystem::path> progress_folder(const Options& o, std::ostream& err) {
  if (o.data_dir) {
    if (const auto why = unusable_folder_reason(*o.data_dir)) {
      err << "taveru: --data-dir " << quote_input(o.data_dir->string()) << " cannot be used: " << *why << '\n';
      return std::nullopt;
    }
    return *o.data_dir;
  }
  char* pref = SDL_GetPrefPath("taveru", "taveru");
  if (pref == nullptr) {
    err << "PROGRESS: no storage area (" << SDL_GetError() << "); using the current folder\n";
    return ".";
  }
  std::filesystem::path path(pref);
  SDL_free(pref);
  return path;
}

// The assets folder must be there and readable: without it there is nothing to show.
bool assets_usable(std::ostream& err) {
  const auto dir = assets_dir();
  std::error_code ec;
  std::filesystem::directory_iterator probe(dir, ec);
  if (!ec) return true;
  err << "taveru: the assets folder " << quote_input(dir.string()) << " is missing or cannot be read (" << ec.message()
      << "); point TAVERU_ASSETS at it or reinstall the game\n";
  return false;
}

// X11's input method reads the locale's whole compose table, some 10 ms, as SDL opens the
// window. The game reads keys, never composed text, so it is given an empty table. Called
// before any thread of the game's own starts, as setenv must be.
void skip_compose_table() {
#if defined(__unix__) && !defined(__ANDROID__)
  setenv("XCOMPOSEFILE", "/dev/null", 1);
#endif
}

// Pictures are large blocks made and freed scene after scene, often on other threads. By
// default glibc raises its threshold for giving such blocks their own mapping each time one
// is freed, after which freed pictures stay in the heaps of the threads that made them and
// the process only grows; a fixed threshold hands each one back to the system as it goes.
void return_pictures_to_the_system() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

// SDL's video subsystem started ahead of the window, which starts it again (SDL counts);
// a failure here is left for the window to report.
class VideoStarted {
 public:
  VideoStarted() : started_(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}
  ~VideoStarted() {
    if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  VideoStarted(const VideoStarted&) = delete;
  VideoStarted& operator=(const VideoStarted&) = delete;

 private:
  bool started_;
};

// The pictures the first scene shows first, to rasterise while the window opens: the start
// scene's, or those of the scene a warp goes to (dressed for the warp's scene code).
std::vector<std::pair<std::string, int>> first_scene_pictures(const GameData& data, const Options& o) {
  if (o.warp) return scene_pictures(data, warp_scene(*o.warp), o.warp->code);
  return scene_pictures(data, start_scene, start_scene_case);
}

// Frames one after another, paced by the window's clock; headless, back to back. Then the
// dumps the command line asked for.
int run_session(Session& session, DesktopBackend& backend, const Options& o, std::ostream& out) {
  session.start();
  while (!session.finished())
    if (!session.tick(backend.now_ms())) backend.sleep_until(session.next_frame_due());
  const int code = session.finish();
  if (o.dump_globals) out << session.game().state().to_json() << '\n';
  if (o.dump_instances) write_instances_json(session.game(), out);
  return code;
}

}  // namespace

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  auto parsed = parse_command_line(args);
  if (auto* message = std::get_if<std::string>(&parsed)) {
    err << "taveru: " << *message << '\n';
    return exit_usage;
  }
  const Options o = std::get<Options>(std::move(parsed));
  if (o.help) {
    out << usage();
    return exit_ok;
  }

  // Everything that can refuse the command line is read before anything is written.
  std::unique_ptr<Replay> replay;
  if (o.replay) {
    Violations problems;
    const auto text = read_file(*o.replay, problems);
    if (!text) {
      err << "taveru: cannot read replay file " << quote_input(o.replay->string()) << ": " << problems.back().rule
          << '\n';
      return exit_usage;
    }
    auto parsed_replay = Replay::parse(*text);
    if (auto* message = std::get_if<std::string>(&parsed_replay)) {
      err << "taveru: " << quote_input(o.replay->string()) << ": " << *message << '\n';
      return exit_usage;
    }
    replay = std::make_unique<Replay>(std::get<Replay>(std::move(parsed_replay)));
    replay->set_warnings(&err);
  }

  auto owned_data = std::make_unique<GameData>();
  GameData& data = *owned_data;
  std::optional<VideoStarted> video;
  if (!o.headless && !o.check_content && !o.dump_content && !o.story_map) {
    skip_compose_table();  // before any other thread runs
    return_pictures_to_the_system();
    share_one_heap();
    // SDL's video (on X11 a good part of a window's opening) starts on this thread while
    // the game's data loads on another: neither needs the other.
    std::thread loader([&data] { load_game_data(data); });
    video.emplace();
    loader.join();
  } else {
    load_game_data(data);
  }
  if (o.check_content || o.dump_content) {
    if (print_text_violations(data, o.check_content ? out : err) > 0) return exit_bad_data;
    // Only the texts that keep every rule are measured: a broken file leaves its texts empty.
    if (o.check_content && print_fit_violations(data, out) > 0) return exit_bad_data;
    if (o.check_content) out << "content: " << content::content_summary(data.content, data.bonus) << ", no problems\n";
    if (o.dump_content) {
      content::dump_content_json(data.content.table, out);
      content::dump_bonus_json(data.bonus.texts, out);
    }
    return exit_ok;
  }
  if (o.story_map) {
    if (print_text_violations(data, err) > 0) return exit_bad_data;
    return write_story_maps(data.content.table, *o.story_map, out, err);
  }
  if (print_text_violations(data, err) > 0) {
    err << "taveru: the game's texts break the rules above; fix them and start again\n";
    return exit_bad_data;
  }
  if (!assets_usable(err)) return exit_bad_data;
  print_asset_problems(data, err);
  const auto folder = progress_folder(o, err);
  if (!folder) return exit_usage;

  auto backend = o.headless ? DesktopBackend::headless(data, *folder, err)
                            : DesktopBackend::windowed(data, *folder, first_scene_pictures(data, o), err);
  if (!backend) {
    err << "taveru: no display to open a window on; use --headless to run without one\n";
    return exit_bad_data;
  }
  DesktopBackend& desktop = *backend;
  InputScript script;
  if (replay) script = [&replay](int frame, Game& game) { return replay->input_for(frame, game); };
  Session session(std::move(owned_data), std::move(backend), o, std::move(script), out, err);
  // A writer saving texts sees them in the running window.
  if (!o.headless) session.reload_texts_with(std::make_unique<LiveReload>(content_dir()));
  return run_session(session, desktop, o, out);
}

}  // namespace taveru::app
