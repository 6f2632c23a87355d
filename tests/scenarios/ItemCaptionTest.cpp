// What the pick-ups and the boss count mean, told on the play screen: a one-line caption the
// first time each item kind is picked up (in the saved language, remembered across runs), and
// the words under the boss bar's count.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/actors/item/DropItem.h"
#include "game/actors/item/DropItemManager.h"
#include "game/actors/player/Player.h"
#include "game/core/GlobalData.h"
#include "game/data/saved/PreferencesDataManager.h"
#include "game/data/tables/TableLanguage.h"
#include "game/data/tables/TextIds.h"
#include "game/play/PlayManager.h"
#include "game/ui/play/BossLifeInfo.h"
#include "game/ui/play/ItemCaption.h"
#include "game/ui/play/UIPlayManager.h"
#include "scenarios/GameHarness.h"

using namespace game;
using GD = GlobalDefines;
using ITEM = GD::ITEM;

namespace {

std::string Text(GD::LANGUAGE language, int id) {
    return TableLanguage::Instance()->GetLocalizedString(language, id).value_or("");
}

// A survival play at level 2 (no tutorial), from the command line's --mode and --level, with
// the driver's hands off: the test picks the items up itself. The kinds not in `untold` count as
// seen already, so that an item the car runs over on its own tells nothing.
struct SurvivalPlay {
    explicit SurvivalPlay(std::initializer_list<ITEM> untold, GD::LANGUAGE language = GD::LANGUAGE::English,
                          unsigned seed = 7)
        : game(seed, test::GameHarness::Launch{GD::PLAY_MODE::SURVIVAL, 2, false}) {
        // Once the field's first batch is down (the item manager then knows the level).
        EXPECT_TRUE(game.RunUntil(
            [] {
                PlayManager* pm = PlayManager::Instance();
                return pm && pm->firstItemLoaded;
            },
            20.0));
        // Cleared away once put down, so that only the test's own pick-ups tell anything.
        game.app().Step();
        game.app().Step();
        for (engine::GameObject* go : engine::FindGameObjectsWithTag("ITEM")) {
            engine::Destroy(go);
        }
        PreferencesDataManager::SetLanguage(language);
        for (int kind = 1; kind <= 6; ++kind) {
            if (std::find(untold.begin(), untold.end(), static_cast<ITEM>(kind)) == untold.end()) {
                PreferencesDataManager::SetItemCaptionSeen(kind);
            }
        }
        caption = UIPlayManager::Instance()->itemCaption.get();
        if (caption) {
            caption->Hide();  // of an item the car met before the test began
        }
    }
    // Puts an item of `kind` down beside the car and picks it up the way the car's touch does.
    void PickUp(const char* templateName, ITEM kind) {
        DropItemManager* items = DropItemManager::InstanceOrNull();
        ASSERT_NE(items, nullptr);
        items->Itemprefab = items->GetPrefab(templateName);
        items->itemid = static_cast<int>(kind);
        items->_ItemArr.clear();
        DropItem* item = items->InstantiateItem(items->Itemprefab);
        ASSERT_NE(item, nullptr);
        const engine::Transform& car = PlayManager::Instance()->player->transform();
        item->StartOperation(car.position() + car.right() * 40.f);
        items->ChangeToPickupState(item->gameObject(), static_cast<int>(kind), GD::ITEMSTATE::PICKUP);
        game.app().Step();
    }
    std::string Shown() const { return caption && caption->txtCaption ? caption->txtCaption->text() : ""; }
    bool BoxShown() const { return caption && caption->box && caption->box->activeInHierarchy(); }

