/*
 * Holds the process-wide level and sink and passes each record to the sink under one mutex. The
 * level is tested by the formatting helpers through Enabled, not by Write, so a direct Write goes
 * out whatever the level is set to.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {
std::atomic<LogLevel> g_level{LogLevel::Info};
std::mutex g_mutex;
LogSink g_sink;

void StderrSink(const LogRecord& r) {
    // A string_view need not end in a zero byte, so each text is printed with its length, which
    // printf wants as an int.
    std::fprintf(stderr, "[%.*s] %.*s: %.*s\n", static_cast<int>(Log::LevelName(r.level).size()),
                 Log::LevelName(r.level).data(), static_cast<int>(r.category.size()), r.category.data(),
                 static_cast<int>(r.message.size()), r.message.data());
}
}  // namespace

void Log::SetLevel(LogLevel level) { g_level.store(level); }
LogLevel Log::Level() { return g_level.load(std::memory_order_relaxed); }

LogSink Log::SetSink(LogSink sink) {
    std::lock_guard lock(g_mutex);
    LogSink old = std::move(g_sink);
    g_sink = std::move(sink);
    return old;
}

void Log::Write(LogLevel level, std::string_view category, std::string_view message) {
    if (level == LogLevel::Off) return;
    std::lock_guard lock(g_mutex);
    // The record only views the caller's text, so a sink that keeps it must copy it.
    LogRecord r{level, category, message};
    if (g_sink) g_sink(r);
    else StderrSink(r);
}

// Matching is case-sensitive, and out stays unchanged on failure.
bool Log::ParseLevel(std::string_view t, LogLevel& out) {
    if (t == "debug") out = LogLevel::Debug;
    else if (t == "info") out = LogLevel::Info;
    else if (t == "warning" || t == "warn") out = LogLevel::Warning;
    else if (t == "error") out = LogLevel::Error;
    else if (t == "off") out = LogLevel::Off;
    else return false;
    return true;
}

std::string_view Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Off: return "off";
    }
    return "?";
}

}  // namespace engine
