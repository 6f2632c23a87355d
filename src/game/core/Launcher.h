#pragma once
// The command line and the run of the whole program.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct LaunchOptions {
    bool headless = false;
    std::int64_t frames = -1;
    double seconds = -1.0;
    std::optional<std::uint32_t> seed;
    std::string dataDir;
    bool trace = false;
};

struct ParseOutcome {
    std::optional<LaunchOptions> options;  // empty: exit with `exitCode`
    int exitCode = 0;
};

// Parses the arguments; --help and --version print and ask to exit 0; a wrong flag prints
// the problem and the usage and asks to exit 2.
ParseOutcome ParseCommandLine(const std::vector<std::string>& args);

// Runs the program; returns its exit code.
int Run(const LaunchOptions& options);

int Main(int argc, char** argv);

}  // namespace game
