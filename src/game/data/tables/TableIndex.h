#pragma once
// Building a table's index from its rows, and answering lookups from the index or, before
// the index exists, from the rows. A repeated key is a data error: the index stops at that
// row (the rows before it stay indexed) and the error is logged.

#include <fmt/format.h>

#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/tables/RowOrderIndex.h"

namespace game::index {

template <class Key, class Row, class Compare>
bool Add(std::map<Key, const Row*, Compare>& index, const Key& key, const Row* row) {
    return index.try_emplace(key, row).second;
}

template <class Key, class Row>
bool Add(RowOrderIndex<Key, const Row*>& index, const Key& key, const Row* row) {
    return index.Add(key, row);
}

template <class Key>
void LogDuplicate(std::string_view table, const Key& key, std::size_t rowNumber) {
    engine::Log::Error("{0}: key {1} repeats in row {2}; that row and the rows after it are not indexed",
                       table, key, rowNumber);
}

template <class Index, class Row, class KeyOf>
void Build(std::string_view table, const std::vector<Row>& rows, Index& index, KeyOf keyOf) {
    index.clear();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!Add(index, keyOf(rows[i]), &rows[i])) {
            LogDuplicate(table, keyOf(rows[i]), i + 1);
            return;
        }
    }
}

// Two levels: the outer key's inner index is made on its first row.
template <class Row, class OuterOf, class InnerOf>
void BuildTwoLevel(std::string_view table, const std::vector<Row>& rows,
                   RowOrderIndex<int, RowOrderIndex<int, const Row*>>& index, OuterOf outerOf,
                   InnerOf innerOf) {
    index.clear();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        RowOrderIndex<int, const Row*>* inner = index.Find(outerOf(row));
        if (!inner) {
            index.Add(outerOf(row), {});
            inner = index.Find(outerOf(row));
        }
        if (!inner->Add(innerOf(row), &row)) {
            LogDuplicate(table, fmt::format("({}, {})", outerOf(row), innerOf(row)), i + 1);
            return;
        }
    }
}

template <class Key, class Row, class Compare, class Lookup>
const Row* Find(const std::map<Key, const Row*, Compare>& index, const Lookup& key) {
    auto it = index.find(key);
    return it == index.end() ? nullptr : it->second;
}

template <class Key, class Row>
const Row* Find(const RowOrderIndex<Key, const Row*>& index, const Key& key) {
    const Row* const* row = index.Find(key);
    return row ? *row : nullptr;
}

template <class Row>
const Row* Find(const RowOrderIndex<int, RowOrderIndex<int, const Row*>>& index, int outer, int inner) {
    const RowOrderIndex<int, const Row*>* rows = index.Find(outer);
    return rows ? Find(*rows, inner) : nullptr;
}

}  // namespace game::index
