/*
 * Checks how command-line arguments become game options. Bad arguments go through a table that
 * pairs them with the text the error must contain, while stdout and stderr are captured so that
 * the message can be examined. Good arguments are checked field by field in the returned options,
 * including values at the ends of their ranges. The last test compares the showcase scene list
 * with the scene registry and the README, so a scene can't be listed without being registered and
 * documented.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/render/gallery/Gallery.h"
#include "game/app/Launcher.h"
#include "game/app/Scenes.h"

namespace {

struct BadLine {
    // The arguments as separate strings, without the program name.
    std::vector<std::string> args;
    // Only a part of the expected message, so the prefix and any further wording are left open.
    const char* says;
};

// Each wrong command line is refused with exit status 2 and one line that says what is wrong.
TEST(CommandLine, WrongFlagsAreRefusedWithOneLineEach) {
    // The rows cover numbers that don't parse, values out of range, empty names, and flags that
    // need or exclude one another. Ranges are probed just past the edge: 4294967296 is one more
    // than the largest seed.
    const BadLine cases[] = {
        {{"--seconds", "nan"}, "--seconds: nan is not a finite number"},
        {{"--seconds", "inf"}, "--seconds: inf is not a finite number"},
        {{"--seconds", "1e400"}, "--seconds: 1e400 is not a finite number"},
        {{"--seconds", "-1"}, "--seconds: -1 is below 0"},
        {{"--seconds", "2s"}, "--seconds: \"2s\" is not a number"},
        {{"--frames", "abc"}, "--frames: \"abc\" is not a whole number"},
        {{"--frames", "1.5"}, "--frames: \"1.5\" is not a whole number"},
        {{"--frames", "-3"}, "--frames: -3 is below 0"},
        {{"--frames", "99999999999999999999"}, "--frames: 99999999999999999999 is too large"},
        {{"--plays", "-1", "--autoplay"}, "--plays: -1 is not from 0 to 2147483647"},
        {{"--seed", "4294967296"}, "--seed: 4294967296 is not from 0 to 4294967295"},
        {{"--mode", "boss", "--level", "0"}, "--level: 0 is not from 1 to 100"},
        {{"--mode", "boss", "--level", "ten"}, "--level: \"ten\" is not a whole number"},
        {{"--frames", "+5"}, "--frames: \"+5\" is not a whole number"},
        {{"--seed", " 5"}, "--seed: \" 5\" is not a whole number"},
        {{"--seconds", "+2"}, "--seconds: \"+2\" is not a number"},
        {{"--data-dir", ""}, "--data-dir: the folder name is empty"},
        {{"--replay", ""}, "--replay: the file name is empty"},
        {{"--record", ""}, "--record: the file name is empty"},
        {{"--input", ""}, "--input: the file name is empty"},
        {{"--screenshot", ""}, "--screenshot: the file name is empty"},
        {{"--scene", ""}, "--scene: the scene name is empty"},
        {{"--record="}, "--record: 1 required FILE missing"},
        {{"--mode", ""}, "--mode:  not in"},
        {{"--ads", ""}, "--ads:  not in"},
        {{"--window", ""}, "--window: expects WxH"},
        {{"--render-scale", "1.5"}, "--render-scale: expects a scale from 0.25 to 1, or auto"},
        {{"--render-scale", "0.1"}, "--render-scale: 0.1 is below 0.25"},
        {{"--render-scale", "half"}, "--render-scale: \"half\" is not a number"},
        {{"--level", "5"}, "--level requires --mode"},
        {{"--plays", "3"}, "--plays requires --autoplay"},
        {{"--autoplay-continue"}, "--autoplay-continue requires --autoplay"},
        {{"--autoplay-lobby"}, "--autoplay-lobby requires --autoplay"},
        {{"--frames", "10", "--seconds", "2"}, "--frames excludes --seconds"},
        {{"--mode", "chess"}, "--mode: chess not in"},
        {{"--bogus"}, "--bogus"},
    };
    for (const BadLine& c : cases) {
        std::string line;
        for (const auto& a : c.args) {
            // The brackets make empty arguments and leading spaces visible when a case fails:
            // `--seed` with " 5" shows as [--seed] [ 5].
            line += "[" + a + "] ";
        }
        SCOPED_TRACE(line);
        // Both streams are captured around the parse alone and fetched before the checks, so
        // failure messages from the test itself don't end up in them.
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        game::ParseOutcome outcome = game::ParseCommandLine(c.args);
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(outcome.options);
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        // Searching backwards from position 0 can only match at the very start, so this tests for
        // the prefix.
        EXPECT_EQ(err.rfind("horde-runner: ", 0), 0u) << err;
        // Exactly one newline means that no usage text follows the error.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "one line: " << err;
        EXPECT_LT(err.size(), 160u) << err;
        EXPECT_TRUE(out.empty()) << out;
    }
}

TEST(CommandLine, GoodValuesAreRead) {
    // Seed 4294967295 and level 100 are the largest values allowed and plays 0 is the smallest, so
    // the ends of these ranges are shown to be included.
    auto parsed = game::ParseCommandLine({"--seconds", "2.5", "--seed", "4294967295", "--mode", "boss",
                                          "--level", "100", "--autoplay", "--plays", "0",
                                          "--autoplay-continue", "--data-dir", "some dir"});
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->seconds, 2.5);
    EXPECT_EQ(parsed.options->seed, 4294967295u);
    EXPECT_EQ(parsed.options->mode, "boss");
    EXPECT_EQ(parsed.options->level, 100);
    EXPECT_EQ(parsed.options->plays, 0);
    EXPECT_TRUE(parsed.options->autoplayContinue);
    EXPECT_EQ(parsed.options->dataDir, "some dir");
    // A second parse is needed because `--frames` can't be combined with `--seconds`.
    auto frames = game::ParseCommandLine({"--frames", "0", "--record", "run.rec", "--scene", "items"});
    ASSERT_TRUE(frames.options);
    EXPECT_EQ(frames.options->frames, 0);
    EXPECT_EQ(frames.options->record, "run.rec");
    EXPECT_EQ(frames.options->scene, "items");
}

}  // namespace

namespace {

// --help and the README name the same scenes, and each of them can be started.
TEST(CommandLine, TheHelpNamesEveryShowcaseSceneAndEachExists) {
    // Both sets of scenes must be registered before the lookup below, since `IsRegistered` is
    // asked about every showcase name.
    game::RegisterScenes();
    engine::gallery::RegisterScenes();
    std::ifstream file(std::filesystem::path(HORDE_SOURCE_ASSETS_DIR) / ".." / "README.md");
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    const std::string readme((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A README that could not be opened gives an empty string. Stopping here reports that once
    // instead of failing for every scene.
    ASSERT_FALSE(readme.empty());
    for (std::string_view name : game::ShowcaseScenes()) {
        EXPECT_TRUE(engine::SceneManager::IsRegistered(name)) << name;
        // The name is searched for with its backticks, so a longer word that merely contains it
        // doesn't count.
        EXPECT_NE(readme.find("`" + std::string(name) + "`"), std::string::npos)
            << name << " is not in the README";
    }
}

}  // namespace
