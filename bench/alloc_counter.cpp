/*
 * Replaces the global plain and array operator new so each call bumps one atomic counter, which
 * allocationCount reads. The matching deletes free through the C heap. Relaxed ordering is used
 * because only the running total is ever read.
 */
#include "alloc_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> gAllocations{0};
}

namespace veltrane::bench {
std::size_t allocationCount() { return gAllocations.load(std::memory_order_relaxed); }
}  // namespace veltrane::bench

void* operator new(std::size_t n) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // A zero-byte request still asks for one byte.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
