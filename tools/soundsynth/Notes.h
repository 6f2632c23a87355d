#pragma once
// Note names ("A4", "C#5", "Bb3") and their frequencies (A4 = 440 Hz, equal temperament).

#include <optional>
#include <string_view>

namespace soundsynth {

// The frequency of a note name, or nothing when `name` is not one.
std::optional<double> NoteFrequency(std::string_view name);
// A note name or a plain number of hertz.
std::optional<double> FrequencyValue(std::string_view text);

}  // namespace soundsynth
