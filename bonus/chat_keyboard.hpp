// The riddle chat's on-screen keyboard: 25 letter keys s_aa .. s_zz, the Q key s_qq, the
// space bar s_spasi, s_delete and s_enter. A tap released on a key, or the same key typed
// on a physical keyboard, acts alike: ring, sound, then the key's action.
#pragma once

#include "engine/instance.hpp"

namespace taveru {

class ChatKey final : public Instance {
 public:
  enum class Action { letter, space, erase, enter };
  ChatKey(Action action, char letter) : action_(action), letter_(letter) {}
  void on_create(Game& game) override;
  void on_draw(Game& game) override;
  void on_tap_released(Game& game, const Tap& tap) override;
  void on_key_typed(Game& game, const TypedKey& key) override;
  void on_timer(Game& game, int timer) override;

  // The type name of the key for a capital letter: 'A' -> "s_aa".
  static std::string type_for(char letter);

 private:
  bool answers(const TypedKey& key) const;
  void press(Game& game, double ring_x, double ring_y);
  void judge(Game& game);
  Action action_;
  char letter_;  // the letter it types, for Action::letter
};

}  // namespace taveru
