/*
 * Holds the run's single SDK in one slot and implements two recorders for it. The in-memory
 * recorder decides what counts as recorded and keeps it in public fields; the file recorder calls
 * it first on every operation and then appends one JSON line. That order lets the file follow the
 * memory's decisions instead of repeating its rules.
 */
#include "platform/modules/AnalyticsSdk.h"

#include <chrono>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/json/Json.h"

namespace GameClient {

namespace {
// A function-local static is built on first use, so Ins and Install work whatever the order of
// static initialisation.
std::unique_ptr<AnalyticsSdk>& Slot() {
    static std::unique_ptr<AnalyticsSdk> sdk;
    return sdk;
}
}  // namespace

AnalyticsSdk& AnalyticsSdk::Ins() {
    auto& s = Slot();
    if (!s) s = std::make_unique<MemoryAnalyticsSdk>();
    return *s;
}

// Returns null if no SDK was in use yet. Installing null empties the slot, and the next Ins makes
// a new in-memory SDK. A reference taken from Ins earlier stays valid only while the returned SDK
// is kept.
std::unique_ptr<AnalyticsSdk> AnalyticsSdk::Install(std::unique_ptr<AnalyticsSdk> sdk) {
    auto old = std::move(Slot());
    Slot() = std::move(sdk);
    return old;
}

void MemoryAnalyticsSdk::StartSession(const std::string& id, const std::string& ch) {
    sessionOpen = true;
    ++sessionsStarted;
    appId = id;
    channel = ch;
    engine::Log::Debug("analytics", "session start ({}, {})", id, ch);
}

void MemoryAnalyticsSdk::EndSession() {
    sessionOpen = false;
    ++sessionsEnded;
    engine::Log::Debug("analytics", "session end");
}

void MemoryAnalyticsSdk::Event(const std::string& name, const AnalyticsValues* values) {
    // Ten values are recorded, while eleven, an empty list or null only raise droppedEvents.
    if (!values || values->empty() || values->size() > 10) {
        ++droppedEvents;
        engine::Log::Debug("analytics", "event \"{}\" not recorded: {} values", name, values ? values->size() : 0);
        return;
    }
    events.push_back({name, *values});
    engine::Log::Debug("analytics", "event \"{}\" with {} values", name, values->size());
}

void MemoryAnalyticsSdk::SetAccount(const std::string& id, const std::string& name) {
    accountId = id;
    accountName = name;
}

namespace {
// Prefers the current world's clock, so the times follow the engine's idea of now; the system
// clock serves when no world exists.
int64_t NowMillis() {
    if (engine::World* w = engine::World::Current()) return w->wallClock().UnixMillis();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

engine::json::JsonValue Line(const char* kind) {
    engine::json::JsonValue line = engine::json::JsonValue::MakeObject();
    line.Set("time", NowMillis());
    line.Set("kind", kind);
    return line;
}
}  // namespace

JsonLinesAnalyticsSdk::JsonLinesAnalyticsSdk(std::string path) : path_(std::move(path)) {}

void JsonLinesAnalyticsSdk::Append(const std::string& line) {
    // The file is opened in append mode for each line, so earlier lines are kept, and binary mode
    // keeps "\n" from being translated on any platform.
    std::ofstream out(path_, std::ios::binary | std::ios::app);
    out << line << '\n';
    // Output is buffered, so a failed write may show in the stream's state only after the flush;
    // the test below depends on it.
    out.flush();
    if (out) return;
    if (!failed_) engine::Log::Error("analytics", "the analytics could not be written to {}", path_);
    // The flag silences only repeated log entries. Later lines still try to open and write the
    // file.
    failed_ = true;
}

void JsonLinesAnalyticsSdk::StartSession(const std::string& id, const std::string& ch) {
    MemoryAnalyticsSdk::StartSession(id, ch);
    auto line = Line("session");
    line.Set("appId", id);
    line.Set("channel", ch);
    Append(engine::json::Write(line));
}

void JsonLinesAnalyticsSdk::EndSession() {
    MemoryAnalyticsSdk::EndSession();
    Append(engine::json::Write(Line("sessionEnd")));
}

void JsonLinesAnalyticsSdk::Event(const std::string& name, const AnalyticsValues* values) {
    // The base class returns nothing, so growth of the events list is the sign that it accepted
    // the event. Any change to how the base stores events must keep this true.
    const size_t before = events.size();
    MemoryAnalyticsSdk::Event(name, values);
    if (events.size() == before) return;  // not recorded
    auto line = Line("event");
    line.Set("name", name);
    engine::json::JsonValue map = engine::json::JsonValue::MakeObject();
    // Reads the copy just recorded, which exists because the size check above passed.
    for (const auto& entry : events.back().values) {
        const auto& key = entry.first;  // a plain name: clang 14 cannot capture a structured binding
        std::visit([&map, &key](const auto& v) { map.Set(key, engine::json::JsonValue(v)); }, entry.second);
    }
    line.Set("values", std::move(map));
    Append(engine::json::Write(line));
}

void JsonLinesAnalyticsSdk::SetAccount(const std::string& id, const std::string& name) {
    MemoryAnalyticsSdk::SetAccount(id, name);
    auto line = Line("account");
    line.Set("id", id);
    line.Set("name", name);
    Append(engine::json::Write(line));
}

}  // namespace GameClient
