// The progress store, o_save_score: one instance for the whole run, stepping in every scene.
// It loads the saved value at launch and saves whenever the candidate progress skorN rises
// above highN.
#pragma once

#include "engine/instance.hpp"

namespace taveru {

class SaveScore final : public Instance {
 public:
  void on_create(Game& game) override;
  void on_step(Game& game) override;

 private:
  bool kept_in_memory_ = false;  // the file exists but cannot be read: never write over it
};

}  // namespace taveru
