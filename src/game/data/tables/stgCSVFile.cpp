/*
 * Loads delimiter-separated text into rows of string cells, looks cells up by column name and row
 * index, and writes the table back. Loading runs from bytes to UTF-8 text, then to lines, then to
 * cells, and file and text loads both end in LoadFromStrings. The column map and the ordered name
 * list are filled together by AddField. Cells stay text until a typed getter converts them, so a
 * bad number shows only when it is read. The divider must be set before loading, since the lines
 * are split at that moment.
 */
#include "game/data/tables/stgCSVFile.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/data/tables/TextNumbers.h"

namespace game {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Bytes below 0x80 are the same in both encodings; the others become two bytes. For example 0xE9
// gives 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
std::string Latin1ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// Code points above 0xFF have no Latin-1 byte and are written as '?'.
std::string Utf8ToLatin1(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        // The lead byte tells the length of the sequence, so a longer character is skipped whole
        // and leaves a single '?'. 0xC3 0xA9 gives (3 << 6) | 0x29 = 0xE9, while 0xC4 0x80 gives
        // 0x100 and becomes '?'.
        std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        if (length == 2 && i + 1 < text.size()) {
            unsigned code = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
            out.push_back(code <= 0xFF ? static_cast<char>(code) : '?');
        } else {
            out.push_back('?');
        }
        i += length;
    }
    return out;
}

// Text that ends in a line feed yields a last empty line, which AddDataString later drops. Empty
// text yields one empty line, so the result has at least one element.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace

// The default divider is copied here, so changing DefalultDivider affects only readers constructed
// later.
stgCSVFile::stgCSVFile() : m_Divider(DefalultDivider) {}

// The divider is kept, so a reader set up for another divider can load file after file.
void stgCSVFile::Clear() {
    m_DataList.clear();
    m_FieldList.clear();
    m_FieldOrder.clear();
    m_bLoaded = false;
}

bool stgCSVFile::LoadFromCSVFile(const std::filesystem::path& szFileName) {
    return LoadFromCSVFile(szFileName, Encoding::UTF8);
}

bool stgCSVFile::LoadFromCSVFile(const std::filesystem::path& szFileName, Encoding encoding) {
    // Clearing before the open makes a failed load leave an empty table and not the previous one.
    Clear();
    std::ifstream in(szFileName, std::ios::binary);
    if (!in) {
        engine::Log::Error("stgCSVFile::LoadFromCSVFile() - can't read {0}", szFileName.string());
        return false;
    }
    LoadFromText(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()),
                 encoding);
    return true;
}

void stgCSVFile::LoadFromText(std::string text, Encoding encoding) {
    Clear();
    if (encoding == Encoding::Latin1) {
        text = Latin1ToUtf8(text);
    } else if (text.starts_with(kByteOrderMark)) {
        text.erase(0, kByteOrderMark.size());
    }
    LoadFromStrings(SplitLines(text));
    m_bLoaded = true;
}

void stgCSVFile::LoadFromStrings(const std::vector<std::string>& szLines) {
    if (szLines.empty()) {
        return;
    }
    std::vector<std::string> header = Split(szLines[0]);
    for (std::size_t i = 0; i < header.size(); ++i) {
        // The first of two equal names wins. The index is the position in the line, even past
        // empty or repeated names, which keeps it in step with the cells of the data rows.
        if (!m_FieldList.contains(header[i])) {
            AddField(header[i], static_cast<int>(i));
        }
    }
    for (std::size_t i = 1; i < szLines.size(); ++i) {
        AddDataString(szLines[i]);
    }
}

// Unlike LoadFromStrings, this numbers only the names it keeps: "a,,b" gives a index 0 and b index
// 1. Names ahead of a duplicate have already been added when the exception leaves.
void stgCSVFile::AddFieldString(std::string_view szValue) {
    int index = 0;
    for (std::string& name : Split(szValue)) {
        if (name.empty()) {
            continue;
        }
        if (m_FieldList.contains(name)) {
            throw std::invalid_argument("stgCSVFile: the column name '" + name + "' is already present");
        }
        AddField(name, index++);
    }
}

void stgCSVFile::AddDataString(std::string_view szValue) {
    std::vector<std::string> cells = Split(szValue);
    // Blank lines and lines that begin with the divider are dropped here, so a row's index can be
    // lower than its line number suggests.
    if (cells.empty() || cells[0].empty()) {
        return;
    }
    m_DataList.push_back(std::move(cells));
}

std::string stgCSVFile::GetFieldString() const {
    return Join(m_FieldOrder);
}

