/*
 * Turns recipe text into hertz with two parsers: one takes a letter, an optional accidental and an
 * octave that must use up the text, the other tries that first and then a plain, non-negative
 * number.
 */
#include "Notes.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace soundsynth {

std::optional<double> NoteFrequency(std::string_view name) {
    // Octaves start at C, so A and B are the highest entries.
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2) {
        return std::nullopt;
    }
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') {
        return std::nullopt;
    }
    int semitone = kSemitone[letter - 'A'];
    std::size_t i = 1;
    if (name[i] == '#') {
        ++semitone;
        ++i;
    } else if (name[i] == 'b') {
        --semitone;
        ++i;
    }
    int octave = 0;
    auto [end, ec] = std::from_chars(name.data() + i, name.data() + name.size(), octave);
    if (ec != std::errc() || end != name.data() + name.size() || i == name.size()) {
        return std::nullopt;
    }
    // A4 gives (4 + 1) * 12 + 9 = 69, exactly 440 Hz; Bb3 gives 48 + 10 = 58, about 233.1 Hz.
    int midi = (octave + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::optional<double> FrequencyValue(std::string_view text) {
    if (auto note = NoteFrequency(text)) {
        return note;
    }
    double value = 0.0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0.0) {
        return std::nullopt;
    }
    return value;
}

}  // namespace soundsynth
