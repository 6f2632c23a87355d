/*
 * Pairs the names of a character row's fields with its members, in a static array that outlives
 * the span.
 */
#include "game/data/tables/TablePlayer.h"

namespace game {

std::span<const Field<TablePlayerData>> TablePlayerData::Fields() {
    using D = TablePlayerData;
    // A new member of TablePlayerData needs its own entry here to be part of the list.
    static const Field<D> fields[] = {
        {"id", &D::id},
        {"playName", &D::playName},
        {"langID", &D::langID},
        {"price", &D::price},
        {"moveSpeed", &D::moveSpeed},
        {"rotateSpeed", &D::rotateSpeed},
        {"describelangID", &D::describelangID},
        {"abilitylangID", &D::abilitylangID},
        {"FindMePrefab", &D::FindMePrefab},
        {"storeID", &D::storeID},
        {"adCount", &D::adCount},
    };
    return fields;
}

}  // namespace game
