/*
 * Pairs the names of an item row's fields with its members, in a static array that outlives the
 * span.
 */
#include "game/data/tables/TableItem.h"

namespace game {

std::span<const Field<TableItemData>> TableItemData::Fields() {
    using D = TableItemData;
    static const Field<D> fields[] = {
        {"id", &D::id},
        {"itemName", &D::itemName},
        {"time", &D::time},
        {"value", &D::value},
    };
    return fields;
}

}  // namespace game
