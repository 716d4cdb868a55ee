// The program: command line, data, services, frame loop, screenshots, exit code.
#include "app/runner.hpp"

#include <SDL.h>
#include <SDL_ttf.h>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <ostream>
#include <thread>

#include "app/command_line.hpp"
#include "app/content_reload.hpp"
#include "app/game_data.hpp"
#include "app/instance_dump.hpp"
#include "app/quote.hpp"
#include "app/replay.hpp"
#include "app/story_map_files.hpp"
#include "app/text_fit.hpp"
#include "app/writable_folder.hpp"
#include "content/content_dump.hpp"
#include "content/content_summary.hpp"
#include "engine/game.hpp"
#include "platform/file_storage.hpp"
#include "platform/headless/recording_audio.hpp"
#include "platform/ini_file.hpp"
#include "platform/player_choices.hpp"
#include "platform/sdl/heap_settings.hpp"
#include "platform/sdl/late_audio.hpp"
#include "platform/sdl/screenshot.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_fonts.hpp"
#include "platform/sdl/sdl_images.hpp"
#include "platform/sdl/sdl_link_opener.hpp"
#include "platform/sdl/sdl_picture_shape.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "platform/switched_audio.hpp"
#include "progress/progress_file.hpp"
#include "shell/scene_registry.hpp"
#include "shell/world.hpp"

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

