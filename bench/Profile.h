#pragma once
// Marks the measured loop of a benchmark for callgrind, so that a profile counts the instructions of
// the steady-state frames only (wall time on a shared machine is not repeatable; these counts are):
//   valgrind --tool=callgrind --instr-atstart=no build/dev/bench/bench_X --benchmark_filter=...
// then divide the total by the reported iterations. Outside valgrind these do nothing.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define SKY_PROFILE_START() CALLGRIND_START_INSTRUMENTATION
#define SKY_PROFILE_STOP() CALLGRIND_STOP_INSTRUMENTATION
#else
#define SKY_PROFILE_START() ((void)0)
#define SKY_PROFILE_STOP() ((void)0)
#endif
