/*
 * Turns flag texts into checked values with std::from_chars, which reads the same in every locale
 * and does not throw. Each reader first refuses text that is not wholly a number, then checks the
 * range, and reports through Refuse, which throws and so never returns to the reader.
 */
#include "game/app/CommandLineValues.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>

namespace game {
namespace {

[[noreturn]] void Refuse(const std::string& flag, const std::string& reason) {
    throw CLI::ValidationError(flag, reason);
}

}  // namespace

std::int64_t ReadWholeNumber(const std::string& flag, const std::string& text, std::int64_t min,
                             std::int64_t max) {
    std::int64_t value = 0;
    // Written as a plain number: no sign before a positive one, no space, nothing after it.
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(first, last, value);
    // An overflowing number still moves ptr past its digits, so "99999999999999999999" passes here
    // and gets a range message below, while "12x" stops at the x.
    if (text.empty() || ptr != last || (ec != std::errc{} && ec != std::errc::result_out_of_range)) {
        Refuse(flag, fmt::format("\"{}\" is not a whole number", text));
    }
    // On overflow from_chars leaves value at 0, so the leading minus sign tells which side was
    // passed.
    const bool tooSmall = ec == std::errc::result_out_of_range ? *first == '-' : value < min;
    const bool tooLarge = ec == std::errc::result_out_of_range ? *first != '-' : value > max;
    if (max == INT64_MAX && tooSmall) {
        Refuse(flag, fmt::format("{} is below {}", text, min));
    }
    if (max == INT64_MAX && tooLarge) {
        Refuse(flag, fmt::format("{} is too large", text));
    }
    if (tooSmall || tooLarge) {
        Refuse(flag, fmt::format("{} is not from {} to {}", text, min, max));
    }
    return value;
}

void RequireText(const std::string& flag, const std::string& text, std::string_view what) {
    if (text.empty()) {
        Refuse(flag, fmt::format("the {} is empty", what));
    }
}

double ReadFiniteNumber(const std::string& flag, const std::string& text, double min) {
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ptr != text.data() + text.size() || ec == std::errc::invalid_argument) {
        Refuse(flag, fmt::format("\"{}\" is not a number", text));
    }
    // from_chars accepts "inf" and "nan". Without this test a nan would pass the minimum check,
    // since comparing it gives false.
    if (ec == std::errc::result_out_of_range || !std::isfinite(value)) {
        Refuse(flag, fmt::format("{} is not a finite number", text));
    }
    if (value < min) {
        Refuse(flag, fmt::format("{} is below {}", text, min));
    }
    return value;
}

}  // namespace game
