// Character portraits: a portrait's sprite frame is the character's expression. In an
// episode most portraits take it from an expression table keyed by the scene code, so the
// faces follow how the player's choices are going; elsewhere they slowly cycle.
#pragma once

#include <optional>
#include <string_view>

#include "content/episode_staging.hpp"
#include "engine/instance.hpp"

namespace taveru {

using content::ExpressionTable;

// Which table `portrait` uses in `episode`, as the episode's staging says, or nothing (it
// keeps cycling).
std::optional<ExpressionTable> expression_table(std::string_view portrait, int episode);

// The frame a table gives at `code`, or nothing for a code outside the tree.
std::optional<int> expression_frame(ExpressionTable table, int code);

// True for the codes of the going-badly group.
bool going_badly(int code);

// A portrait with tables: cycles at 0.1 until a chapter is selected, then shows its table.
class TablePortrait final : public Instance {
 public:
  void on_create(Game& game) override;
  void on_step(Game& game) override;
  static constexpr double cycle_speed = 0.1;
};

// omw_untile: always cycles.
class CyclingPortrait final : public Instance {
 public:
  void on_create(Game& game) override;
};

// omw_putri_2: frame 1 once a going-badly code has been seen, whatever the chapter.
class MoodPortrait final : public Instance {
 public:
  void on_create(Game& game) override;
  void on_step(Game& game) override;
};

// o_untile: frame 0, still.
class StillFigure final : public Instance {
 public:
  void on_create(Game& game) override;
};

}  // namespace taveru
