// Every character loads its own vehicle through the player manager, built to drive: a tagged
// body that cannot tip over, its outfit, move effects and buff effects.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/content/PlayerVehicles.h"
#include "game/data/tables/TablePlayer.h"
#include "game/play/PlayManager.h"
#include "scenarios/PlayerPlay.h"

using namespace game;

namespace {

using test::PlayerPlay;

class Vehicles : public PlayerPlay {
  protected:
    // Changes the character as the character screen does. The id is saved first because neither of
    // the later calls takes one. The result is null when no vehicle was loaded, so check it before
    // use.
    Player* Reload(int id) {
        UserDataManager::SetCurrPlayer(id);
        PlayerManager::InstanceOrNull()->CharacterReload();
        PlayManager::Instance()->SelectPlayer();
        Step(1);
        return PlayerManager::InstanceOrNull()->CurrentPlayer();
    }
};

TEST_F(Vehicles, EveryCharacterLoadsItsOwnVehicle) {
    ASSERT_TRUE(game.RunUntil([] { return InPlayState(PlayManager::STATE::READY); }, 10.0));
    for (const TablePlayer::Data& row : TablePlayer::Instance()->listData) {
        Player* p = Reload(row.id);
        ASSERT_NE(p, nullptr) << row.playName;
        SCOPED_TRACE(row.playName);
        EXPECT_EQ(PlayerManager::InstanceOrNull()->PlayerID(), row.id);
        EXPECT_EQ(p->_tbplayer.playName, row.playName);
        EXPECT_TRUE(p->gameObject().CompareTag("Player"));
        auto* body = p->gameObject().GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        // Equality means that rotation is frozen and no position axis is: the body cannot tip but
        // can still drive.
        EXPECT_EQ(body->constraints(), engine::RigidbodyConstraints::FreezeRotation);
        EXPECT_TRUE(body->useGravity());
        EXPECT_FALSE(body->isKinematic());
        ASSERT_FALSE(p->playerOutfit.empty());
        EXPECT_TRUE(p->playerOutfit.front());
        EXPECT_TRUE(p->playerSmokeLit && p->footDust && p->playerTrail);
        EXPECT_TRUE(p->_fxBuffInvincibility && p->_fxBuffMagnetic && p->_fxBuffElectronic);
        EXPECT_FALSE(p->sfxOnState.damage.empty());
        EXPECT_EQ(p->transform().parent(), &PlayerManager::InstanceOrNull()->transform());
        // Both managers must hold the same vehicle, since the fixture's helpers reach it through
        // PlayManager.
        EXPECT_EQ(PlayManager::Instance()->player.get(), p);
    }
    // The loop only shows that each table row has a vehicle; equal counts also catch a vehicle
    // added without a row.
    EXPECT_EQ(content::VehiclePlayNames().size(), TablePlayer::Instance()->listData.size());
}

TEST_F(Vehicles, ACharacterWithoutATableRowLoadsNothing) {
    ASSERT_TRUE(game.RunUntil([] { return InPlayState(PlayManager::STATE::READY); }, 10.0));
    // The capture has to exist before the reload that logs the message.
    engine::LogCapture log;
    EXPECT_EQ(Reload(11), nullptr);
    EXPECT_TRUE(log.Contains("Can't find player table id: 11"));
    // The play's player is cleared too, not left at the vehicle loaded before.
    EXPECT_EQ(PlayManager::Instance()->player.get(), nullptr);
}

}  // namespace
