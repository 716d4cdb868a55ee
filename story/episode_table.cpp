// Episode scenes, endings and schedule classes.
#include "story/episode_table.hpp"

#include "story/choice_tree.hpp"

namespace taveru::story {

std::optional<std::string_view> episode_scene(int nomor) {
  static constexpr std::string_view scenes[] = {"r_kamar",    "r_kota",     "r_taman",    "r_kelas",   "r_kantin",
                                                "r_kuliah_1", "r_kuliah_2", "r_kuliah_3", "r_kuliah_4", "r_kuliah_5",
                                                "r_hati_1",   "r_hati_2",   "r_hati_3",   "r_sukses_1", "r_sukses_2"};
  if (nomor < 1 || nomor > episode_count) return std::nullopt;
  return scenes[nomor - 1];
}

namespace {

struct ClassAndFrame {
  ScheduleClass kind;
  int frame;
};

// How an ending code closes in an episode: its schedule class and ending frame.
ClassAndFrame ending_class(int episode, int code) {
  using enum ScheduleClass;
  const bool early_loss = code == 11 || code == 12 || code == 13;
  if (episode <= 2) return {one_line_ending, 400};
  if (episode == 3) {
    if (code == 222 || code == 323) return {two_exchange_ending, 620};
    return {one_line_ending, 400};
  }
  if (episode == 5) {
    if (code == 222) return {two_exchange_ending, 650};
    if (code == 323) return {one_line_ending, 400};
    if (code == 321) return {one_line_ending, 350};
  }
  return {one_exchange_ending, early_loss ? 460 : 450};
}

}  // namespace

std::optional<Schedule> schedule_for(int episode, int code) {
  const auto kind = code_kind(code);
  if (episode < 1 || episode > episode_count || !kind) return std::nullopt;
  static constexpr std::array<TimerAt, 6> exchange = {{{1, 180}, {2, 210}, {3, 310}, {4, 410}, {5, 420}, {6, 520}}};
  Schedule s;
  int armed = 6;
  if (*kind == CodeKind::choice) {
    s.kind = ScheduleClass::two_exchange;
  } else {
    const auto [cls, frame] = ending_class(episode, code);
    s.kind = cls;
    armed = cls == ScheduleClass::one_line_ending ? 2 : cls == ScheduleClass::one_exchange_ending ? 3 : 6;
    s.ending = TimerAt{*kind == CodeKind::winning ? win_timer : loss_timer, frame};
  }
  for (int i = 0; i < armed; ++i) s.timers[static_cast<std::size_t>(i)] = exchange[static_cast<std::size_t>(i)];
  s.count = armed;
  return s;
}

}  // namespace taveru::story
