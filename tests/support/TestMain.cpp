#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests capture what they assert on; keep the console for failures only.
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    return RUN_ALL_TESTS();
}
