/*
 * Keeps a stored log of session events and reports it in batches to a web service, whose answer
 * can bring a heartbeat interval and a configuration. Init restores the stored state, decides
 * whether the last session goes on, and creates the component whose updates call Tick. Tick drives
 * the sending, the heartbeat and the alive stamp by which a later Init judges the session. Entries
 * move from logList to sendingList while a report is out, and the stored log covers both, so an
 * unanswered batch survives a restart. The session state belongs to the current world, while the
 * address, configuration and user id are static.
 */
#include "platform/modules/QuibGameCenter.h"

#include <sys/random.h>

#include <algorithm>
#include <charconv>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/gamecenter/ServiceHttp.h"

namespace QuibPlugin {

using Data::Json::JArray;
using Data::Json::JArrayPtr;
using Data::Json::JObject;
using Data::Json::JObjectPtr;
using Data::Json::JToken;
using Data::Json::JTokenPtr;

std::string QuibGameCenter::BASE_URL;
GameClient::MulticastDelegate<JObjectPtr> QuibGameCenter::OnConfigInited;
JObjectPtr QuibGameCenter::Config = std::make_shared<JObject>();
std::shared_ptr<QuibGameConfig> QuibGameCenter::AppConfig;
std::string QuibGameCenter::CurUid;

namespace {

constexpr const char* kLog = "QuibGameCenter";

// The client's state in the current world.
struct GameCenterState {
    bool configured = false;  // the stored state has been read
    std::string sessionID;
    int64_t sessionStart = 0;
    int32_t hbInterval = 0;
    // The batch taken for a report. While it has a value no other report starts, and new entries
    // gather in logList.
    std::optional<std::vector<JObjectPtr>> sendingList;
    std::vector<JObjectPtr> logList;
    double lastHeartbeat = 0;
    double lastSetAlive = 0;
    double retryWait = 0;      // seconds left before the next report may go
    // The wait after the next network failure. It doubles with each failure up to kMaxRetry, and
    // an answer from the service puts it back to kFirstRetry.
    double nextRetry = QuibGameCenter::kFirstRetry;
    bool droppedLogged = false;
    bool unsetLogged = false;
    engine::Ref<QuibGameCenterBehaviour> component;
    std::function<bool()> reachable = [] { return true; };
};

GameCenterState& S() { return engine::World::Current()->Service<GameCenterState>(); }

int64_t Now() { return engine::World::Current()->wallClock().UnixSeconds(); }

std::string NewSessionId() {
    uint8_t bytes[16];
    size_t got = 0;
    while (got < sizeof bytes) {
        // getrandom may deliver fewer bytes than asked, so the loop goes on from where it stopped.
        // An error ends it and leaves the rest to the fallback below.
        ssize_t r = ::getrandom(bytes + got, sizeof bytes - got, 0);
        if (r <= 0) break;
        got += static_cast<size_t>(r);
    }
    // Without the kernel's random source the world's one serves (still unique enough for a session).
    for (size_t i = got; i < sizeof bytes; ++i)
        bytes[i] = static_cast<uint8_t>(engine::World::Current()->random().Range(0, 256));
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (uint8_t b : bytes) {
        // High half first: byte 0xA7 becomes "a7", so 16 bytes give 32 characters. None of them is
        // a comma, which the stored "id,start" pair relies on.
        id += kHex[b >> 4];
        id += kHex[b & 15];
    }
    return id;
}

// Writes the batch in flight before the waiting entries, which keeps the stored log in the order
// the events happened.
void StoreLog() {
    GameCenterState& s = S();
    auto array = std::make_shared<JArray>();
    if (s.sendingList)
        for (const auto& e : *s.sendingList) array->Add(e);
    for (const auto& e : s.logList) array->Add(e);
    engine::PlayerPrefs::SetString(QuibGameCenter::KEY_SESSION_LOG, array->ToString());
}

// Keeps the stored log within its cap: the oldest waiting entries go first.
void CapLog() {
    GameCenterState& s = S();
    const size_t inFlight = s.sendingList ? s.sendingList->size() : 0;
    if (inFlight + s.logList.size() <= QuibGameCenter::kMaxStoredEntries) return;
    // The batch in flight counts towards the cap but is not trimmed. Were the cap 500, with 100 in
    // flight and 401 waiting, keep would be 400 and one entry would go. The comparison stops the
    // unsigned subtraction from wrapping when the batch alone exceeds the cap.
    const size_t keep = QuibGameCenter::kMaxStoredEntries > inFlight ? QuibGameCenter::kMaxStoredEntries - inFlight : 0;
    const size_t drop = s.logList.size() > keep ? s.logList.size() - keep : 0;
    s.logList.erase(s.logList.begin(), s.logList.begin() + static_cast<long>(drop));
    if (!s.droppedLogged) {
        engine::Log::Warning(kLog, "[QuibGameCenter] the session log is full ({} entries): the oldest are dropped",
                             QuibGameCenter::kMaxStoredEntries);
        s.droppedLogged = true;
    }
}

void AddEntry(JObjectPtr entry) {
    S().logList.push_back(std::move(entry));
    CapLog();
    StoreLog();
}

JObjectPtr SessionEntry(const char* type, const std::string& sid, int64_t time) {
    auto e = std::make_shared<JObject>();
    e->Set("type", type);
    e->Set("sid", sid);
    e->Set("time", time);
    return e;
}

// Stores the session as "id,start", the form ReadStoredState splits after a restart, then logs its
// "open" entry with the same start time.
void NewSession() {
    GameCenterState& s = S();
    s.sessionID = NewSessionId();
    s.sessionStart = Now();
    engine::PlayerPrefs::SetString(QuibGameCenter::KEY_SESSION_NOW,
                                   s.sessionID + "," + std::to_string(s.sessionStart));
    AddEntry(SessionEntry("open", s.sessionID, s.sessionStart));
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    int64_t v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be a number: from_chars stops at the first other character, so "12a" is
    // refused here rather than read as 12.
    if (ec != std::errc() || p != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

void ReadStoredState() {
    GameCenterState& s = S();
    // Zero means no heartbeat to Tick, and a negative stored value is treated the same way.
    s.hbInterval = std::max(0, engine::PlayerPrefs::GetInt(QuibGameCenter::KEY_HB_INTERVAL, 0));
    const std::string config = engine::PlayerPrefs::GetString(QuibGameCenter::KEY_CONFIG, "");
    QuibGameCenter::Config = config.empty() ? std::make_shared<JObject>() : JObject::OptParse(config);
    const std::string now = engine::PlayerPrefs::GetString(QuibGameCenter::KEY_SESSION_NOW, "");
    if (size_t comma = now.find(','); comma != std::string::npos) {
        s.sessionID = now.substr(0, comma);
        s.sessionStart = ParseInt64(std::string_view(now).substr(comma + 1)).value_or(0);
    }
    const std::string log = engine::PlayerPrefs::GetString(QuibGameCenter::KEY_SESSION_LOG, "");
    if (!log.empty()) {
        JTokenPtr parsed = JToken::OptParse(log, nullptr);
        JArrayPtr entries = parsed ? parsed->GetArray() : nullptr;
        if (!entries) {
            // Kept aside, not written over: the next entry rewrites the log key.
            engine::Log::Error(kLog, "[QuibGameCenter] the stored session log is not a JSON array: it is set aside "
                               "under \"{}.unreadable\"", QuibGameCenter::KEY_SESSION_LOG);
            engine::PlayerPrefs::SetString(std::string(QuibGameCenter::KEY_SESSION_LOG) + ".unreadable", log);
        } else {
            // Elements that are not objects are skipped, since the sending code reads a "type"
            // from each entry.
            for (const auto& e : *entries)
                if (JObjectPtr obj = e ? e->GetObject() : nullptr) s.logList.push_back(obj);
        }
    }
    CapLog();
}

void SendLog();

void OnReportAnswer(const std::string& netError, const std::string& serviceError, const JTokenPtr& result) {
    GameCenterState& s = S();
    if (!s.sendingList) return;
    if (!netError.empty()) {
        engine::Log::Warning(kLog, "[QuibGameCenter] Report failed: {}", netError);
        // The failed batch goes back in front of the entries logged meanwhile, so the order of
        // events holds. The stored log already has them in this order and needs no rewrite.
        std::vector<JObjectPtr> back = std::move(*s.sendingList);
        back.insert(back.end(), s.logList.begin(), s.logList.end());
        s.logList = std::move(back);
        s.sendingList.reset();
        // The current wait is taken before doubling, so successive failures wait one, two, then
        // four times kFirstRetry, until the cap.
        s.retryWait = s.nextRetry;
        s.nextRetry = std::min(QuibGameCenter::kMaxRetry, s.nextRetry * 2);
        return;
    }
    s.retryWait = 0;
    s.nextRetry = QuibGameCenter::kFirstRetry;
    if (!serviceError.empty()) engine::Log::Warning(kLog, "[QuibGameCenter] Report error: {}", serviceError);
    // From here the batch counts as delivered, even when the service reported an error: only a
    // network error sends it again. It must be released before StoreLog, which would otherwise
    // write it back into the stored log.
    s.sendingList.reset();
    StoreLog();
    if (JObjectPtr obj = result ? result->GetObject() : nullptr) {
        // An answer object without a usable "hbTime" gives 0 and so switches the heartbeat off.
        s.hbInterval = std::max(0, obj->Item("hbTime")->OptInt(0));
        engine::PlayerPrefs::SetInt(QuibGameCenter::KEY_HB_INTERVAL, s.hbInterval);
        if (JObjectPtr config = obj->Item("config")->GetObject()) {
            QuibGameCenter::Config = config;
            engine::PlayerPrefs::SetString(QuibGameCenter::KEY_CONFIG, config->ToString());
        }
        // Listeners are called for an answer object without a "config" too, and then get the
        // configuration already held.
        QuibGameCenter::OnConfigInited.Invoke(QuibGameCenter::Config);
    }
}

void SendLog() {
    GameCenterState& s = S();
    // Tick calls this on each update while the network is reachable, so these checks are what
    // keeps reports apart.
    if (s.sendingList || s.logList.empty() || s.retryWait > 0) return;
    if (QuibGameCenter::BASE_URL.empty()) {
        // No service to report to: the entries stay in the stored log for a run that has one.
        if (!s.unsetLogged)
            engine::Log::Info(kLog, "[QuibGameCenter] no service address is set: the session log is kept, not sent");
        s.unsetLogged = true;
        return;
    }
    s.sendingList = std::move(s.logList);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before new
    // entries are added.
    s.logList.clear();
    auto p = std::make_shared<JObject>();
    auto logs = std::make_shared<JArray>();
    bool hasOpen = false;
    for (const auto& e : *s.sendingList) {
        logs->Add(e);
        // The application and device details go along only when the batch opens a session; other
        // batches carry just the entries and the sending time.
        hasOpen = hasOpen || e->Item("type")->OptString("") == "open";
    }
    p->Set("logs", logs);
    p->Set("time", Now());
    if (hasOpen) {
        const std::string appId = QuibGameCenter::AppConfig ? QuibGameCenter::AppConfig->AppID() : std::string();
        if (appId.empty()) {
            engine::Log::Error(kLog, "[QuibGameCenter] Report failed: AppID is null");
            return;
        }
        p->Set("appId", appId);
        // AppConfig cannot be null here: without it the id above would have been empty.
        p->Set("pkgType", QuibGameCenter::AppConfig->PkgType());
        p->Set("pkgVersion", QuibGameCenter::AppConfig->PkgVersion());
        p->Set("udid", QuibGameCenter::AppConfig->UDID());
        JObjectPtr info = QuibGameCenter::AppConfig->DeviceInfo();
        p->Set("info", info ? info : std::make_shared<JObject>());
    }
    QuibGameCenter::RequestAPI("Client.Report", p, OnReportAnswer);
}

}  // namespace

// Runs at start-up and again on each resume, where the null argument keeps the AppConfig set
// earlier.
void QuibGameCenter::Init(std::shared_ptr<QuibGameConfig> config) {
    GameCenterState& s = S();
    // Read once per world: ReadStoredState appends to logList, so a second read on resume would
    // duplicate the entries.
    if (!s.configured) {
        ReadStoredState();
        s.configured = true;
    }
    if (config) AppConfig = std::move(config);
    const int64_t now = Now();
    bool current = false;
    int64_t stamp = 0;
    if (!s.sessionID.empty()) {
        stamp = ParseInt64(engine::PlayerPrefs::GetString(KEY_ALIVE, "")).value_or(0);
        // The stamp must lie between the session's start and now. One left by an older session, or
        // one in the future because the clock was set back, does not count, and a new session
        // starts without a "close" for the old one.
        current = stamp >= s.sessionStart && stamp <= now;
    }
    if (current) {
        if (now - stamp > SESSION_INTERVAL) {
            // The session is closed at its last alive stamp, not at the present, so the time away
            // is not counted. Were the interval 300, a stamp 300 seconds old would continue the
            // session and one of 301 would close it.
            AddEntry(SessionEntry("close", s.sessionID, stamp));
            NewSession();
        }
    } else {
        NewSession();
    }
    if (!s.component) {
        engine::GameObject* go = engine::GameObject::Create(QuibGameCenterBehaviour::OBJECT_NAME);
        // The object has to outlive scene changes, because its updates are what drives Tick.
        engine::DontDestroyOnLoad(go);
        s.component = go->AddComponent<QuibGameCenterBehaviour>();
    }
    OnConfigInited.Invoke(Config);
}

void QuibGameCenter::SetAccount(const std::string& uid, const std::string& name) {
    // Kept beyond this entry: SetTodayValid and the feedback requests send the same user id.
    CurUid = uid;
    auto e = std::make_shared<JObject>();
    e->Set("type", "login");
    e->Set("time", Now());
    e->Set("sid", S().sessionID);
    e->Set("uid", uid);
    e->Set("name", name);
    AddEntry(e);
}

void QuibGameCenter::SetTodayValid() {
    auto e = std::make_shared<JObject>();
    e->Set("type", "valid");
    e->Set("time", Now());
    e->Set("sid", S().sessionID);
    e->Set("uid", CurUid);
    AddEntry(e);
}

// The callback gets a network error, a service error, or neither with a result that may be null.
// The distinction matters to OnReportAnswer, which retries only on the first kind.
void QuibGameCenter::RequestAPI(const std::string& a, const JObjectPtr& p, ApiCallback cb) {
    if (BASE_URL.empty()) {
        engine::Log::Info(kLog, "[QuibGameCenter] no service address is set: \"{}\" is not sent", a);
        // On this path the callback runs before RequestAPI returns, so a caller must have its own
        // state ready beforehand.
        if (cb) cb("no game-centre address is set", {}, nullptr);
        return;
    }
    GameClient::ServiceHttp::Fields fields{{"A", a}, {"P", p ? p->ToString() : std::string("{}")}};
    GameClient::ServiceHttp::PostForm(
        BASE_URL + "/api", std::move(fields), kRequestTimeout,
        [a, cb = std::move(cb)](const std::string& error, const std::string& body) {
            // Requests sent without a callback, such as the heartbeat, end here with their answer
            // unread.
            if (!cb) return;
            try {
                if (!error.empty()) {
                    cb(error, {}, nullptr);
                    return;
                }
                JObjectPtr answer = JObject::OptParse(body, nullptr);
                if (!answer) {
                    // An unreadable body is passed as a service error because the service was
                    // reached, so a report is not sent again for it.
                    cb({}, "Response format error!", nullptr);
                    return;
                }
                JTokenPtr e = answer->Item("E");
                if (e->IsString() && !e->AsString().empty()) {
                    cb({}, e->AsString(), nullptr);
                    return;
                }
                JTokenPtr result = answer->Item("P");
                // An answer without "P" still counts as a success, with a null result.
                cb({}, {}, result->IsValid() ? result : nullptr);
            } catch (const std::exception& ex) {
                engine::Log::Error(kLog, "[QuibGameCenter] the handler of \"{}\" failed: {}", a, ex.what());
            }
        });
}

void QuibGameCenter::CheckFeedbackRedPoint(std::function<void(bool)> cb) {
    auto p = std::make_shared<JObject>();
    p->Set("appId", AppConfig ? AppConfig->AppID() : std::string());
    p->Set("udid", AppConfig ? AppConfig->UDID() : std::string());
    p->Set("uid", CurUid);
    RequestAPI("Feedback.RedPoint", p, [cb = std::move(cb)](const std::string&, const std::string&, JTokenPtr r) {
        // A failed request has a null result and so shows no red point.
        if (cb) cb(r ? r->OptBool(false) : false);
    });
}

std::string QuibGameCenter::CheckUpdateURL() { return BASE_URL + "/api/update/check"; }

std::string QuibGameCenter::FeedBackURL() {
    std::string appId = AppConfig ? AppConfig->AppID() : std::string();
    std::string udid = AppConfig ? AppConfig->UDID() : std::string();
    return BASE_URL + "/feedback?appId=" + GameClient::ServiceHttp::QueryValue(appId) + "&udid=" + GameClient::ServiceHttp::QueryValue(udid) +
           "&uid=" + GameClient::ServiceHttp::QueryValue(CurUid);
}

void QuibGameCenter::DeliverConfig(JObjectPtr config) {
    Config = config ? config : std::make_shared<JObject>();
    OnConfigInited.Invoke(config);
}

std::string QuibGameCenter::SessionID() { return S().sessionID; }
int64_t QuibGameCenter::SessionStart() { return S().sessionStart; }
int32_t QuibGameCenter::HeartbeatInterval() { return S().hbInterval; }
std::vector<JObjectPtr> QuibGameCenter::WaitingEntries() { return S().logList; }
bool QuibGameCenter::ReportInFlight() { return S().sendingList.has_value(); }
// Returned by reference so that the caller can replace the check for the current world.
std::function<bool()>& QuibGameCenter::NetworkReachable() { return S().reachable; }

void QuibGameCenter::StoreAlive() { engine::PlayerPrefs::SetString(KEY_ALIVE, std::to_string(Now())); }

void QuibGameCenter::Tick(double dt) {
    GameCenterState& s = S();
    // An empty check counts as unreachable. That halts reports, heartbeats and the retry
    // countdown, but not the alive stamp below.
    if (s.reachable && s.reachable()) {
        if (s.retryWait > 0) s.retryWait = std::max(0.0, s.retryWait - dt);
        SendLog();
        if (s.hbInterval > 0) {
            s.lastHeartbeat += dt;
            // The elapsed time starts again from zero, so the interval is a minimum: with 60
            // seconds and updates of 0.5, a request goes after 120 updates.
            if (s.lastHeartbeat >= s.hbInterval) {
                s.lastHeartbeat = 0;
                auto p = std::make_shared<JObject>();
                p->Set("sessionId", s.sessionID);
                RequestAPI("Client.Alive", p, nullptr);
            }
        }
    }
    s.lastSetAlive += dt;
    // If the process ends without a pause or quit call, the last stamp is what remains, so the
    // session's recorded end may be early by roughly this interval.
    if (s.lastSetAlive > kAliveEvery) {
        s.lastSetAlive = 0;
        StoreAlive();
    }
}

// Unscaled time keeps the heartbeat and retry waits running when the game's time scale is slowed
// or zero.
void QuibGameCenterBehaviour::Update() { QuibGameCenter::Tick(engine::Time::unscaledDeltaTime()); }

void QuibGameCenterBehaviour::OnApplicationPause(bool paused) {
    // The stamp written on pause is what Init compares on resume: an absence longer than
    // SESSION_INTERVAL starts a new session, a shorter one continues it.
    if (paused) QuibGameCenter::StoreAlive();
    else QuibGameCenter::Init(nullptr);
}

void QuibGameCenterBehaviour::OnApplicationQuit() { QuibGameCenter::StoreAlive(); }

void QuibGameCenterBehaviour::OnDestroy() {
    // StoreAlive reads the world's clock, so it must not run when the object is destroyed after
    // the world has gone.
    if (engine::World* w = engine::World::Current()) {
        (void)w;
        QuibGameCenter::StoreAlive();
    }
}

}  // namespace QuibPlugin
