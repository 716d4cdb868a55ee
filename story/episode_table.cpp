// Episode scenes and the director's schedules, read from the episode staging table.
#include "story/episode_table.hpp"

#include "content/choice_tree.hpp"
#include "content/episode_staging.hpp"

namespace taveru::story {

std::optional<std::string_view> episode_scene(int nomor) {
  const auto* staging = content::staging_of(nomor);
  if (staging == nullptr) return std::nullopt;
  return staging->scene;
}

namespace {

ScheduleClass ending_class(content::EndingPlays plays) {
  switch (plays) {
    case content::EndingPlays::first_line:
      return ScheduleClass::one_line_ending;
    case content::EndingPlays::first_exchange:
      return ScheduleClass::one_exchange_ending;
    case content::EndingPlays::both_exchanges:
      return ScheduleClass::two_exchange_ending;
  }
  return ScheduleClass::one_exchange_ending;
}

}  // namespace

std::optional<Schedule> schedule_for(int episode, int code) {
  const auto kind = code_kind(code);
  const auto* staging = content::staging_of(episode);
  if (staging == nullptr || !kind) return std::nullopt;
  static constexpr std::array<TimerAt, 6> exchange = {{{1, 180}, {2, 210}, {3, 310}, {4, 410}, {5, 420}, {6, 520}}};
  Schedule s;
  int armed = 6;
  if (*kind == CodeKind::choice) {
    s.kind = ScheduleClass::two_exchange;
  } else {
    const content::EndingClose close = content::ending_close(*staging, code);
    s.kind = ending_class(close.plays);
    armed = s.kind == ScheduleClass::one_line_ending ? 2 : s.kind == ScheduleClass::one_exchange_ending ? 3 : 6;
    s.ending = TimerAt{*kind == CodeKind::winning ? win_timer : loss_timer, close.frame};
  }
  for (int i = 0; i < armed; ++i) s.timers[static_cast<std::size_t>(i)] = exchange[static_cast<std::size_t>(i)];
  s.count = armed;
  return s;
}

}  // namespace taveru::story
