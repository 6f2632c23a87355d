/*
 * Pairs the names of a mode row's fields with its members, in a static array behind the span.
 */
#include "game/data/tables/TableMode.h"

namespace game {

std::span<const Field<TableModeDataMode>> TableModeDataMode::Fields() {
    using D = TableModeDataMode;
    static const Field<D> fields[] = {
        {"modeID", &D::modeID},
        {"modeName", &D::modeName},
        {"langNameID", &D::langNameID},
    };
    return fields;
}

}  // namespace game
