#include <gtest/gtest.h>

#include "platform/core/Log.h"

int main(int argc, char** argv) {
    // Test output stays readable: only warnings and errors reach the console.
    vf::Log::SetConsoleLevel(vf::LogLevel::Warning);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
