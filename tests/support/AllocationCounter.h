#pragma once
// Counts the test program's heap allocations by replacing the global operator new, for tests that
// prove a steady state allocates nothing. Include it in exactly one source file of a test program.
// Under AddressSanitizer the sanitizer owns the allocation functions: nothing is replaced there and
// SKY_COUNT_ALLOCATIONS is 0 (such tests skip).
#include <atomic>
#include <cstdlib>
#include <new>

namespace testing_support {
inline std::atomic<long> allocationCount{0};
inline long Allocations() { return allocationCount.load(std::memory_order_relaxed); }
}  // namespace testing_support

#if defined(__SANITIZE_ADDRESS__)
#define SKY_COUNT_ALLOCATIONS 0
#else
#define SKY_COUNT_ALLOCATIONS 1
#endif

#if !defined(__SANITIZE_ADDRESS__)
// GCC sees malloc/free behind the replaced operators and warns of a mismatch that is not one.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    testing_support::allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
#endif
