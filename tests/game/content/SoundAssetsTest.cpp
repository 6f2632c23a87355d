/*
 * Holds SoundCatalog against the sound files and against the game's own sources. The first test
 * resolves each catalogued name to a file and decodes it, the next two compare the hand-written
 * sound lists and the string literals in src/game with the catalogue, and a fourth measures the
 * samples of generated files. The last puts a file into a temporary assets folder and loads it
 * through SoundManager, steered by the HORDE_ASSETS environment variable. The tests share only the
 * small path and text helpers above them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "game/content/SoundCatalog.h"
#include "game/sound/SoundManager.h"

namespace fs = std::filesystem;
using engine::AudioClip;
using game::sounds::SoundCatalog;

namespace {

std::string EffectPath(const std::string& name) {
    // The name goes in without an extension: "Button" gives Sounds/EffectSound/Button while the
    // file on disk may be Button.wav, so finding the file type is left to FindResource.
    return "Sounds/EffectSound/" + name;
}
std::string MusicPath(const std::string& name) {
    return "Sounds/BGM/" + name;
}

bool Generated(const fs::path& file) {
    // Both paths are normalised first, so that "." and ".." parts cannot hide a match. rfind with
    // position 0 looks only at the start of the text, so a result of 0 means that the file's path
    // begins with the build's assets folder.
    auto root = fs::path(HORDE_BUILD_ASSETS_DIR).lexically_normal().string();
    return file.lexically_normal().string().rfind(root, 0) == 0;
}

std::string Join(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& name : names) {
        // The separator is added only once there is text before it, so no names give an empty
        // string and one name stands without a comma.
        out += (out.empty() ? "" : ", ") + name;
    }
    return out;
}

TEST(SoundAssets, EverySoundTheGameNamesHasAnAssetThatDecodes) {
    struct Kind {
        const std::vector<std::string>& names;
        // A plain function pointer lets one loop serve both kinds, each with its own folder.
        std::string (*path)(const std::string&);
        double minLength, maxLength;
    };
    // Effects are short; the music is a tune of 30 s or more.
    const Kind kinds[] = {{SoundCatalog::Effects(), EffectPath, 0.01, 3.0},
                          {SoundCatalog::Music(), MusicPath, 30.0, 600.0}};
    // Names are collected instead of failing at once, so one run reports all the gaps together.
    std::vector<std::string> missing, wrong;
    for (const Kind& kind : kinds) {
        for (const auto& name : kind.names) {
            fs::path file = AudioClip::FindResource(kind.path(name));
            // A file that is not found and one that does not decode both leave clip null, so both
            // are reported as missing, and length() is read only from a real clip.
            auto clip = file.empty() ? nullptr : AudioClip::Load(file, name);
            if (!clip) {
                missing.push_back(kind.path(name));
            } else if (clip->length() < kind.minLength || clip->length() > kind.maxLength) {
                wrong.push_back(name + " lasts " + std::to_string(clip->length()) + " s");
            }
        }
    }
    EXPECT_TRUE(missing.empty()) << "no asset for: " << Join(missing);
    EXPECT_TRUE(wrong.empty()) << Join(wrong);
}

TEST(SoundAssets, TheSoundListNamesCataloguedEffects) {
    const auto& effects = SoundCatalog::Effects();
    // The set drops duplicates, so a smaller set than list betrays a repeated name: three entries
    // with one repeated leave a set of two.
    std::set<std::string> catalogued(effects.begin(), effects.end());
    EXPECT_EQ(catalogued.size(), effects.size()) << "a name is listed twice";
    for (const auto* list : {&SoundCatalog::SoundListSfx(), &SoundCatalog::SoundListBossSfx()}) {
        for (const auto& name : *list) {
            EXPECT_TRUE(catalogued.count(name)) << name;
        }
    }
    ASSERT_GE(SoundCatalog::SoundListSfx().size(), 5u);  // entries 0 to 4 are addressed by index
    // Here the boss number in the name is the id less 10: 11 gives 1 and 15 gives 5. The
    // knock-back of id 16 gives an empty name.
    EXPECT_EQ(game::sounds::BossSpawn(11), "Boss1_Spawn");
    EXPECT_EQ(game::sounds::BossDead(15), "Boss5_Dead");
    EXPECT_EQ(game::sounds::BossKnockBack(16), "");
}

// The string literal after `word` and then `opener` ('(' or '='), as in PlayOneShot("Button")
// or getcoin = "Item_Coin"; nothing when the line holds no such literal there.
std::optional<std::string> LiteralAfter(const std::string& line, std::size_t wordEnd, char opener) {
    auto skipSpace = [&](std::size_t i) {
        // isspace is undefined for negative values, which a plain char can hold, hence the cast to
        // unsigned char.
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
        }
        return i;
    };
    std::size_t i = skipSpace(wordEnd);
    if (i >= line.size() || line[i] != opener) {
        return std::nullopt;
    }
    i = skipSpace(i + 1);
    if (i >= line.size() || line[i] != '"') {
        return std::nullopt;
    }
    std::size_t close = line.find('"', i + 1);
    if (close == std::string::npos) {
        return std::nullopt;
    }
    // i stands on the opening quote and close on the closing one, so both are left out. In
    // PlayOneShot("Button") the word ends at 11, i is 12 and close is 19, which leaves 19 - 12 - 1
    // = 6 characters.
    return line.substr(i + 1, close - i - 1);
}

// Sound names written straight into game code and content must be catalogued too: the
// arguments of the sound calls and the sound fields of templates and play messages.
TEST(SoundAssets, GameCodeNamesOnlyCataloguedSounds) {
    struct Use {
        const char* word;
        char opener;
    };
    // Calls are followed by '(' and fields by '='. A new sound call or sound field is scanned only
    // once it is listed here.
    const Use uses[] = {{"PlayOneShot", '('}, {"PlayEffect", '('},       {"StopEffect", '('},
                        {"PlaySfx", '('},     {"LoadSFXAudioClip", '('}, {"LoadBGMAudioClip", '('},
                        {"PlayBGM", '('},     {"getcoin", '='},          {"damage", '='},
                        {"heal", '='},        {"bossshow", '='},         {"sfxName", '='},
                        {"clickUI", '='}};
    // Effects and music go into one set, so this test does not notice an effect's name passed to a
    // music call.
    std::set<std::string> catalogued(SoundCatalog::Effects().begin(), SoundCatalog::Effects().end());
    catalogued.insert(SoundCatalog::Music().begin(), SoundCatalog::Music().end());
    fs::path sources = fs::path(HORDE_SOURCE_ASSETS_DIR).parent_path() / "src" / "game";
    ASSERT_TRUE(fs::is_directory(sources)) << sources;
    std::vector<std::string> unknown;
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") {
            continue;
        }
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            for (const Use& use : uses) {
                std::string_view word = use.word;
                // The search goes on one character after the last hit, so several uses on one line
                // are all looked at.
                for (std::size_t at = line.find(word); at != std::string::npos;
                     at = line.find(word, at + 1)) {
                    // Only the left side of the word is checked here, so "bossdamage" is no hit
                    // for "damage". The right side is settled by LiteralAfter, which wants the
                    // opener next: damageRate = "x" stops at the R, and damage == "x" stops at the
                    // second '='.
                    bool wordStart = at == 0 || !(std::isalnum(static_cast<unsigned char>(line[at - 1])) ||
                                                  line[at - 1] == '_');
                    auto name = wordStart ? LiteralAfter(line, at + word.size(), use.opener) : std::nullopt;
                    if (name && !name->empty() && !catalogued.count(*name)) {
                        unknown.push_back(*name + " (" + entry.path().filename().string() + ")");
                    }
                }
            }
        }
    }
    EXPECT_TRUE(unknown.empty()) << "add to SoundCatalog: " << Join(unknown);
}

// Generated sounds: nothing clips, effects start and end in silence, music loops seamlessly.
TEST(SoundAssets, GeneratedSoundsAreCleanAndTheMusicLoopsWithoutASeam) {
    // An ASSERT inside the lambda returns from the lambda only, so a file that fails to load ends
    // its own check and the loops below go on with the next name.
    auto check = [](const std::string& path, bool loops) {
        fs::path file = AudioClip::FindResource(path);
        if (file.empty() || !Generated(file)) {
            return;  // a recording dropped into the assets is taken as it is
        }
        auto clip = AudioClip::Load(file, path);
        ASSERT_NE(clip, nullptr) << path;
        const auto& s = clip->samples();
        // The code below reads the first and last frame and needs at least one step between
        // neighbours. With two channels, four samples are two frames and give one step for each
        // channel.
        ASSERT_GE(s.size(), 4u) << path;
        // Samples are compared by size without sign, so a trough of -32100 outranks a peak of
        // 31000 and fails the limit.
        auto loudest =
            *std::max_element(s.begin(), s.end(), [](int a, int b) { return std::abs(a) < std::abs(b); });
        EXPECT_LT(std::abs(loudest), 32000) << path << " clips";
        for (std::size_t c = 0; c < AudioClip::kChannels; ++c) {
            // Channels are interleaved, so channel c starts at s[c] and ends in the last group of
            // kChannels samples. With two channels and eight samples, channel 1 runs from s[1] to
            // s[7].
            int first = s[c], last = s[s.size() - AudioClip::kChannels + c];
            if (!loops) {
                EXPECT_EQ(first, 0) << path;
                EXPECT_LE(std::abs(last), 64) << path;
                continue;
            }
            // The step from the last sample back to the first is no bigger than most steps.
            std::vector<int> steps;
            // Starts one frame in, so that the sample kChannels back exists and belongs to the
            // same channel.
            for (std::size_t i = c + AudioClip::kChannels; i < s.size(); i += AudioClip::kChannels) {
                steps.push_back(std::abs(s[i] - s[i - AudioClip::kChannels]));
            }
            // nth_element puts the value of the 90 % rank in its place without sorting the rest:
            // with 100 steps that is index 90. The jump at the loop point may not exceed it, so
            // the allowance grows with how lively the tune is.
            std::nth_element(steps.begin(), steps.begin() + steps.size() * 9 / 10, steps.end());
            EXPECT_LE(std::abs(first - last), steps[steps.size() * 9 / 10]) << path << " has a seam";
        }
    };
    for (const auto& name : SoundCatalog::Effects()) {
        check(EffectPath(name), false);
    }
    for (const auto& name : SoundCatalog::Music()) {
        check(MusicPath(name), true);
    }
}

TEST(SoundAssets, AFileDroppedIntoTheAssetsReplacesTheGeneratedOne) {
    fs::path root = fs::temp_directory_path() / "horde_sound_assets_test";
    fs::create_directories(root / "Sounds" / "EffectSound");
    fs::path longer = AudioClip::FindResource(EffectPath("Boss3_Dead"));
    ASSERT_FALSE(longer.empty());
    fs::copy_file(longer, root / "Sounds" / "EffectSound" / "Button.wav",
                  fs::copy_options::overwrite_existing);
    // Must be set before the clip is looked up, since the copy lies outside the normal assets
    // folders.
    setenv("HORDE_ASSETS", root.c_str(), 1);
    {
        // The inner block ends the application before the variable is unset and the folder
        // removed.
        engine::Application app;
        auto* manager = game::SoundManager::Instance();
        // No frame is stepped before GetAudioClip, so the routine has to finish its load inside
        // StartRoutine.
        manager->StartRoutine(manager->LoadSFXAudioClip("Button"));
        auto clip = manager->GetAudioClip("Button");
        ASSERT_NE(clip, nullptr);
        EXPECT_DOUBLE_EQ(clip->length(), AudioClip::Load(longer, "Boss3_Dead")->length());
    }
    unsetenv("HORDE_ASSETS");
    fs::remove_all(root);
}

}  // namespace
