#pragma once
// Tables indexed by one key column (ordered by key or walked in row order) or by two (an
// outer key, then the level, both in row order). Derived provides `tableName` and, when a
// lookup that finds nothing is an error, `kMissingMessage` ({0} the key, {1} the level).

#include <map>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"
#include "game/data/tables/RowOrderIndex.h"
#include "game/data/tables/Table.h"
#include "game/data/tables/TableIndex.h"

namespace game {

enum class IndexKind { OrderedByKey, RowOrder };

template <class Row, auto Member>
using MemberType = std::remove_cvref_t<decltype(std::declval<const Row&>().*Member)>;

template <class Derived, class RowT, auto KeyMember, IndexKind Kind, class Storage = ListStorage<RowT>>
class KeyedTable : public Table<Derived, RowT, Storage> {
  public:
    using Key = MemberType<RowT, KeyMember>;
    using Index = std::conditional_t<Kind == IndexKind::OrderedByKey, std::map<Key, const RowT*, std::less<>>,
                                     RowOrderIndex<Key, const RowT*>>;

    Index dicData;

  protected:
    template <class Lookup>
    const RowT* FindByKey(const Lookup& key) const {
        const RowT* row = this->FindRow([&] { return index::Find(dicData, key); },
                                        [&](const RowT& r) { return r.*KeyMember == key; });
        if constexpr (requires { Derived::kMissingMessage; }) {
            if (!row) {
                engine::Log::Error(Derived::kMissingMessage, key);
            }
        }
        return row;
    }

    void BuildIndex() override {
        index::Build(Derived::tableName, this->Rows(), dicData,
                     [](const RowT& row) { return row.*KeyMember; });
    }
};

template <class Derived, class RowT, auto OuterMember, auto LevelMember>
class TwoLevelTable : public Table<Derived, RowT> {
  public:
    RowOrderIndex<int, RowOrderIndex<int, const RowT*>> dicData;

  protected:
    const RowT* FindByKeys(int outer, int level) const {
        const RowT* row =
            this->FindRow([&] { return index::Find(dicData, outer, level); },
                          [&](const RowT& r) { return r.*OuterMember == outer && r.*LevelMember == level; });
        if (!row) {
            engine::Log::Error(Derived::kMissingMessage, outer, level);
        }
        return row;
    }

    void BuildIndex() override {
        index::BuildTwoLevel(
            Derived::tableName, this->Rows(), dicData, [](const RowT& row) { return row.*OuterMember; },
            [](const RowT& row) { return row.*LevelMember; });
    }
};

}  // namespace game
