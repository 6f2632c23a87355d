/*
 * Keeps one process-wide pointer to the installed switches and looks it up on each Current call,
 * falling back to the in-memory pair when it is null.
 */
#include "game/sound/SoundSwitches.h"

namespace game {
namespace {

SoundSwitches*& Installed() {
    static SoundSwitches* switches = nullptr;
    return switches;
}

}  // namespace

SoundSwitches& SoundSwitches::Current() {
    static MemorySoundSwitches fallback;
    SoundSwitches* installed = Installed();
    return installed ? *installed : fallback;
}

void SoundSwitches::Install(SoundSwitches* switches) {
    Installed() = switches;
}

}  // namespace game
