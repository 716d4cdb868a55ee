// The row panel op_level: its frame follows the selected chapter (rows of five, three or
// two episode buttons).
#pragma once

#include "engine/instance.hpp"

namespace taveru {

// op_level: its frame follows the selected chapter (rows of five, three or two buttons).
class RowPanel final : public Instance {
 public:
  void on_create(Game& game) override;
  void on_step(Game& game) override;
};

}  // namespace taveru
