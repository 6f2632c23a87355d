// soundsynth: makes the game's sound effects and music from text recipes.
//
//   soundsynth --out DIR [--stamp FILE] RECIPE...
//
// Writes DIR/EffectSound/<name>.wav (mono) for every effect and DIR/BGM/<name>.wav (stereo,
// looping) for every piece of music, and removes WAV files there that no recipe makes.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "RecipeParser.h"
#include "Renderers.h"
#include "WavWriter.h"

namespace fs = std::filesystem;
using namespace soundsynth;

namespace {

struct Options {
    fs::path out;
    fs::path stamp;
    std::vector<fs::path> recipes;
};

// Returns false for an unknown option, a missing --out or no recipes. An option with nothing after
// it fails the i + 1 test, falls through to the dash check and is refused there. A repeated option
// keeps its last value.
bool ParseArguments(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if ((arg == "--out" || arg == "--stamp") && i + 1 < argc) {
            (arg == "--out" ? options.out : options.stamp) = argv[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            return false;
        } else {
            options.recipes.emplace_back(arg);
        }
    }
    return !options.out.empty() && !options.recipes.empty();
}

// Parses the files in command-line order into one shared Recipes, so the name checks below also
// catch duplicates in different files.
Recipes ReadRecipes(const std::vector<fs::path>& files) {
    Recipes recipes;
    for (const auto& file : files) {
        std::ifstream in(file);
        if (!in) {
            throw RecipeError(file.string() + ": can't read");
        }
        std::stringstream text;
        text << in.rdbuf();
        ParseRecipes(text.str(), file.string(), recipes);
    }
    // The prefixes let an effect and a piece of music share a name, as they go to separate
    // folders. Within one kind, a repeat would make two jobs write the same file, perhaps at once.
    std::set<std::string> seen;
    for (const auto& effect : recipes.effects) {
        if (!seen.insert("effect " + effect.name).second) {
            throw RecipeError(effect.where + ": a second effect named '" + effect.name + "'");
        }
    }
    for (const auto& song : recipes.songs) {
        if (!seen.insert("music " + song.name).second) {
            throw RecipeError(song.where + ": a second piece of music named '" + song.name + "'");
        }
    }
    return recipes;
}

// Compares whole paths, so dir must be spelled as it was when the written paths were built from
// it. Subfolders are not entered.
void RemoveStale(const fs::path& dir, const std::set<fs::path>& written) {
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() == ".wav" && !written.count(entry.path())) {
            fs::remove(entry.path());
        }
    }
}

// Renders every recipe, a few at a time, and writes the files.
std::set<fs::path> RenderAll(const Recipes& recipes, const fs::path& effectDir, const fs::path& musicDir) {
    // The jobs hold references to the recipes and folders, so these must outlive every job and the
    // recipe vectors must not change meanwhile.
    std::vector<std::function<fs::path()>> jobs;
    for (const auto& song : recipes.songs) {
        jobs.emplace_back([&song, &musicDir] {
            Stereo music = RenderSong(song);
            fs::path file = musicDir / (song.name + ".wav");
            WriteWav(file, {&music.left, &music.right});
            return file;
        });
    }
    for (const auto& effect : recipes.effects) {
        jobs.emplace_back([&effect, &effectDir] {
            std::vector<float> samples = RenderEffect(effect);
            fs::path file = effectDir / (effect.name + ".wav");
            // Written in the game's mixing format (stereo), so the game plays it from the
            // mapped file instead of decoding a copy.
            WriteWav(file, {&samples, &samples});
            return file;
        });
    }
    // Half the hardware threads, held within 1 to 4: 6 threads give 3, 16 give 4. An unknown count
    // is reported as 0 and becomes 1.
    const std::size_t workers = std::clamp<std::size_t>(std::thread::hardware_concurrency() / 2, 1, 4);
    std::set<fs::path> written;
    for (std::size_t first = 0; first < jobs.size(); first += workers) {
        std::vector<std::future<fs::path>> running;
        for (std::size_t j = first; j < std::min(jobs.size(), first + workers); ++j) {
            running.push_back(std::async(std::launch::async, jobs[j]));
        }
        // Rethrows what a job threw; the remaining futures then wait in their destructors, so no
        // job outlives the data it refers to. With 10 jobs and 4 workers the batches are 4, 4 and
        // 2.
        for (auto& job : running) {
            written.insert(job.get());
        }
    }
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseArguments(argc, argv, options)) {
        std::cerr << "usage: soundsynth --out DIR [--stamp FILE] RECIPE...\n";
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    try {
        Recipes recipes = ReadRecipes(options.recipes);
        fs::path effectDir = options.out / "EffectSound";
        fs::path musicDir = options.out / "BGM";
        // Both folders are needed even when a kind has no recipes, because RemoveStale can't list
        // a missing one.
        fs::create_directories(effectDir);
        fs::create_directories(musicDir);
        std::set<fs::path> written = RenderAll(recipes, effectDir, musicDir);
        // Runs only after every job has succeeded; if rendering throws, nothing is removed.
        RemoveStale(effectDir, written);
        RemoveStale(musicDir, written);
        // Comes last, so a run that throws earlier leaves an existing stamp as it was.
        if (!options.stamp.empty()) {
            std::ofstream(options.stamp) << written.size() << " sounds\n";
        }
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::cout << "soundsynth: " << recipes.effects.size() << " effects, " << recipes.songs.size()
                  << " pieces of music in " << seconds << " s\n";
    } catch (const std::exception& e) {
        std::cerr << "soundsynth: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
