#pragma once
// SIGINT and SIGTERM as a request to quit, for runs without a window (a window's back end hears
// them through its own event queue). The frame loop ends after the frame in which one arrived,
// so the run ends as any other: the summary, and the wait for the last save.

namespace engine {

class QuitSignals {
  public:
    // Installs the handlers. A second signal of the same kind ends the process at once, for a
    // run that does not come to an end by itself.
    static void Install();
    // The signal received (SIGINT or SIGTERM), or 0.
    static int Received();
    // Forgets a received signal (tests).
    static void Clear();
};

}  // namespace engine
