/*
 * Stores the last SIGINT or SIGTERM for the frame loop to poll, so frames end in order.
 */
#include "engine/app/QuitSignals.h"

#include <csignal>

namespace engine {
namespace {

volatile std::sig_atomic_t received = 0;

void OnSignal(int signal) {
    received = signal;
}

}  // namespace

void QuitSignals::Install() {
    struct sigaction action {};
    action.sa_handler = &OnSignal;
    sigemptyset(&action.sa_mask);
    // Each signal is caught once; a second SIGINT takes the default action and kills a stuck
    // process.
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int QuitSignals::Received() {
    return received;
}

void QuitSignals::Clear() {
    received = 0;
}

}  // namespace engine
