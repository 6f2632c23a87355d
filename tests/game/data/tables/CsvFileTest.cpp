/*
 * Pins down how the CSV reader splits text, finds columns, converts cells and writes files. Rows
 * come from files, from strings or one at a time, and are kept as plain text; conversion happens
 * on each typed read, so a bad cell shows up only when it is asked for. Saving puts a divider
 * after every cell, so a reloaded table has one more, empty, column than the one that was saved.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/tables/TableTestFiles.h"
#include "game/data/tables/stgCSVFile.h"
#include "support/TempDir.h"

using game::stgCSVFile;

namespace {

// The folder is created on first use and shared by the tests of this process, so each test needs
// its own file names.
test::TempDir& Dir() {
    static test::TempDir dir;
    return dir;
}

std::filesystem::path TempFile(const std::string& name) {
    return Dir().path() / name;
}

std::filesystem::path WriteBytes(const std::string& name, const std::string& bytes) {
    return test::WriteFile(TempFile(name), bytes);
}

std::vector<std::vector<std::string>> Rows(const stgCSVFile& csv) {
    return csv.DataList();
}

TEST(CsvFileTest, LineEndsAndDroppedLines) {
    // The same table with line feeds, Windows line ends and a final line feed; a line whose
    // first cell is empty (blank lines included) is no row.
    const std::vector<std::vector<std::string>> expected = {{"1", "a"}, {"2", "b"}};
    // The "bom" case would fail on FieldIndex("id") if the three leading bytes were left in the
    // first column's name. In "dropped" two lines vanish, so row 1 is still the one with "b".
    const std::pair<const char*, std::string> files[] = {
        {"lf", "id,name\n1,a\n2,b"},
        {"crlf", "id,name\r\n1,a\r\n2,b\r\n"},
        {"final-lf", "id,name\n1,a\n2,b\n"},
        {"dropped", "id,name\n1,a\n,5,6\n\n2,b\n"},
        {"bom", "\xEF\xBB\xBFid,name\n1,a\n2,b\n"},
    };
    for (const auto& [name, text] : files) {
        stgCSVFile csv;
        ASSERT_TRUE(csv.LoadFromCSVFile(WriteBytes(name, text))) << name;
        EXPECT_TRUE(csv.Loaded()) << name;
        EXPECT_EQ(Rows(csv), expected) << name;
        EXPECT_EQ(csv.FieldIndex("id"), 0) << name;
        EXPECT_EQ(csv.GetString("name", 1), "b") << name;
    }
}

// Quotes are ordinary characters, so the comma inside them splits the text. The line becomes four
// cells under three column names, and the cell " 7 " has no name to be read by.
TEST(CsvFileTest, NoQuotingAndNoTrimming) {
    stgCSVFile csv;
    csv.LoadFromStrings({"id,text,n", "1,\"hello, world\", 7 "});
    EXPECT_EQ(Rows(csv), (std::vector<std::vector<std::string>>{{"1", "\"hello", " world\"", " 7 "}}));
    EXPECT_EQ(csv.GetString("text", 0), "\"hello");
    EXPECT_EQ(csv.GetInt("n", 0), 0) << "the column n holds ' world\"'";
}

// The two ways of giving a header number the columns differently: from lines an empty name uses up
// an index, so "name" is 2, while AddFieldString passes over it, so "name" is 1.
TEST(CsvFileTest, HeaderIndicesFromLinesAndFromFieldString) {
    stgCSVFile fromLines;
    fromLines.LoadFromStrings({"id,,name,id"});
    EXPECT_EQ(fromLines.FieldIndex("id"), 0) << "the first of two equal names keeps its index";
    EXPECT_EQ(fromLines.FieldIndex(""), 1);
    EXPECT_EQ(fromLines.FieldIndex("name"), 2);

    stgCSVFile fromField;
    fromField.AddFieldString("id,,name");
    EXPECT_EQ(fromField.FieldIndex("id"), 0);
    EXPECT_EQ(fromField.FieldIndex("name"), 1) << "empty names take no index";
    EXPECT_FALSE(fromField.FieldIndex("").has_value());
    // Adding a name that is already taken throws here, unlike the repeated "id" in a header line,
    // which is tolerated.
    EXPECT_THROW(fromField.AddFieldString("name"), std::invalid_argument);
}

TEST(CsvFileTest, SaveAndReloadKeepsRowsWithTrailingDivider) {
    stgCSVFile csv;
    csv.LoadFromStrings({"id,name", "1,Hun", "2,제인"});
    EXPECT_EQ(csv.GetFieldString(), "id,name,");
    EXPECT_EQ(csv.GetDataStringByIndex(1), "2,제인,");
    const std::filesystem::path path = TempFile("saved.csv");
    ASSERT_TRUE(csv.SaveToCSVFile(path));

    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The file starts with the UTF-8 byte order mark, and header and rows alike end in a divider.
    EXPECT_EQ(bytes, "\xEF\xBB\xBFid,name,\n1,Hun,\n2,제인,\n");

    stgCSVFile reloaded;
    ASSERT_TRUE(reloaded.LoadFromCSVFile(path));
    // Each row comes back with an additional empty cell from that last divider, so saving and
    // loading is not an exact round trip.
    EXPECT_EQ(Rows(reloaded), (std::vector<std::vector<std::string>>{{"1", "Hun", ""}, {"2", "제인", ""}}));
    EXPECT_EQ(reloaded.FieldIndex(""), 2) << "the trailing divider reads back as an empty column name";
}

TEST(CsvFileTest, Latin1RoundTrip) {
    stgCSVFile csv;
    csv.LoadFromStrings({"name", "Café"});
    const std::filesystem::path path = TempFile("latin1.csv");
    ASSERT_TRUE(csv.SaveToCSVFile(path, stgCSVFile::Encoding::Latin1));
    // The size is 12 bytes: é takes one byte in Latin-1 where UTF-8 needs two, and no byte order
    // mark is written.
    EXPECT_EQ(std::filesystem::file_size(path), std::string("name,\nCaf\xE9,\n").size());
    stgCSVFile reloaded;
    ASSERT_TRUE(reloaded.LoadFromCSVFile(path, stgCSVFile::Encoding::Latin1));
    EXPECT_EQ(reloaded.GetString("name", 0), "Café");
}

// Spaces around a value are ignored here. Text that is no number reads as 0 without an error, and
// so does 99999999999, which is not cut down to the int maximum. GetBool accepts true and false in
// differing case and throws on other text.
TEST(CsvFileTest, TypedReads) {
    stgCSVFile csv;
    csv.LoadFromStrings({"n,f,b", " -42 ,2.5, TRUE ", "abc,x,False", "99999999999,1e3,yes"});
    EXPECT_EQ(csv.GetInt("n", 0), -42);
    EXPECT_EQ(csv.GetInt32("n", 1), 0) << "abc";
    EXPECT_EQ(csv.GetInt("n", 2), 0) << "out of the int range";
    EXPECT_FLOAT_EQ(csv.GetFloat("f", 0), 2.5f);
    EXPECT_FLOAT_EQ(csv.GetFloat("f", 1), 0.f);
    EXPECT_FLOAT_EQ(csv.GetFloat("f", 2), 1000.f);
    EXPECT_TRUE(csv.GetBool("b", 0));
    EXPECT_FALSE(csv.GetBool("b", 1));
    EXPECT_THROW(csv.GetBool("b", 2), std::invalid_argument);
    // An unknown column reads as "" (so 0), before the row is looked at.
    EXPECT_EQ(csv.GetString("missing", 99), "");
    EXPECT_EQ(csv.GetInt("missing", 0), 0);
    // The missing column reads as empty text, which is neither true nor false, so GetBool throws
    // where GetInt gives 0.
    EXPECT_THROW(csv.GetBool("missing", 0), std::invalid_argument);
}

// A row shorter than the header still loads and counts; reading its absent cell throws. The
// negative index is caught like one past the end.
TEST(CsvFileTest, OutOfRangeRowsAndShortRows) {
    stgCSVFile csv;
    csv.LoadFromStrings({"a,b,c", "1,2"});
    EXPECT_EQ(csv.Count(), 1);
    EXPECT_THROW(csv.GetString("a", 1), std::out_of_range);
    EXPECT_THROW(csv.GetString("a", -1), std::out_of_range);
    EXPECT_THROW(csv.GetString("c", 0), std::out_of_range);
    EXPECT_THROW(csv.GetDataStringByIndex(3), std::out_of_range);
}

TEST(CsvFileTest, LoadingAddsUntilCleared) {
    stgCSVFile csv;
    // The divider has to be set before lines are added, since they are split as they come in. With
    // a tab, "a, b" stays one cell.
    csv.SetDivider("\t");
    csv.LoadFromStrings({"id\ttext", "1\ta, b"});
    csv.AddDataString("2\tc");
    csv.AddDataString("\tno id");
    // Only loading from a file sets this flag; rows added from strings leave it false.
    EXPECT_FALSE(csv.Loaded());
    EXPECT_EQ(Rows(csv), (std::vector<std::vector<std::string>>{{"1", "a, b"}, {"2", "c"}}));
    csv.Clear();
    EXPECT_EQ(csv.Count(), 0);
    EXPECT_FALSE(csv.FieldIndex("id").has_value());
    EXPECT_EQ(csv.Divider(), "\t") << "Clear keeps the divider";
}

TEST(CsvFileTest, MissingFileIsLoggedAndLeavesTheReaderEmpty) {
    engine::LogCapture log;
    stgCSVFile csv;
    // The reader holds a row before the failing load, so the count of 0 below shows that old rows
    // do not outlive a failed load.
    csv.LoadFromStrings({"id", "1"});
    EXPECT_FALSE(csv.LoadFromCSVFile(TempFile("does-not-exist.csv")));
    EXPECT_FALSE(csv.Loaded());
    EXPECT_EQ(csv.Count(), 0);
    EXPECT_TRUE(log.Contains("can't read"));
}

}  // namespace
