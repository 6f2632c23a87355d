#pragma once
// A hash index that is walked in the order its entries were added (the row order of a table).

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

template <class Key, class Value>
class RowOrderIndex {
  public:
    using Entry = std::pair<Key, Value>;

    // Adds the entry; false (and no change) when the key is present already.
    bool Add(const Key& key, Value value) {
        auto [it, added] = positions_.try_emplace(key, entries_.size());
        if (!added) {
            return false;
        }
        entries_.emplace_back(key, std::move(value));
        return true;
    }

    const Value* Find(const Key& key) const {
        auto it = positions_.find(key);
        return it == positions_.end() ? nullptr : &entries_[it->second].second;
    }
    Value* Find(const Key& key) {
        auto it = positions_.find(key);
        return it == positions_.end() ? nullptr : &entries_[it->second].second;
    }
    bool Contains(const Key& key) const { return positions_.contains(key); }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        positions_.clear();
    }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

  private:
    std::vector<Entry> entries_;
    std::unordered_map<Key, std::size_t> positions_;
};

}  // namespace game
