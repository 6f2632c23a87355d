#pragma once
// Reading the values of command-line flags with a short, plain reason when one is wrong
// ("--frames: \"abc\" is not a number", "--seconds: -1 is below 0"), never a value in 309 digits.

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// A whole number from `min` to `max`. Throws CLI::ValidationError naming `flag` when `text` is not
// a number or is out of range.
std::int64_t ReadWholeNumber(const std::string& flag, const std::string& text, std::int64_t min,
                             std::int64_t max);

// Refuses an empty value ("--record: the file name is empty"): `what` names what the text is.
void RequireText(const std::string& flag, const std::string& text, std::string_view what);

// A finite number of at least `min` (no nan, no infinity).
double ReadFiniteNumber(const std::string& flag, const std::string& text, double min);

}  // namespace game
