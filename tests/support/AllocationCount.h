// Counts the heap allocations the calling thread makes (it replaces the global operator
// new of every test program), so a test can check that a stretch of work allocates nothing.
#pragma once

#include <cstdint>

namespace vf::test {

// Allocations made by this thread so far.
uint64_t AllocationCount();

} // namespace vf::test
