#pragma once
// The shape every concrete table shares: the class name as `tableName`, the rows, reading
// them from "Tables/<tableName>.csv", and the class-level `Instance`, which asks the table
// manager for the table by name and caches it while its object lives.

#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "game/data/tables/RowSchema.h"
#include "game/data/tables/TableManager.h"
#include "game/data/tables/TableObject.h"
#include "game/data/tables/stgCSVFile.h"

namespace game {

// Rows kept in `listData`, in authoring order.
template <class Row>
struct ListStorage {
    std::vector<Row> listData;
    std::vector<Row>& Rows() { return listData; }
    const std::vector<Row>& Rows() const { return listData; }
};

template <class Derived, class RowT, class Storage = ListStorage<RowT>>
class Table : public TableObject, public Storage {
  public:
    using Row = RowT;
    // Cell divider of the data file.
    static constexpr char kDivider = ',';

    // The table of the live table set, or none (not cached then: the next call asks again).
    static Derived* Instance() {
        if (Derived* live = instance_.get()) {
            return live;
        }
        TableManager* manager = TableManager::Instance();
        if (!manager) {
            return nullptr;
        }
        instance_ = dynamic_cast<Derived*>(manager->GetTableObject(Derived::tableName));
        return instance_.get();
    }

    static std::vector<Row> ReadAssetRows(ContentProblems& problems) {
        stgCSVFile csv;
        if (!LoadTableFile(Derived::tableName, Derived::kDivider, csv, problems)) {
            return {};
        }
        return ReadRows<Row>(csv, Derived::tableName, problems);
    }

    std::string_view TableName() const override { return Derived::tableName; }
    std::size_t RowCount() const override { return this->Rows().size(); }
    ContentProblems LoadRowsFromAsset() override {
        ContentProblems problems;
        this->Rows() = ReadAssetRows(problems);
        return problems;
    }

  protected:
    // The index answers once it is built; before that the rows are walked in order.
    template <class FromIndex, class Match>
    const Row* FindRow(FromIndex fromIndex, Match match) const {
        if (IsIndexed()) {
            return fromIndex();
        }
        for (const Row& row : this->Rows()) {
            if (match(row)) {
                return &row;
            }
        }
        return nullptr;
    }

  private:
    static inline engine::Ref<Derived> instance_;
};

}  // namespace game
