#pragma once
// Reader and writer of delimiter-separated text with a header row.
//
// Lines end at a line feed; carriage returns are dropped. A line is split at every divider
// character: no quoting, no escaping, no trimming. The first line names the columns; every
// later line whose first cell is not empty is a data row. Values are converted when read.
// Lookups with a row index outside the rows, or a column beyond a short row, throw
// std::out_of_range; GetBool of a text that is not a boolean throws std::invalid_argument.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace game {

class stgCSVFile {
  public:
    // Text encodings of files. UTF8 writes a byte-order mark, UTF8NoBOM does not; reading
    // either skips a byte-order mark. Latin1 maps bytes to the first 256 code points.
    enum class Encoding { UTF8, UTF8NoBOM, Latin1 };

    static inline std::string DefalultDivider = ",";

    stgCSVFile();

    const std::vector<std::vector<std::string>>& DataList() const { return m_DataList; }
    const std::string& Divider() const { return m_Divider; }
    void SetDivider(std::string divider) { m_Divider = std::move(divider); }
    int Count() const { return static_cast<int>(m_DataList.size()); }
    bool Loaded() const { return m_bLoaded; }

    void Clear();

    // Clears, reads the whole file, loads its lines and sets Loaded. A file that cannot be
    // read is logged and answers false, leaving the reader empty.
    bool LoadFromCSVFile(const std::filesystem::path& szFileName);
    bool LoadFromCSVFile(const std::filesystem::path& szFileName, Encoding encoding);
    // As LoadFromCSVFile, from the file's bytes.
    void LoadFromText(std::string text, Encoding encoding = Encoding::UTF8);
    // Line 0 is the header. Adds to what is loaded already; does not set Loaded.
    void LoadFromStrings(const std::vector<std::string>& szLines);
    // Adds the names of one header line; empty names are skipped and take no index.
    // A name already present throws std::invalid_argument.
    void AddFieldString(std::string_view szValue);
    // Appends one data line unless its first cell is empty.
    void AddDataString(std::string_view szValue);

    // The header line and a data row as written: every cell followed by the divider.
    std::string GetFieldString() const;
    std::string GetDataStringByIndex(int iIndex) const;

    // Replaces the file: the header line, then every row, each ended by a line break.
    bool SaveToCSVFile(const std::filesystem::path& szFileName) const;
    bool SaveToCSVFile(const std::filesystem::path& szFileName, Encoding encoding) const;

    // The cell of row iIndex in column szField; "" when the column is unknown.
    std::string GetString(std::string_view szField, int iIndex) const;
    // The cell as a decimal integer, 0 when it does not parse or the column is unknown.
    int GetInt(std::string_view szField, int iIndex) const;
    int GetInt32(std::string_view szField, int iIndex) const { return GetInt(szField, iIndex); }
    float GetFloat(std::string_view szField, int iIndex) const;
    bool GetBool(std::string_view szField, int iIndex) const;

    // Column index of a name, and the names in the order they were added.
    std::optional<int> FieldIndex(std::string_view szField) const;
    const std::vector<std::string>& FieldNames() const { return m_FieldOrder; }

  private:
    std::vector<std::string> Split(std::string_view line) const;
    std::string Join(const std::vector<std::string>& cells) const;
    void AddField(const std::string& name, int index);

    std::vector<std::vector<std::string>> m_DataList;
    std::unordered_map<std::string, int> m_FieldList;
    std::vector<std::string> m_FieldOrder;
    bool m_bLoaded = false;
    std::string m_Divider;
};

}  // namespace game
