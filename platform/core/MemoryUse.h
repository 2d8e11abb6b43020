// How much memory the process is using, for long runs that check nothing piles up: the heap bytes
// in use (live allocations, as the allocator or the address sanitizer counts them) and the
// resident set. Zero where the platform cannot tell.
#pragma once

#include <cstddef>

namespace vf::MemoryUse {

size_t HeapBytesInUse();
size_t ResidentBytes();

} // namespace vf::MemoryUse
