/*
 * Gathers names, tuning numbers, enumerations and small records in one struct that has no members
 * per instance and serves as a scope. The constexpr members are fixed when compiling, while the
 * static inline floats are variables shared by the whole program. Each enumeration has a table in
 * EnumNames.cpp, so a value added here needs a pair there, or EnumName returns empty text for it.
 */
#pragma once
// Constants and shared enumerations of the whole game. Values are fixed by the game's
// balance and by its saved documents; change them only together with those.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace game {

// shared_ptr accepts a type that is only declared, so this header need not include Buff; code that
// creates one needs the full definition.
class Buff;

struct GlobalDefines {
    // Resource groups and asset names.
    static constexpr std::string_view ASSETBUNDLE_TABLES = "Tables";
    // A string_view does not convert to std::string by itself, so a call that takes one, such as
    // Fader::LoadScene, needs an explicit std::string.
    static constexpr std::string_view ASSET_TABLE_MANAGER = "TableManager";
    static constexpr std::string_view ASSETBUNDLE_SOUNDS = "Sounds";
    static constexpr std::string_view ASSETBUNDLE_EFFECTS = "Effects";
    static constexpr std::string_view ASSETBUNDLE_DROPITEMS = "DropItems";
    static constexpr std::string_view ASSETBUNDLE_CARS = "Cars";
    static constexpr std::string_view ASSETBUNDLE_PLAYERS = "Players";
    static constexpr std::string_view ASSETBUNDLE_HUMAN = "human";
    static constexpr std::string_view ASSETBUNDLE_ENEMY = "Enemy";
    static constexpr std::string_view ASSETBUNDLE_EXIT = "Exit";
    static constexpr std::string_view ASSETBUNDLE_PROJECTILES = "Projectiles";
    static constexpr std::string_view ASSET_UI_PLAY_COMBO_SCORE = "Combo";
    static constexpr std::string_view ASSET_UI_PLAY_COMBO_KILL = "ComboKill";
    static constexpr std::string_view ASSETBUNDLE_UI_TITLE = "UITitle";
    static constexpr std::string_view ASSET_UI_TITLE = "UITitle";
    static constexpr std::string_view ASSETBUNDLE_UI_COMMON = "UICommon";
    static constexpr std::string_view ASSET_UI_LOADING = "UILoading";
    static constexpr std::string_view ASSETBUNDLE_UI_PLAY = "UIPlay";
    static constexpr std::string_view ASSET_UI_PLAY = "UIPlay";
    static constexpr std::string_view ASSET_POINTERCONTROL = "TellEnemiesLocations";
    static constexpr std::string_view ASSETBUNDLE_UI_MODESELECT = "UIModeSelect";
    static constexpr std::string_view ASSET_UI_MODESELECT = "UIModeSelect";
    static constexpr std::string_view ASSET_UI_MODEUNIT = "UIModeUnit";
    static constexpr std::string_view ASSETBUNDLE_UI_CHASELECT = "UIChaSelect";
    static constexpr std::string_view ASSET_UI_CHASELECT = "UIChaSelect";
    static constexpr std::string_view ASSET_UI_CHAUNIT = "UIChaUnit";
    static constexpr std::string_view ASSETBUNDLE_UI_SETTING = "UISetting";
    static constexpr std::string_view ASSET_UI_SETTING = "UISetting";
    static constexpr std::string_view ASSET_UI_SETTINGFINISH = "UISettingFinish";
    static constexpr std::string_view ASSET_UI_SETTINGPAUSE = "UISettingPause";
    static constexpr std::string_view ASSETBUNDLE_UI_DAILYREWARDSELECT = "UIDailyRewardSelect";
    static constexpr std::string_view ASSET_UI_DAILYREWARDESELECT = "UIDailyRewardSelect";
    static constexpr std::string_view ASSET_UI_DAILYREWARDUNIT = "UIDailyUnit";
    static constexpr std::string_view ASSET_UI_TUTORIAL = "UITutorialMessage";
    static constexpr std::string_view FOLLOWER = "cha02";
    static constexpr std::string_view ZOM01 = "MonZom01";
    static constexpr std::string_view BOSSZOM01 = "BossZom01";
    static constexpr std::string_view ZOMBIE_POINTER = "ZomPointer";
    static constexpr std::string_view ZOMBIEBOSS_POINTER = "ZomBossPointer";
    static constexpr std::string_view HUMAN_POINTER = "HumanPointer";
    static constexpr std::string_view EXIT_POINTER = "ExitPointer";
    static constexpr std::string_view GAMEMONEYTYPE = "GOLD";

