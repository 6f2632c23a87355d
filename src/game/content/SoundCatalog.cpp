/*
 * Collects the names of the sounds into lists, so that loading and checking can go through them
 * without playing anything. Boss names are put together from the boss id, the others come from
 * constants or literals. Effects joins the two sound lists with the names that neither holds. Each
 * list is a function-local static, built at the first call and then returned by reference.
 */
#include "game/content/SoundCatalog.h"

#include <fmt/format.h>

#include "game/core/GlobalDefines.h"

namespace game::sounds {
namespace {

// Ids start at 11 while the names count from 1: id 13 with "Dead" gives "Boss3_Dead". An id
// outside 11 to 15 gives an empty string, so callers must expect one.
std::string BossSound(int bossId, std::string_view what) {
    if (bossId < 11 || bossId > 15) {
        return {};
    }
    return fmt::format("Boss{}_{}", bossId - 10, what);
}

// The skill sounds, boss by boss.
const std::vector<std::string>& BossSkills() {
    static const std::vector<std::string> names = {
        "Boss1_Skill_1", "Boss2_Skill_1", "Boss2_Skill_2",     "Boss3_Skill_1",         "Boss3_Skill_2",
        "Boss4_Skill_1", "Boss4_Skill_2", "Boss5_Skill_Shoot", "Boss5_Skill_Invincible"};
    return names;
}

}  // namespace

std::string BossSpawn(int bossId) {
    return BossSound(bossId, "Spawn");
}
std::string BossKnockBack(int bossId) {
    return BossSound(bossId, "KnockBack");
}
std::string BossDead(int bossId) {
    return BossSound(bossId, "Dead");
}

const std::vector<std::string>& SoundCatalog::Music() {
    static const std::vector<std::string> names = {std::string(GlobalDefines::PLAY_TITLEBGM),
                                                   std::string(GlobalDefines::PLAY_BGM)};
    return names;
}

const std::vector<std::string>& SoundCatalog::SoundListSfx() {
    // Entries 0 to 4 are addressed by index; the rest are here so they are loaded for a play.
    static const std::vector<std::string> names = {
        std::string(kPlayerHit),      std::string(kZombieStun),
        std::string(kButton),         std::string(kItemCoin),
        std::string(kItemHeal),       std::string(kMissionComplete),
        std::string(kDashSound),      std::string(kRescuePeople),
        std::string(kDashZombieDead), std::string(kDashZombieBikePassing),
        std::string(kItemExplode),    std::string(kItemCloak)};
    return names;
}

// Holds 24 names: three for each of the five bosses, grouped by boss, then the nine skill sounds.
const std::vector<std::string>& SoundCatalog::SoundListBossSfx() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (int id = 11; id <= 15; ++id) {
            all.push_back(BossSpawn(id));
            all.push_back(BossKnockBack(id));
            all.push_back(BossDead(id));
        }
        all.insert(all.end(), BossSkills().begin(), BossSkills().end());
        return all;
    }();
    return names;
}

const std::vector<std::string>& SoundCatalog::Effects() {
    static const std::vector<std::string> names = [] {
        // Works on a copy, so the appended names don't end up in the sound list, whose order
        // matters. The result has 12 + 24 + 8 = 44 names; music is kept apart.
        std::vector<std::string> all = SoundListSfx();
        all.insert(all.end(), SoundListBossSfx().begin(), SoundListBossSfx().end());
        // An effect that is in neither sound list has to be named here to be part of the catalog.
        for (std::string_view name : {kPlayerDamage, kZombieDamage, kZombieHeal, kZombieGrowl, kBossShow,
                                      kMessageReady, kMessageGo, kMessageGameOver}) {
            all.emplace_back(name);
        }
        return all;
    }();
    return names;
}

}  // namespace game::sounds
