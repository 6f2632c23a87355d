/*
 * Hands the command line to game::Main and returns its result as the exit code of the process.
 */
#include "game/app/Launcher.h"

int main(int argc, char** argv) {
    return game::Main(argc, argv);
}