    // Sound.
    static constexpr int DEFAULT_AUDIO_SOURCE_NUM = 24;
    static constexpr std::string_view PLAY_BGM = "BGM01";
    static constexpr std::string_view PLAY_TITLEBGM = "title";

    // Placement of pick-up items. The DROP_ITEM bounds are rewritten at every play start.
    static constexpr int MIN_ITEM_COUNT = 20;
    static inline float SPAWN_HEIGHT = 0.0f;
    // These four start as a square 200 units wide, centred on the origin. They are variables, so a
    // copy taken before the play start keeps the old bounds.
    static inline float DROP_ITEM_MIN_POS_X = -100.0f;
    static inline float DROP_ITEM_MAX_POS_X = 100.0f;
    static inline float DROP_ITEM_MIN_POS_Z = -100.0f;
    static inline float DROP_ITEM_MAX_POS_Z = 100.0f;
    static inline float COIN_SETTING_TERM = 2.0f;
    static inline float COIN_REGEN_TIME = 2.0f;
    static constexpr int COIN_VALUE = 1;
    // Built on each call, so no caller can alter a shared value. Its x and z lie far outside the
    // starting drop bounds of 100.
    static engine::Vector3 HIDE_POSITION() { return {1000.f, 1000.f, 1000.f}; }

    // Scene changes (seconds of fade).
    static constexpr float FADE_TIME_MOVE_SCENE = 3.0f;
    static constexpr float FADE_TIME_MOVE_LOBBY_ZONE = 2.0f;

    // Starting values of a new player.
    static constexpr int START_MODE_ID = 0;
    static constexpr int START_MODE_LEVEL = 1;
    static constexpr int START_PLAYER_ID = 1;
    static constexpr int START_CAR_ID = 1;
    static constexpr float START_INPUT_SENSITIVITY = 1.5f;

    // First goals of the modes.
    static constexpr int TIMEATTACK_FITSTGOAL = 10;
    static constexpr int FEVERCOUNT_FITSTGOAL = 2;
    static constexpr int RESCUEPEOPLE_FITSTGOAL = 4;
    static constexpr int KILLBOSS_FITSTGOAL = 2;

    // Movement and combat.
    static constexpr float PLAYER_MOVE_SPEED = 20.0f;
    static constexpr float PLAYER_ROTATION_SPEED = 3.0f;
    // By these figures alone an enemy gains 2 units on the player per unit of time (22 against 20)
    // and drops back by 10 at the fever mode speed, so a change to one shifts the balance of all
    // three.
    static constexpr float ENEMY_MOVE_SPEED = 22.0f;
    static constexpr float ENEMY_FEVER_MODE_MOVE_SPEED = 10.0f;
    static constexpr float ENEMY_ROTATION_SPEED = 2.0f;
    static constexpr float PLAYER_AREA_RADIUS = 30.0f;
    static constexpr int MAX_ENEMY_COUNT = 10;
    static constexpr float SELF_DESTRUCT_CYCLE = 0.1f;
    static constexpr float SHOOTER_HEIGHT = 0.5f;
    static constexpr float explosionDuration = 1.0f;
    static constexpr int PLAYER_HP = 30;
    // Physics layer of the objects tagged "ENEMY_PHYSICS" (the stretches of road that speed a
    // chasing zombie up); they take part in queries only, never in contacts.
    static constexpr int LAYER_ENEMY_PHYSICS = 8;

    // Play rules.
    static constexpr int MAX_REVIVE_COUNT = 1;
    // An int, unlike the float terms below, so dividing it by another int drops the fraction: 2 /
    // 4 is 0.
    static constexpr int INVINCIBILITY_TERM = 2;
    static constexpr float DISABLEFEVER_TERM = 3.0f;
    static constexpr int FEVER_MODE_COUNT = 2;
    static constexpr float FEVER_MUTIPLE = 1.2f;
    static constexpr float FEVER_RADIUS = 5.0f;
    static constexpr float FEVER_GUAGE_FULL = 100.0f;
    static constexpr float FEVER_MODE_TERM = 10.0f;
    static constexpr float FEVER_FILLL_TERM = 10.0f;
    static constexpr float FEVER_MODE_INCREASE_GUAGE_AMOUNT = 5.0f;
    // The minus sign is part of the value, so adding it lowers a gauge and subtracting it would
    // raise one. From 100 it takes 50 such steps to reach 0; upward, 20 steps of 5 fill it.
    static constexpr float FEVER_MODE_DECREASE_GUAGE_AMOUNT = -2.0f;

