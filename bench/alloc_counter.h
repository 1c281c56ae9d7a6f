#pragma once

#include <cstddef>

// Counts heap allocations made by this process (global operator new is replaced in
// alloc_counter.cpp), so benchmarks can report allocations per operation.
namespace veltrane::bench {
std::size_t allocationCount();
}
