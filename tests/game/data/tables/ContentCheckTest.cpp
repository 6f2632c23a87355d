/*
 * Tests the content checker on the shipped CSV tables, on damaged copies on disk and on rows
 * altered in memory. The disk test reads shipped text, spoils it with the string helpers, writes
 * it to a temporary folder and points HORDE_ASSETS there, so reading and rules run together. The
 * in-memory test starts from tables that read without problems and hands the changed rows straight
 * to the rules. Both compare problems as text and also pin their number, so an extra report fails
 * like a missing one.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/Paths.h"
#include "game/app/Launcher.h"
#include "game/data/tables/ContentCheck.h"
#include "game/data/tables/TableTestFiles.h"
#include "support/TempDir.h"

using namespace game;

namespace {

std::string Lines(const ContentProblems& problems) {
    std::string text;
    for (const ContentProblem& p : problems) {
        text += Describe(p) + "\n";
    }
    return text;
}

// The added newline pins the end of the message, so a text that merely begins a longer message
// doesn't match. The start isn't pinned.
bool Has(const ContentProblems& problems, const std::string& line) {
    return Lines(problems).find(line + "\n") != std::string::npos;
}

// Gives an empty string when the file can't be opened. Call it before an AssetOverride exists, as
// the override changes where assets are found.
std::string ReadShipped(const std::string& table) {
    std::ifstream in(engine::Paths::FindAsset("Tables/" + table + ".csv"), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The newline in front limits the search to row starts below the header. End the prefix with its
// comma: '3,' means level 3, while '3' would also fit 30.
std::size_t LineStarting(const std::string& text, const std::string& prefix) {
    std::size_t at = text.find("\n" + prefix);
    EXPECT_NE(at, std::string::npos) << prefix;
    return at + 1;
}

void DropLine(std::string& text, const std::string& prefix) {
    const std::size_t start = LineStarting(text, prefix);
    // The count includes the row's newline, so no blank line stays behind. If a last row has none,
    // npos + 1 wraps to 0, the count turns huge and erase stops at the end of the text.
    text.erase(start, text.find('\n', start) + 1 - start);
}

// Columns count from 0 and each step passes one comma, so the cells before the target must hold no
// commas of their own. The separator after the cell stays.
void EditCell(std::string& text, const std::string& prefix, int column, const std::string& value) {
    std::size_t start = LineStarting(text, prefix);
    for (int i = 0; i < column; ++i) {
        start = text.find(',', start) + 1;
    }
    text.replace(start, text.find_first_of(",\n", start) - start, value);
}

// Points the asset folders at a copy of some tables first; the rest come from the shipped ones.
class AssetOverride {
  public:
    explicit AssetOverride(const std::filesystem::path& dir) { setenv("HORDE_ASSETS", dir.c_str(), 1); }
    // Declared after the TempDir in a test, this runs first, so the variable never outlives the
    // folder object it names.
    ~AssetOverride() { unsetenv("HORDE_ASSETS"); }
};

TEST(ContentCheckTest, ShippedContentIsSound) {
    const ContentProblems problems = CheckContent();
    EXPECT_TRUE(problems.empty()) << Lines(problems);
    std::ostringstream out;
    EXPECT_EQ(RunContentCheck(out), 0);
    EXPECT_EQ(out.str(), "content check: the data tables are sound\n");
}

TEST(ContentCheckTest, ABrokenCopyIsReportedWithTableRowAndColumn) {
    std::string fever = ReadShipped("TableFeverControl");
    std::string escape = ReadShipped("TableMissionEscape");
    ASSERT_FALSE(fever.empty());
    // Level 57 loses its fever row; level 3's fill time becomes text; level 15 names a zombie
    // kind the enemy table doesn't have.
    DropLine(fever, "57,");
    // The unreadable cell keeps 0, which then breaks the rule that it be above 5: one edit, two
    // problems.
    EditCell(fever, "3,", 1, "ten!");
    // Column 5 is enemyIDs. Kind 42 is looked up in the enemy table and in the enemy level table,
    // so it is reported twice.
    EditCell(escape, "5,15,", 5, "1^2^3^42");

    test::TempDir dir;
    test::WriteFile(dir.path() / "Tables/TableFeverControl.csv", fever);
    test::WriteFile(dir.path() / "Tables/TableMissionEscape.csv", escape);
    AssetOverride assets(dir.path());

    const ContentProblems problems = CheckContent();
    EXPECT_TRUE(Has(problems, "TableFeverControl row 3, column fillduration: 'ten!' is not a number"))
        << Lines(problems);
    EXPECT_TRUE(Has(problems,
                    "TableFeverControl row 3, column fillduration: 0 must be above 5: Jane fills the gauge "
                    "5 seconds sooner"))
        << Lines(problems);
    EXPECT_TRUE(Has(problems, "TableFeverControl column level: no row for level 57")) << Lines(problems);
    EXPECT_TRUE(Has(problems,
                    "TableEnemy column id: no row for enemy 42 (named by TableMissionEscape row 15, "
                    "column enemyIDs)"))
        << Lines(problems);
    EXPECT_TRUE(Has(problems,
                    "TableEnemyLevel column id: no row for zombie 42 (named by TableMissionEscape row 15, "
                    "column enemyIDs)"))
        << Lines(problems);

    std::ostringstream out;
    EXPECT_EQ(RunContentCheck(out), 1);
    // Two for 'ten!', one for level 57 and two for enemy 42.
    EXPECT_NE(out.str().find("content check: 5 problems"), std::string::npos) << out.str();
}

TEST(ContentCheckTest, RulesOnRows) {
    ContentProblems read;
    TableContent content = ReadTableContent(read);
    // A problem from reading would mix with the faults made below.
    ASSERT_TRUE(read.empty()) << Lines(read);

    content.timeAttack.erase(content.timeAttack.begin() + 9);  // level 10
    // A run of missing levels is reported once as a range, not fifty times.
    content.feverCount.resize(50);                             // levels 51 to 100
    content.killBoss[19].bossIDs = {};                         // level 20
    content.escape[4].bossID = 99;                             // level 5
    // Equal counts already fail, here 2 against 2: the maximum must be strictly above the minimum.
    content.escape[10].maxDashCount = content.escape[10].minDashCount;
    content.enemyBossLevel.erase(content.enemyBossLevel.begin());  // boss 11, level 1
    content.itemLevel.pop_back();                                  // item 6, level 100
    content.language.erase(content.language.begin());              // text 1, the free-drive name
    // The row of text 305 (rows added after it leave its number as it is).
    for (auto& row : content.language) {
        if (row.id == 305) {
            row.japanese = " ";
        }
    }
    content.dailyReward[2].dayText = "Day 3";
    content.player.pop_back();
    // Breaks two rules: 9 is no play mode, and the NORMAL mode loses its row.
    content.mode[0].modeID = 9;
    content.rescuePeople[0].humanRange = 120.f;
    // Lands as row 101, since rows are numbered by position from 1.
    content.feverControl.push_back(content.feverControl.front());

    const ContentProblems problems = CheckTableContent(content);
    const char* expected[] = {
        "TableMissionTimeAttack column level: no row for level 10: levels must run from 1 to 100 without "
        "gaps",
        "TableMissionFeverCount column level: no rows for levels 51 to 100: levels must run from 1 to 100 "
        "without gaps",
        "TableMissionKillBoss row 20, column bossIDs: no boss: the stage could never be cleared",
        "TableEnemy column id: no row for enemy 99 (named by TableMissionEscape row 5, column bossID)",
        "TableEnemyBossLevel column level: no row for boss 99 at level 5 (named by TableMissionEscape row 5, "
        "column "
        "bossID)",
        "TableMissionEscape row 11, column maxDashCount: 2 must be above minDashCount 2: the group size is "
        "drawn "
        "below it",
        "TableEnemyBossLevel column level: no row for boss 11 at level 1 (named by TableMissionKillBoss row "
        "1, "
        "column bossIDs)",
        "TableItemLevel column level: no row for item 6 at level 100",
        "TableLanguage column id: no row for text 1 (used by TableMode row 1, column langNameID)",
        "TableLanguage row 144, column japanese: empty text for id 305",
        "TableDailyReward row 3, column dayText: 'Day 3' should be 'Day3', the label the daily reward "
        "translates",
        "TablePlayer column id: no row for character 10 (SARAH)",
        "TableMode row 1, column modeID: 9 is no play mode",
        "TableMode column modeID: no row for the NORMAL mode",
        "TableMissionRescuePeople row 1, column humanRange: 120 is outside 0 to 100: nothing could be placed "
        "that far",
        "TableFeverControl row 101, column level: key 1 repeats row 1",
    };
    for (const char* line : expected) {
        EXPECT_TRUE(Has(problems, line)) << line << "\n--- got:\n" << Lines(problems);
    }
    // Fourteen changes give sixteen problems, because boss 99 and mode 9 are each reported twice.
    EXPECT_EQ(problems.size(), std::size(expected)) << Lines(problems);
}

TEST(ContentCheckTest, CommandLineFlag) {
    ParseOutcome outcome = ParseCommandLine({"--check-content"});
    ASSERT_TRUE(outcome.options.has_value());
    EXPECT_TRUE(outcome.options->checkContent);
    EXPECT_FALSE(ParseCommandLine({}).options->checkContent);
}

}  // namespace
