#pragma once
// Counts the allocations of a test program: a test that calls AllocationCount() links the
// replacement allocation functions into its program (see CountingAllocator.cpp).
#include <cstddef>

namespace testing_support {

/// Allocations made so far by this program (operator new in all its forms).
std::size_t AllocationCount();

}  // namespace testing_support
