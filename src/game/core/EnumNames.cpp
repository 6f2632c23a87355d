/*
 * Holds the tables that EnumName, ParseEnum and EnumFromInt search, one for each enumeration
 * declared in the header. The three scan a table from the front and stop at the first match, so a
 * value without a pair has an empty name and cannot be read back by name or number. Names are
 * compared exactly, case included, so a changed spelling no longer matches text stored under the
 * old one.
 */
#include "game/core/EnumNames.h"

#include <array>

namespace game {

using GD = GlobalDefines;

// Variadic because the preprocessor splits the braced pairs at their commas; __VA_ARGS__ puts them
// back together. The table is static, so the returned span stays valid after the call. E must
// already have its HORDE_DECLARE_ENUM_TABLE line in the header.
#define HORDE_DEFINE_ENUM_TABLE(E, ...)                                          \
    std::span<const std::pair<E, std::string_view>> EnumTable<E>::entries() {    \
        static constexpr std::pair<E, std::string_view> table[] = {__VA_ARGS__}; \
        return table;                                                            \
    }

// EnumFromInt compares the numbers, not the positions: 4 gives Taiwan, and 6 matches no pair and
// gives none.
HORDE_DEFINE_ENUM_TABLE(GD::LANGUAGE, {GD::LANGUAGE::Korean, "Korean"}, {GD::LANGUAGE::English, "English"},
                        {GD::LANGUAGE::Japanese, "Japanese"}, {GD::LANGUAGE::Chinese, "Chinese"},
                        {GD::LANGUAGE::Taiwan, "Taiwan"}, {GD::LANGUAGE::Spanish, "Spanish"})
HORDE_DEFINE_ENUM_TABLE(GD::SCENE, {GD::SCENE::Initialize, "Initialize"}, {GD::SCENE::Play, "Play"})
HORDE_DEFINE_ENUM_TABLE(GD::TOUCH_MODE, {GD::TOUCH_MODE::ONE, "ONE"}, {GD::TOUCH_MODE::DUAL, "DUAL"},
                        {GD::TOUCH_MODE::NONE, "NONE"})
HORDE_DEFINE_ENUM_TABLE(GD::PLAY_MODE, {GD::PLAY_MODE::NORMAL, "NORMAL"},
                        {GD::PLAY_MODE::SURVIVAL, "SURVIVAL"}, {GD::PLAY_MODE::DASH, "DASH"},
                        {GD::PLAY_MODE::RESCUE, "RESCUE"}, {GD::PLAY_MODE::BOSS, "BOSS"},
                        {GD::PLAY_MODE::MAIN, "MAIN"})
HORDE_DEFINE_ENUM_TABLE(GD::ANIMATION_TYPE, {GD::ANIMATION_TYPE::Play, "Play"},
                        {GD::ANIMATION_TYPE::Die, "Die"})
HORDE_DEFINE_ENUM_TABLE(GD::DIRECTION, {GD::DIRECTION::NONE, "NONE"}, {GD::DIRECTION::LEFT, "LEFT"},
                        {GD::DIRECTION::RIGHT, "RIGHT"}, {GD::DIRECTION::UP, "UP"},
                        {GD::DIRECTION::DOWN, "DOWN"})
HORDE_DEFINE_ENUM_TABLE(GD::OBJECT_TYPE, {GD::OBJECT_TYPE::None, "None"}, {GD::OBJECT_TYPE::Self, "Self"},
                        {GD::OBJECT_TYPE::Enemy, "Enemy"})
HORDE_DEFINE_ENUM_TABLE(GD::ITEM, {GD::ITEM::NONE, "NONE"}, {GD::ITEM::GOLD, "GOLD"},
                        {GD::ITEM::ADDHP, "ADDHP"}, {GD::ITEM::MAGNETIC, "MAGNETIC"},
                        {GD::ITEM::FEVERCHARGER, "FEVERCHARGER"},
                        {GD::ITEM::ELECTRIONICSHOCK, "ELECTRIONICSHOCK"}, {GD::ITEM::BOMB, "BOMB"})
HORDE_DEFINE_ENUM_TABLE(GD::CHARACTER, {GD::CHARACTER::HUN, "HUN"}, {GD::CHARACTER::JANE, "JANE"},
                        {GD::CHARACTER::CHO, "CHO"}, {GD::CHARACTER::EMMA, "EMMA"},
                        {GD::CHARACTER::LIAM, "LIAM"}, {GD::CHARACTER::ISABELLA, "ISABELLA"},
                        {GD::CHARACTER::GREY, "GREY"}, {GD::CHARACTER::EVA, "EVA"},
                        {GD::CHARACTER::OLIVER, "OLIVER"}, {GD::CHARACTER::SARAH, "SARAH"})
HORDE_DEFINE_ENUM_TABLE(GD::ITEMSTATE, {GD::ITEMSTATE::PLAY, "PLAY"}, {GD::ITEMSTATE::PICKUP, "PICKUP"})

}  // namespace game
