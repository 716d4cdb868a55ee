// Relay scenes (r_tic2, r_perang2, r_extra_chat, r_extra_chat2, r_yutup2): their one
// instance asks for the next scene and then adjusts the globals, which the next scene's
// creation handlers already see.
#pragma once

#include <functional>
#include <string>

#include "engine/instance.hpp"
#include "shell/globals.hpp"

namespace taveru {

class Relay final : public Instance {
 public:
  Relay(std::string next, std::function<void(Globals&)> adjust) : next_(std::move(next)), adjust_(std::move(adjust)) {}
  void on_create(Game& game) override;

 private:
  std::string next_;
  std::function<void(Globals&)> adjust_;
};

}  // namespace taveru
