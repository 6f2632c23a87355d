/*
 * Mixes a song down to one stereo pass of its loop. Sections follow one another on a clock counted
 * in beats; within a section the parts sound together, each repeating until the longest is filled.
 * Notes are rendered layer by layer and added to a shared timeline that holds the dry left and
 * right sides and a mono echo send. The timeline is then folded to the loop's length before the
 * echo is added and the result is scaled to the song's peak.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include "Dsp.h"
#include "EchoEffect.h"
#include "LayerRenderer.h"
#include "RecipeParser.h"
#include "Renderers.h"

namespace soundsynth {
namespace {

// Everything played, laid out on a timeline that may run past the loop's end (tails).
struct Timeline {
    // Always of equal length, since `Add` grows all three together.
    std::vector<float> left, right, send;

    void Add(const std::vector<float>& samples, std::size_t offset, const Instrument& instrument) {
        std::size_t end = offset + samples.size();
        if (left.size() < end) {
            left.resize(end, 0.f);
            right.resize(end, 0.f);
            send.resize(end, 0.f);
        }
        // Equal-power pan.
        double angle = (std::clamp(instrument.pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
        // Centre gives pi / 4 and about 0.707 on both sides; hard left gives 1 and 0. The send
        // follows the gain but not the pan.
        auto gainLeft = static_cast<float>(std::cos(angle) * instrument.gain);
        auto gainRight = static_cast<float>(std::sin(angle) * instrument.gain);
        auto gainSend = static_cast<float>(instrument.echo * instrument.gain);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            left[offset + i] += samples[i] * gainLeft;
            right[offset + i] += samples[i] * gainRight;
            send[offset + i] += samples[i] * gainSend;
        }
    }
};

double SectionBeats(const Song& song, const Section& section) {
    double beats = 0.0;
    for (const auto& part : section.parts) {
        beats = std::max(beats, song.patterns.at(part.pattern).beats);
    }
    return beats;
}

void PlayPattern(const Song& song, const Pattern& pattern, const Instrument& instrument, double startBeat,
                 std::uint64_t seed, Timeline& timeline) {
    const double secondsPerBeat = 60.0 / song.tempo;
    for (std::size_t e = 0; e < pattern.events.size(); ++e) {
        const Event& event = pattern.events[e];
        // Worked out from the absolute beat each time, so rounding to whole samples doesn't add
        // up. At tempo 120, beat 4.5 falls at 2.25 s.
        auto offset =
            static_cast<std::size_t>(std::llround((startBeat + event.beat) * secondsPerBeat * kSampleRate));
        // An unpitched hit still needs one pass through the layers, so it gets a single pitch of
        // 0.
        std::vector<double> pitches = event.pitches.empty() ? std::vector<double>{0.0} : event.pitches;
        for (std::size_t p = 0; p < pitches.size(); ++p) {
            for (std::size_t l = 0; l < instrument.layers.size(); ++l) {
                const Layer& layer = instrument.layers[l];
                double gate = layer.dur > 0.0 ? layer.dur : event.length * secondsPerBeat;
                Note note{pitches[p], gate, event.velocity, seed + e * 131 + p * 17 + l * 7};
                timeline.Add(RenderLayer(layer, note), offset, instrument);
            }
        }
    }
}

// Adds everything past the loop's end onto its start, as a second pass of the loop hears it.
std::vector<float> Fold(const std::vector<float>& timeline, std::size_t length) {
    std::vector<float> loop(length, 0.f);
    // `length` must not be 0. With a length of 4, samples 4 and 5 land on 0 and 1, and a tail
    // longer than the loop wraps repeatedly.
    for (std::size_t i = 0; i < timeline.size(); ++i) {
        loop[i % length] += timeline[i];
    }
    return loop;
}

}  // namespace

Stereo RenderSong(const Song& song) {
    Timeline timeline;
    double beat = 0.0;
    std::uint64_t seed = std::hash<std::string>{}(song.name);
    for (const auto& sectionName : song.order) {
        const Section& section = song.sections.at(sectionName);
        const double beats = SectionBeats(song, section);
        for (const auto& part : section.parts) {
            const std::string& name = part.pattern;
            const Pattern& pattern = song.patterns.at(name);
            const Instrument& instrument = song.instruments.at(part.instrument);
            // A 4-beat pattern fits an 8-beat section twice; a 3-beat one gives 2.67 and is
            // refused. The tolerance absorbs rounding from summed steps such as 1/3 beat.
            double repeats = pattern.beats > 0.0 ? beats / pattern.beats : 0.0;
            if (pattern.beats <= 0.0 || std::fabs(repeats - std::round(repeats)) > 1e-6) {
                throw RecipeError(song.where + ": pattern '" + name + "' (" + std::to_string(pattern.beats) +
                                  " beats) does not fit section '" + section.name + "' (" +
                                  std::to_string(beats) + " beats)");
            }
            for (int r = 0; r < static_cast<int>(std::round(repeats)); ++r) {
                PlayPattern(song, pattern, instrument, beat + r * pattern.beats, seed++, timeline);
            }
        }
        beat += beats;
    }
    const double secondsPerBeat = 60.0 / song.tempo;
    // Taken from the beats and not from the timeline, so closing rests count and release tails
    // don't.
    auto length = static_cast<std::size_t>(std::llround(beat * secondsPerBeat * kSampleRate));
    if (length == 0) {
        throw RecipeError(song.where + ": music '" + song.name + "' is empty");
    }
    Stereo out{Fold(timeline.left, length), Fold(timeline.right, length)};
    if (song.echo.time > 0.0) {
        AddLoopingEcho(Fold(timeline.send, length), song.echo, song.echo.time * secondsPerBeat, out.left,
                       out.right);
    }
    // Comes after the echo, so the echo counts towards the peak.
    Normalize({&out.left, &out.right}, song.peak);
    return out;
}

}  // namespace soundsynth
