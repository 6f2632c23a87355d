/*
 * Builds one effect by rendering its layers, and the notes within them, into separate buffers and
 * summing these at their start times. The sum then gets its echo, loses its silent end, is faded
 * out and is scaled to the effect's peak. Scaling comes last because the earlier steps can change
 * the loudest sample.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include "Dsp.h"
#include "EchoEffect.h"
#include "LayerRenderer.h"
#include "Renderers.h"

namespace soundsynth {
namespace {

// Grows the target when needed, so parts may overlap and come in any order; `start` must not be
// negative.
void MixAt(std::vector<float>& into, const std::vector<float>& samples, double start) {
    auto offset = static_cast<std::size_t>(std::llround(start * kSampleRate));
    if (into.size() < offset + samples.size()) {
        into.resize(offset + samples.size(), 0.f);
    }
    for (std::size_t i = 0; i < samples.size(); ++i) {
        into[offset + i] += samples[i];
    }
}

}  // namespace

// One factor serves all channels, which keeps their balance: a loudest sample of 1.8 and a peak of
// 0.9 halve everything. Silence is left alone, as it would divide by zero.
void Normalize(std::vector<std::vector<float>*> channels, double peak) {
    float loudest = 0.f;
    for (const auto* channel : channels) {
        for (float s : *channel) {
            loudest = std::max(loudest, std::fabs(s));
        }
    }
    if (loudest <= 0.f) {
        return;
    }
    auto scale = static_cast<float>(peak / loudest);
    for (auto* channel : channels) {
        for (float& s : *channel) {
            s *= scale;
        }
    }
}

std::vector<float> RenderEffect(const Effect& effect) {
    std::vector<float> out;
    std::uint64_t seed = std::hash<std::string>{}(effect.name);
    for (std::size_t i = 0; i < effect.layers.size(); ++i) {
        const Layer& layer = effect.layers[i];
        if (layer.notes.empty()) {
            MixAt(out, RenderLayer(layer, {0.0, layer.dur, 1.0, seed + i * 7919}), layer.at);
            continue;
        }
        // A fixed frequency would override the note's pitch in RenderLayer, so the copy clears it.
        // With `at` 0.5 and `step` 0.25 the third note starts at 1.0 s.
        Layer pitched = layer;
        pitched.freq = 0.0;
        for (std::size_t k = 0; k < layer.notes.size(); ++k) {
            Note note{layer.notes[k], layer.dur, 1.0, seed + i * 7919 + k * 104729};
            MixAt(out, RenderLayer(pitched, note), layer.at + static_cast<double>(k) * layer.step);
        }
    }
    if (effect.echo.time > 0.0) {
        AddEcho(out, effect.echo, effect.echo.time);
    }
    // Trailing silence adds nothing but length.
    while (!out.empty() && std::fabs(out.back()) < 1e-6f) {
        out.pop_back();
    }
    // A short fade keeps a cut echo tail from clicking.
    const std::size_t fade = std::min<std::size_t>(out.size(), static_cast<std::size_t>(0.01 * kSampleRate));
    // Counts back from the end: the last sample becomes exactly 0.
    for (std::size_t i = 0; i < fade; ++i) {
        out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
    Normalize({&out}, effect.peak);
    return out;
}

}  // namespace soundsynth
