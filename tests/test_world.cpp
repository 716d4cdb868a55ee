// Test harnesses.
#include "test_world.hpp"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <random>

#include "engine/ini_file.hpp"
#include "engine/utf8.hpp"
#include "progress/progress_file.hpp"
#include "shell/scene_registry.hpp"

namespace taveru::testing {

EngineHarness::EngineHarness() {
  SpriteDef box{"box", {"box/0.svg", "box/1.svg", "box/2.svg", "box/3.svg"}, 100, 100, 50, 50};
  sprites.add(box);
  auto& l = message_box_look;
  l.backdrop = l.panel = l.ok_button = "box";
  l.backdrop_x = 500, l.backdrop_y = 300;
  l.panel_x = 200, l.panel_y = 200, l.panel_w = 600, l.panel_h = 260;
  l.ok_x = 450, l.ok_y = 380, l.ok_w = 120, l.ok_h = 60;
  l.text = {"font", colors::white, HAlign::center, 500};
  l.text_top = 60;
  l.stack_step = 8;
}

Game& EngineHarness::start(const std::string& start, std::vector<std::string> persistent) {
  GameSetup setup{&objects, &scenes, start, std::move(persistent), std::make_unique<LogState>()};
  setup.scene_case = scene_case;
  setup.message_box_look = message_box_look;
  game = std::make_unique<Game>(std::move(setup), Services{&metrics, &sprites, &audio, &ads, &links});
  game->trace().keep_lines(true);
  game->start();
  return *game;
}

void EngineHarness::step(int frames, const FrameInput& input) {
  for (int i = 0; i < frames; ++i) game->step_frame(i == 0 ? input : FrameInput{});
}

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  std::random_device rd;
  path_ = std::filesystem::temp_directory_path() /
          ("taveru-test-" + std::to_string(rd()) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void copy_shipped_content(const std::filesystem::path& dir) {
  const std::filesystem::path shipped(TAVERU_SOURCE_CONTENT);
  for (const char* folder : {"episodes", "bonus"})
    std::filesystem::copy(shipped / folder, dir / folder, std::filesystem::copy_options::recursive);
}

bool edit_file(const std::filesystem::path& file, const std::string& from, const std::string& to) {
  std::string text = read_file(file).value_or("");
  const auto at = text.find(from);
  if (at == std::string::npos) return false;
  text.replace(at, from.size(), to);
  std::ofstream(file, std::ios::trunc) << text;
  return true;
}

ScopedEnv::ScopedEnv(const char* name, const std::string& value) : name_(name) {
  if (const char* old = std::getenv(name)) old_ = old;
  setenv(name, value.c_str(), 1);
}

ScopedEnv::~ScopedEnv() {
  if (old_)
    setenv(name_.c_str(), old_->c_str(), 1);
  else
    unsetenv(name_.c_str());
}

const app::GameData& real_game_data() {
  static const app::GameData* data = [] {
    auto* d = new app::GameData();
    app::load_game_data(*d);
    return d;
  }();
  return *data;
}

GameHarness::GameHarness(const std::filesystem::path& data_dir, FontMetrics* fonts) {
  const auto& data = real_game_data();
  world_links = {&data.settings, &data.content.table, &data.bonus.texts};
  start(data_dir, fonts);
}

GameHarness::GameHarness(const std::filesystem::path& data_dir, const content::ContentTable& story,
                         const content::BonusTexts& bonus) {
  world_links = {&real_game_data().settings, &story, &bonus};
  start(data_dir, nullptr);
}

void GameHarness::start(const std::filesystem::path& data_dir, FontMetrics* fonts) {
  const auto& data = real_game_data();
  sprites = data.sprites;
  storage = std::make_unique<FileStorage>(data_dir / progress_file_name);
  game = app::make_game(data, world_links, {fonts ? fonts : &metrics, &sprites, &audio, &ads, &links, storage.get()});
  game->trace().keep_lines(true);
  game->start();
}

void GameHarness::step(int frames, const FrameInput& input) {
  for (int i = 0; i < frames; ++i) game->step_frame(i == 0 ? input : FrameInput{});
}

bool GameHarness::run_until_scene(const std::string& name, int limit) {
  for (int i = 0; i < limit && game->scene_name() != name; ++i) game->step_frame({});
  return game->scene_name() == name;
}

bool GameHarness::center_of(const std::string& type, double& x, double& y) {
  Instance* target = game->first_shown(type);
  return target != nullptr && game->center(*target, x, y);
}

bool GameHarness::tap(const std::string& type) {
  double x, y;
  if (!center_of(type, x, y)) return false;
  game->step_frame(press(x, y));
  game->step_frame(release(x, y));
  return true;
}

FrameInput press(double x, double y, int id) {
  FrameInput in;
  in.pointers.push_back({PointerEvent::Kind::press, x, y, id});
  return in;
}

FrameInput release(double x, double y, int id) {
  FrameInput in;
  in.pointers.push_back({PointerEvent::Kind::release, x, y, id});
  return in;
}

FrameInput key(KeyEvent k) {
  FrameInput in;
  in.keys.push_back(k);
  return in;
}

}  // namespace taveru::testing
