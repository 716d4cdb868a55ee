// Test harnesses: a bare runtime with made-up object types (for engine tests) and the
// real game, headless, on a temporary data folder (for game tests).
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game_data.hpp"
#include "engine/game.hpp"
#include "fixed_metrics.hpp"
#include "platform/file_storage.hpp"
#include "platform/headless/recording_audio.hpp"
#include "shell/world.hpp"

namespace taveru::testing {

// A state that only counts; engine tests keep their observations in it.
class LogState final : public GameState {
 public:
  std::vector<std::string> log;
  void reset() override { log.clear(); }
  std::string to_json() const override { return "{}"; }
};

// A runtime with the caller's object types and scenes, and one 100x100 sprite "box". Its
// message boxes are a "box" panel from (200, 200) to (800, 460) with a "box" OK button
// from (450, 380) to (570, 440), the text in "font" 60 units below the panel's top.
class EngineHarness {
 public:
  EngineHarness();
  ObjectRegistry objects;
  SceneTable scenes;
  SpriteCatalog sprites;
  FixedMetrics metrics;
  RecordingAudio audio;
  Ads ads;
  RecordingLinkOpener links;
  std::function<int(Game&)> scene_case;  // unset: every scene opens in case 0
  MessageBoxLook message_box_look;

  // Builds the game with `start` as start scene and starts it.
  Game& start(const std::string& start, std::vector<std::string> persistent = {});
  LogState& state() { return static_cast<LogState&>(game->state()); }
  void step(int frames = 1, const FrameInput& input = {});
  std::unique_ptr<Game> game;
};

// A unique empty folder under the system's temporary folder, removed at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Copies the shipped texts (episodes/ and bonus/) into `dir`, for tests that edit them.
void copy_shipped_content(const std::filesystem::path& dir);

// Replaces the first `from` in a text file with `to`; false when `from` is not there.
bool edit_file(const std::filesystem::path& file, const std::string& from, const std::string& to);

// Sets an environment variable for the life of the object, then restores it.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value);
  ~ScopedEnv();

 private:
  std::string name_;
  std::optional<std::string> old_;
};

// The real game data, loaded once per test program.
const app::GameData& real_game_data();

// The real game, headless, with vn.ini in `data_dir`.
class GameHarness {
 public:
  // `fonts` measures text (the fixed-width metrics when null).
  explicit GameHarness(const std::filesystem::path& data_dir, FontMetrics* fonts = nullptr);
  // The same game reading `story` and `bonus` instead of the shipped texts; both must
  // outlive the harness.
  GameHarness(const std::filesystem::path& data_dir, const content::ContentTable& story,
              const content::BonusTexts& bonus);
  Globals& g() { return globals(*game); }
  void step(int frames = 1, const FrameInput& input = {});
  // Steps until the scene is `name` or `limit` frames have passed; true when it got there.
  bool run_until_scene(const std::string& name, int limit);
  // The centre of the first shown `type`; false when there is none.
  bool center_of(const std::string& type, double& x, double& y);
  // Presses and releases on the centre of the first shown `type` in consecutive frames.
  bool tap(const std::string& type);

  SpriteCatalog sprites;
  FixedMetrics metrics;
  RecordingAudio audio;
  Ads ads;
  RecordingLinkOpener links;
  std::unique_ptr<FileStorage> storage;
  WorldLinks world_links;
  std::unique_ptr<Game> game;

 private:
  void start(const std::filesystem::path& data_dir, FontMetrics* fonts);
};

// Frame input helpers.
FrameInput press(double x, double y, int id = 0);
FrameInput release(double x, double y, int id = 0);
FrameInput key(KeyEvent k);

}  // namespace taveru::testing
