// The bounded cache: the oldest entry goes first, by count and by weight, the newest always
// stays, and values that own something let go of it exactly once when their entry leaves.
#include "engine/bounded_cache.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace taveru::testing {
namespace {

// Looking up "a" before "c" arrives makes "b" the entry used longest ago, so with room for two it
// is "b" that leaves. Without that lookup "a" would go, as the first one stored.
TEST(BoundedCache, DropsTheEntryUsedLongestAgo) {
  BoundedCache<int> cache(2);
  cache.insert("a", 1);
  cache.insert("b", 2);
  ASSERT_NE(cache.find("a"), nullptr);  // "a" is now the most recent
  cache.insert("c", 3);
  EXPECT_EQ(cache.size(), 2u);
  EXPECT_EQ(cache.find("b"), nullptr);
  ASSERT_NE(cache.find("a"), nullptr);
  EXPECT_EQ(*cache.find("a"), 1);
  EXPECT_EQ(*cache.find("c"), 3);

  cache.clear();
  EXPECT_EQ(cache.size(), 0u);
  EXPECT_EQ(cache.find("a"), nullptr);
  cache.insert("a", 4);  // its key is free again
  EXPECT_EQ(*cache.find("a"), 4);
}

// One step of a case: store a key with a weight, look a key up, peek at it, or clear.
struct Step {
  enum Kind { insert, find, contains, clear } kind;
  char key = 0;
  std::size_t weight = 0;
};
// Only a store carries a weight; the steps made by use, peek and wipe leave it at 0, and the loop
// that runs them never reads it.
Step put(char key, std::size_t weight) { return {Step::insert, key, weight}; }
Step use(char key) { return {Step::find, key}; }
Step peek(char key) { return {Step::contains, key}; }
const Step wipe{Step::clear};

TEST(BoundedCache, StaysWithinItsCountAndWeightButKeepsTheNewestHoweverHeavy) {
  struct Case {
    const char* what;
    std::size_t max_entries, max_weight;
    std::vector<Step> steps;
    std::string kept;
    std::size_t weight;
  };
  // Each row gives the count bound, the weight bound, the steps, the keys that must remain and
  // their total weight. For the heavy newcomer, 3+3+3+8 is 17, and dropping a, b and c in turn
  // gives 14, 11 and then 8, the first total within 10. A lone entry of 20 stays over the bound
  // because it is the newest.
  const Case cases[] = {
      {"too heavy: the oldest goes", 10, 10, {put('a', 3), put('b', 3), put('c', 3), put('d', 3)}, "bcd", 9},
      {"exactly at the bound: all stay", 10, 10, {put('a', 5), put('b', 5)}, "ab", 10},
      {"a lookup saves an entry", 10, 10, {put('a', 3), put('b', 3), put('c', 3), use('a'), put('d', 3)}, "acd", 9},
      {"a peek saves nothing", 10, 10, {put('a', 3), put('b', 3), put('c', 3), peek('a'), put('d', 3)}, "bcd", 9},
      {"a heavy newcomer drops as many as it takes",
       10,
       10,
       {put('a', 3), put('b', 3), put('c', 3), put('d', 8)},
       "d",
       8},
      {"the newest stays, however heavy", 10, 10, {put('a', 3), put('b', 3), put('c', 20)}, "c", 20},
      {"a heavy newest goes once it is not the newest", 10, 10, {put('a', 20), put('b', 1)}, "b", 1},
      {"the count bounds light entries", 2, 10, {put('a', 1), put('b', 1), put('c', 1)}, "bc", 2},
      {"the count bounds weightless entries", 3, 0, {put('a', 0), put('b', 0), put('c', 0), put('d', 0)}, "bcd", 0},
      {"unbounded weight: only the count",
       2,
       BoundedCache<int>::unbounded,
       {put('a', 1000), put('b', 1000)},
       "ab",
       2000},
      {"clearing forgets the weight", 10, 10, {put('a', 9), wipe, put('b', 9), put('c', 1)}, "bc", 10},
  };
  for (const Case& c : cases) {
    BoundedCache<int> cache(c.max_entries, c.max_weight);
    std::string seen;
    for (const Step& step : c.steps) {
      const std::string key(1, step.key);
      switch (step.kind) {
        case Step::insert:
          // The value stored is the key's own character, so a mixed-up entry shows at once; insert
          // hands back the stored value.
          EXPECT_EQ(cache.insert(key, step.key, step.weight), step.key) << c.what;
          seen += step.key;
          break;
        case Step::find:
          // Fatal, because the next line dereferences what a second lookup returns.
          ASSERT_NE(cache.find(key), nullptr) << c.what;
          EXPECT_EQ(*cache.find(key), step.key) << c.what;
          break;
        case Step::contains:
          EXPECT_TRUE(cache.contains(key)) << c.what;
          break;
        case Step::clear:
          cache.clear();
          break;
      }
    }
    // Goes over every key the case stored, not just the survivors, so an entry that should have
    // been dropped but is still there fails too.
    for (const char key : seen) {
      const bool expected = c.kept.find(key) != std::string::npos;
      EXPECT_EQ(cache.contains(std::string(1, key)), expected) << c.what << ": " << key;
    }
    EXPECT_EQ(cache.size(), c.kept.size()) << c.what;
    EXPECT_EQ(cache.weight(), c.weight) << c.what;
  }
}

TEST(BoundedCache, TrimsToAWeightByDroppingTheOldestButNotTheNewestKept) {
  struct Case {
    const char* what;
    std::size_t weight, keep_newest;
    std::string kept;
  };
  // Entries a, b, c, d of weight 3 each (12), used in that order.
  const Case cases[] = {
      {"already within", 12, 0, "abcd"},    {"just under drops the oldest", 11, 0, "bcd"},
      {"room for two", 6, 0, "cd"},         {"nothing left", 0, 0, ""},
      {"the newest kept stay", 0, 2, "cd"}, {"keeping more than there are drops none", 0, 9, "abcd"},
  };
  for (const Case& c : cases) {
    // Bounded by count alone, so all four entries, 12 in weight, are still in when the trim
    // starts.
    BoundedCache<int> cache(10);
    for (const char key : std::string("abcd")) cache.insert(std::string(1, key), key, 3);
    // At 11 the total of 12 is one too much: "a" goes and 9 remains. At 0 with two to keep, the
    // trim stops at "c" and "d" although 6 is still over the weight asked for.
    cache.trim_to(c.weight, c.keep_newest);
    std::string kept;
    for (const char key : std::string("abcd")) {
      if (cache.contains(std::string(1, key))) kept += key;
    }
    EXPECT_EQ(kept, c.kept) << c.what;
    // Dropped entries must take their weight with them: 3 for each one left.
    EXPECT_EQ(cache.weight(), 3 * kept.size()) << c.what;
  }
}

TEST(BoundedCache, AnOwningValueIsLetGoExactlyOnceWhenItsEntryLeaves) {
  // Like a texture handle: the deleter is what must run once per dropped value.
  std::vector<int> released;
  // The deleter logs the value before freeing it, through a pointer to the list, so the list has
  // to outlive every handle that refers to it.
  struct Release {
    std::vector<int>* log;
    void operator()(int* p) const {
      log->push_back(*p);
      delete p;
    }
  };
  using Owned = std::unique_ptr<int, Release>;
  const auto make = [&](int n) { return Owned(new int(n), Release{&released}); };
  {
    // The inner block ends the cache's life before the last check, while the list of released
    // values is still there to read.
    BoundedCache<Owned> cache(10, 5);
    cache.insert("a", make(1), 3);
    cache.insert("b", make(2), 3);  // too heavy together: "a" goes
    EXPECT_EQ(released, std::vector<int>{1});
    cache.insert("failed", Owned(nullptr, Release{&released}));  // stands for a picture that failed
    // Two kinds of null are told apart here: a null result would mean no such entry, while a found
    // entry may hold an empty handle.
    const Owned* failed = cache.find("failed");
    ASSERT_NE(failed, nullptr) << "an empty value is still an entry";
    EXPECT_EQ(failed->get(), nullptr);
    ASSERT_NE(cache.find("b"), nullptr);
    EXPECT_EQ(**cache.find("b"), 2) << "kept values are not let go";
    EXPECT_EQ(released.size(), 1u);

    cache.clear();
    // The empty handle adds nothing to the list, since unique_ptr does not call its deleter on
    // null.
    EXPECT_EQ(released, (std::vector<int>{1, 2}));
    // Leaves one live value in the cache, so its destructor has something to release.
    cache.insert("c", make(3), 1);
  }
  EXPECT_EQ(released, (std::vector<int>{1, 2, 3})) << "the cache's end lets go of what it held";
}

}  // namespace
}  // namespace taveru::testing
