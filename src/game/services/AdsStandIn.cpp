/*
 * Translates between the ads answers and their flag names through one table, so both directions
 * agree.
 */
#include "game/services/AdsStandIn.h"

#include <array>
#include <utility>

namespace game {
namespace {
// A new answer needs a row here and a larger array size.
constexpr std::array<std::pair<std::string_view, AdsAnswer>, 5> kNames{{
    {"finish", AdsAnswer::FINISH},
    {"skip", AdsAnswer::SKIP},
    {"fail", AdsAnswer::FAIL},
    {"notloaded", AdsAnswer::NOTLOADED},
    {"none", AdsAnswer::NONE},
}};
}  // namespace

// The match is exact and case-sensitive: "skip" is found, "Skip" gives nullopt.
std::optional<AdsAnswer> AdsStandIn::Parse(std::string_view name) {
    for (auto [text, value] : kNames) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

std::string_view AdsStandIn::Name(AdsAnswer answer) {
    for (auto [text, value] : kNames) {
        if (value == answer) {
            return text;
        }
    }
    return {};
}

}  // namespace game
