// Counts the heap allocations of the program it is linked into (it replaces the global operator
// new), so a benchmark can report how many a step of the game makes.
#pragma once

#include <cstdint>

namespace vf::bench {

// Allocations made by this process so far.
uint64_t AllocationCount();

} // namespace vf::bench
