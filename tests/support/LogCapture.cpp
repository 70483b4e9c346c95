/*
 * Collects the log lines of the running test in one list and sets aside the errors that nobody
 * announced, so that they can fail the test at its end. Records arrive through Sink() once
 * InstallCaptureSink() has run; searches read the first list and CheckUnexpectedErrors() drains
 * the second. Sink() fills both under one mutex, so lines may come from several threads.
 */
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <mutex>

namespace testing_support {
namespace {
std::mutex g_mutex;
std::vector<CapturedLog> g_logs;
// A count, not a flag, so that ExpectErrors scopes can nest: errors stay allowed until the last
// one ends.
std::atomic<int> g_allowErrors{0};
std::vector<std::string> g_unexpected;

void Sink(const engine::LogRecord& r) {
    std::lock_guard lock(g_mutex);
    g_logs.push_back({r.level, std::string(r.category), std::string(r.message)});
    if (r.level >= engine::LogLevel::Warning) {
        std::fprintf(stderr, "[%s] %.*s: %.*s\n", std::string(engine::Log::LevelName(r.level)).c_str(),
                     static_cast<int>(r.category.size()), r.category.data(), static_cast<int>(r.message.size()),
                     r.message.data());
    }
    if (r.level == engine::LogLevel::Error && g_allowErrors.load() == 0) {
        g_unexpected.push_back(std::string(r.category) + ": " + std::string(r.message));
    }
}

}  // namespace

const std::vector<CapturedLog>& CapturedLogs() { return g_logs; }

void ClearCapturedLogs() {
    std::lock_guard lock(g_mutex);
    g_logs.clear();
    g_unexpected.clear();
}

bool LogContains(std::string_view needle, engine::LogLevel level) { return CountLogs(needle, level) > 0; }

int CountLogs(std::string_view needle, engine::LogLevel level) {
    std::lock_guard lock(g_mutex);
    int n = 0;
    for (auto& l : g_logs)
        if (l.level >= level && l.message.find(needle) != std::string::npos) ++n;
    return n;
}

ExpectErrors::ExpectErrors() { ++g_allowErrors; }
ExpectErrors::~ExpectErrors() { --g_allowErrors; }

void InstallCaptureSink() {
    engine::Log::SetLevel(engine::LogLevel::Debug);
    engine::Log::SetSink(Sink);
}

// Reports unexpected error logs as a failure of the test that produced them.
void CheckUnexpectedErrors() {
    std::vector<std::string> errs;
    {
        // Taken out under the lock and reported after it is released; the swap also empties the
        // list, so no error is reported twice.
        std::lock_guard lock(g_mutex);
        errs.swap(g_unexpected);
    }
    for (auto& e : errs) ADD_FAILURE() << "unexpected error log: " << e;
}

}  // namespace testing_support
