// The table text reader. The first byte of an input picks the divider and the encoding, the rest
// is the file's bytes. Every cell of every column must read as documented (a missing cell throws
// std::out_of_range, a cell that is no boolean std::invalid_argument, nothing else), and the rows
// written back out must read again as the same rows; anything else aborts.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "game/data/tables/TextNumbers.h"
#include "game/data/tables/stgCSVFile.h"

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Reads one cell every way there is and checks the answers agree with the row.
void CheckCell(const game::stgCSVFile& csv, const std::string& field, int column, int row) {
    const auto& cells = csv.DataList()[static_cast<std::size_t>(row)];
    const bool present = static_cast<std::size_t>(column) < cells.size();
    try {
        const std::string text = csv.GetString(field, row);
        Require(present && text == cells[static_cast<std::size_t>(column)]);
        Require(csv.GetInt(field, row) == game::ParseInt(text).value_or(0));
        Require(std::isfinite(csv.GetFloat(field, row)));
        try {
            Require(csv.GetBool(field, row) == *game::ParseBool(text));
        } catch (const std::invalid_argument&) {
            Require(!game::ParseBool(text));
        }
    } catch (const std::out_of_range&) {
        Require(!present);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetConsoleEnabled(false), true);
    (void)quiet;
    if (size == 0) {
        return 0;
    }
    static const char* const kDividers[] = {",", "\t", "^", ""};
    static const game::stgCSVFile::Encoding kEncodings[] = {game::stgCSVFile::Encoding::UTF8,
                                                            game::stgCSVFile::Encoding::Latin1};
    game::stgCSVFile csv;
    csv.SetDivider(kDividers[data[0] % 4u]);
    csv.LoadFromText(std::string(reinterpret_cast<const char*>(data) + 1, size - 1),
                     kEncodings[(data[0] / 4u) % 2u]);
    Require(csv.Loaded());
    for (int row = 0; row < csv.Count(); ++row) {
        Require(!csv.DataList()[static_cast<std::size_t>(row)].empty());
        Require(!csv.DataList()[static_cast<std::size_t>(row)][0].empty());
    }
    for (const std::string& field : csv.FieldNames()) {
        const std::optional<int> column = csv.FieldIndex(field);
        Require(column.has_value() && *column >= 0);
        for (int row = 0; row < csv.Count(); ++row) {
            CheckCell(csv, field, *column, row);
        }
    }
    Require(csv.GetString("no such column \n", 0).empty());

    // Written back (every cell followed by the divider), each row reads again with one empty
    // cell more at its end.
    std::string text = csv.GetFieldString() + "\n";
    for (int row = 0; row < csv.Count(); ++row) {
        text += csv.GetDataStringByIndex(row) + "\n";
    }
    game::stgCSVFile again;
    again.SetDivider(csv.Divider());
    again.LoadFromText(text, game::stgCSVFile::Encoding::UTF8NoBOM);
    Require(again.Count() == csv.Count());
    for (int row = 0; row < csv.Count(); ++row) {
        auto expected = csv.DataList()[static_cast<std::size_t>(row)];
        if (!csv.Divider().empty()) {
            expected.emplace_back();
        }
        Require(again.DataList()[static_cast<std::size_t>(row)] == expected);
    }
    return 0;
}