    // Text identifiers in the language table.
    static constexpr int MISSIONFAILED_LANGID = 33;
    static constexpr int MISSIONCLEAR_LANGID = 34;
    static constexpr int AHIEVEMENT_LANGID = 37;
    static constexpr int BESTSCORE_LANGID = 38;
    static constexpr int REVIVE_LANGID = 45;
    static constexpr int TUTORIAL_LANGID = 72;
    static constexpr int BOSS_TUTORIAL_LANGID = 73;
    static constexpr int STAGE_LANGID = 84;
    static constexpr int SCORE_LANGID = 85;
    // 86 to 90 follow the PLAY_MODE values in order: 86 + RESCUE (3) is 89. MAIN (5) breaks the
    // pattern, as 91 is a second text for the normal mode.
    static constexpr int TUTORIAL_NORMALMODE_LANGID = 86;
    static constexpr int TUTORIAL_SURVIVALMODE_LANGID = 87;
    static constexpr int TUTORIAL_DASHATTACKMODE_LANGID = 88;
    static constexpr int TUTORIAL_RESCUEMODE_LANGID = 89;
    static constexpr int TUTORIAL_BOSSKILLMODE_LANGID = 90;
    static constexpr int TUTORIAL_NORMALMODEBOSS_LANGID = 91;

    // Shared enumerations (32-bit values, stored in saved documents).
    enum class LANGUAGE : std::int32_t {
        // The numbers are written out so that adding or moving a language cannot shift one already
        // saved.
        Korean = 0,
        English = 1,
        Japanese = 2,
        Chinese = 3,
        Taiwan = 4,
        Spanish = 5
    };
    enum class SCENE : std::int32_t { Initialize = 0, Play = 1 };
    // 2 is not a declared value: NONE is 3, so a range test for 0 to 3 would let 2 through, while
    // EnumFromInt finds no pair for it and gives none.
    enum class TOUCH_MODE : std::int32_t { ONE = 0, DUAL = 1, NONE = 3 };
    enum class PLAY_MODE : std::int32_t {
        NORMAL = 0,
        SURVIVAL = 1,
        DASH = 2,
        RESCUE = 3,
        BOSS = 4,
        MAIN = 5
    };
    enum class ANIMATION_TYPE : std::int32_t { Play = 0, Die = 1 };
    enum class DIRECTION : std::int32_t { NONE = 0, LEFT = 1, RIGHT = 2, UP = 3, DOWN = 4 };
    enum class OBJECT_TYPE : std::int32_t { None = 0, Self = 1, Enemy = 2 };
    enum class ITEM : std::int32_t {
        NONE = 0,
        GOLD = 1,
        ADDHP = 2,
        MAGNETIC = 3,
        FEVERCHARGER = 4,
        // The name table repeats this spelling as text; changing it there would stop ParseEnum
        // from reading names saved before.
        ELECTRIONICSHOCK = 5,
        BOMB = 6
    };
    // Numbered from 1, so 0 is no character and a zero-based array index needs the value minus 1:
    // SARAH (10) goes to 9.
    enum class CHARACTER : std::int32_t {
        HUN = 1,
        JANE = 2,
        CHO = 3,
        EMMA = 4,
        LIAM = 5,
        ISABELLA = 6,
        GREY = 7,
        EVA = 8,
        OLIVER = 9,
        SARAH = 10
    };
    // Starts at 1 as well, so a zero-initialised state matches neither value.
    enum class ITEMSTATE : std::int32_t { PLAY = 1, PICKUP = 2 };

    // Shared records, passed by value.
    struct EffectInformation {
        std::string name;
        // Copying the record copies the reference, so both copies refer to the same Transform.
        engine::Ref<engine::Transform> transform;
    };
    struct ProjectileDelivery {
        float power = 0.f;
        float hpDamageRatio = 0.f;
        float distance = 0.f;
    };
    struct BuffDelivery {
        // Copies of the record share one Buff, so a change through one shows in the others, and it
        // lives until its last owner lets go. A default-built record holds null.
        std::shared_ptr<Buff> buff;
        BuffDelivery() = default;
        // Explicit, so a plain shared_ptr does not turn into a delivery unnoticed; the move hands
        // ownership on without another change of the count.
        explicit BuffDelivery(std::shared_ptr<Buff> b) : buff(std::move(b)) {}
    };
};

}  // namespace game
