#pragma once
// A saved list whose entries each carry an int key (character id, mode number, day), stored as
// the document member "list", with an index from key to entry. Two entries with the same key are
// a data error: the first one stays indexed and the error is logged, naming the key as `What`.
//   using DataList = saved::KeyedList<Data, &Data::modeID, "mode">;

#include <algorithm>
#include <cstddef>
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/saved/SavedDocument.h"

namespace game::saved {

// A string literal as a template argument.
template <std::size_t N>
struct EntryName {
    constexpr EntryName(const char (&text)[N]) { std::copy_n(text, N, chars); }
    constexpr std::string_view view() const { return {chars, N - 1}; }
    char chars[N]{};
};

template <class Entry, int Entry::*Key, EntryName What>
struct KeyedList {
    std::vector<Entry> list;

    HORDE_SAVED_MEMBERS(list)

    // Indexes the entries read from a stored document (called by Document::Load).
    void Index(std::string_view owner) {
        positions_.clear();
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!positions_.emplace(list[i].*Key, i).second) {
                engine::Log::Error("{0}::LoadData() - a second entry for {1} {2}; the first one is used",
                                   owner, What.view(), list[i].*Key);
            }
        }
    }
    bool Contains(int key) const { return positions_.count(key) != 0; }
    Entry* Find(int key) {
        auto it = positions_.find(key);
        return it == positions_.end() ? nullptr : &list[it->second];
    }
    const Entry* Find(int key) const { return const_cast<KeyedList*>(this)->Find(key); }
    // False when the key has an entry; else appends `entry`.
    bool Add(Entry entry) {
        if (!positions_.emplace(entry.*Key, list.size()).second) {
            return false;
        }
        list.push_back(std::move(entry));
        return true;
    }

  private:
    std::map<int, std::size_t> positions_;
};

}  // namespace game::saved
