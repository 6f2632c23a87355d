#pragma once
// Names of enumeration values, for documents that store enumerations by name and for logs.
// Each enumeration lists its (value, name) pairs once in EnumNames.cpp.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "game/core/GlobalDefines.h"

namespace game {

template <class E>
struct EnumTable;  // specialised per enumeration: static std::span<const std::pair<E, std::string_view>>
                   // entries();

template <class E>
std::string_view EnumName(E value) {
    for (const auto& [v, name] : EnumTable<E>::entries()) {
        if (v == value) {
            return name;
        }
    }
    return {};
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& [v, n] : EnumTable<E>::entries()) {
        if (n == name) {
            return v;
        }
    }
    return std::nullopt;
}

// A number that names a declared value of E, or none.
template <class E>
std::optional<E> EnumFromInt(std::int64_t raw) {
    for (const auto& [v, n] : EnumTable<E>::entries()) {
        if (static_cast<std::int64_t>(v) == raw) {
            return v;
        }
    }
    return std::nullopt;
}

#define HORDE_DECLARE_ENUM_TABLE(E)                                       \
    template <>                                                           \
    struct EnumTable<E> {                                                 \
        static std::span<const std::pair<E, std::string_view>> entries(); \
    }

HORDE_DECLARE_ENUM_TABLE(GlobalDefines::LANGUAGE);
HORDE_DECLARE_ENUM_TABLE(GlobalDefines::SCENE);
HORDE_DECLARE_ENUM_TABLE(GlobalDefines::TOUCH_MODE);
HORDE_DECLARE_ENUM_TABLE(GlobalDefines::PLAY_MODE);
HORDE_DECLARE_ENUM_TABLE(GlobalDefines::ANIMATION_TYPE);
HORDE_DECLARE_ENUM_TABLE(GlobalDefines::DIRECTION);
HORDE_DECLARE_ENUM_TABLE(GlobalDefines::OBJECT_TYPE);
HORDE_DECLARE_ENUM_TABLE(GlobalDefines::ITEM);
HORDE_DECLARE_ENUM_TABLE(GlobalDefines::CHARACTER);
HORDE_DECLARE_ENUM_TABLE(GlobalDefines::ITEMSTATE);

}  // namespace game
