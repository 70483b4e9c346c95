#pragma once
// Test-wide log capture. Every test runs with a capturing sink; an error log that the test did not
// announce with ExpectErrors fails the test. Captured lines are searchable.
#include "engine/core/Log.h"

#include <string>
#include <vector>

namespace testing_support {

struct CapturedLog {
    engine::LogLevel level;
    std::string category;
    std::string message;
};

// The lines captured since the current test began.
const std::vector<CapturedLog>& CapturedLogs();
void ClearCapturedLogs();
// True when a captured line's message contains `needle` (at `level` or above).
bool LogContains(std::string_view needle, engine::LogLevel level = engine::LogLevel::Debug);
int CountLogs(std::string_view needle, engine::LogLevel level = engine::LogLevel::Debug);

// While alive, error logs are allowed (a test of bad input).
class ExpectErrors {
public:
    ExpectErrors();
    ~ExpectErrors();
    ExpectErrors(const ExpectErrors&) = delete;
    ExpectErrors& operator=(const ExpectErrors&) = delete;
};

}  // namespace testing_support
