// The bonus games' texts: the teacher's three instructions, the riddle chat's eleven
// riddles and five reactions, and the number-lock puzzle's five stages. Built once by the
// bonus loader, then only read.
#pragma once

#include <array>
#include <string>

namespace taveru::content {

inline constexpr int instruction_count = 3;  // by `cara`: tic-tac-toe, paper war, pen race
inline constexpr int riddle_count = 11;      // by `chat`
inline constexpr int reaction_count = 5;     // by `respon`
inline constexpr int stage_count = 5;        // by `yutup`

struct Riddle {
  std::string opening;    // Putri's first message
  std::string reply;      // Veru's scripted answer
  std::string follow_up;  // Putri's riddle or veiled wish
  std::string hint;       // the line that tells the player what to type
  std::string answer;     // what must be typed, exactly
};

struct Reaction {
  std::string loving;  // after a right answer
  std::string angry;   // after a wrong one
};

struct Stage {
  std::string request;          // the child's line, one "#" line break
  std::string question;         // the mother's question
  std::array<int, 3> digits{};  // the answer, one digit per dial
};

struct BonusTexts {
  std::array<std::string, instruction_count> instructions;
  std::array<Riddle, riddle_count> riddles;
  std::array<Reaction, reaction_count> reactions;
  std::array<Stage, stage_count> stages;

  // Lookups by the game's 1-based numbers; nullptr outside the range, so a stray value of
  // a global shows nothing rather than failing.
  const std::string* instruction(double cara) const;
  const Riddle* riddle(double chat) const;
  const Reaction* reaction(double respon) const;
  const Stage* stage(double yutup) const;
};

}  // namespace taveru::content
