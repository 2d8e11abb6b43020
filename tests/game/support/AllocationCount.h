// Counts the heap allocations the game tests' own thread makes (it replaces the global operator
// new of the test program), so a test can check that a stretch of play allocates nothing.
#pragma once

#include <cstdint>

namespace vf::test {

// Allocations made by this thread so far.
uint64_t AllocationCount();

} // namespace vf::test
