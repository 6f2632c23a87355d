#pragma once
// The columns of a table's row class, in declared order, and the reading and writing of rows
// through them. Each row class lists its fields once:
//
//   static std::span<const Field<Data>> Fields();   // {"modeID", &Data::modeID}, ...
//
// Reading checks the header against the fields and every cell against its field's type;
// each fault becomes a ContentProblem and the cell keeps the field's default value.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/data/tables/ContentProblem.h"
#include "game/data/tables/stgCSVFile.h"

namespace game {

// The separator of int-list cells.
inline constexpr char kIntListSeparator = '^';

template <class Row>
struct Field {
    using Member = std::variant<int Row::*, float Row::*, std::string Row::*, std::vector<int> Row::*>;
    std::string_view name;
    Member member;
};

namespace rows {

// Parses one cell into a value; answers what is wrong, or none when it parsed.
std::optional<std::string> ParseCell(std::string_view cell, int& value);
std::optional<std::string> ParseCell(std::string_view cell, float& value);
std::optional<std::string> ParseCell(std::string_view cell, std::string& value);
std::optional<std::string> ParseCell(std::string_view cell, std::vector<int>& value);

std::string FormatCell(int value);
std::string FormatCell(float value);
std::string FormatCell(const std::string& value);
std::string FormatCell(const std::vector<int>& value);

// The column of each field in the header (none when missing), with the header's faults:
// missing columns, unknown names, and columns out of the declared order.
std::vector<std::optional<int>> MapColumns(const stgCSVFile& csv, const std::vector<std::string_view>& fields,
                                           std::string_view table, ContentProblems& problems);

// A data row wider than the header (a divider inside a text, usually).
void CheckRowWidth(const std::vector<std::string>& cells, const stgCSVFile& csv, std::string_view table,
                   int rowNumber, ContentProblems& problems);

}  // namespace rows

template <class Row>
std::vector<std::string_view> FieldNames() {
    std::vector<std::string_view> names;
    for (const Field<Row>& field : Row::Fields()) {
        names.push_back(field.name);
    }
    return names;
}

template <class Row>
std::vector<Row> ReadRows(const stgCSVFile& csv, std::string_view table, ContentProblems& problems) {
    const auto fields = Row::Fields();
    const std::vector<std::optional<int>> columns = rows::MapColumns(csv, FieldNames<Row>(), table, problems);
    std::vector<Row> out;
    out.reserve(csv.DataList().size());
    int rowNumber = 0;
    for (const std::vector<std::string>& cells : csv.DataList()) {
        ++rowNumber;
        Row& row = out.emplace_back();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (!columns[i]) {
                continue;
            }
            const auto column = static_cast<std::size_t>(*columns[i]);
            if (column >= cells.size()) {
                problems.push_back({std::string(table), rowNumber, std::string(fields[i].name),
                                    "missing: the row has only " + std::to_string(cells.size()) + " cells"});
                continue;
            }
            std::optional<std::string> fault = std::visit(
                [&](auto member) { return rows::ParseCell(cells[column], row.*member); }, fields[i].member);
            if (fault) {
                problems.push_back({std::string(table), rowNumber, std::string(fields[i].name), *fault});
            }
        }
        rows::CheckRowWidth(cells, csv, table, rowNumber, problems);
    }
    return out;
}

// The rows as delimiter-separated text: the header, then one line per row.
template <class Row>
std::string WriteRows(const std::vector<Row>& data, char divider) {
    std::string text;
    const auto fields = Row::Fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        text += (i ? std::string(1, divider) : std::string()) + std::string(fields[i].name);
    }
    text += '\n';
    for (const Row& row : data) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i) {
                text += divider;
            }
            text += std::visit([&](auto member) { return rows::FormatCell(row.*member); }, fields[i].member);
        }
        text += '\n';
    }
    return text;
}

}  // namespace game