// TAVERU_RENDERER=software or =accelerated picks the window's renderer, so both can be
// measured on one machine; unset, the default of SdlWindow::open.
RendererChoice renderer_choice(std::ostream& err) {
  const char* asked = std::getenv("TAVERU_RENDERER");
  if (asked == nullptr || *asked == '\0') return default_renderer;
  if (std::strcmp(asked, "software") == 0) return RendererChoice::software;
  if (std::strcmp(asked, "accelerated") == 0) return RendererChoice::accelerated;
  err << "VIDEO: TAVERU_RENDERER " << quote_input(asked) << " is neither software nor accelerated; using the default\n";
  return default_renderer;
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

// The pictures the first scene shows first (sprite, frame), to rasterise while the window
// opens: the start scene's, or those of the scene a warp goes to.
std::vector<std::pair<std::string, int>> first_scene_pictures(const GameData& data, const Options& o) {
  std::vector<std::pair<std::string, int>> pictures;
  if (const SceneDef* scene = data.scenes.find(o.warp ? warp_scene(*o.warp) : std::string(start_scene))) {
    for (const Placement& placed : scene->instances) {
      const ObjectType* type = data.objects.find(placed.type);
      if (type && !type->sprite.empty()) pictures.emplace_back(type->sprite, static_cast<int>(placed.frame));
    }
  }
  return pictures;
}

// Everything a running game borrows, kept alive together.
struct Session {
  GameData data;
  std::unique_ptr<SdlFonts> fonts;
  std::unique_ptr<SdlImages> images;
  SdlPictureShape shapes;  // the bonus balloons, for the texts' fit check on a reload
  std::unique_ptr<SdlWindow> window;
  std::unique_ptr<Audio> device;         // the sound device, or a recording headless
  LateAudio* late_audio = nullptr;       // the window's sound, in `device`, opened after the first frame
  std::unique_ptr<SwitchedAudio> audio;  // the player's sound switch in front of it
  std::filesystem::path choices_file;    // player.ini, where the switch is kept
  std::unique_ptr<LinkOpener> links;
  std::unique_ptr<FileStorage> storage;
  Ads ads;
  WorldLinks world_links;
  std::unique_ptr<Game> game;
};

// How often a window looks for saved text files, in frames (half a second at 30 frames).
constexpr int content_look_every = 15;

// In a window, between frames: F5, or a text file saved since the last look, loads and
// checks the texts again. The game goes on either way.
void reload_when_asked(Session& s, ContentWatch& watch, int frame, std::ostream& err) {
  const bool asked = s.window->take_reload_request();
  const bool saved = (asked || frame % content_look_every == 0) && watch.changed();
  const FitTools fit{&s.data.objects, &s.data.sprites, s.fonts.get(), &s.shapes};
  if (asked || saved) reload_content(content_dir(), s.data.content, s.data.bonus, *s.game, err, &fit);
}

// M flips the sound switch and keeps it in player.ini; in the riddle chat, where letter keys
// type the answer, M is a letter like the others.
void switch_sound_when_asked(Session& s, std::ostream& err) {
  if (!s.window->take_sound_switch() || s.game->scene_name() == "r_chat") return;
  s.audio->set_muted(!s.audio->muted());
  save_sound_muted(s.choices_file, s.audio->muted(), err);
}

int run_loop(Session& s, const Options& o, Replay* replay, std::ostream& out, std::ostream& err) {
  Game& game = *s.game;
  std::optional<ContentWatch> watch;
  if (s.window) watch.emplace(content_dir());
  if (o.trace) game.trace().print_to(&out);
  if (o.warp)
    game.start_at(warp_scene(*o.warp), [&](Game& g) { arrive_by_picks(globals(g), *o.warp); });
  else
    game.start();
  const auto frame_time = std::chrono::nanoseconds(1'000'000'000LL / s.data.settings.frames_per_second);
  auto next_frame = std::chrono::steady_clock::now();
  int result = exit_ok;
  while (game.running()) {
    const int frame = game.frame() + 1;
    FrameInput input = replay ? replay->input_for(frame, game) : FrameInput{};
    if (s.window) {
      FrameInput live = s.window->poll_input();
      input.pointers.insert(input.pointers.end(), live.pointers.begin(), live.pointers.end());
      input.keys.insert(input.keys.end(), live.keys.begin(), live.keys.end());
      input.typed.insert(input.typed.end(), live.typed.begin(), live.typed.end());
      input.quit = input.quit || live.quit;
    }
    game.step_frame(input);
    for (const auto& shot : o.screenshots) {
      if (shot.frame != frame) continue;
      std::string why;
      if (!save_screenshot(game.draw_list(), *s.fonts, *s.images, shot.file, 1024, 680, &why)) {
        err << "SCREENSHOT: [" << escaped_text(shot.file.string()) << "] not written: " << why << '\n';
        result = exit_bad_data;
      }
    }
    const bool last = o.frames && frame >= *o.frames;
    if (s.window) {
      s.window->present(game.draw_list());
      if (last) break;  // before the pacing sleep: the run ends as soon as its last frame is shown
      if (s.late_audio) {
        s.late_audio->start();  // once the first frame is shown, and never before it
        s.late_audio->poll(err);
      }
      next_frame += frame_time;
      const auto now = std::chrono::steady_clock::now();
      if (next_frame > now)
        std::this_thread::sleep_for(next_frame - now);
      else
        next_frame = now;  // a slow frame does not make the next ones hurry
      reload_when_asked(s, *watch, frame, err);
      switch_sound_when_asked(s, err);
    }
    if (last) break;
  }
  if (s.late_audio) s.late_audio->finish(err);
  for (const auto& shot : o.screenshots) {
    if (shot.frame <= game.frame()) continue;
    err << "SCREENSHOT: [" << escaped_text(shot.file.string()) << "] not written: the run ended at frame "
        << game.frame() << ", before frame " << shot.frame << '\n';
    result = exit_bad_data;
  }
  if (o.dump_globals) out << game.state().to_json() << '\n';
  if (o.dump_instances) write_instances_json(game, out);
  return result;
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
    std::string why;
    const auto text = read_file(*o.replay, &why);
    if (!text) {
      err << "taveru: cannot read replay file " << quote_input(o.replay->string()) << ": " << why << '\n';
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

  auto session = std::make_unique<Session>();
  Session& s = *session;
  std::optional<VideoStarted> video;
  if (!o.headless && !o.check_content && !o.dump_content && !o.story_map) {
    skip_compose_table();  // before any other thread runs
    return_pictures_to_the_system();
    share_one_heap();
    // SDL's video (on X11 a good part of a window's opening) starts on this thread while
    // the game's data loads on another: neither needs the other.
    std::thread loader([&s] { load_game_data(s.data); });
    video.emplace();
    loader.join();
  } else {
    load_game_data(s.data);
  }
  if (o.check_content || o.dump_content) {
    if (print_text_violations(s.data, o.check_content ? out : err) > 0) return exit_bad_data;
    // Only the texts that keep every rule are measured: a broken file leaves its texts empty.
    if (o.check_content && print_fit_violations(s.data, out) > 0) return exit_bad_data;
    if (o.check_content)
      out << "content: " << content::content_summary(s.data.content, s.data.bonus) << ", no problems\n";
    if (o.dump_content) {
      content::dump_content_json(s.data.content.table, out);
      content::dump_bonus_json(s.data.bonus.texts, out);
    }
    return exit_ok;
  }
  if (o.story_map) {
    if (print_text_violations(s.data, err) > 0) return exit_bad_data;
    return write_story_maps(s.data.content.table, *o.story_map, out, err);
  }
  if (print_text_violations(s.data, err) > 0) {
    err << "taveru: the game's texts break the rules above; fix them and start again\n";
    return exit_bad_data;
  }
  if (!assets_usable(err)) return exit_bad_data;
  // Asset lines name files and keys of the assets folder: escaped, as any text from a file.
  for (const auto& e : s.data.errors) err << "ASSETS: " << escaped_text(e, 4 * quoted_characters) << '\n';
  const auto folder = progress_folder(o, err);
  if (!folder) return exit_usage;

  s.fonts = std::make_unique<SdlFonts>(s.data.fonts);
  s.images = std::make_unique<SdlImages>(s.data.sprites);
  if (!o.headless) {
    // The window opens at the layout's own size, so at scale 1 unless the screen is dense;
    // then the guess is simply thrown away.
    if (const auto pictures = PictureDiskCache::user_folder())
      s.images->keep_on_disk(std::make_unique<PictureDiskCache>(*pictures));
    s.images->prefetch(first_scene_pictures(s.data, o), 1);
    s.window = SdlWindow::open(*s.fonts, *s.images, renderer_choice(err));
    if (!s.window) {
      err << "taveru: no display to open a window on; use --headless to run without one\n";
      return exit_bad_data;
    }
    auto late = std::make_unique<LateAudio>(
        [sounds = assets_dir() / "sounds"](std::string& why) { return SdlAudio::open(sounds, why); });
    s.late_audio = late.get();
    s.device = std::move(late);
  }
  if (!s.device) s.device = std::make_unique<RecordingAudio>();
  s.choices_file = *folder / player_choices_file_name;
  s.audio = std::make_unique<SwitchedAudio>(*s.device, load_sound_muted(s.choices_file, err));
  if (o.headless)
    s.links = std::make_unique<RecordingLinkOpener>();
  else
    s.links = std::make_unique<SdlLinkOpener>();

  s.storage = std::make_unique<FileStorage>(*folder / progress_file_name);
  s.world_links = {&s.data.settings, &s.data.content.table, &s.data.bonus.texts, o.warp.has_value()};
  s.game = make_game(s.data, s.world_links,
                     {s.fonts.get(), &s.data.sprites, s.audio.get(), &s.ads, s.links.get(), s.storage.get()});
  const int code = run_loop(s, o, replay.get(), out, err);
  session.reset();
  return code;
}

}  // namespace taveru::app
