// Sound that opens after the first frame: calls made while the device opens reach it in
// order, a missing device is one line, and a window run never opens sound before its
// first frame is shown.
#include "platform/sdl/late_audio.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/recording_audio.hpp"
#include "program_run.hpp"
#include "test_world.hpp"

namespace taveru::testing {
namespace {

TEST(LateAudio, CallsMadeWhileTheDeviceOpensReachItInOrderAndLaterOnesGoStraightThrough) {
  struct Case {
    const char* name;
    std::vector<std::string> before;  // "play x", "stop x" or "stop all", before the device opens
    std::vector<std::string> heard;   // what the device is asked once open, then "play late"
  };
  const Case cases[] = {
      {"in order", {"play a", "stop a", "play b"}, {"play a", "stop a", "play b", "play late"}},
      {"stop all forgets what came before", {"play a", "stop all", "play b"}, {"play b", "play late"}},
      {"nothing played", {}, {"play late"}},
  };
  for (const Case& c : cases) {
    RecordingAudio* device = nullptr;
    LateAudio audio([&](std::string&) {
      auto opened = std::make_unique<RecordingAudio>();
      device = opened.get();
      return opened;
    });
    for (const std::string& call : c.before) {
      if (call == "stop all")
        audio.stop_all();
      else if (call.rfind("play ", 0) == 0)
        audio.play(call.substr(5));
      else
        audio.stop(call.substr(5));
    }
    std::ostringstream err;
    audio.start();
    audio.finish(err);
    ASSERT_TRUE(audio.playing_through_device()) << c.name;
    audio.play("late");
    EXPECT_EQ(device->calls(), c.heard) << c.name;
    EXPECT_EQ(err.str(), "") << c.name;
  }
}

TEST(LateAudio, WithoutADeviceSaysSoOnceAndPlaysOnSilently) {
  int opened = 0;
  LateAudio audio([&](std::string& why) {
    ++opened;
    why = "AUDIO: no audio device (busy); playing without sound";
    return nullptr;
  });
  audio.play("a");
  std::ostringstream err;
  audio.finish(err);  // never started: nothing was tried
  EXPECT_EQ(opened, 0);
  audio.start();
  audio.start();
  audio.finish(err);
  audio.poll(err);
  audio.finish(err);
  audio.play("b");
  audio.stop_all();
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(audio.playing_through_device());
  EXPECT_EQ(err.str(), "AUDIO: no audio device (busy); playing without sound\n");
}

// A window on SDL's invisible video driver, with a sound driver that does not exist.
TEST(LateAudio, AWindowOpensSoundOnlyAfterItsFirstFrameIsShown) {
  ScopedEnv video("SDL_VIDEODRIVER", "dummy");
  ScopedEnv sound("SDL_AUDIODRIVER", "no_such_sound_driver");
  TempDir data, cache;
  ScopedEnv cache_home("XDG_CACHE_HOME", cache.path().string());
  const auto no_device_lines = [](const std::string& err) {
    const auto all = lines(err);
    return std::count_if(all.begin(), all.end(),
                         [](const std::string& l) { return l.rfind("AUDIO: no audio device", 0) == 0; });
  };
  const Outcome first_only = invoke({"--frames", "1", "--data-dir", data.path().string()});
  EXPECT_EQ(first_only.code, 0) << first_only.err;
  EXPECT_EQ(no_device_lines(first_only.err), 0) << first_only.err;
  const Outcome longer = invoke({"--frames", "3", "--data-dir", data.path().string()});
  EXPECT_EQ(longer.code, 0) << longer.err;
  EXPECT_EQ(no_device_lines(longer.err), 1) << longer.err;
}

}  // namespace
}  // namespace taveru::testing
