// The riddle chat in r_chat: the controller o_control_chat (its four timers, the hint line,
// the back key), the five chat balloons, and the chat screen's background.
#pragma once

#include "bonus/balloon_text.hpp"
#include "engine/instance.hpp"
#include "engine/sprite_catalog.hpp"
#include "shell/typewriter.hpp"

namespace taveru {

namespace chat {

inline constexpr std::size_t max_typed = 15;  // characters `isi` can hold
inline constexpr int verdict_delay = 100;     // frames from enter to the relay scene

// The five balloon types, hidden until the controller's timers show them.
inline constexpr const char* balloon_types[] = {"o_balon_kiri", "o_balon_kanan", "o_balon_kiri_2", "o_balon_kanan_2",
                                                "o_balon_kiri_3"};

}  // namespace chat

class ChatController final : public Instance {
 public:
  void on_create(Game& game) override;
  void on_step(Game& game) override;
  void on_draw(Game& game) override;
  bool typing() const override { return !hint_.complete(); }
  void on_timer(Game& game, int timer) override;
  void on_back_released(Game& game) override;
  void on_data_reloaded(Game& game) override;

  static constexpr int balloon_frames[] = {50, 150, 250, 350};  // timers 0..3
  const std::string& shown_hint() const { return hint_.tek; }
  // The hint line and the panel it is written on.
  static BalloonText hint_placed();
  static constexpr const char* hint_panel = "chat_hint_panel";

 private:
  Typewriter hint_;  // at, teks_cerita, tek_cerita
};

// One chat balloon: which text it shows, chosen anew every frame while it is shown.
class ChatBalloon final : public Instance {
 public:
  enum class Says { opening, reply, follow_up, typed, reaction };
  explicit ChatBalloon(Says says) : says_(says) {}
  void on_draw(Game& game) override;

  // The text this balloon shows now (empty when there is none).
  std::string text(Game& game) const;
  // Its text and picture when a balloon saying `says` stands at (x, y).
  static BalloonText placed(Says says, double x, double y);
  // The picture's frame for a text of `lines` lines: frames 0, 1, 2 are bodies for one,
  // two and three lines, so a short message gets a short balloon.
  static int body_frame(std::size_t lines, const SpriteDef* picture);

 private:
  static bool from_partner(Says says) { return says != Says::reply && says != Says::typed; }
  Says says_;
};

// bg_chat: the phone's chat screen, with the partner's name in its header.
class ChatScreen final : public Instance {
 public:
  void on_draw(Game& game) override;
  static constexpr const char* partner = "Putri";
};

}  // namespace taveru
