// The win and game-over screens: each reveals one text, shows ads, and leaves for the menu
// 30 frames after the back key. The win screen turns the episode won into candidate progress.
#pragma once

#include "engine/instance.hpp"
#include "shell/typewriter.hpp"

namespace taveru {

class ResultText final : public Instance {
 public:
  explicit ResultText(bool win) : win_(win) {}
  void on_create(Game& game) override;
  void on_step(Game& game) override;
  void on_draw(Game& game) override;
  void on_any_tap_pressed(Game& game, const Tap& tap) override;
  void on_back_pressed(Game& game) override;
  void on_timer(Game& game, int timer) override;

  static constexpr const char* win_text = "SELAMAT#Kamu berhasil menyelesaikan tahap ini";
  static constexpr const char* loss_text = "GAME OVER";
  static constexpr int leave_delay = 30;

 private:
  bool win_;
  Typewriter reveal_;
};

}  // namespace taveru
