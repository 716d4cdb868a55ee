// The progress store, o_save_score: one instance for the whole run, stepping in every scene.
// It loads the saved value at launch and saves whenever the candidate progress skorN rises
// above highN.
#pragma once

#include <string>

#include "engine/instance.hpp"
#include "engine/progress_storage.hpp"

namespace taveru {

class SaveScore final : public Instance {
 public:
  void on_create(Game& game) override;
  void on_step(Game& game) override;

 private:
  // The stored text cannot be read: say so once and never write over it.
  void keep_in_memory(const ProgressStorage& file, const Violations& problems);
  bool kept_in_memory_ = false;  // the file exists but cannot be read: never write over it
};

}  // namespace taveru
