/*
 * Pairs the names of the fever table's fields with the members of its row; the static array keeps
 * the span valid.
 */
#include "game/data/tables/TableFeverControl.h"

namespace game {

std::span<const Field<TableFeverControlData>> TableFeverControlData::Fields() {
    using D = TableFeverControlData;
    static const Field<D> fields[] = {
        {"level", &D::level},
        {"fillduration", &D::fillduration},
        {"fevertime", &D::fevertime},
        {"feverplayermovespeed", &D::feverplayermovespeed},
    };
    return fields;
}

}  // namespace game
