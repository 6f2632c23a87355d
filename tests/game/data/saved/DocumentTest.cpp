/*
 * Follows one stored list through load, repair, save and delete, using a small record type whose
 * Validate clamps its level. The repair must show in the returned state, the log, the entries in
 * memory and the kept copy of the original text.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/data/saved/Document.h"
#include "game/data/saved/KeyedList.h"
#include "game/data/saved/SavedDataFixture.h"

using namespace game;
using test::SavedDataTest;

namespace {

// A list document whose entries check their own values, as a manager's records do.
struct Step {
    int id = 0;
    int level = 1;
    HORDE_SAVED_MEMBERS(id, level)
    void Validate(saved::DocumentReader& reader) { reader.Clamp("level", level, 1, 9); }
};
using Steps = saved::KeyedList<Step, &Step::id, "step">;

TEST_F(SavedDataTest, ValidateRunsOnEachEntryAndNamesItsPlace) {
    // Level 40 lies outside 1 to 9 and becomes 9, while 3 stays. Places count from 0, so the log
    // names the second entry list[1].
    const char* stored = R"({"list":[{"id":4,"level":3},{"id":7,"level":40}]})";
    Store().SetString("Steps", stored);
    saved::Document<Steps> steps("StepsManager", "Steps");
    engine::LogCapture log;
    EXPECT_EQ(steps.Load(), saved::DocumentState::Repaired);
    ASSERT_NE(steps->Find(7), nullptr) << "the entries are indexed after the read";
    EXPECT_EQ(steps->Find(7)->level, 9);
    EXPECT_EQ(steps->Find(4)->level, 3);
    EXPECT_TRUE(
        log.Contains("StepsManager::LoadData() - \"Steps\" list[1].level: 40 can't be used; using 9"));
    EXPECT_EQ(Stored("Steps.unreadable"), stored) << "the original text is kept";

    steps.Save();
    EXPECT_EQ(Stored("Steps"), R"({"list":[{"id":4,"level":3},{"id":7,"level":9}]})");
    // Delete removes the stored key and also empties the list in memory.
    steps.Delete();
    EXPECT_FALSE(Store().HasKey("Steps"));
    EXPECT_EQ(steps->Find(7), nullptr);
}

}  // namespace
