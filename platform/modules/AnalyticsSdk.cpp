#include "platform/modules/AnalyticsSdk.h"

#include "engine/core/Log.h"

namespace GameClient {

namespace {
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

}  // namespace GameClient
