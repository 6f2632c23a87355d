#pragma once
// What the five mission tables share: the first four columns of a row, the index by level
// (walked in row order) and the lookup by mode and level.

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/tables/KeyedTable.h"
#include "game/data/tables/TableIndex.h"

namespace game {

struct MissionRow {
    int mode = 0;
    int level = 0;
    int nextlevel = 0;
    int goal = 0;
};

// The common columns followed by the table's own.
template <class Row>
std::vector<Field<Row>> MissionFields(std::initializer_list<Field<Row>> own) {
    std::vector<Field<Row>> fields{
        {"mode", &Row::mode},
        {"level", &Row::level},
        {"nextlevel", &Row::nextlevel},
        {"goal", &Row::goal},
    };
    fields.insert(fields.end(), own);
    return fields;
}

// Derived provides `tableName`, `kMissingMessage` (with {0} for the mode) and `kMatchesMode`
// (whether the lookup compares the row's mode with the mode asked for).
template <class Derived, class RowT>
class MissionTable : public KeyedTable<Derived, RowT, &RowT::level, IndexKind::RowOrder> {
  public:
    using Row = RowT;

    const Row* GetData(int mode, int lastdifficulty) const {
        auto matches = [&](const Row& row) {
            return row.level == lastdifficulty && (!Derived::kMatchesMode || row.mode == mode);
        };
        const Row* row = this->FindRow(
            [&]() -> const Row* {
                const Row* found = index::Find(this->dicData, lastdifficulty);
                return found && matches(*found) ? found : nullptr;
            },
            matches);
        if (!row) {
            engine::Log::Error(Derived::kMissingMessage, mode);
        }
        return row;
    }
};

}  // namespace game
