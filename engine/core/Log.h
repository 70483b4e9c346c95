#pragma once
// Logging facade: one process-wide sink with levels and categories. The default sink writes to
// stderr; tests install a capturing sink (tests/support). Safe to call from any thread; the sink is
// called under a lock, so a sink must not log itself.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

struct LogRecord {
    LogLevel level;
    std::string_view category;
    std::string_view message;
};

using LogSink = std::function<void(const LogRecord&)>;

class Log {
public:
    static void SetLevel(LogLevel level);
    static LogLevel Level();
    static bool Enabled(LogLevel level) { return level >= Level(); }
    // Replaces the sink; an empty function restores the stderr sink. Returns the previous sink.
    static LogSink SetSink(LogSink sink);
    static void Write(LogLevel level, std::string_view category, std::string_view message);

    // Parses "debug", "info", "warning"/"warn", "error", "off"; false for anything else.
    static bool ParseLevel(std::string_view text, LogLevel& out);
    static std::string_view LevelName(LogLevel level);

    template <class... A>
    static void Debug(std::string_view cat, fmt::format_string<A...> f, A&&... a) {
        if (Enabled(LogLevel::Debug)) Write(LogLevel::Debug, cat, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Info(std::string_view cat, fmt::format_string<A...> f, A&&... a) {
        if (Enabled(LogLevel::Info)) Write(LogLevel::Info, cat, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Warning(std::string_view cat, fmt::format_string<A...> f, A&&... a) {
        if (Enabled(LogLevel::Warning)) Write(LogLevel::Warning, cat, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Error(std::string_view cat, fmt::format_string<A...> f, A&&... a) {
        if (Enabled(LogLevel::Error)) Write(LogLevel::Error, cat, fmt::format(f, std::forward<A>(a)...));
    }
};

}  // namespace engine
