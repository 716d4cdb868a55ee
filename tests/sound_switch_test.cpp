// The sound switch: muted, the game's sounds never reach the audio; the choice is kept in
// player.ini in the data folder, beside whatever else that file holds.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/ini_file.hpp"
#include "platform/player_choices.hpp"
#include "platform/switched_audio.hpp"
#include "test_world.hpp"

namespace taveru::testing {
namespace {

// The real game on the title, its sounds going through a switch to a recording.
struct SwitchedGame {
  explicit SwitchedGame(bool muted) : audio(recording, muted) {
    const auto& data = real_game_data();
    sprites = data.sprites;
    game = app::make_game(data, links_of_data, {&metrics, &sprites, &audio, &ads, &opener, nullptr});
    game->trace().keep_lines(true);
    game->start();
  }
  // A tap on the title, which clicks (sound_mh2) as the finger lands.
  void tap_title() {
    for (int i = 0; i < 120; ++i) game->step_frame({});
    game->step_frame(press(700, 500));
    game->step_frame(release(700, 500));
  }
  long played(const std::string& sound) const {
    return std::count(recording.calls().begin(), recording.calls().end(), "play " + sound);
  }
  RecordingAudio recording;
  SwitchedAudio audio;
  FixedMetrics metrics;
  SpriteCatalog sprites;
  Ads ads;
  RecordingLinkOpener opener;
  WorldLinks links_of_data{&real_game_data().settings, &real_game_data().content.table, &real_game_data().bonus.texts};
  std::unique_ptr<Game> game;
};

TEST(SoundSwitch, MutedPlaysNothingAndTheSwitchAppliesFromTheNextSound) {
  SwitchedGame on(false);
  on.tap_title();
  EXPECT_GE(on.played("sound_mh2"), 1);

  SwitchedGame off(true);
  off.tap_title();
  EXPECT_EQ(off.played("sound_mh2"), 0);
  for (const auto& call : off.recording.calls()) EXPECT_NE(call.rfind("play ", 0), 0u) << call;
  // The game still asked for the click: only the sound is gone.
  bool traced = false;
  for (const auto& line : off.game->trace().lines())
    traced = traced || line.find("sound sound_mh2") != std::string::npos;
  EXPECT_TRUE(traced);

  off.audio.set_muted(false);
  off.tap_title();
  EXPECT_GE(off.played("sound_mh2"), 1);
}

TEST(SoundSwitch, StoppingReachesTheAudioEvenWhenMuted) {
  RecordingAudio recording;
  SwitchedAudio audio(recording, false);
  audio.play("sound_go_back");
  audio.set_muted(true);
  audio.stop_all();
  EXPECT_EQ(recording.calls(), (std::vector<std::string>{"play sound_go_back", "stop all"}));
}

TEST(SoundSwitch, KeptInPlayerIniBesideItsOtherLines) {
  TempDir dir;
  const auto file = dir.path() / player_choices_file_name;
  std::ostringstream err;
  EXPECT_FALSE(load_sound_muted(file, err)) << "no file: the sound is on";
  ASSERT_TRUE(write_file_atomically(file, "; mine\n[other]\nkeep = yes\n"));
  ASSERT_TRUE(save_sound_muted(file, true, err));
  EXPECT_TRUE(load_sound_muted(file, err));
  ASSERT_TRUE(save_sound_muted(file, false, err));
  EXPECT_FALSE(load_sound_muted(file, err));
  const auto text = read_file(file);
  ASSERT_TRUE(text);
  EXPECT_EQ(parse_ini(*text).get("other", "keep"), "yes");
  EXPECT_NE(text->find("; mine"), std::string::npos);
  EXPECT_EQ(err.str(), "");
}

TEST(SoundSwitch, UnreadableFileLeavesTheSoundOnWithOneLine) {
  TempDir dir;
  const auto folder = dir.path() / player_choices_file_name;  // a folder where the file would be
  std::filesystem::create_directory(folder);
  std::ostringstream err;
  EXPECT_FALSE(load_sound_muted(folder, err));
  EXPECT_FALSE(save_sound_muted(folder, true, err));
  EXPECT_TRUE(std::filesystem::is_directory(folder)) << "never written over";
  const std::string lines = err.str();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2) << lines;
  EXPECT_NE(lines.find("SETTINGS: ["), std::string::npos) << lines;
}

TEST(SoundSwitch, OnlyOneMeansMuted) {
  struct Case {
    const char* text;
    bool muted;
  };
  for (const Case& c : {Case{"[sound]\nmuted = 1\n", true}, Case{"[sound]\nmuted = 0\n", false},
                        Case{"[sound]\nmuted = yes\n", false}, Case{"muted = 1\n", false}, Case{"", false}})
    EXPECT_EQ(sound_muted_in(c.text), c.muted) << c.text;
}

}  // namespace
}  // namespace taveru::testing
