#pragma once
// Reads the recipe text format.
//
//   # a comment (a '#' that starts a word)
//   effect NAME [peak=0.7] [echo=SECONDS feedback=0.3 mix=0.3 echo_lowpass=HZ]
//     layer wave=sine freq=E6 to=B5 dur=0.05 attack=0.001 decay=0.04 sustain=0 release=0.03 ...
//   end
//
//   music NAME tempo=BPM [peak=0.8] [echo=BEATS feedback=0.3 mix=0.3 echo_lowpass=HZ]
//     instrument NAME [gain=1] [pan=0] [echo=0]
//       layer ...                       (pitched by the notes unless freq= is given)
//     pattern NAME INSTRUMENT [div=4]   (div: steps per beat)
//       E5 - G5 . | A3+C4+E4 - - - | [x . o .]*4
//     section NAME PATTERN[@INSTRUMENT]...  (patterns repeat to the longest one; @ plays it
//                                            on another instrument)
//     order SECTION...                  (the loop, in order)
//   end
//
// Steps: a note or chord starts a note, "-" holds it one more step, "." rests, "x" "X" "o"
// hit an unpitched instrument (normal, accent, soft); a note may end in "!" (accent) or "?"
// (soft). "|" only helps the eye; "[ ... ]*N" repeats.

#include <stdexcept>
#include <string>

#include "Recipe.h"

namespace soundsynth {

struct RecipeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Parses one recipe file's text into `out`; throws RecipeError naming file and line.
void ParseRecipes(const std::string& text, const std::string& fileName, Recipes& out);

}  // namespace soundsynth
