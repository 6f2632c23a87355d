#pragma once
// The index of a saved list by its key member (character id, mode number, day): key to the
// position of the entry in the list. Two entries with the same key are a data error: the first
// one stays indexed and the error is logged.

#include <cstddef>
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace game::saved {

class KeyIndex {
  public:
    template <class T, class Key>
    void Build(const std::vector<T>& list, Key key, std::string_view owner, std::string_view what) {
        positions_.clear();
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!positions_.emplace(key(list[i]), i).second) {
                engine::Log::Error("{0}::LoadData() - a second entry for {1} {2}; the first one is used",
                                   owner, what, key(list[i]));
            }
        }
    }
    void Add(int key, std::size_t position) { positions_.emplace(key, position); }
    void Clear() { positions_.clear(); }
    bool Contains(int key) const { return positions_.count(key) != 0; }
    template <class T>
    T* Find(std::vector<T>& list, int key) const {
        auto it = positions_.find(key);
        return it == positions_.end() ? nullptr : &list[it->second];
    }

  private:
    std::map<int, std::size_t> positions_;
};

}  // namespace game::saved
