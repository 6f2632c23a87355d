#pragma once
// What a sound recipe says, once parsed: effects (a few layers at fixed pitches) and music
// (instruments made of layers, step patterns, sections and their order).

#include <map>
#include <string>
#include <vector>

namespace soundsynth {

enum class Wave { Sine, Triangle, Saw, Square, Noise, Fm };

// One sound source with its own envelopes and filter. In an effect its pitch is fixed; in an
// instrument it follows the played note unless `freq` is set (drums).
struct Layer {
    Wave wave = Wave::Sine;
    double freq = 0.0;   // Hz; 0: the note's pitch × ratio
    double to = 0.0;     // Hz at the end of the glide (fixed-pitch layers); 0: no glide
    double bend = 0.0;   // semitones reached at the end of the glide (pitched layers)
    double glide = 0.0;  // seconds of the glide; 0: the whole gate
    double ratio = 1.0;  // of the note's pitch
    double duty = 0.5;   // square wave
    int voices = 1;      // unison copies spread over `detune` cents
    double detune = 0.0;
    double vibrato = 0.0;  // Hz
    double vdepth = 0.0;   // semitones
    double vdelay = 0.0;   // seconds before the vibrato starts
    double jitter = 0.0;   // semitones of slow random pitch wobble
    double jrate = 8.0;    // Hz of that wobble
    double fmRatio = 1.0;
    double fmIndex = 0.0;
    double fmIndexTo = -1.0;  // index at the end of the gate; < 0: constant
    double attack = 0.002;
    double decay = 0.1;
    double sustain = 1.0;
    double release = 0.05;
    double gain = 1.0;
    double lowpass = 0.0;  // Hz; 0: none
    double lowpassTo = 0.0;
    double fenv = 0.0;  // Hz added to the low-pass at the note's start, decaying over fdecay
    double fdecay = 0.1;
    double highpass = 0.0;
    double bandpass = 0.0;
    double q = 0.707;
    double drive = 0.0;    // tanh saturation
    double tremolo = 0.0;  // Hz
    double tdepth = 0.0;   // 0..1
    // Effects only.
    double at = 0.0;            // start, seconds
    double dur = 0.0;           // gate length, seconds (drum layers too)
    std::vector<double> notes;  // an arpeggio of this layer at these pitches...
    double step = 0.0;          // ...one every `step` seconds
};

struct Echo {
    double time = 0.0;  // seconds (effects) or beats (music); 0: no echo
    double feedback = 0.3;
    double mix = 0.3;
    double lowpass = 4000.0;
};

struct Effect {
    std::string name;
    std::string where;  // file:line, for messages
    double peak = 0.7;
    Echo echo;
    std::vector<Layer> layers;
};

struct Instrument {
    std::string name;
    double gain = 1.0;
    double pan = 0.0;   // -1 left .. 1 right
    double echo = 0.0;  // send to the song's echo
    std::vector<Layer> layers;
};

// One played note (or chord) of a pattern.
struct Event {
    double beat = 0.0;            // start within the pattern
    double length = 0.0;          // gate in beats
    std::vector<double> pitches;  // Hz; empty for unpitched (drum) hits
    double velocity = 0.8;
};

struct Pattern {
    std::string name;
    std::string instrument;
    double beats = 0.0;  // length
    std::vector<Event> events;
};

// A pattern in a section, played by its own instrument or by another one ("lead@bell").
struct SectionPart {
    std::string pattern;
    std::string instrument;
};

struct Section {
    std::string name;
    std::vector<SectionPart> parts;
};

struct Song {
    std::string name;
    std::string where;
    double tempo = 120.0;
    double peak = 0.8;
    Echo echo;
    std::map<std::string, Instrument> instruments;
    std::map<std::string, Pattern> patterns;
    std::map<std::string, Section> sections;
    std::vector<std::string> order;
};

struct Recipes {
    std::vector<Effect> effects;
    std::vector<Song> songs;
};

}  // namespace soundsynth
