// The win and game-over screens: each reveals one text, shows ads, and leaves for the menu
// 30 frames after the back key. The win screen turns the episode won into candidate progress.
#pragma once

#include "engine/color.hpp"
#include "engine/instance.hpp"
#include "shell/typewriter.hpp"

namespace taveru {

class ResultText final : public Instance {
 public:
  explicit ResultText(bool win) : win_(win) {}
  void on_create(Game& game) override;
  void on_step(Game& game) override;
  void on_draw(Game& game) override;
  bool typing() const override { return !reveal_.complete(); }
  void on_any_tap_pressed(Game& game, const Tap& tap) override;
  void on_back_pressed(Game& game) override;
  void on_timer(Game& game, int timer) override;

  static constexpr const char* win_text = "SELAMAT#Kamu berhasil menyelesaikan tahap ini";
  static constexpr const char* loss_text = "GAME OVER";
  static constexpr int leave_delay = 30;
  // The small line under the title that says how to go back to the menu, on the win and
  // the game-over screen: the desktop's Esc, or on the phone page its corner button (an
  // arrow at the top left) and the phone's back gesture.
  static constexpr const char* back_hint = "Tekan tombol Kembali (Esc) untuk ke menu";
  static constexpr const char* phone_back_hint =
      "Ketuk panah di pojok kiri atas atau pakai gestur kembali untuk ke menu";
  static constexpr double win_hint_y = 245, loss_hint_y = 360;
  static constexpr Color back_hint_color = Color::rgb(0xFFF7E6);

 private:
  bool win_;
  Typewriter reveal_;
};

}  // namespace taveru