std::string stgCSVFile::GetDataStringByIndex(int iIndex) const {
    if (iIndex < 0 || iIndex >= Count()) {
        throw std::out_of_range("stgCSVFile: row " + std::to_string(iIndex) + " is outside the rows");
    }
    return Join(m_DataList[static_cast<std::size_t>(iIndex)]);
}

bool stgCSVFile::SaveToCSVFile(const std::filesystem::path& szFileName) const {
    return SaveToCSVFile(szFileName, Encoding::UTF8);
}

bool stgCSVFile::SaveToCSVFile(const std::filesystem::path& szFileName, Encoding encoding) const {
    std::string text = GetFieldString() + "\n";
    for (int i = 0; i < Count(); ++i) {
        text += GetDataStringByIndex(i) + "\n";
    }
    if (encoding == Encoding::Latin1) {
        // The conversion covers the whole text at once, header included; UTF8NoBOM matches neither
        // branch and is written as it stands.
        text = Utf8ToLatin1(text);
    } else if (encoding == Encoding::UTF8) {
        text.insert(0, kByteOrderMark);
    }
    std::ofstream out(szFileName, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so the test below also sees a write that fails only at the end.
    // A failed open is caught by the same test.
    out.close();
    if (!out) {
        engine::Log::Error("stgCSVFile::SaveToCSVFile() - can't write {0}", szFileName.string());
        return false;
    }
    return true;
}

std::string stgCSVFile::GetString(std::string_view szField, int iIndex) const {
    // The column is checked before the row, so an unknown column gives "" even when the row index
    // is out of range.
    std::optional<int> column = FieldIndex(szField);
    if (!column) {
        return {};
    }
    if (iIndex < 0 || iIndex >= Count()) {
        throw std::out_of_range("stgCSVFile: row " + std::to_string(iIndex) + " is outside the rows");
    }
    const std::vector<std::string>& row = m_DataList[static_cast<std::size_t>(iIndex)];
    // Rows keep the number of cells they were read with and are not padded to the header, so a
    // short row needs its own check.
    if (static_cast<std::size_t>(*column) >= row.size()) {
        throw std::out_of_range("stgCSVFile: row " + std::to_string(iIndex) + " has no cell for column '" +
                                std::string(szField) + "'");
    }
    return row[static_cast<std::size_t>(*column)];
}

int stgCSVFile::GetInt(std::string_view szField, int iIndex) const {
    // Only a failed conversion turns into 0; the out_of_range exceptions of GetString still reach
    // the caller.
    return ParseInt(GetString(szField, iIndex)).value_or(0);
}

float stgCSVFile::GetFloat(std::string_view szField, int iIndex) const {
    return ParseFloat(GetString(szField, iIndex)).value_or(0.f);
}

bool stgCSVFile::GetBool(std::string_view szField, int iIndex) const {
    std::string cell = GetString(szField, iIndex);
    std::optional<bool> value = ParseBool(cell);
    // An unknown column gives "" here, which is no boolean, so it throws where GetInt and GetFloat
    // would answer 0.
    if (!value) {
        throw std::invalid_argument("stgCSVFile: '" + cell + "' is not a boolean");
    }
    return *value;
}

std::optional<int> stgCSVFile::FieldIndex(std::string_view szField) const {
    auto it = m_FieldList.find(std::string(szField));
    if (it == m_FieldList.end()) {
        return std::nullopt;
    }
    return it->second;
}

// Carriage returns are removed anywhere in the line, not just at its end. "a,,b" gives three cells
// and "a," gives two, the last one empty; an empty line gives one empty cell.
std::vector<std::string> stgCSVFile::Split(std::string_view line) const {
    std::string clean;
    clean.reserve(line.size());
    for (char c : line) {
        if (c != '\r') {
            clean.push_back(c);
        }
    }
    std::vector<std::string> cells;
    if (m_Divider.empty()) {
        cells.push_back(std::move(clean));
        return cells;
    }
    // Only the first character of the divider splits; the rest of a longer divider stays in the
    // cells.
    const char divider = m_Divider[0];
    std::size_t start = 0;
    while (true) {
        std::size_t end = clean.find(divider, start);
        if (end == std::string::npos) {
            cells.push_back(clean.substr(start));
            return cells;
        }
        cells.push_back(clean.substr(start, end - start));
        start = end + 1;
    }
}

std::string stgCSVFile::Join(const std::vector<std::string>& cells) const {
    std::string line;
    for (const std::string& cell : cells) {
        line += cell;
        line += m_Divider;
    }
    return line;
}

// The caller must have checked that the name is new: emplace would ignore a repeated name, while
// the ordered list would still grow.
void stgCSVFile::AddField(const std::string& name, int index) {
    m_FieldList.emplace(name, index);
    m_FieldOrder.push_back(name);
}

}  // namespace game
