// The story texts of all episodes, keyed by (episode, scene code, slot). Built once by the
// loader, then only read: a lookup is an index into a dense grid, so drawing a scene never
// allocates or searches.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/choice_tree.hpp"
#include "content/episode_staging.hpp"

namespace taveru::content {

// The places a scene shows text, in the order a scene shows them.
enum class Slot : std::uint8_t {
  narration,
  text_org,
  text_ku,
  text_org2,
  text_ku2,
  text_kiri,
  text_kanan,
  pil_a,
  pil_b,
  pil_c
};

inline constexpr std::size_t slot_count = 10;
inline constexpr std::array<Slot, slot_count> all_slots = {
    Slot::narration, Slot::text_org,   Slot::text_ku, Slot::text_org2, Slot::text_ku2,
    Slot::text_kiri, Slot::text_kanan, Slot::pil_a,   Slot::pil_b,     Slot::pil_c};

// The slot a file key names ("narration", "pil_a", ...), or nothing for an unknown name.
std::optional<Slot> slot_from_name(std::string_view name);

// The key a slot has in the episode files; empty for a value outside the enum.
std::string_view slot_name(Slot slot);

// One text of the table.
struct ContentEntry {
  int episode = 0;
  int code = 0;
  Slot slot = Slot::narration;
  std::string text;
};

class ContentTable {
 public:
  ContentTable();

  // The text at (episode, code, slot), or nullptr when there is none: an episode outside
  // 1..episode_count, a code outside the tree, or a slot that scene does not fill.
  const std::string* find(int episode, int code, Slot slot) const noexcept;

  // Number of entries.
  std::size_t size() const noexcept { return entries_.size(); }

  // All entries ordered by episode, then code (numerically), then slot (enum order).
  std::span<const ContentEntry> entries() const noexcept { return entries_; }

  static constexpr std::size_t cell_count = episode_count * story::all_codes.size() * slot_count;

 private:
  friend class ContentTableBuilder;

  std::vector<ContentEntry> entries_;
  // Per (episode, code index, slot) cell, the entry's position in entries_, or -1.
  // Cells run in the same order as entries_, which is what keeps entries() sorted.
  std::array<std::int16_t, cell_count> cells_;
};

// Collects entries in any order and produces the finished table. Used by the loader and
// by tests that need a small table.
class ContentTableBuilder {
 public:
  ContentTableBuilder();

  // Adds one text; false (and nothing added) when the key is outside the tree or taken.
  bool add(int episode, int code, Slot slot, std::string text);

  // Hands over the finished table; the builder is empty afterwards.
  ContentTable build();

 private:
  std::vector<std::optional<std::string>> cells_;
};

}  // namespace taveru::content
