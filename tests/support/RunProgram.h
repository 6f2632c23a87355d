#pragma once
// Runs the game's own program as a child process, the way a player or a script starts it, with
// its output gathered and a deadline: a run that hangs is stopped and reported as such.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace test {

struct ProgramRun {
    int exitCode = -1;   // the exit status; 128 + N when signal N ended it
    bool hung = false;   // still running at the deadline (then killed)
    std::string output;  // stdout and stderr together
};

class RunningProgram {
  public:
    // Starts `program` with `args`; `env` adds or replaces variables ("TMPDIR=/x").
    RunningProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                   const std::filesystem::path& outputFile, const std::vector<std::string>& env = {})
        : outputFile_(outputFile) {
        std::vector<std::string> argStore{program.string()};
        argStore.insert(argStore.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : argStore) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        std::vector<std::string> envStore;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            bool replaced = false;
            for (const std::string& added : env) {
                replaced |= entry.substr(0, entry.find('=') + 1) == added.substr(0, added.find('=') + 1);
            }
            if (!replaced) {
                envStore.push_back(entry);
            }
        }
        envStore.insert(envStore.end(), env.begin(), env.end());
        std::vector<char*> envp;
        for (std::string& e : envStore) {
            envp.push_back(e.data());
        }
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
    }
    ~RunningProgram() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    bool started() const { return pid_ > 0; }
    void Signal(int signal) const { ::kill(pid_, signal); }

    // Waits for the end, at most `deadline`.
    ProgramRun Wait(std::chrono::seconds deadline) {
        ProgramRun run;
        const auto until = std::chrono::steady_clock::now() + deadline;
        int status = 0;
        while (pid_ > 0) {
            const pid_t done = ::waitpid(pid_, &status, WNOHANG);
            if (done == pid_) {
                pid_ = -1;
                run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                break;
            }
            if (std::chrono::steady_clock::now() > until) {
                run.hung = true;
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, nullptr, 0);
                pid_ = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::ifstream in(outputFile_, std::ios::binary);
        run.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return run;
    }

  private:
    std::filesystem::path outputFile_;
    pid_t pid_ = -1;
};

// Runs the program to its end (at most `deadline`).
inline ProgramRun RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                             const std::filesystem::path& outputFile,
                             const std::vector<std::string>& env = {},
                             std::chrono::seconds deadline = std::chrono::seconds(60)) {
    RunningProgram running(program, args, outputFile, env);
    return running.Wait(deadline);
}

}  // namespace test