    test::GameHarness game;
    ItemCaption* caption = nullptr;
};

TEST(ItemCaption, TheFirstPickUpOfAKindTellsWhatItDoesInThePlayersLanguageOnce) {
    struct Case {
        GD::LANGUAGE language;
        const char* name;
    };
    for (const Case c : {Case{GD::LANGUAGE::English, "English"}, Case{GD::LANGUAGE::Korean, "Korean"},
                         Case{GD::LANGUAGE::Japanese, "Japanese"}}) {
        SCOPED_TRACE(c.name);
        SurvivalPlay play({ITEM::ADDHP}, c.language);
        ASSERT_NE(play.caption, nullptr);
        EXPECT_FALSE(play.BoxShown());

        play.PickUp("ItemAddHp", ITEM::ADDHP);
        EXPECT_TRUE(play.BoxShown());
        EXPECT_EQ(play.Shown(), Text(c.language, TextId::CAPTION_HEALTH));
        EXPECT_FALSE(play.Shown().empty());
        if (c.language != GD::LANGUAGE::English) {
            EXPECT_NE(play.Shown(), Text(GD::LANGUAGE::English, TextId::CAPTION_HEALTH)) << "not translated";
        }
        EXPECT_EQ(play.game.Count("item caption ADDHP"), 1);

        // It goes after a few seconds, and a second health pack says nothing more.
        play.game.RunSeconds(play.caption->showSeconds + 0.5);
        EXPECT_FALSE(play.BoxShown());
        play.PickUp("ItemAddHp", ITEM::ADDHP);
        EXPECT_FALSE(play.BoxShown());
        EXPECT_EQ(play.game.Count("item caption ADDHP"), 1);

        // Remembered across a restart of the program.
        play.game.Restart();
        PreferencesDataManager::LoadData();
        EXPECT_TRUE(PreferencesDataManager::ItemCaptionSeen(static_cast<int>(ITEM::ADDHP)));
    }
}

TEST(ItemCaption, EveryKindHasItsOwnLineAndTwoAtOnceTakeTurns) {
    SurvivalPlay play({ITEM::ADDHP, ITEM::MAGNETIC});
    const std::pair<const char*, ITEM> kinds[] = {
        {"ItemAddHp", ITEM::ADDHP},
        {"ItemMagnetic", ITEM::MAGNETIC},
        {"ItemFeverCharger", ITEM::FEVERCHARGER},
        {"ItemElectronicShock", ITEM::ELECTRIONICSHOCK},
        {"ItemBomb", ITEM::BOMB},
    };
    play.PickUp(kinds[0].first, kinds[0].second);
    play.PickUp(kinds[1].first, kinds[1].second);
    EXPECT_EQ(play.Shown(), Text(GD::LANGUAGE::English, TextId::CAPTION_HEALTH))
        << "the first waits for none";
    play.game.RunSeconds(play.caption->showSeconds);
    EXPECT_EQ(play.Shown(), Text(GD::LANGUAGE::English, TextId::CAPTION_MAGNET)) << "the second comes next";

    std::set<std::string> lines;
    for (const auto& [name, kind] : kinds) {
        lines.insert(Text(GD::LANGUAGE::English, ItemCaption::CaptionLangID(static_cast<int>(kind))));
    }
    lines.insert(Text(GD::LANGUAGE::English, ItemCaption::CaptionLangID(static_cast<int>(ITEM::GOLD))));
    EXPECT_EQ(lines.size(), 6u) << "six kinds, six different lines";
    EXPECT_EQ(lines.count(""), 0u);
    EXPECT_EQ(ItemCaption::CaptionLangID(0), 0);
    EXPECT_EQ(ItemCaption::CaptionLangID(7), 0);
}

TEST(ItemCaption, APauseHidesTheCaptionAndHoldsItsTime) {
    SurvivalPlay play({ITEM::BOMB});
    play.PickUp("ItemBomb", ITEM::BOMB);
    ASSERT_TRUE(play.BoxShown());
    PlayManager::Instance()->Pause(true);
    play.game.RunSeconds(play.caption->showSeconds + 1.0);
    EXPECT_FALSE(play.BoxShown()) << "the pause menu covers the play, not the caption";
    EXPECT_TRUE(play.caption->IsShown());
    PlayManager::Instance()->Pause(false);
    play.game.RunSeconds(0.1);
    EXPECT_TRUE(play.BoxShown()) << "the caption's time stood still";
    EXPECT_EQ(play.Shown(), Text(GD::LANGUAGE::English, TextId::CAPTION_BOMB));
}

TEST(BossCount, TheCountBesideTheBossBarSaysBossesLeftInThePlayersLanguage) {
    for (GD::LANGUAGE language : {GD::LANGUAGE::English, GD::LANGUAGE::Korean, GD::LANGUAGE::Japanese}) {
        test::GameHarness game(5, test::GameHarness::Launch{GD::PLAY_MODE::BOSS, 12, false});
        PreferencesDataManager::SetLanguage(language);
        ASSERT_TRUE(game.RunUntil([&] { return game.Saw("boss spawned"); }, 30.0));
        game.app().Step();
        BossLifeInfo* info = UIPlayManager::Instance()->bosslifeInfo.get();
        ASSERT_NE(info, nullptr);
        ASSERT_TRUE(info->IsShown());
        // No boss is down yet: all of the level's bosses are left.
        EXPECT_EQ(info->txtleftgoal->text(), "x" + std::to_string(PlayManager::Instance()->stageGoal));
        engine::GameObject* words = engine::Find("LeftGoalCaption");
        ASSERT_NE(words, nullptr);
        EXPECT_TRUE(words->activeInHierarchy());
        auto* text = words->GetComponent<engine::ui::Text>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), Text(language, TextId::BOSSES_LEFT));
    }
}

}  // namespace
