/*
 * Replaces the global new and delete with malloc and free, and adds one to a per-thread counter on
 * each call to new. The array forms forward to the single-object forms, so an allocation is
 * counted once.
 */
#include "AllocationCount.h"

#include <cstdlib>
#include <new>

// The replacement pairs malloc with free, which GCC cannot see through once gtest's code is
// inlined around it.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace {
thread_local uint64_t t_allocations = 0;
} // namespace

uint64_t vf::test::AllocationCount() { return t_allocations; }

void* operator new(std::size_t size) {
    ++t_allocations;
    // malloc(0) may return null, which would look like a failure, so an empty request asks for one
    // byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++t_allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
