#pragma once
// The table templates of the resource store: "Tables/TableManager", the whole set (a root
// with the TableManager and one child per table, named after it), and "Tables/<TableName>"
// for each table alone. Building a table reads its rows from its data file; faults in the
// file are logged and the rest of the rows load.

#include <span>
#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

class TableObject;

struct TableKind {
    std::string_view name;
    TableObject* (*add)(engine::GameObject& object);
};

// The sixteen tables, in the order of the set.
std::span<const TableKind> TableKinds();

void RegisterTableTemplates();

}  // namespace game
