#pragma once
// Reading numbers and booleans from text cells and attributes: the whole text must be the
// value, white space around it allowed, as the data files write them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

std::string_view TrimWhiteSpace(std::string_view text);

// A decimal 32-bit integer with an optional sign; none on anything else or on overflow.
std::optional<int> ParseInt(std::string_view text);
// A finite decimal number (fixed or exponent form) with an optional sign.
std::optional<float> ParseFloat(std::string_view text);
// "true" or "false", letter case ignored.
std::optional<bool> ParseBool(std::string_view text);

// Whole numbers joined by `separator` ("3^5^7"); the empty text is the empty list. None when
// any piece is not a whole number.
std::optional<std::vector<int>> ParseIntList(std::string_view text, char separator);
std::string FormatIntList(const std::vector<int>& values, char separator);

// The shortest text that reads back as the same float ("0.1", "12", "1e+20").
std::string FormatFloat(float value);

}  // namespace game
