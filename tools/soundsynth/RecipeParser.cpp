/*
 * Parses recipe text line by line into effects and songs, keeping pointers to whatever is open.
 * The first word of a line picks the handler, and a line that starts with no keyword is read as
 * steps if a pattern is open. Handlers write straight into the caller's `Recipes`, and later lines
 * look up the instruments, patterns and sections stored there, so a name must be declared before
 * it is used. The first error throws and ends the parse, leaving in the output what was stored up
 * to then.
 */
#include "RecipeParser.h"

#include <cctype>
#include <charconv>
#include <functional>
#include <sstream>
#include <unordered_map>

#include "Notes.h"

namespace soundsynth {
namespace {

using Tokens = std::vector<std::string>;

// A comment starts with '#' at the start of a word ("G#5" is a note).
std::string WithoutComment(const std::string& line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        // The cast keeps `isspace` defined for bytes above 127, where a plain char may be
        // negative.
        if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) {
            return line.substr(0, i);
        }
    }
    return line;
}

Tokens Split(const std::string& line) {
    Tokens tokens;
    std::istringstream in(line);
    std::string token;
    // Extraction skips any run of whitespace, so indentation and a trailing carriage return vanish
    // and a blank line gives no tokens.
    while (in >> token) {
        tokens.push_back(token);
    }
    return tokens;
}

// Holds what is open between lines. At most one of `effect_` and `song_` is set, and inside a song
// at most one of `instrument_` and `pattern_`; that second pair decides whether a song accepts a
// `layer` line or a line of steps.
class Parser {
  public:
    Parser(const std::string& fileName, Recipes& out) : file_(fileName), out_(out) {}

    void Line(int number, const std::string& raw) {
        line_ = number;
        Tokens tokens = Split(WithoutComment(raw));
        if (tokens.empty()) {
            return;
        }
        const std::string& keyword = tokens[0];
        if (keyword == "effect") {
            BeginEffect(tokens);
        } else if (keyword == "music") {
            BeginSong(tokens);
        } else if (keyword == "end") {
            End();
        } else if (keyword == "layer") {
            AddLayer(tokens);
        } else if (keyword == "instrument") {
            BeginInstrument(tokens);
        } else if (keyword == "pattern") {
            BeginPattern(tokens);
        } else if (keyword == "section") {
            AddSection(tokens);
        } else if (keyword == "order") {
            AddOrder(tokens);
        } else if (pattern_) {
            // Steps have no keyword of their own, so this test comes after all the others. A
            // misspelt keyword therefore fails as a bad note while a pattern is open, and as an
            // unknown keyword elsewhere.
            AddSteps(tokens);
        } else {
            Fail("unknown keyword '" + keyword + "'");
        }
    }

    void Finish() {
        // `end` clears both pointers, so one still set means the text ran out inside a block. The
        // message carries the number of the last line read.
        if (effect_ || song_) {
            Fail("missing 'end'");
        }
    }

  private:
    [[noreturn]] void Fail(const std::string& message) const { throw RecipeError(Where() + ": " + message); }
    std::string Where() const { return file_ + ":" + std::to_string(line_); }

    double Number(const std::string& key, const std::string& value) const {
        double number = 0.0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
        // The whole value has to be consumed, so "0.5s" fails instead of being read as 0.5.
        if (ec != std::errc() || end != value.data() + value.size()) {
            Fail("'" + key + "' wants a number, not '" + value + "'");
        }
        return number;
    }
    double Frequency(const std::string& key, const std::string& value) const {
        auto hz = FrequencyValue(value);
        if (!hz) {
            Fail("'" + key + "' wants a note name or hertz, not '" + value + "'");
        }
        return *hz;
    }

