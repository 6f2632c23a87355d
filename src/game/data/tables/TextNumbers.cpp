/*
 * Turns text into integers, floats, booleans and integer lists, and turns numbers back into text.
 * The parsers trim white space first, then accept the text only if the conversion uses all of it;
 * failure is an empty optional, not an exception. The list reader runs the integer parser on each
 * piece.
 */
#include "game/data/tables/TextNumbers.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace game {
namespace {

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Only `a` is lowered, so `b` must already be in lower case, as the literals in ParseBool are.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z') {
            x = static_cast<char>(x - 'A' + 'a');
        }
        if (x != y) {
            return false;
        }
    }
    return true;
}

// from_chars takes no leading '+'; a sign followed by another sign is not a number.
std::string_view WithoutPlus(std::string_view text) {
    // "+5" becomes "5", while "+-5" and a lone "+" stay as they are and are then refused by
    // from_chars.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') {
        return text.substr(1);
    }
    return text;
}

}  // namespace

// Returns a view into the caller's text, so it must not outlive that text.
std::string_view TrimWhiteSpace(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    text = WithoutPlus(TrimWhiteSpace(text));
    if (text.empty()) {
        return std::nullopt;
    }
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so "12abc" yields 12 with `end` before
    // the "a"; comparing `end` rejects it.
    if (ec != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> ParseFloat(std::string_view text) {
    text = WithoutPlus(TrimWhiteSpace(text));
    if (text.empty()) {
        return std::nullopt;
    }
    float value = 0.f;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", which the finite check turns away.
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<bool> ParseBool(std::string_view text) {
    text = TrimWhiteSpace(text);
    if (EqualsIgnoringCase(text, "true")) {
        return true;
    }
    if (EqualsIgnoringCase(text, "false")) {
        return false;
    }
    return std::nullopt;
}

std::optional<std::vector<int>> ParseIntList(std::string_view text, char separator) {
    std::vector<int> values;
    if (text.empty()) {
        return values;
    }
    while (true) {
        std::size_t end = text.find(separator);
        // Without a further separator `end` is npos and substr takes the whole rest. "3^5^" fails,
        // because the piece after the last separator is empty.
        std::optional<int> value = ParseInt(text.substr(0, end));
        if (!value) {
            return std::nullopt;
        }
        values.push_back(*value);
        if (end == std::string_view::npos) {
            return values;
        }
        text.remove_prefix(end + 1);
    }
}

std::string FormatIntList(const std::vector<int>& values, char separator) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            text.push_back(separator);
        }
        text += std::to_string(values[i]);
    }
    return text;
}

std::string FormatFloat(float value) {
    return fmt::format("{}", value);
}

}  // namespace game
