// The scene director ctrl_text_kamar: paces one episode scene at one scene code. It arms
// its schedule when the scene opens, reveals the narration, brings in the speakers with
// their balloons, opens the choices on a tap, ends the episode at an ending code, shows and
// hides the episode's figures as its staging says and answers the back key.
#pragma once

#include "engine/instance.hpp"
#include "shell/typewriter.hpp"

namespace taveru {

class SceneDirector final : public Instance {
 public:
  void on_create(Game& game) override;
  void on_step(Game& game) override;
  void on_draw(Game& game) override;
  bool typing() const override { return !narration_.complete(); }
  void on_timer(Game& game, int timer) override;
  void on_any_tap_pressed(Game& game, const Tap& tap) override;
  void on_back_pressed(Game& game) override;
  void on_data_reloaded(Game& game) override;

  const Typewriter& narration() const { return narration_; }
  int cr() const { return cr_; }

 private:
  void open_choices(Game& game, bool with_c);
  Typewriter narration_;
  int cr_ = 0;  // 0: narration at its upper position, 1: moved away
};

}  // namespace taveru
