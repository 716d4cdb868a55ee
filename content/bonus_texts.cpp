// Bonus text lookups.
#include "content/bonus_texts.hpp"

#include <cmath>

namespace taveru::content {

namespace {

// The 0-based index of a whole number from 1 to count, or -1.
int index_of(double number, int count) {
  if (!(number >= 1 && number <= count) || number != std::floor(number)) return -1;
  return static_cast<int>(number) - 1;
}

template <class T, std::size_t N>
const T* at(const std::array<T, N>& items, double number) {
  const int i = index_of(number, static_cast<int>(N));
  return i < 0 ? nullptr : &items[static_cast<std::size_t>(i)];
}

}  // namespace

const std::string* BonusTexts::instruction(double cara) const { return at(instructions, cara); }
const Riddle* BonusTexts::riddle(double chat) const { return at(riddles, chat); }
const Reaction* BonusTexts::reaction(double respon) const { return at(reactions, respon); }
const Stage* BonusTexts::stage(double yutup) const { return at(stages, yutup); }

}  // namespace taveru::content
