// A map from text keys to values that keeps at most a fixed number of entries, dropping the
// one used longest ago. The runtime's caches of things computed from text use it, so a
// game that shows ever new texts (a typewriter makes one a frame) never grows without end.
#pragma once

#include <cassert>
#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace taveru {

template <typename Value>
class BoundedCache {
 public:
  explicit BoundedCache(std::size_t capacity) : capacity_(capacity) {
    assert(capacity > 0 && "a BoundedCache needs room for at least one entry");
  }
  BoundedCache(const BoundedCache&) = delete;
  BoundedCache& operator=(const BoundedCache&) = delete;

  // The value stored under `key`, now the most recently used; nullptr when there is none.
  // The pointer stays valid until the entry is dropped.
  Value* find(std::string_view key) {
    const auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, it->second);
    return &it->second->second;
  }

  // Stores `value` under `key` (which must not be stored yet), dropping the entry used
  // longest ago when the cache is full. Returns the stored value.
  Value& insert(std::string_view key, Value value) {
    assert(index_.find(key) == index_.end() && "insert a key only after find missed it");
    order_.emplace_front(std::string(key), std::move(value));
    // The index's keys view the strings in the list, whose nodes never move.
    index_.emplace(order_.front().first, order_.begin());
    if (order_.size() > capacity_) {
      index_.erase(order_.back().first);
      order_.pop_back();
    }
    return order_.front().second;
  }

  // Drops every entry.
  void clear() {
    index_.clear();
    order_.clear();
  }

  std::size_t size() const { return order_.size(); }
  std::size_t capacity() const { return capacity_; }

 private:
  using Entry = std::pair<std::string, Value>;
  std::size_t capacity_;
  std::list<Entry> order_;  // most recently used first
  std::unordered_map<std::string_view, typename std::list<Entry>::iterator> index_;
};

}  // namespace taveru
