/*
 * Hands the process arguments to game::Main and returns its result.
 */
#include "game/core/Launcher.h"

int main(int argc, char** argv) {
    return game::Main(argc, argv);
}
