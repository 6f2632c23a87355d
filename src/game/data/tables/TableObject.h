#pragma once
// Base of every data table: a component that carries its rows and builds its lookup index
// when its object is created (Awake). Until then (tools, tests that fill rows by hand)
// lookups walk the rows instead.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/data/tables/ContentProblem.h"

namespace game {

class stgCSVFile;

class TableObject : public engine::Component {
  public:
    int version = 0;
    std::string lastUpdateTime;
    std::array<char, 1> stringSeparators{'^'};

    // None for ""; otherwise the pieces between '^' as decimal ints. A malformed piece
    // throws std::invalid_argument.
    static std::optional<std::vector<int>> ConvertStringToIntArray(std::string_view str);
    // "1^2^3"; "" for an empty array.
    static std::string ConvertIntArrayToString(const std::vector<int>& array);

    virtual std::string_view TableName() const = 0;
    virtual std::size_t RowCount() const = 0;
    // Replaces the rows with those of the table's data file; answers the faults found.
    virtual ContentProblems LoadRowsFromAsset() = 0;

    bool IsIndexed() const { return indexed_; }

    void Awake() override;
    bool ReceivesFrameCallbacks() const override { return false; }

  protected:
    virtual void BuildIndex() = 0;

  private:
    bool indexed_ = false;
};

// Reads "Tables/<table>.csv" from the asset folders into `csv`; false (with the fault in
// `problems`) when there is no such file or it cannot be read.
bool LoadTableFile(std::string_view table, char divider, stgCSVFile& csv, ContentProblems& problems);

}  // namespace game
