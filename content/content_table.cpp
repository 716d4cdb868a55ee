// The dense content grid and its builder.
#include "content/content_table.hpp"

#include <utility>

namespace taveru::content {

namespace {

constexpr std::array<std::string_view, slot_count> slot_names = {
    "narration", "text_org", "text_ku", "text_org2", "text_ku2", "text_kiri", "text_kanan", "pil_a", "pil_b", "pil_c"};

// Cell of a key in the grid, or -1 when any part lies outside it.
int cell_of(int episode, int code, Slot slot) noexcept {
  if (episode < 1 || episode > episode_count) return -1;
  const int code_index = story::code_index(code);
  if (code_index < 0) return -1;
  const auto s = static_cast<std::size_t>(slot);
  if (s >= slot_count) return -1;
  const auto codes = static_cast<int>(story::all_codes.size());
  return ((episode - 1) * codes + code_index) * static_cast<int>(slot_count) + static_cast<int>(s);
}

}  // namespace

std::optional<Slot> slot_from_name(std::string_view name) {
  for (std::size_t i = 0; i < slot_count; ++i) {
    if (slot_names[i] == name) return all_slots[i];
  }
  return std::nullopt;
}

std::string_view slot_name(Slot slot) {
  const auto s = static_cast<std::size_t>(slot);
  return s < slot_count ? slot_names[s] : std::string_view{};
}

ContentTable::ContentTable() { cells_.fill(-1); }

const std::string* ContentTable::find(int episode, int code, Slot slot) const noexcept {
  const int cell = cell_of(episode, code, slot);
  if (cell < 0) return nullptr;
  const std::int16_t at = cells_[static_cast<std::size_t>(cell)];
  return at < 0 ? nullptr : &entries_[static_cast<std::size_t>(at)].text;
}

ContentTableBuilder::ContentTableBuilder() : cells_(ContentTable::cell_count) {}

bool ContentTableBuilder::add(int episode, int code, Slot slot, std::string text) {
  const int cell = cell_of(episode, code, slot);
  if (cell < 0 || cells_[static_cast<std::size_t>(cell)]) return false;
  cells_[static_cast<std::size_t>(cell)] = std::move(text);
  return true;
}

ContentTable ContentTableBuilder::build() {
  static_assert(ContentTable::cell_count < 32768, "cell positions must fit the int16 index");
  ContentTable table;
  const std::size_t codes = story::all_codes.size();
  for (std::size_t cell = 0; cell < cells_.size(); ++cell) {
    if (!cells_[cell]) continue;
    ContentEntry entry;
    entry.episode = static_cast<int>(cell / (codes * slot_count)) + 1;
    entry.code = story::all_codes[(cell / slot_count) % codes];
    entry.slot = all_slots[cell % slot_count];
    entry.text = std::move(*cells_[cell]);
    table.cells_[cell] = static_cast<std::int16_t>(table.entries_.size());
    table.entries_.push_back(std::move(entry));
  }
  cells_.assign(ContentTable::cell_count, std::nullopt);
  return table;
}

}  // namespace taveru::content