    // Calls `set(key, value)` for every key=value token from `first` on.
    void ForEachSetting(const Tokens& tokens, std::size_t first,
                        const std::function<bool(const std::string&, const std::string&)>& set) const {
        for (std::size_t i = first; i < tokens.size(); ++i) {
            // Splits at the first '='. `set` returns false only for a key it doesn't know; a bad
            // value throws inside it. Settings apply from left to right, so the last of a repeated
            // key stands, except for `notes`, which appends.
            std::size_t eq = tokens[i].find('=');
            if (eq == std::string::npos || eq == 0) {
                Fail("expected key=value, not '" + tokens[i] + "'");
            }
            std::string key = tokens[i].substr(0, eq);
            if (!set(key, tokens[i].substr(eq + 1))) {
                Fail("unknown setting '" + key + "'");
            }
        }
    }

    // The fallback for `effect` and `music` lines once their own keys don't match; false lets
    // ForEachSetting report the key. An instrument's `echo` doesn't come through here, as it is a
    // send level and not a time.
    bool SetEcho(Echo& echo, const std::string& key, const std::string& value) const {
        if (key == "echo") {
            echo.time = Number(key, value);
        } else if (key == "feedback") {
            echo.feedback = Number(key, value);
        } else if (key == "mix") {
            echo.mix = Number(key, value);
        } else if (key == "echo_lowpass") {
            echo.lowpass = Number(key, value);
        } else {
            return false;
        }
        return true;
    }

    void RequireName(const Tokens& tokens, std::size_t count, const char* what) const {
        if (tokens.size() < count) {
            Fail(std::string("'") + tokens[0] + "' needs " + what);
        }
    }

    // Starts an effect or a piece of music named by the line.
    template <class Block>
    Block* OpenBlock(std::vector<Block>& blocks, const Tokens& tokens) {
        // Checked before the push, because growing the vector may move its elements and leave the
        // open block's pointer dangling. With one block open at a time, the returned pointer stays
        // valid until `end`.
        if (effect_ || song_) {
            Fail("'" + tokens[0] + "' inside another block (missing 'end'?)");
        }
        RequireName(tokens, 2, "a name");
        blocks.push_back({});
        blocks.back().name = tokens[1];
        // The header's line is stored because errors found while rendering have no parser to ask
        // for a position.
        blocks.back().where = Where();
        return &blocks.back();
    }

    void BeginEffect(const Tokens& tokens) {
        // Set before the settings are read, since the lambda writes through `effect_`.
        effect_ = OpenBlock(out_.effects, tokens);
        ForEachSetting(tokens, 2, [&](const std::string& key, const std::string& value) {
            if (key == "peak") {
                effect_->peak = Number(key, value);
                return true;
            }
            return SetEcho(effect_->echo, key, value);
        });
    }

    void BeginSong(const Tokens& tokens) {
        song_ = OpenBlock(out_.songs, tokens);
        ForEachSetting(tokens, 2, [&](const std::string& key, const std::string& value) {
            if (key == "tempo") {
                song_->tempo = Number(key, value);
            } else if (key == "peak") {
                song_->peak = Number(key, value);
            } else {
                return SetEcho(song_->echo, key, value);
            }
            return true;
        });
        // The renderer divides 60 by the tempo, so zero must not get through.
        if (song_->tempo <= 0.0) {
            Fail("tempo must be above 0");
        }
    }

    void End() {
        if (!effect_ && !song_) {
            Fail("'end' without a block");
        }
        // Emptiness can only be judged here, once no more lines can be added to the block.
        if (effect_ && effect_->layers.empty()) {
            Fail("effect '" + effect_->name + "' has no layer");
        }
        if (song_ && song_->order.empty()) {
            Fail("music '" + song_->name + "' has no order");
        }
        // All four are cleared, so a layer or step line after `end` fails instead of writing into
        // the closed block.
        effect_ = nullptr;
        song_ = nullptr;
        instrument_ = nullptr;
        pattern_ = nullptr;
    }

    void BeginInstrument(const Tokens& tokens) {
        RequireSong("instrument");
        RequireName(tokens, 2, "a name");
        pattern_ = nullptr;
        // Map elements stay in place when others are inserted, so the pointer survives a growing
        // song. A name used twice reopens the same instrument: the settings given overwrite the
        // old ones, and further layers join those already there.
        instrument_ = &song_->instruments[tokens[1]];
        instrument_->name = tokens[1];
        ForEachSetting(tokens, 2, [&](const std::string& key, const std::string& value) {
            if (key == "gain") {
                instrument_->gain = Number(key, value);
            } else if (key == "pan") {
                instrument_->pan = Number(key, value);
            } else if (key == "echo") {
                instrument_->echo = Number(key, value);
            } else {
                return false;
            }
            return true;
        });
    }

