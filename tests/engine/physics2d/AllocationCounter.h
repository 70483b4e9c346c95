#pragma once
// Heap allocations counted process-wide by the operator new of this test program
// (SteadyStateTest.cpp), for tests that prove a steady state allocates nothing.
namespace physics2d_test {
long AllocationCount();
}  // namespace physics2d_test
