/*
 * Pairs the names of an item level row's fields with its members, in a static array behind the
 * span.
 */
#include "game/data/tables/TableItemLevel.h"

namespace game {

std::span<const Field<TableItemLevelData>> TableItemLevelData::Fields() {
    using D = TableItemLevelData;
    static const Field<D> fields[] = {
        {"itemID", &D::itemID},
        {"level", &D::level},
        {"probabilities", &D::probabilities},
    };
    return fields;
}

}  // namespace game
