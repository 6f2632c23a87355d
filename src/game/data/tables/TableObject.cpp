/*
 * Holds what the tables share: turning int lists to text and back, building the index on Awake,
 * and finding and reading a table's data file.
 */
#include "game/data/tables/TableObject.h"

#include <stdexcept>

#include "engine/platform/Paths.h"
#include "game/data/tables/RowSchema.h"
#include "game/data/tables/TextNumbers.h"
#include "game/data/tables/stgCSVFile.h"

namespace game {

std::optional<std::vector<int>> TableObject::ConvertStringToIntArray(std::string_view str) {
    if (str.empty()) {
        // An empty array does not survive a round trip: it is written as "", which reads back as
        // no value.
        return std::nullopt;
    }
    std::optional<std::vector<int>> values = ParseIntList(str, kIntListSeparator);
    if (!values) {
        throw std::invalid_argument("TableObject: '" + std::string(str) +
                                    "' is not a list of ints joined by '^'");
    }
    return values;
}

std::string TableObject::ConvertIntArrayToString(const std::vector<int>& array) {
    return FormatIntList(array, kIntListSeparator);
}

void TableObject::Awake() {
    BuildIndex();
    // Set last, so IsIndexed stays false until BuildIndex has returned.
    indexed_ = true;
}

bool LoadTableFile(std::string_view table, char divider, stgCSVFile& csv, ContentProblems& problems) {
    // For the table "TableItem" this gives "Tables/TableItem.csv".
    const std::string relative = "Tables/" + std::string(table) + ".csv";
    const std::filesystem::path path = engine::Paths::FindAsset(relative);
    if (path.empty()) {
        problems.push_back({std::string(table), 0, "", "no data file " + relative + " in the asset folders"});
        return false;
    }
    // The divider has to be set before the load that splits by it; TableLanguage, for one, uses a
    // tab.
    csv.SetDivider(std::string(1, divider));
    if (!csv.LoadFromCSVFile(path)) {
        problems.push_back({std::string(table), 0, "", "can't read " + path.string()});
        return false;
    }
    return true;
}

}  // namespace game
