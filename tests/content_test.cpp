// Content table, loader and rule checks: lookups, the rules against one broken fixture per
// kind of fault, the JSON dump, and the real episode files.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "content/content_checks.hpp"
#include "content/content_dump.hpp"
#include "content/content_loader.hpp"
#include "content/content_table.hpp"

namespace taveru::content {
namespace {

const std::filesystem::path fixtures = std::filesystem::path(TAVERU_TEST_FIXTURES) / "content";

std::string listed(const std::vector<Violation>& violations) {
  std::string out;
  for (const Violation& v : violations) out += "\n  " + v.to_string();
  return out;
}

// The "valid" fixture: episodes 1, 3, 4 and 13, short but complete.
LoadResult load_valid() { return load_episode_content(fixtures / "valid", {{1, 3, 4, 13}}); }

TEST(ContentTable, FindsLoadedTextsAndNothingOutsideThem) {
  const LoadResult loaded = load_valid();
  ASSERT_TRUE(loaded.violations.empty()) << listed(loaded.violations);
  // 80 entries in episode 1, 87 in 3, 109 in 4 (side speakers), 97 in 13.
  EXPECT_EQ(loaded.table.size(), 373u);

  const ContentTable& table = loaded.table;
  ASSERT_NE(table.find(1, 0, Slot::narration), nullptr);
  EXPECT_EQ(*table.find(1, 0, Slot::narration), "Veru sampai di adegan 0.##Tips: pilih yang sopan ya!");
  ASSERT_NE(table.find(13, 22, Slot::text_org), nullptr);
  EXPECT_EQ(*table.find(13, 22, Slot::text_org), "Putri, aku mau bilang\u2026");
  ASSERT_NE(table.find(4, 222, Slot::text_kanan), nullptr);
  EXPECT_EQ(*table.find(4, 222, Slot::text_kanan), "Mantap, Ver!");

  struct Miss {
    int episode, code;
    Slot slot;
  };
  const Miss misses[] = {
      {0, 0, Slot::narration},  {16, 0, Slot::narration},   {-1, 0, Slot::narration},      {1, 4, Slot::narration},
      {1, 99, Slot::narration}, {1, 1000, Slot::narration}, {1, -1, Slot::narration},      {1, 11, Slot::text_ku},
      {1, 0, Slot::text_kiri},  {2, 0, Slot::narration},    {1, 0, static_cast<Slot>(10)},
  };
  for (const Miss& m : misses) {
    EXPECT_EQ(table.find(m.episode, m.code, m.slot), nullptr)
        << "episode " << m.episode << " code " << m.code << " slot " << static_cast<int>(m.slot);
  }
}

TEST(ContentTable, EntriesRunByEpisodeThenNumericCodeThenSlot) {
  ContentTableBuilder builder;
  EXPECT_TRUE(builder.add(2, 0, Slot::narration, "d"));
  EXPECT_TRUE(builder.add(1, 11, Slot::text_org, "c"));
  EXPECT_TRUE(builder.add(1, 3, Slot::pil_c, "b"));
  EXPECT_TRUE(builder.add(1, 3, Slot::narration, "a"));
  EXPECT_TRUE(builder.add(1, 0, Slot::pil_a, "start"));
  EXPECT_FALSE(builder.add(1, 3, Slot::narration, "taken"));
  EXPECT_FALSE(builder.add(1, 4, Slot::narration, "no such code"));
  EXPECT_FALSE(builder.add(16, 0, Slot::narration, "no such episode"));
  const ContentTable table = builder.build();

  std::vector<std::string> order;
  for (const ContentEntry& e : table.entries()) {
    order.push_back(std::to_string(e.episode) + "/" + std::to_string(e.code) + "/" + std::string(slot_name(e.slot)) +
                    "=" + e.text);
  }
  const std::vector<std::string> expected = {"1/0/pil_a=start", "1/3/narration=a", "1/3/pil_c=b", "1/11/text_org=c",
                                             "2/0/narration=d"};
  EXPECT_EQ(order, expected);
}

TEST(ContentTable, SlotNamesAreTheFileKeys) {
  const std::array<std::string_view, slot_count> names = {"narration", "text_org",   "text_ku", "text_org2", "text_ku2",
                                                          "text_kiri", "text_kanan", "pil_a",   "pil_b",     "pil_c"};
  for (std::size_t i = 0; i < slot_count; ++i) {
    EXPECT_EQ(slot_name(all_slots[i]), names[i]);
    EXPECT_EQ(slot_from_name(names[i]), all_slots[i]);
  }
  EXPECT_EQ(slot_from_name("Narration"), std::nullopt);
  EXPECT_EQ(slot_from_name("text_kamu"), std::nullopt);
  EXPECT_EQ(slot_from_name(""), std::nullopt);
}

TEST(ContentChecks, LengthCountsCharactersNotBytes) {
  // pil_b takes 4..39 characters; the ellipsis is three bytes but one character.
  EXPECT_NE(check_length(Slot::pil_b, "Ya\u2026"), std::nullopt);
  EXPECT_EQ(check_length(Slot::pil_b, "Yah\u2026"), std::nullopt);
  EXPECT_EQ(check_length(Slot::pil_b, std::string(38, 'a') + "\u2026"), std::nullopt);
  const auto too_long = check_length(Slot::pil_b, std::string(39, 'a') + "\u2026");
  ASSERT_NE(too_long, std::nullopt);
  EXPECT_NE(too_long->find("length 40"), std::string::npos) << *too_long;
}

TEST(ContentChecks, ExpectedEntriesAddUpToTheGameTotals) {
  const std::array<int, slot_count> totals = {300, 300, 262, 111, 112, 8, 8, 105, 105, 75};
  for (std::size_t i = 0; i < slot_count; ++i) {
    int count = 0;
    for (int episode = 1; episode <= content::episode_count; ++episode) {
      for (int code : story::all_codes) count += entry_expected(episode, code, all_slots[i]) ? 1 : 0;
    }
    EXPECT_EQ(count, totals[i]) << slot_name(all_slots[i]);
  }
}

// One fixture folder per kind of fault; each holds otherwise valid episodes, so the fault
// must be the one and only violation reported.
struct FaultCase {
  const char* folder;
  std::vector<int> required;
  const char* file;
  const char* key;
  const char* rule;  // a part of the rule's wording
};

std::ostream& operator<<(std::ostream& out, const FaultCase& c) { return out << c.folder; }

class ContentFault : public testing::TestWithParam<FaultCase> {};

TEST_P(ContentFault, ReportsExactlyThisViolation) {
  const FaultCase& c = GetParam();
  const LoadResult loaded = load_episode_content(fixtures / c.folder, {c.required});
  ASSERT_EQ(loaded.violations.size(), 1u) << listed(loaded.violations);
  const Violation& v = loaded.violations.front();
  EXPECT_EQ(v.file, c.file) << v.to_string();
  EXPECT_EQ(v.key, c.key) << v.to_string();
  EXPECT_NE(v.rule.find(c.rule), std::string::npos) << v.to_string();
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ContentFault,
    testing::Values(FaultCase{"parse_error", {}, "ep01.toml", "line 8", "TOML parse error"},
                    FaultCase{"invalid_utf8", {}, "ep01.toml", "line 9", "invalid UTF-8"},
                    FaultCase{"unknown_top_key", {1}, "ep01.toml", "judul", "unknown top-level key"},
                    FaultCase{"episode_missing", {}, "ep01.toml", "episode", "missing"},
                    FaultCase{"episode_out_of_range", {}, "ep01.toml", "episode", "from 1 to 15"},
                    FaultCase{"episode_as_text", {}, "ep01.toml", "episode", "from 1 to 15"},
                    FaultCase{"episode_name_mismatch", {1}, "ep02.toml", "episode", "file name says 2"},
                    FaultCase{"duplicate_episode", {1}, "ep01b.toml", "episode", "already given by ep01.toml"},
                    FaultCase{"valid", {1, 2, 3, 4, 13}, "valid", "episode 2", "missing"},
                    FaultCase{"not_a_string", {1}, "ep01.toml", "scene.2.pil_a", "must be a string"},
                    FaultCase{"unknown_code", {1}, "ep01.toml", "scene.4", "unknown code"},
                    FaultCase{"unknown_slot", {1}, "ep01.toml", "scene.0.text_kamu", "unknown slot"},
                    FaultCase{"empty_text", {1}, "ep01.toml", "scene.21.text_org2", "empty text"},
                    FaultCase{"missing_entry", {1}, "ep01.toml", "scene.32.pil_c", "missing"},
                    FaultCase{"extra_entry", {1}, "ep01.toml", "scene.11.text_ku", "must not exist here"},
                    FaultCase{"too_long", {1}, "ep01.toml", "scene.3.narration", "length 121 not in 11..120"},
                    FaultCase{"too_short", {1}, "ep01.toml", "scene.22.pil_b", "length 3 not in 4..39"},
                    FaultCase{"apostrophe", {1}, "ep01.toml", "scene.1.text_org", "characters not allowed: '"},
                    FaultCase{"accented_letter", {1}, "ep01.toml", "scene.2.text_ku", "characters not allowed: U+00E9"},
                    FaultCase{"stray_spaces", {1}, "ep01.toml", "scene.31.text_org", "stray spaces"},
                    FaultCase{"hash_not_allowed", {1}, "ep01.toml", "scene.1.narration", "'#' not allowed here"},
                    FaultCase{"hash_note_single", {1}, "ep01.toml", "scene.11.narration", "exactly one '##'"},
                    FaultCase{"hash_line_double", {3}, "ep03.toml", "scene.211.narration", "exactly one single '#'"},
                    FaultCase{"three_dots", {1}, "ep01.toml", "scene.23.text_org", "three dots"},
                    FaultCase{"label_full_stop", {1}, "ep01.toml", "scene.22.pil_b", "without a full stop"},
                    FaultCase{"ellipsis_outside", {1}, "ep01.toml", "scene.0.text_ku", "ellipsis only in"},
                    FaultCase{"ellipsis_twice",
                              {13},
                              "ep13.toml",
                              "scene.*.text_org",
                              "exactly one entry of this slot in episode 13 (found 2)"},
                    FaultCase{
                        "side_remark_differs", {4}, "ep04.toml", "scene.31.text_kiri", "repeat the remark at code 23"},
                    FaultCase{"side_remark_repeated", {4}, "ep04.toml", "scene.222.text_kanan", "its own remark"}),
    [](const testing::TestParamInfo<FaultCase>& info) {
      return std::string(info.param.folder) + (info.param.required.size() > 1 ? "_with_episode_2" : "");
    });

TEST(ContentLoader, ReportsFileKeyRuleAndKeepsOnlyValidEntries) {
  const LoadResult loaded = load_episode_content(fixtures / "apostrophe", {{1}});
  ASSERT_EQ(loaded.violations.size(), 1u) << listed(loaded.violations);
  EXPECT_EQ(loaded.violations.front().to_string(), "ep01.toml: scene.1.text_org: characters not allowed: '");
  EXPECT_EQ(loaded.table.find(1, 1, Slot::text_org), nullptr);
  EXPECT_NE(loaded.table.find(1, 1, Slot::narration), nullptr);
  EXPECT_EQ(loaded.table.size(), 79u);
}

TEST(ContentDump, OneJsonObjectPerLineWithEscapes) {
  ContentTableBuilder builder;
  builder.add(1, 3, Slot::pil_c, "Ok");
  builder.add(1, 0, Slot::narration, "Kata \"dia\" \\ a\nb\t\x01 Diam\u2026");
  std::ostringstream out;
  dump_content_json(builder.build(), out);
  EXPECT_EQ(out.str(),
            "{\"episode\":1,\"code\":0,\"slot\":\"narration\","
            "\"text\":\"Kata \\\"dia\\\" \\\\ a\\nb\\t\\u0001 Diam\u2026\"}\n"
            "{\"episode\":1,\"code\":3,\"slot\":\"pil_c\",\"text\":\"Ok\"}\n");
}

// The shipped episodes: all fifteen, every entry they must have and nothing else.
TEST(RealContent, AllEpisodesLoadWithoutViolations) {
  const LoadResult loaded = load_episode_content(std::filesystem::path(TAVERU_SOURCE_CONTENT) / "episodes");
  EXPECT_TRUE(loaded.violations.empty()) << loaded.violations.size() << " violations:" << listed(loaded.violations);
  EXPECT_EQ(loaded.table.size(), 1386u);
}

}  // namespace
}  // namespace taveru::content
