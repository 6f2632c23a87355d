#pragma once
// Every sound the game plays, by name: the music, the effects its code names, and the effects
// its content (templates, the scene's sound list, play messages) names. A test checks that each
// has an asset, so add a name here whenever code or content starts to play it.

#include <string>
#include <string_view>
#include <vector>

namespace game::sounds {

// Effects the game's code plays by name.
inline constexpr std::string_view kButton = "Button";
inline constexpr std::string_view kMissionComplete = "MissionComplete";
inline constexpr std::string_view kDashSound = "Dash_Sound";
inline constexpr std::string_view kDashZombieDead = "DashZombie_Dead";
inline constexpr std::string_view kDashZombieBikePassing = "DashZombie_BikePassing";
inline constexpr std::string_view kRescuePeople = "Rescue_People";
inline constexpr std::string_view kItemExplode = "Item_Explode";

// Effects chosen by content.
inline constexpr std::string_view kPlayerHit = "Player_Hit";              // sound list entry 0
inline constexpr std::string_view kZombieStun = "Zombie_Stun";            // sound list entry 1
inline constexpr std::string_view kItemCoin = "Item_Coin";                // sound list entry 3
inline constexpr std::string_view kItemHeal = "Item_Heal";                // sound list entry 4
inline constexpr std::string_view kItemCloak = "Item_Cloak";              // the cloak's own pick-up sound
inline constexpr std::string_view kPlayerDamage = "Player_Damage";        // characters: damage
inline constexpr std::string_view kZombieDamage = "Zombie_Damage";        // zombies: damage
inline constexpr std::string_view kZombieHeal = "Zombie_Heal";            // zombies: heal
inline constexpr std::string_view kZombieGrowl = "Zombie_Growl";          // zombies: animation events
inline constexpr std::string_view kBossShow = "Boss_Show";                // bosses: bossshow
inline constexpr std::string_view kMessageReady = "Message_Ready";        // play message READY
inline constexpr std::string_view kMessageGo = "Message_Go";              // play message GO
inline constexpr std::string_view kMessageGameOver = "Message_GameOver";  // play message GAME_OVER

// A boss's sounds, by boss id 11 to 15; "" for any other id.
std::string BossSpawn(int bossId);
std::string BossKnockBack(int bossId);
std::string BossDead(int bossId);

struct SoundCatalog {
    static const std::vector<std::string>& Music();
    // Every effect name above, the bosses' sounds and their skills' sounds.
    static const std::vector<std::string>& Effects();
    // The play scene's sound list, in index order.
    static const std::vector<std::string>& SoundListSfx();
    static const std::vector<std::string>& SoundListBossSfx();
};

}  // namespace game::sounds
