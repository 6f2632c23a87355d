/*
 * Keeps the interface's text ids as one list of name and number pairs, which is expanded by
 * passing it a macro that is applied to each pair. Here that macro turns the pairs into integer
 * constants in game::TextId. The list macro stays defined after the header, so an including file
 * can expand the same pairs in another form, and a new pair reaches every expansion without a
 * second list to edit. Macros ignore namespaces, hence the prefix on its name.
 */
#pragma once
// Text ids of the language table that the interface names, beside those of GlobalDefines.
// Mode, character and enemy names come through their tables' rows (TableMode.langNameID,
// TablePlayer.langID / describelangID / abilitylangID, TableEnemy.langID). Add an id here
// and a row to assets/Tables/TableLanguage.csv together; the content check holds them to it.

#include <span>

// X(name, id)
#define HORDE_UI_TEXT_IDS(X)    \
    X(START, 10)                \
    X(MODES, 11)                \
    X(CHARACTERS, 12)           \
    X(SETTINGS, 13)             \
    X(LEADERBOARD, 14)          \
    X(ACHIEVEMENTS, 15)         \
    X(NEXT_STAGE, 16)           \
    X(RETRY, 17)                \
    X(HOME, 18)                 \
    X(MODE_SELECT_TITLE, 19)    \
    X(LEVEL, 20)                \
    X(REWARD, 21)               \
    X(PLAY, 22)                 \
    X(CANCEL, 23)               \
    X(SELECT, 24)               \
    X(SELECTED, 25)             \
    X(BUY, 26)                  \
    X(WATCH_VIDEO, 27)          \
    X(BUY_CONFIRM, 28)          \
    X(NOT_ENOUGH_GOLD, 29)      \
    X(DAILY_REWARD_TITLE, 30)   \
    X(CHECK_BACK_IN, 31)        \
    X(CLAIM, 32)                \
    X(GOLD, 35)                 \
    X(BONUS_POINTS, 36)         \
    X(CONTINUE, 39)             \
    X(GIVE_UP, 40)              \
    X(LOADING, 41)              \
    X(PAUSED, 42)               \
    X(RESUME, 43)               \
    X(CLAIMED, 44)              \
    X(MUSIC, 46)                \
    X(SOUND_EFFECTS, 47)        \
    X(CONTROLS, 48)             \
    X(ONE_HAND, 49)             \
    X(MODE_CONFIRM, 50)         \
    X(TWO_HANDS, 51)            \
    X(LANGUAGE, 52)             \
    X(VERSION, 53)              \
    X(CLOSE, 54)                \
    X(OK, 55)                   \
    X(VIDEO_FAILED, 56)         \
    X(UNLOCKED, 57)             \
    X(DONT_SHOW_AGAIN, 58)      \
    X(GOT_IT, 59)               \
    X(MESSAGE_READY, 60)        \
    X(MESSAGE_GO, 61)           \
    X(MESSAGE_GAME_OVER, 62)    \
    X(MESSAGE_CLEAR, 63)        \
    X(MISSION_SURVIVAL, 64)     \
    X(MISSION_DASH, 65)         \
    X(MISSION_RESCUE, 66)       \
    X(MISSION_BOSS, 67)         \
    X(MISSION_MAIN, 68)         \
    X(EXIT_OPEN, 69)            \
    X(BOSS_APPEARS, 70)         \
    X(FEVER, 71)                \
    X(FEVER_READY, 74)          \
    X(ITEM_GOLD, 75)            \
    X(ITEM_ADDHP, 76)           \
    X(ITEM_MAGNETIC, 77)        \
    X(ITEM_FEVERCHARGER, 78)    \
    X(ITEM_ELECTRONICSHOCK, 79) \
    X(ITEM_BOMB, 80)            \
    X(ITEM_INVISIBLECLOAK, 81)  \
    X(NEW_RECORD, 82)           \
    X(TOTAL_GOLD, 83)           \
    X(LOCKED, 92)               \
    X(PRICE, 93)                \
    X(QUIT_QUESTION, 94)        \
    X(YES, 95)                  \
    X(NO, 96)                   \
    X(TAGLINE, 97)              \
    X(LANGUAGE_KOREAN, 301)     \
    X(LANGUAGE_ENGLISH, 302)    \
    X(LANGUAGE_JAPANESE, 303)   \
    X(LANGUAGE_CHINESE, 304)    \
    X(LANGUAGE_TAIWAN, 305)     \
    X(MODE_CONFIRM_NAMED, 401)  \
    X(DAY_N, 402)               \
    X(REWARD_WAITING, 403)      \
    X(TIP_ONE_HAND, 404)        \
    X(TIP_TWO_HANDS, 405)       \
    X(FEVER_BUTTON, 406)        \
    X(VIDEO_TITLE, 407)         \
    X(VIDEO_STAND_IN, 408)      \
    X(VIDEO_TO_THE_END, 409)    \
    X(VIDEO_ESCAPE_HINT, 410)   \
    X(GAMES_SERVICE_LOCAL, 411) \
    X(NO_SCORES_YET, 412)       \
    X(ACHIEVEMENT_LEVEL, 413)   \
    X(SAVE_PROBLEM, 414)        \
    X(CAPTION_GOLD, 501)        \
    X(CAPTION_HEALTH, 502)      \
    X(CAPTION_MAGNET, 503)      \
    X(CAPTION_FEVER, 504)       \
    X(CAPTION_SHOCK, 505)       \
    X(CAPTION_BOMB, 506)        \
    X(BOSSES_LEFT, 510)

namespace game::TextId {

// X(START, 10) becomes "inline constexpr int START = 10;", so code writes TextId::START and the
// value can be used in constant expressions. Being inline, the constants may be defined in every
// source file that includes this header and still count as one definition each.
#define HORDE_TEXT_ID_CONSTANT(name, id) inline constexpr int name = id;
// The compiler rejects a name listed twice as a redefinition, but two names with the same number
// compile and would show the same text. Numbers are written out and may have gaps, as from 32 to
// 35, so inserting a pair shifts no other id. Every line of the list but the last needs its
// trailing backslash, or the macro ends there.
HORDE_UI_TEXT_IDS(HORDE_TEXT_ID_CONSTANT)
#undef HORDE_TEXT_ID_CONSTANT

// Every id above and every text id of GlobalDefines.
std::span<const int> InUse();

}  // namespace game::TextId
