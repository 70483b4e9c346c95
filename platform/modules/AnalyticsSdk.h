#pragma once
// AnalyticsSdk: the analytics SDK as the analytics module uses it: session start (application id and
// channel), session end, one event with a name and one to ten text or number values, and the
// account's id and name. An event with no values or more than ten is not recorded. The default SDK of
// a run keeps everything in memory (readable by tests) and logs at debug level; Install replaces it.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace GameClient {

using AnalyticsValue = std::variant<std::string, int64_t, double>;
using AnalyticsValues = std::vector<std::pair<std::string, AnalyticsValue>>;

class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;
    virtual void StartSession(const std::string& appId, const std::string& channel) = 0;
    virtual void EndSession() = 0;
    // `values` null: no map.
    virtual void Event(const std::string& name, const AnalyticsValues* values) = 0;
    virtual void SetAccount(const std::string& id, const std::string& name) = 0;

    // The SDK of this run: the one installed, else an in-memory one made on first use.
    static AnalyticsSdk& Ins();
    // Replaces it; the previous one is returned.
    static std::unique_ptr<AnalyticsSdk> Install(std::unique_ptr<AnalyticsSdk> sdk);
};

// The in-memory SDK.
class MemoryAnalyticsSdk : public AnalyticsSdk {
public:
    struct RecordedEvent {
        std::string name;
        AnalyticsValues values;
    };
    void StartSession(const std::string& appId, const std::string& channel) override;
    void EndSession() override;
    void Event(const std::string& name, const AnalyticsValues* values) override;
    void SetAccount(const std::string& id, const std::string& name) override;

    bool sessionOpen = false;
    int sessionsStarted = 0;
    int sessionsEnded = 0;
    std::string appId;
    std::string channel;
    std::string accountId;
    std::string accountName;
    std::vector<RecordedEvent> events;
    int droppedEvents = 0;  // no values or more than ten
};

// The desktop's SDK: records as the in-memory one and appends what it records to a JSON Lines file,
// one object per line with "time" (Unix milliseconds) and "kind": "session" (with "appId" and
// "channel"), "sessionEnd", "account" (with "id" and "name") or "event" (with "name" and "values", an
// object of texts and numbers in the order sent). An event not recorded is not written. A file that
// cannot be opened or written is logged once; the records stay in memory.
class JsonLinesAnalyticsSdk : public MemoryAnalyticsSdk {
public:
    explicit JsonLinesAnalyticsSdk(std::string path);
    void StartSession(const std::string& appId, const std::string& channel) override;
    void EndSession() override;
    void Event(const std::string& name, const AnalyticsValues* values) override;
    void SetAccount(const std::string& id, const std::string& name) override;
    const std::string& path() const { return path_; }

private:
    void Append(const std::string& line);
    std::string path_;
    bool failed_ = false;
};

}  // namespace GameClient
