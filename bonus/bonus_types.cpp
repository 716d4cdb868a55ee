// Bonus game object types.
#include "bonus/bonus_types.hpp"

#include <string>

#include "bonus/chat_keyboard.hpp"
#include "bonus/instruction_balloon.hpp"
#include "bonus/lock_dials.hpp"
#include "bonus/lock_figures.hpp"
#include "bonus/lock_reward.hpp"
#include "bonus/paper_war.hpp"
#include "bonus/pen_race.hpp"
#include "bonus/relay.hpp"
#include "bonus/restart_button.hpp"
#include "bonus/riddle_chat.hpp"
#include "bonus/tic_lines.hpp"
#include "bonus/tic_tac_toe.hpp"
#include "shell/depths.hpp"

namespace taveru {

namespace {

// In front of everything the game draws: the teacher explains over the board.
constexpr int depth_teacher = depths::button - 8;
constexpr int depth_teacher_balloon = depths::button - 10;
constexpr int depth_board = depths::panel;
constexpr int depth_piece = depths::balloon - 10;

void register_teacher_and_relays(ObjectRegistry& o) {
  o.add<Instance>("o_guru", {.depth = depth_teacher});
  o.add<InstructionBalloon>("o_balon_guru", {.depth = depth_teacher_balloon});
  o.add_made<Relay>("o_relay_tic", {}, std::string("r_tic"), std::function<void(Globals&)>());
  o.add_made<Relay>("o_relay_perang", {}, std::string("r_perang"), std::function<void(Globals&)>());
  o.add_made<Relay>("o_relay_next_riddle", {}, std::string("r_chat"), std::function<void(Globals&)>([](Globals& g) {
                      g.chat += 1;
                      g.respon += 1;
                      g.isi.clear();
                    }));
  o.add_made<Relay>("o_relay_same_riddle", {}, std::string("r_chat"), std::function<void(Globals&)>([](Globals& g) {
                      g.respon += 1;
                      g.isi.clear();
                    }));
  o.add_made<Relay>("o_relay_next_stage", {}, std::string("r_yutup"), std::function<void(Globals&)>([](Globals& g) {
                      g.yutup += 1;
                      if (g.yutup > 5) g.yutup = 1;
                    }));
}

void register_tic_tac_toe(ObjectRegistry& o) {
  o.add<Instance>("bg_tic", {.depth = depths::background});
  o.add<TicHost>("control");
  for (int cell = 0; cell < 9; ++cell)
    o.add_made<TicCell>(std::string(tic::cell_names[static_cast<std::size_t>(cell)]),
                        {.sprite = "tic_cell", .depth = depth_board}, cell);
  o.add<WinBanner>("o_menang", {.depth = depths::button});
  o.add_made<RestartButton>("restart", {.sprite = "tic_restart", .depth = depths::button}, std::string("r_tic2"), 15,
                            ButtonCaption{"MAIN LAGI", 24, -15, true});
}

void register_paper_war(ObjectRegistry& o) {
  o.add<Instance>("bg_perang", {.depth = depths::background});
  o.add<WarController>("o_control_perang");
  o.add<Instance>("o_tentara_1", {.depth = depth_board});
  o.add<Instance>("o_tentara_2", {.depth = depth_board});
  o.add<InkBlot>("o_peluru", {.depth = depth_piece, .touches = {"o_tentara_2"}});
  o.add<InkBlot>("o_peluru_2", {.depth = depth_piece, .touches = {"o_tentara_1"}});
  o.add<StartBattleButton>("o_mulai_pertempuran", {.depth = depths::button});
  o.add_made<RestartButton>("o_ulang_pertempuran", {.depth = depths::button}, std::string("r_perang2"), 5,
                            ButtonCaption{"ULANG", 0, 46, false});
}

void register_pen_race(ObjectRegistry& o) {
  o.add<Track>("o_jalann", {.depth = depths::background});
  o.add_made<PenArrow>("o_arah", {.depth = depth_piece}, 1);
  o.add_made<PenArrow>("o_arah2", {.depth = depth_piece}, 2);
  o.add_made<FingerprintButton>("o_sidik1", {.depth = depths::button}, 1);
  o.add_made<FingerprintButton>("o_sidik2", {.depth = depths::button}, 2);
  o.add_made<TrailMark>("o_garis", {.depth = depth_board}, 1);
  o.add_made<TrailMark>("o_garis2", {.depth = depth_board}, 2);
  o.add<ArenaSwitch>("o_gantiarena", {.depth = depths::button});
}

void register_riddle_chat(ObjectRegistry& o) {
  using Says = ChatBalloon::Says;
  o.add<ChatScreen>("bg_chat", {.depth = depths::background});
  o.add<ChatController>("o_control_chat", {.depth = depths::text});
  o.add_made<ChatBalloon>("o_balon_kiri", {.sprite = "chat_balloon_left", .depth = depths::balloon}, Says::opening);
  o.add_made<ChatBalloon>("o_balon_kanan", {.sprite = "chat_balloon_right", .depth = depths::balloon}, Says::reply);
  o.add_made<ChatBalloon>("o_balon_kiri_2", {.sprite = "chat_balloon_left", .depth = depths::balloon}, Says::follow_up);
  o.add_made<ChatBalloon>("o_balon_kanan_2", {.sprite = "chat_balloon_right", .depth = depths::balloon}, Says::typed);
  o.add_made<ChatBalloon>("o_balon_kiri_3", {.sprite = "chat_balloon_left", .depth = depths::balloon}, Says::reaction);
  for (char letter = 'A'; letter <= 'Z'; ++letter)
    o.add_made<ChatKey>(ChatKey::type_for(letter), {.sprite = "key_letter", .depth = depths::button},
                        ChatKey::Action::letter, letter);
  o.add_made<ChatKey>("s_spasi", {.sprite = "key_space", .depth = depths::button}, ChatKey::Action::space, '\0');
  o.add_made<ChatKey>("s_delete", {.sprite = "key_delete", .depth = depths::button}, ChatKey::Action::erase, '\0');
  o.add_made<ChatKey>("s_enter", {.sprite = "key_enter", .depth = depths::button}, ChatKey::Action::enter, '\0');
}

void register_number_lock(ObjectRegistry& o) {
  o.add<Instance>("bg_yutup", {.depth = depths::background});
  o.add<Mother>("om", {.depth = depths::figure});
  o.add<MotherBalloon>("o_balonbicara", {.depth = depths::balloon});
  o.add<Child>("ou", {.depth = depths::figure - 5});
  o.add<ChildBalloon>("o_balonbicara_mc", {.depth = depths::balloon});
  for (int dial = 1; dial <= 3; ++dial)
    o.add_made<Dial>("key" + std::to_string(dial), {.sprite = "dial", .depth = depths::button}, dial);
  o.add<DialCursor>("cur", {.depth = depths::button});
  o.add<OkButton>("o_oke", {.depth = depths::button});
  o.add<Hand>("o_tangan", {.depth = depths::button - 2});
  o.add<ResultMarker>("benar_salah", {.depth = depths::button - 4});
  o.add<Reward>("oh", {.depth = depths::button - 4});
  o.add<NumberClue>("o_soalangka", {.depth = depths::panel});
  o.add<LockControl>("control_yutup");
}

}  // namespace

void register_bonus_types(ObjectRegistry& objects) {
  register_teacher_and_relays(objects);
  register_tic_tac_toe(objects);
  register_paper_war(objects);
  register_pen_race(objects);
  register_riddle_chat(objects);
  register_number_lock(objects);
}

}  // namespace taveru
