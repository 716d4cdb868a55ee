// What the story asks of the staging table: the scene of each episode and the director's
// schedule for every (episode, code), whose endings close as the table says.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace taveru::story {

// The scene of episode `nomor` (1..episode_count), or nothing.
std::optional<std::string_view> episode_scene(int nomor);

enum class ScheduleClass {
  two_exchange,         // choice codes: both exchanges, then the scene waits for a pick
  one_line_ending,      // only the first exchange's left speaker, then the ending
  one_exchange_ending,  // the whole first exchange, then the ending
  two_exchange_ending,  // both exchanges, then the ending
};

struct TimerAt {
  int timer;
  int frame;  // scene frame in which it runs out
};

struct Schedule {
  ScheduleClass kind = ScheduleClass::two_exchange;
  std::array<TimerAt, 7> timers{};  // the first `count` are armed at creation
  int count = 0;
  std::optional<TimerAt> ending;  // timer 10 (loss) or 11 (win) and its frame
};

inline constexpr int loss_timer = 10;
inline constexpr int win_timer = 11;

// The schedule of (episode, code); nothing for a pair outside the episodes' trees.
std::optional<Schedule> schedule_for(int episode, int code);

}  // namespace taveru::story
