// The look at TOML nesting before parsing: every way TOML nests is counted, and nothing
// that only looks like nesting (dots in numbers and strings, brackets in comments and
// multi-line strings) is, so the game's own files are never refused.
#include "engine/toml_nesting.hpp"

#include <gtest/gtest.h>
#include <toml++/toml.h>

#include <optional>
#include <string>

namespace taveru {
namespace {

using namespace std::string_literals;

struct NestingCase {
  const char* what;
  std::string text;
  std::optional<std::size_t> deep_line;  // at a limit of 3 levels
  bool valid_toml = true;                // the parser takes the text (shows the row is fair)
};

TEST(TomlNesting, CountsEveryKindOfNestingAndNothingElse) {
  const NestingCase cases[] = {
      {"a game file", "episode = 1\n[scene.21]\nnarration = \"a.b.c.d. [x] {y}\"\n", std::nullopt},
      {"dots in numbers", "a = 1.5\nb = [1.5, 2.5, 3.5, 4.5, 5.5]\nc = 1e5\n", std::nullopt},
      {"dots inside quoted keys", "\"a.b.c.d\" = 1\n'e.f.g.h' = 2\n", std::nullopt},
      {"brackets inside a string", "a = \"[[[[{{{{\"\nb = 'x.y.z.w'\n", std::nullopt},
      {"an escaped quote", "a = \"\\\" x.y.z.w = [[[[\"\n", std::nullopt},
      {"a multi-line string", "a = \"\"\"\nx.y.z.w = 1\n[p.q.r.s]\n\"\"\"\n", std::nullopt},
      {"a multi-line literal", "a = '''\n[a.b.c.d]\n'''\n", std::nullopt},
      {"quotes closing a multi-line string", "a = \"\"\"x\"\"\"\"\"\nb.c = 1\n", std::nullopt},
      {"comments", "# [a.b.c.d.e]\na = 1 # x.y.z.w = [[[[\n", std::nullopt},
      {"a date with a time", "a = 1979-05-27 07:32:00.999\nb.c = 1\n", std::nullopt},
      {"an array over lines", "a = [\n  1, # c.d.e.f\n  [2],\n]\nb.c = 2\n", std::nullopt},
      {"a byte-order mark",
       "\xEF\xBB\xBF"
       "a.b = 1\n",
       std::nullopt},
      {"a dotted key", "x = 1\na.b.c.d = 1\n", 2},
      {"a table header", "\n\n[a.b.c.d]\n", 3},
      {"a header and a key under it", "[a.b]\nc = 1\nc2.d = 1\n", 3},
      {"an array of tables", "[[a.b.c]]\n", 1},
      {"nested arrays", "a = [[[1]]]\n", 1},
      {"nested inline tables", "a = {b = {c = {d = 1}}}\n", 1},
      {"a dotted key in a table in an array", "a = [{b.c = 1}]\n", 1},
      {"spaces around the dots", "a . b . c . d = 1\n", 1},
      {"quoted parts", "\"a\".'b'.\"c\".d = 1\n", 1},
      {"after a multi-line string", "a = \"\"\"\n[\n\"\"\"\nb.c.d.e = 1\n", 4},
      {"after a line it cannot read", "???\na.b.c.d = 1\n", 2, false},
  };
  for (const NestingCase& c : cases) {
    EXPECT_EQ(line_nesting_too_deep(c.text, 3), c.deep_line) << c.what;
    bool parsed = true;
    try {
      (void)toml::parse(c.text);
    } catch (const toml::parse_error&) {
      parsed = false;
    }
    EXPECT_EQ(parsed, c.valid_toml) << c.what;
  }
}

TEST(TomlNesting, AKeyThousandsOfPartsDeepIsFoundOnItsLine) {
  std::string deep = "x";
  for (int i = 0; i < 35000; ++i) deep += ".a";
  EXPECT_EQ(line_nesting_too_deep("a = 1\n" + deep + " = 1\n"), 2u);
  EXPECT_EQ(line_nesting_too_deep("[" + deep + "]\n"), 1u);
  EXPECT_EQ(line_nesting_too_deep("v = " + std::string(35000, '[')), 1u);
}

}  // namespace
}  // namespace taveru
