/*
 * Exercises reading and writing table rows by their column schema, on CSV text built in memory.
 * Lines are parsed, converted to typed rows and answered with a list of problems, which the tests
 * compare as described text. Faults are collected and don't stop the reading, so a row with a bad
 * cell still loads. The escape table covers list cells and the text written back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/tables/RowSchema.h"
#include "game/data/tables/TableMissionEscape.h"
#include "game/data/tables/TablePlayer.h"

using namespace game;

namespace {

// The first line must be the header; rows in the problems count from 1 after it. Leave the pointer
// null when the problems alone matter.
ContentProblems Read(std::vector<std::string> lines, std::vector<TablePlayer::Data>* rows = nullptr) {
    stgCSVFile csv;
    csv.LoadFromStrings(lines);
    ContentProblems problems;
    std::vector<TablePlayer::Data> read = ReadRows<TablePlayer::Data>(csv, "TablePlayer", problems);
    if (rows) {
        *rows = read;
    }
    return problems;
}

// Comparing the result checks wording, number and order of the problems together.
std::vector<std::string> Described(const ContentProblems& problems) {
    std::vector<std::string> out;
    for (const ContentProblem& p : problems) {
        out.push_back(Describe(p));
    }
    return out;
}

// Order counts as well as names: swapping id and playName is a problem even though no column is
// missing.
const std::string kHeader =
    "id,playName,langID,price,moveSpeed,rotateSpeed,describelangID,abilitylangID,FindMePrefab,storeID,"
    "adCount";

TEST(RowSchemaTest, ReadsTypedRowsInDeclaredOrder) {
    std::vector<TablePlayer::Data> rows;
    EXPECT_TRUE(
        Read({kHeader, "3,cha03,103,2000,19.5, 2.9 ,113,123,FindMe03,character_cho,5"}, &rows).empty());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id, 3);
    EXPECT_EQ(rows[0].playName, "cha03");
    EXPECT_FLOAT_EQ(rows[0].moveSpeed, 19.5f);
    EXPECT_FLOAT_EQ(rows[0].rotateSpeed, 2.9f);
    EXPECT_EQ(rows[0].storeID, "character_cho");
    EXPECT_EQ(rows[0].adCount, 5);
}

// A row of 8 cells under 11 columns gives one problem for each of the last three, besides the one
// for 'fast'. A misspelt header name gives two: storeID is missing and storeId is unknown.
TEST(RowSchemaTest, FaultsNameTableRowAndColumn) {
    const struct {
        std::vector<std::string> lines;
        std::vector<std::string> problems;
    } cases[] = {
        {{kHeader, "1,cha01,101,free,20,3,111,121,FindMe01,character_hun,0"},
         {"TablePlayer row 1, column price: 'free' is not a whole number"}},
        {{kHeader, "1,cha01,101,0,20,3,111,121,FindMe01,character_hun,0", "2,cha02,102,0,fast,3,112,122"},
         {"TablePlayer row 2, column moveSpeed: 'fast' is not a number",
          "TablePlayer row 2, column FindMePrefab: missing: the row has only 8 cells",
          "TablePlayer row 2, column storeID: missing: the row has only 8 cells",
          "TablePlayer row 2, column adCount: missing: the row has only 8 cells"}},
        {{kHeader, "1,cha01,101,0,20,3,111,121,FindMe01,character_hun,0,extra"},
         {"TablePlayer row 1: 12 cells, more than the 11 columns of the header"}},
        {{"id,playName,langID,price,moveSpeed,rotateSpeed,describelangID,abilitylangID,FindMePrefab,storeId,"
          "adCount"},
         {"TablePlayer column storeID: missing from the header",
          "TablePlayer column storeId: not a column of this table"}},
        {{"playName,id,langID,price,moveSpeed,rotateSpeed,describelangID,abilitylangID,FindMePrefab,storeID,"
          "adCount"},
         {"TablePlayer column playName: out of the declared column order"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Described(Read(c.lines)), c.problems) << c.lines.back();
    }
}

TEST(RowSchemaTest, ABadCellKeepsItsDefaultAndTheRowLoads) {
    std::vector<TablePlayer::Data> rows;
    Read({kHeader, "7,cha07,107,x,21,3.4,117,127,FindMe07,character_grey,3"}, &rows);
    ASSERT_EQ(rows.size(), 1u);
    // The cell that can't be read leaves 0, and the cells after it still reach their own fields.
    EXPECT_EQ(rows[0].price, 0);
    EXPECT_EQ(rows[0].adCount, 3);
}

TEST(RowSchemaTest, IntListsAndRoundTrip) {
    TableMissionEscape::Data row;
    row.mode = 5;
    row.level = 12;
    row.enemyIDs = {1, 2, 3};
    row.enemyRange = 31.5f;
    row.minDashDuration = 0.1f;
    // Fields not set above are written as 0. List items are joined by '^', as the comma already
    // parts the cells.
    const std::string text = WriteRows<TableMissionEscape::Data>({row}, ',');
    EXPECT_EQ(
        text,
        "mode,level,nextlevel,goal,coinvalue,enemyIDs,bossID,enemyRange,humanRange,exitRange,dashenemyID,"
        "minDashCount,maxDashCount,minDashDuration,maxDashDuration,maxEnemyCount,startEnemyCount\n"
        "5,12,0,0,0,1^2^3,0,31.5,0,0,0,0,0,0.1,0,0,0\n");

    stgCSVFile csv;
    // Takes the header just written, cut before its newline, so the reader must accept the names
    // and order the writer emits.
    csv.LoadFromStrings({text.substr(0, text.find('\n')), "5,13,0,0,0,,0,20,0,0,0,0,0,0,0,0,0",
                         "5,14,0,0,0,1^x,0,20,0,0,0,0,0,0,0,0,0"});
    ContentProblems problems;
    auto rows = ReadRows<TableMissionEscape::Data>(csv, "TableMissionEscape", problems);
    ASSERT_EQ(rows.size(), 2u);
    // An empty cell is a valid empty list and reports nothing; the single problem comes from
    // '1^x', whose row loads too.
    EXPECT_TRUE(rows[0].enemyIDs.empty()) << "the empty text is no list";
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(
        Describe(problems[0]),
        "TableMissionEscape row 2, column enemyIDs: '1^x' is not a list of whole numbers joined by '^'");
}

}  // namespace