    void RequireSong(const char* what) const {
        if (!song_) {
            Fail(std::string("'") + what + "' outside a music block");
        }
    }

    void AddLayer(const Tokens& tokens) {
        // Filled completely before it is checked and placed, because the settings may come in any
        // order.
        Layer layer;
        ForEachSetting(tokens, 1, [&](const std::string& key, const std::string& value) {
            return SetLayer(layer, key, value);
        });
        if (effect_) {
            // An effect has no played note to take a pitch or length from, so the layer must bring
            // both; only noise may go without a pitch. Instrument layers skip these checks, since
            // the note supplies what they leave out.
            if (layer.freq <= 0.0 && layer.notes.empty() && layer.wave != Wave::Noise) {
                Fail("an effect layer needs freq= or notes=");
            }
            if (layer.dur <= 0.0) {
                Fail("an effect layer needs dur=");
            }
            effect_->layers.push_back(layer);
        } else if (instrument_ && !pattern_) {
            instrument_->layers.push_back(layer);
        } else {
            Fail("'layer' belongs in an effect or right after an instrument");
        }
    }

    // Handles the keys that need their own parsing first (wave names, pitches, lists, the voice
    // count), then looks in the table of plain numbers. False means the key is in neither.
    bool SetLayer(Layer& layer, const std::string& key, const std::string& value) const {
        static const std::unordered_map<std::string, Wave> kWaves = {
            {"sine", Wave::Sine},     {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
            {"square", Wave::Square}, {"noise", Wave::Noise},       {"fm", Wave::Fm}};
        if (key == "wave") {
            auto it = kWaves.find(value);
            if (it == kWaves.end()) {
                Fail("unknown wave '" + value + "'");
            }
            layer.wave = it->second;
            return true;
        }
        if (key == "freq" || key == "to") {
            (key == "freq" ? layer.freq : layer.to) = Frequency(key, value);
            return true;
        }
        if (key == "notes") {
            std::istringstream in(value);
            std::string note;
            while (std::getline(in, note, ',')) {
                // "notes=C5,E5,G5" adds three pitches. The list can't contain spaces, because the
                // line has already been split at whitespace.
                layer.notes.push_back(Frequency(key, note));
            }
            return true;
        }
        if (key == "voices") {
            // The cast drops the fraction before the range test, so 8.9 passes as 8 and 0.9 fails
            // as 0.
            layer.voices = static_cast<int>(Number(key, value));
            if (layer.voices < 1 || layer.voices > 8) {
                Fail("voices must be 1 to 8");
            }
            return true;
        }
        // Ties each key to the field it fills through a pointer to member. A new numeric setting
        // needs a field in `Layer` and a row here; values are stored without a range check.
        static const std::unordered_map<std::string, double Layer::*> kNumbers = {
            {"bend", &Layer::bend},
            {"glide", &Layer::glide},
            {"ratio", &Layer::ratio},
            {"duty", &Layer::duty},
            {"detune", &Layer::detune},
            {"vibrato", &Layer::vibrato},
            {"vdepth", &Layer::vdepth},
            {"vdelay", &Layer::vdelay},
            {"jitter", &Layer::jitter},
            {"jrate", &Layer::jrate},
            {"fm_ratio", &Layer::fmRatio},
            {"fm_index", &Layer::fmIndex},
            {"fm_index_to", &Layer::fmIndexTo},
            {"attack", &Layer::attack},
            {"decay", &Layer::decay},
            {"sustain", &Layer::sustain},
            {"release", &Layer::release},
            {"gain", &Layer::gain},
            {"lowpass", &Layer::lowpass},
            {"lowpass_to", &Layer::lowpassTo},
            {"fenv", &Layer::fenv},
            {"fdecay", &Layer::fdecay},
            {"highpass", &Layer::highpass},
            {"bandpass", &Layer::bandpass},
            {"q", &Layer::q},
            {"drive", &Layer::drive},
            {"tremolo", &Layer::tremolo},
            {"tdepth", &Layer::tdepth},
            {"at", &Layer::at},
            {"dur", &Layer::dur},
            {"step", &Layer::step}};
        auto it = kNumbers.find(key);
        if (it == kNumbers.end()) {
            return false;
        }
        layer.*(it->second) = Number(key, value);
        return true;
    }

    void BeginPattern(const Tokens& tokens) {
        RequireSong("pattern");
        RequireName(tokens, 3, "a name and an instrument");
        if (!song_->instruments.count(tokens[2])) {
            Fail("pattern '" + tokens[1] + "' plays unknown instrument '" + tokens[2] + "'");
        }
        // The fresh `Pattern` assigned here discards the steps of an earlier one with the same
        // name, whereas a repeated instrument keeps its layers.
        pattern_ = &song_->patterns[tokens[1]];
        *pattern_ = Pattern{tokens[1], tokens[2], 0.0, {}};
        instrument_ = nullptr;
        // Reset for each pattern, so one pattern's `div` doesn't carry over to the next.
        div_ = 4.0;
        ForEachSetting(tokens, 3, [&](const std::string& key, const std::string& value) {
            if (key != "div") {
                return false;
            }
            div_ = Number(key, value);
            if (div_ <= 0.0) {
                Fail("div must be above 0");
            }
            return true;
        });
        // Keeps a leading '-' from passing as a hold when the pattern before ended on a note. The
        // flag is not reset between lines, so a hold may continue a note from the previous line of
        // the same pattern.
        holding_ = false;
    }

    // "[a b]*3" and "[a [b]*2]*2" become flat steps.
    Tokens ExpandRepeats(const Tokens& tokens) const {
        // The first pass cuts brackets off the words they touch: "[x" and ".]*2" become "[", "x",
        // "." and "]*2". No piece is ever empty, which the `piece[0]` test below relies on.
        Tokens pieces;
        for (std::string token : tokens) {
            while (token.size() > 1 && token[0] == '[') {
                pieces.push_back("[");
                token.erase(0, 1);
            }
            std::size_t close = token.find(']');
            if (close != std::string::npos && close > 0) {
                pieces.push_back(token.substr(0, close));
                token.erase(0, close);
            }
            pieces.push_back(token);
        }
        // The second pass collects finished steps in the bottom list, and each "[" opens a new
        // list above it. A "]" piece takes the top list off and appends it to the one below as
        // often as asked, so "[x .]*2 o" gives x . x . o.
        std::vector<Tokens> stack(1);
        for (const std::string& piece : pieces) {
            if (piece == "[") {
                stack.emplace_back();
            } else if (piece[0] == ']') {
                if (stack.size() < 2) {
                    Fail("']' without '['");
                }
                // A bare "]" keeps the group once, and "]*0" drops it.
                int times = 1;
                if (piece.size() > 1) {
                    if (piece[1] != '*') {
                        Fail("expected ']*N', not '" + piece + "'");
                    }
                    times = static_cast<int>(Number("repeat", piece.substr(2)));
                }
                // Moved out before the pop destroys it; afterwards `back()` is the enclosing list.
                Tokens group = std::move(stack.back());
                stack.pop_back();
                for (int i = 0; i < times; ++i) {
                    stack.back().insert(stack.back().end(), group.begin(), group.end());
                }
            } else {
                stack.back().push_back(piece);
            }
        }
        // Each line is expanded by itself, so a group can't run over several lines.
        if (stack.size() != 1) {
            Fail("'[' without ']'");
        }
        return stack.front();
    }

    void AddSteps(const Tokens& tokens) {
        // A step lasts 1 / `div_` beats, and every token but "|" moves the pattern on by one. With
        // the default of 4, "E5 - G5 ." stores E5 at beat 0 for 0.5 beats and G5 at 0.5 for 0.25,
        // and the pattern ends up 1 beat long.
        const double step = 1.0 / div_;
        for (const std::string& token : ExpandRepeats(tokens)) {
            if (token == "|") {
                continue;
            }
            if (token == "-") {
                // The flag is set only while the latest step is a note or its hold, so
                // `events.back()` exists and is that note. Rests and hits clear it, which makes ".
                // -" and "x -" errors.
                if (!holding_) {
                    Fail("'-' holds nothing");
                }
                pattern_->events.back().length += step;
            } else if (token == ".") {
                holding_ = false;
            } else if (token == "x" || token == "X" || token == "o") {
                double velocity = token == "X" ? 1.0 : token == "x" ? 0.8 : 0.45;
                pattern_->events.push_back({pattern_->beats, step, {}, velocity});
                holding_ = false;
            } else {
                pattern_->events.push_back(NoteEvent(token, step));
                holding_ = true;
            }
            pattern_->beats += step;
        }
    }

    Event NoteEvent(std::string token, double step) const {
        Event event{pattern_->beats, step, {}, 0.8};
        // The mark applies to the whole chord and has to go before the split at '+': "A3+C4!"
        // gives two pitches at velocity 1.0.
        if (token.back() == '!' || token.back() == '?') {
            event.velocity = token.back() == '!' ? 1.0 : 0.5;
            token.pop_back();
        }
        std::istringstream in(token);
        std::string note;
        while (std::getline(in, note, '+')) {
            // Calls the note parser directly, so a plain number of hertz is refused as a step.
            auto hz = NoteFrequency(note);
            if (!hz) {
                Fail("'" + token + "' is not a note, chord or step");
            }
            event.pitches.push_back(*hz);
        }
        return event;
    }

    void AddSection(const Tokens& tokens) {
        RequireSong("section");
        RequireName(tokens, 3, "a name and patterns");
        pattern_ = nullptr;
        instrument_ = nullptr;
        Section section{tokens[1], {}};
        for (std::size_t i = 2; i < tokens.size(); ++i) {
            std::size_t at = tokens[i].find('@');
            // Without an '@', `at` is `npos` and the whole word is the pattern's name.
            SectionPart part{tokens[i].substr(0, at), ""};
            auto pattern = song_->patterns.find(part.pattern);
            if (pattern == song_->patterns.end()) {
                Fail("section '" + section.name + "' uses unknown pattern '" + part.pattern + "'");
            }
            // Settled while parsing, so each part names an instrument that exists and the renderer
            // needs no fallback.
            part.instrument = at == std::string::npos ? pattern->second.instrument : tokens[i].substr(at + 1);
            if (!song_->instruments.count(part.instrument)) {
                Fail("section '" + section.name + "' uses unknown instrument '" + part.instrument + "'");
            }
            section.parts.push_back(part);
        }
        song_->sections[section.name] = section;
    }

    void AddOrder(const Tokens& tokens) {
        RequireSong("order");
        pattern_ = nullptr;
        instrument_ = nullptr;
        for (std::size_t i = 1; i < tokens.size(); ++i) {
            if (!song_->sections.count(tokens[i])) {
                Fail("order names unknown section '" + tokens[i] + "'");
            }
            // Several `order` lines build one list, and a section may appear in it more than once.
            song_->order.push_back(tokens[i]);
        }
    }

    std::string file_;
    // Filled in place, so it must outlive the parser.
    Recipes& out_;
    int line_ = 0;
    // This and the three pointers below refer to objects inside `out_` and own nothing.
    Effect* effect_ = nullptr;
    Song* song_ = nullptr;
    Instrument* instrument_ = nullptr;
    Pattern* pattern_ = nullptr;
    double div_ = 4.0;
    bool holding_ = false;
};

}  // namespace

// Only appends blocks to `out`, so several files can be parsed into the same object in turn.
void ParseRecipes(const std::string& text, const std::string& fileName, Recipes& out) {
    Parser parser(fileName, out);
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        parser.Line(++number, line);
    }
    parser.Finish();
}

}  // namespace soundsynth
