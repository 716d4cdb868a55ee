// A map from text keys to values that keeps at most a fixed number of entries and, when
// entries are given a weight, at most a fixed total weight, dropping the ones used longest
// ago. The runtime's caches of things computed from text use it, so a game that shows ever
// new texts (a typewriter makes one a frame) never grows without end; the SDL backend keeps
// its textures in it, weighed in pixels, each value destroying its texture when dropped.
#pragma once

#include <cassert>
#include <cstddef>
#include <limits>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace taveru {

template <typename Value>
class BoundedCache {
 public:
  static constexpr std::size_t unbounded = std::numeric_limits<std::size_t>::max();

  explicit BoundedCache(std::size_t max_entries, std::size_t max_weight = unbounded)
      : max_entries_(max_entries), max_weight_(max_weight) {
    assert(max_entries > 0 && "a BoundedCache needs room for at least one entry");
  }
  BoundedCache(const BoundedCache&) = delete;
  BoundedCache& operator=(const BoundedCache&) = delete;

  // The value stored under `key`, now the most recently used; nullptr when there is none.
  // The pointer stays valid until the entry is dropped.
  Value* find(std::string_view key) {
    const auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, it->second);
    return &it->second->value;
  }

  // Whether `key` is stored, leaving the order of use as it is.
  bool contains(std::string_view key) const { return index_.find(key) != index_.end(); }

  // Stores `value` under `key` (which must not be stored yet) with `weight`, then drops the
  // entries used longest ago while there are too many or they weigh too much. The new entry
  // always stays, however heavy: its caller is about to use it. Returns the stored value.
  Value& insert(std::string_view key, Value value, std::size_t weight = 0) {
    assert(!contains(key) && "insert a key only after find missed it");
    order_.push_front(Entry{std::string(key), std::move(value), weight});
    // The index's keys view the strings in the list, whose nodes never move.
    index_.emplace(order_.front().key, order_.begin());
    weight_ += weight;
    while (order_.size() > 1 && (order_.size() > max_entries_ || weight_ > max_weight_)) drop_oldest();
    return order_.front().value;
  }

  // Drops the entries used longest ago while all weigh more than `weight`, but never the
  // `keep_newest` most recently used. A cache whose caller decides when to drop (so that
  // what a frame still draws never goes) bounds nothing itself and calls this.
  void trim_to(std::size_t weight, std::size_t keep_newest) {
    while (order_.size() > keep_newest && weight_ > weight) drop_oldest();
  }

  // Drops every entry.
  void clear() {
    index_.clear();
    order_.clear();
    weight_ = 0;
  }

  std::size_t size() const { return order_.size(); }
  std::size_t weight() const { return weight_; }

 private:
  struct Entry {
    std::string key;
    Value value;
    std::size_t weight;
  };

  void drop_oldest() {
    weight_ -= order_.back().weight;
    index_.erase(order_.back().key);
    order_.pop_back();
  }

  std::size_t max_entries_;
  std::size_t max_weight_;
  std::size_t weight_ = 0;
  std::list<Entry> order_;  // most recently used first
  std::unordered_map<std::string_view, typename std::list<Entry>::iterator> index_;
};

}  // namespace taveru
