#pragma once
// The generated tables, computed from the balance values.

#include <string>
#include <vector>

namespace tablegen {

struct GeneratedTable {
    std::string name;  // the table's name; its file is <name>.csv
    std::string text;  // the file's content
};

std::vector<GeneratedTable> GenerateTables();

}  // namespace tablegen
