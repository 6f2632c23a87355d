/*
 * Gathers text ids into one compile-time array and hands it out as a read-only span.
 */
#include "game/data/tables/TextIds.h"

#include "game/core/GlobalDefines.h"

namespace game::TextId {
namespace {

using GD = GlobalDefines;

// Each entry becomes its number and a comma, so START gives "10,"; a braced list accepts the comma
// after the last one.
#define HORDE_TEXT_ID_VALUE(name, id) id,
// Ids from the header's list arrive by themselves, while those of GlobalDefines are listed by
// hand.
constexpr int kInUse[] = {GD::MISSIONFAILED_LANGID,
                          GD::MISSIONCLEAR_LANGID,
                          GD::AHIEVEMENT_LANGID,
                          GD::BESTSCORE_LANGID,
                          GD::REVIVE_LANGID,
                          GD::TUTORIAL_LANGID,
                          GD::BOSS_TUTORIAL_LANGID,
                          GD::STAGE_LANGID,
                          GD::SCORE_LANGID,
                          GD::TUTORIAL_NORMALMODE_LANGID,
                          GD::TUTORIAL_SURVIVALMODE_LANGID,
                          GD::TUTORIAL_DASHATTACKMODE_LANGID,
                          GD::TUTORIAL_RESCUEMODE_LANGID,
                          GD::TUTORIAL_BOSSKILLMODE_LANGID,
                          GD::TUTORIAL_NORMALMODEBOSS_LANGID,
                          HORDE_UI_TEXT_IDS(HORDE_TEXT_ID_VALUE)};
#undef HORDE_TEXT_ID_VALUE

}  // namespace

std::span<const int> InUse() {
    // The span views static storage, so it stays valid after the call.
    return kInUse;
}

}  // namespace game::TextId
