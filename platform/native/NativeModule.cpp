/*
 * Forwards the game's requests to the installed plug-in as calls by method name. A request that
 * awaits an answer first files its callback with the delegate and sends the id along; the reply
 * arrives at the process-wide AndroidDelegate, which finds the current client's delegate and runs
 * the callback there. Init has to come before such requests, because it gives the plug-in its
 * receiver and starts an empty delegate. The device id is settled once and then stored.
 */
#include "platform/native/NativeModule.h"

#include <algorithm>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/DesktopNativePlugin.h"
#include "foundation/json/JObject.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "platform/client/Client.h"
#include "platform/modules/LoginModule.h"
#include "platform/native/DesktopAdsView.h"

namespace GameClient {

using QuibPlugin::PlayerPrefsAES;
using QuibPlugin::Data::Json::JObject;
using engine::NativeArg;

namespace {
// A type of its own because world services are looked up by type. The hook belongs to the world,
// so one set in a world is not seen in the next, and reading it needs a current world.
struct QRCodeHook {
    std::function<void(const std::string& url)> show;
};
}  // namespace

std::function<void(const std::string& url)>& NativeModule::ShowQRCode() {
    return engine::World::Current()->Service<QRCodeHook>().show;
}

namespace {
constexpr const char* kCategory = "NativeModule";

engine::NativeResult CallIns(std::string_view method, std::vector<NativeArg> args = {}) {
    return NativeModule::GetJavaIns().Call(method, args);
}

// The caller chooses what stands for a missing object: Order and Restore send the JSON literal
// null, Login an empty object.
std::string JsonText(const NativeModule::JObjectPtr& obj, const char* whenNull) {
    return obj ? obj->ToString() : std::string(whenNull);
}
}  // namespace

// The plug-in keeps working with this address after Init, so the receiver is a static that
// outlives any one client or module.
NativeModule::AndroidDelegate& NativeModule::AndroidDelegate::Instance() {
    static AndroidDelegate instance;
    return instance;
}

// The client is looked up when the answer arrives, not when the request was made; an answer that
// comes after the client or its module has gone is dropped.
void NativeModule::AndroidDelegate::OnCallback(int id, const std::string& content) {
    Client* client = Client::Ins();
    if (!client || !client->Native || !client->Native->nativeDelegate) return;
    client->Native->nativeDelegate->OnCallback(id, content);
}

void NativeModule::AndroidDelegate::OnEvent(const std::string& evt, const std::string& content) {
    Client* client = Client::Ins();
    if (!client || !client->Native || !client->Native->nativeDelegate) return;
    client->Native->nativeDelegate->OnEvent(evt, content);
}

// Also works before Init, but Init replaces the delegate, so a callback still waiting at that
// moment is discarded without being run.
int32_t NativeModule::Wrap(NativeCallback cb) {
    if (!nativeDelegate) nativeDelegate = std::make_unique<NativeDelegate>();
    return nativeDelegate->WrapCallback(std::move(cb));
}

// The order matters: the new delegate exists before the receiver is handed over, and the callback
// is wrapped before "init" is sent, so even a reply given during that call finds its callback
// waiting.
void NativeModule::Init(InitCallback cb) {
    nativeDelegate = std::make_unique<NativeDelegate>();
    CallIns("setCallback", {static_cast<engine::NativeReceiver*>(&AndroidDelegate::Instance())});
    // The desktop stand-in's ads need a place in the window, as the phone's SDK has its own.
    if (dynamic_cast<engine::DesktopNativePlugin*>(&GetJavaIns()))
        if (Client* client = Client::Ins()) DesktopAdsView::Ensure(client->gameObject());
    // A reply that is no JSON object does not stop the start-up: the configuration becomes an
    // empty object, LoginData becomes null and a warning is logged. `cb` runs last, so it can
    // already read both.
    const int32_t id = Wrap([cb = std::move(cb)](JObjectPtr reply) {
        Client* client = Client::Ins();
        if (client) {
            JObjectPtr config = reply ? reply->Item("Config")->GetObject() : nullptr;
            if (client->Config) client->Config->SetNativeConfig(config ? config : std::make_shared<JObject>());
            if (client->Login) client->Login->LoginData = reply ? reply->Item("LoginData")->GetObject() : nullptr;
        }
        if (!reply) engine::Log::Warning(kCategory, "the plug-in's \"init\" reply is no JSON object");
        if (cb) cb();
    });
    CallIns("init", {id});
}

void NativeModule::InitAds() { CallIns("initAds"); }
void NativeModule::ShowBannerAds(const std::string& placement) { CallIns("showBannerAds", {placement}); }
void NativeModule::HideBannerAds() { CallIns("hideBannerAds"); }

void NativeModule::ShowInterAds(const std::string& placement, NativeCallback start, NativeCallback finish) {
    // Each callback takes its own id. Right after Init, whose own callback took 1, start gets 2
    // and finish 3; with an empty start the plug-in is sent -1 and finish gets 2.
    const int32_t startId = Wrap(std::move(start));
    const int32_t finishId = Wrap(std::move(finish));
    CallIns("showInterAds", {placement, startId, finishId});
}

bool NativeModule::IsVideoAdsReady(const std::string& placement) {
    return CallIns("isVideoAdsReady", {placement}).AsBool(false);
}

void NativeModule::ShowVideoAds(const std::string& placement, NativeCallback start, NativeCallback finish) {
    const int32_t startId = Wrap(std::move(start));
    const int32_t finishId = Wrap(std::move(finish));
    CallIns("showVideoAds", {placement, startId, finishId});
}

void NativeModule::ShowNativeAds(const std::string& placement, const std::string& info) {
    CallIns("showNativeAds", {placement, info});
}
void NativeModule::HideNativeAds() { CallIns("hideNativeAds"); }
void NativeModule::ShowFloatAds(const std::string& placement, const std::string& info) {
    CallIns("showFloatAds", {placement, info});
}
void NativeModule::HideFloatAds() { CallIns("hideFloatAds"); }

std::string NativeModule::GetZemAppID() { return CallIns("getZemAppID").AsString(); }
std::string NativeModule::GetChannelName() { return CallIns("getChannelName").AsString(); }
std::string NativeModule::GetPkgType() { return CallIns("getPkgType").AsString(); }

NativeModule::JObjectPtr NativeModule::GetDeviceInfo() {
    return JObject::OptParse(CallIns("getDeviceInfo").AsString());
}

// Asks the sources in turn: the value in memory, the stored one, the plug-in, and last the system
// identifier. Once an id is stored it wins over whatever the plug-in would answer later, which
// keeps the id steady between runs.
std::string NativeModule::GetDeviceID() {
    if (!deviceID_.empty()) return deviceID_;
    std::string stored = PlayerPrefsAES::GetString(UDID_KEY, "");
    if (!stored.empty()) {
        deviceID_ = stored;
        return deviceID_;
    }
    std::string id = CallIns("getDeviceID").AsString();
    // Spaces go before the test below, so an answer of blanks alone counts as empty and falls back
    // too.
    id.erase(std::remove(id.begin(), id.end(), ' '), id.end());
    if (id.empty() || id == ZERO_DEVICE_ID) id = SystemDeviceUniqueIdentifier();
    PlayerPrefsAES::SetString(UDID_KEY, id);
    deviceID_ = id;
    return deviceID_;
}

std::string NativeModule::SystemDeviceUniqueIdentifier() {
    static const std::string id = [] {
        std::string machine = engine::DesktopNativePlugin::MachineDeviceId();
        if (!machine.empty() && machine != ZERO_DEVICE_ID) return machine;
        // No machine id: a random version-4 UUID, the same for the rest of the run (and stored as
        // "UDID" by the caller, so later runs keep it).
        std::random_device rd;
        // Two 32-bit draws form the 64-bit seed; the cast comes before the shift because shifting
        // a 32-bit value by 32 is undefined.
        std::mt19937_64 gen((static_cast<uint64_t>(rd()) << 32) ^ rd());
        uint64_t hi = gen(), lo = gen();
        // Bits 12 to 15 of hi are the 13th hex digit, which becomes the version digit 4.
        hi = (hi & ~0xF000ULL) | 0x4000ULL;
        // The top two bits of lo become binary 10, so the 17th digit is 8, 9, a or b; an f (1111),
        // for example, turns into b (1011).
        lo = (lo & ~(0xC000000000000000ULL)) | 0x8000000000000000ULL;
        // Padding each half to 16 digits guarantees 32 in all, so the cuts below always fall at
        // 8-4-4-4-12.
        std::string hex = fmt::format("{:016x}{:016x}", hi, lo);
        return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
               hex.substr(20);
    }();
    return id;
}

void NativeModule::Order(const JObjectPtr& info, NativeCallback cb) {
    const std::string text = JsonText(info, "null");
    CallIns("order", {text, Wrap(std::move(cb))});
}

void NativeModule::Restore(const JObjectPtr& info, NativeCallback cb) {
    const std::string text = JsonText(info, "null");
    CallIns("restore", {text, Wrap(std::move(cb))});
}

void NativeModule::LocalNotification(const std::string& title, const std::string& message, int64_t timeMillis,
                                     bool isRepeatDay) {
    CallIns("localNotification", {title, message, timeMillis, isRepeatDay});
}

void NativeModule::CleanNotification() { CallIns("cleanNotification"); }

void NativeModule::Login(const JObjectPtr& ext, NativeCallback cb) {
    const std::string text = JsonText(ext, "{}");
    CallIns("login", {text, Wrap(std::move(cb))});
}

void NativeModule::Logout() { CallIns("logout"); }
void NativeModule::OpenUserCenter() { CallIns("openUserCenter"); }

// Listeners live in the delegate, so those registered before Init are lost when it makes a new
// one.
void NativeModule::RegisterEvent(const std::string& evt, const NativeDelegate::EventListener& cb) {
    if (!nativeDelegate) nativeDelegate = std::make_unique<NativeDelegate>();
    nativeDelegate->RegisterEvent(evt, cb);
}

// Without a delegate there is nothing to remove, so none is created here.
void NativeModule::RemoveEvent(const std::string& evt, const NativeDelegate::EventListener& cb) {
    if (nativeDelegate) nativeDelegate->RemoveEvent(evt, cb);
}

void NativeModule::OnEvent(const std::string& evt, std::string_view content) {
    if (nativeDelegate) nativeDelegate->OnEvent(evt, content);
}

void NativeModule::OpenNativeView(const std::string& url) {
    Client* client = Client::Ins();
    if (client && client->Config && client->Config->TVMode) {
        // Tested first because calling an empty std::function throws. In TV mode the web view
        // stays closed even when no hook is set.
        if (ShowQRCode()) ShowQRCode()(url);
        else engine::Log::Info(kCategory, "TV mode: an address would be shown as a QR code");
        return;
    }
    CallIns("openWebView", {url});
}

void NativeModule::Quit() { CallIns("quit"); }
void NativeModule::Share(const std::string& text, const std::string& imagePath, const std::string& url) {
    CallIns("share", {text, imagePath, url});
}
void NativeModule::Review() { CallIns("review"); }
void NativeModule::ConnectSNS(const std::string& snsName, NativeCallback cb) {
    CallIns("connectSNS", {snsName, Wrap(std::move(cb))});
}
void NativeModule::InitLeaderboard() { CallIns("initLeaderboard"); }
void NativeModule::ShowLeaderboard(const std::string& id) { CallIns("showLeaderboard", {id}); }
// The score travels as text just as the caller wrote it; nothing here parses it.
void NativeModule::ReportLeaderboard(const std::string& id, const std::string& score) {
    CallIns("reportLeaderboard", {id, score});
}
void NativeModule::Vibrator(int32_t duration, int32_t amplitude) { CallIns("vibrator", {duration, amplitude}); }

}  // namespace GameClient
