/*
 * Converts between cell text and typed values, and checks a table's header and row widths.
 * ReadRows calls MapColumns once, then ParseCell for each mapped cell and CheckRowWidth for each
 * row. Faults are collected rather than thrown, so one pass over a file can report many.
 */
#include "game/data/tables/RowSchema.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/data/tables/TextNumbers.h"

namespace game::rows {

std::optional<std::string> ParseCell(std::string_view cell, int& value) {
    std::optional<int> parsed = ParseInt(cell);
    if (!parsed) {
        return fmt::format("'{}' is not a whole number", cell);
    }
    // Assigned only after a successful parse, so a bad cell leaves the field's default in place.
    value = *parsed;
    return std::nullopt;
}

std::optional<std::string> ParseCell(std::string_view cell, float& value) {
    std::optional<float> parsed = ParseFloat(cell);
    if (!parsed) {
        return fmt::format("'{}' is not a number", cell);
    }
    value = *parsed;
    return std::nullopt;
}

// Text is taken as it stands, so this overload reports no fault.
std::optional<std::string> ParseCell(std::string_view cell, std::string& value) {
    value = std::string(cell);
    return std::nullopt;
}

std::optional<std::string> ParseCell(std::string_view cell, std::vector<int>& value) {
    std::optional<std::vector<int>> parsed = ParseIntList(cell, kIntListSeparator);
    if (!parsed) {
        return fmt::format("'{}' is not a list of whole numbers joined by '{}'", cell, kIntListSeparator);
    }
    value = std::move(*parsed);
    return std::nullopt;
}

std::string FormatCell(int value) {
    return std::to_string(value);
}
std::string FormatCell(float value) {
    return FormatFloat(value);
}
std::string FormatCell(const std::string& value) {
    return value;
}
std::string FormatCell(const std::vector<int>& value) {
    return FormatIntList(value, kIntListSeparator);
}

// The result runs parallel to `fields`: ReadRows uses the same index for both, so a missing column
// still needs its empty slot.
std::vector<std::optional<int>> MapColumns(const stgCSVFile& csv, const std::vector<std::string_view>& fields,
                                           std::string_view table, ContentProblems& problems) {
    std::vector<std::optional<int>> columns;
    int lastColumn = -1;
    for (std::string_view field : fields) {
        std::optional<int> column = csv.FieldIndex(field);
        if (!column) {
            problems.push_back({std::string(table), 0, std::string(field), "missing from the header"});
        } else if (*column < lastColumn) {
            problems.push_back(
                {std::string(table), 0, std::string(field), "out of the declared column order"});
        }
        if (column) {
            // Keeping the maximum stops one misplaced column from blaming those after it. For
            // fields a, b, c and header b,a,c: a is at 1, b at 0 is reported, and c at 2 passes
            // because the mark stayed at 1.
            lastColumn = std::max(lastColumn, *column);
        }
        columns.push_back(column);
    }
    for (const std::string& name : csv.FieldNames()) {
        // Header cells without a name are not reported as unknown columns.
        if (!name.empty() && std::find(fields.begin(), fields.end(), name) == fields.end()) {
            problems.push_back({std::string(table), 0, name, "not a column of this table"});
        }
    }
    return columns;
}

void CheckRowWidth(const std::vector<std::string>& cells, const stgCSVFile& csv, std::string_view table,
                   int rowNumber, ContentProblems& problems) {
    std::size_t width = 0;
    for (const std::string& name : csv.FieldNames()) {
        // The width is the highest named position plus one.
        width = std::max(width, static_cast<std::size_t>(*csv.FieldIndex(name)) + 1);
    }
    // Empty cells past the header are accepted. With 3 columns, a row of 5 cells is reported only
    // if the fourth or fifth holds text, and then once for the whole row.
    for (std::size_t i = width; i < cells.size(); ++i) {
        if (!cells[i].empty()) {
            problems.push_back(
                {std::string(table), rowNumber, "",
                 fmt::format("{} cells, more than the {} columns of the header", cells.size(), width)});
            return;
        }
    }
}

}  // namespace game::rows
