/*
 * Turns the feed's replies into a held ad with a picture and a QR code. GetAd posts through
 * RequestAPI, which reduces each reply to success with data or failure with a text; FromJson then
 * checks the data, and the resulting ad replaces AdInfo. The picture is loaded separately: from
 * the cache file if there is one, otherwise downloaded, written to that file and decoded from it,
 * after which the QR code is made. Replies can arrive after their owner has gone, so the callbacks
 * hold weak pointers and test them before touching an object.
 */
#include "platform/account/KestoAds.h"

#include <filesystem>
#include <fstream>

#include "engine/assets/Application.h"
#include "engine/core/Log.h"
#include "engine/device/UrlOpener.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "foundation/update/ResManager.h"
#include "foundation/utility/QRGenerator.h"
#include "platform/client/Client.h"
#include "platform/client/PlatformScreens.h"
#include "platform/gamecenter/ServiceHttp.h"
#include "platform/native/NativeModule.h"

namespace GameClient {

using QuibPlugin::Data::Json::JObject;
using QuibPlugin::Data::Json::JObjectPtr;
using QuibPlugin::Data::Json::JTokenPtr;

std::string KestoAds::BASE_URL;

namespace {

constexpr const char* kLog = "KestoAds";
// The size limit handed to the picture download: 4 << 20 is 4,194,304 bytes, or 4 MiB.
constexpr uint64_t kMaxPictureBytes = 4u << 20;

// Writes to a ".part" file beside the target and renames it at the end, so a write that breaks off
// does not leave a half picture under the name LoadADTexture looks for. `why` is set only on
// failure.
bool WriteAtomically(const std::string& path, const std::string& bytes, std::string& why) {
    std::error_code ec;
    // The result is not tested here: if the folder could not be made, the write below fails and
    // reports it.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    const std::string tmp = path + ".part";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing before the test brings out errors that buffering would hide, such as a full
        // disk. The inner block then closes the stream before the rename.
        if (!out.flush()) {
            why = "cannot write " + tmp;
            return false;
        }
    }
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        why = "cannot move the picture into place: " + ec.message();
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

// Null when there is no render device as well as when the file gives no texture.
std::shared_ptr<engine::Texture2D> DecodeFile(const std::string& path) {
    engine::RenderDevice* device = engine::RenderSystem::Get().device();
    if (!device) return nullptr;
    engine::TexturePtr tex = device->LoadTexture(path, engine::FilterMode::Bilinear);
    return tex ? std::make_shared<engine::Texture2D>(tex) : nullptr;
}

}  // namespace

// Stops at the first required field that is missing or of the wrong kind and names it in `error`.
// The ad is returned by value, so weak_from_this has no owner until GetAd moves it into a
// shared_ptr.
std::optional<KestoAdInfo> KestoAdInfo::FromJson(const JObjectPtr& obj, std::string* error) {
    const auto fail = [&](const char* why) -> std::optional<KestoAdInfo> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (!obj) return fail("not an object");
    KestoAdInfo ad;
    if (!obj->Item("id")->IsNumber()) return fail("\"id\" is missing or not a number");
    ad.ID = obj->Item("id")->AsInt();
    if (!obj->Item("type")->IsNumber()) return fail("\"type\" is missing or not a number");
    // Only 1 means Install; every other number becomes View. A feed type of 7 is therefore View,
    // and ToJson writes it back as 2.
    ad.ADType = obj->Item("type")->AsInt() == 1 ? KestoAdType::Install : KestoAdType::View;
    auto url = obj->Item("url")->GetString();
    auto img = obj->Item("img")->GetString();
    if (!url) return fail("\"url\" is missing or not a text");
    if (!img) return fail("\"img\" is missing or not a text");
    ad.ADUrl = *url;
    ad.ImageUrl = *img;
    ad.IsRewarded = obj->Item("rewarded")->OptBool(false);
    // One folder per ad id: id 12 gives "<data path>/ADImages/12", and CacheFile picks the file
    // inside it from the picture's address.
    ad.texturePath = engine::Application::persistentDataPath() + "/ADImages/" + std::to_string(ad.ID);
    return ad;
}

JObjectPtr KestoAdInfo::ToJson() const {
    auto j = std::make_shared<JObject>();
    j->Set("id", ID);
    j->Set("type", static_cast<int32_t>(ADType));
    j->Set("url", ADUrl);
    j->Set("img", ImageUrl);
    j->Set("rewarded", IsRewarded);
    return j;
}

std::string KestoAdInfo::CacheFile() const { return ResManager::UrlCacheFile(texturePath + "/", ImageUrl); }

// Does nothing when a picture is already held. If the cached file does not decode, ADTexture stays
// null and MergeQRCode returns without making a code.
void KestoAdInfo::LoadADTexture() {
    if (ADTexture || ImageUrl.empty()) return;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(CacheFile(), ec)) return;
    ADTexture = DecodeFile(CacheFile());
    MergeQRCode();
}

// Tries the cache first and calls `onDone` before returning if that settles it or the address is
// refused. Otherwise `onDone` runs from the download's callback, whatever the outcome, so callers
// must cope with both timings.
void KestoAdInfo::LoadADTextureAysnc(std::function<void()> onDone) {
    LoadADTexture();
    if (ADTexture || ImageUrl.empty()) {
        if (onDone) onDone();
        return;
    }
    if (!engine::UrlOpener::IsWebAddress(ImageUrl)) {
        engine::Log::Error(kLog, "Download Texture Fail! Error: the picture's address is not http or https");
        if (onDone) onDone();
        return;
    }
    // The download does not keep the ad alive. For an ad not held by a shared_ptr this pointer is
    // empty from the start, and the reply is treated as if the ad had gone.
    std::weak_ptr<KestoAdInfo> weak = weak_from_this();
    ServiceHttp::Get(ImageUrl, KestoAds::kTimeout, kMaxPictureBytes,
                     [weak, onDone = std::move(onDone)](const std::string& error, const std::string& bytes) {
                         std::shared_ptr<KestoAdInfo> self = weak.lock();
                         if (!self) {
                             if (onDone) onDone();
                             return;
                         }
                         KestoAdInfo* ad = self.get();
                         std::string why = error;
                         if (why.empty() && bytes.empty()) why = "an empty answer";
                         // `why` doubles as the state: the file is written only while no error is
                         // recorded, and a failed write fills it for the log line below.
                         if (why.empty() && WriteAtomically(ad->CacheFile(), bytes, why)) {
                             ad->ADTexture = DecodeFile(ad->CacheFile());
                             if (!ad->ADTexture) {
                                 why = "not a picture";
                                 std::error_code ec;
                                 // Without this removal, the bad file would stay in the cache and
                                 // be tried again by each later load.
                                 std::filesystem::remove(ad->CacheFile(), ec);
                             }
                         }
                         if (!ad->ADTexture) engine::Log::Error(kLog, "Download Texture Fail! Error:{}", why);
                         else ad->MergeQRCode();
                         if (onDone) onDone();
                     });
}

void KestoAdInfo::MergeQRCode() {
    if (ADUrl.empty() || !ADTexture) return;
    QRCodeTexture = QuibPlugin::QR::QRGenerator::EncodeString(ADUrl);
}

// The callback gets the feed's "reward" value, which can be false even when the call succeeded. A
// reply without an object as its data also counts as false. IsRewarded is set only if the ad still
// exists, but `onDone` runs either way.
void KestoAdInfo::GetReward(std::function<void(bool)> onDone) {
    std::weak_ptr<KestoAdInfo> weak = weak_from_this();
    KestoAds::RequestAPI(
        {{"app_id", KestoAds::AppID()}, {"udid", KestoAds::DeviceID()}, {"adv_id", std::to_string(ID)}},
        KestoAds::BASE_URL + "/api/Adv/get_adv_reward",
        [weak, onDone = std::move(onDone)](bool ok, JTokenPtr data, const std::string& error) {
            if (!ok) {
                PlatformScreens::Toast(error);
                if (onDone) onDone(false);
                return;
            }
            if (auto self = weak.lock()) self->IsRewarded = true;
            JObjectPtr answer = data ? data->GetObject() : nullptr;
            const bool reward = answer ? answer->Item("reward")->OptBool(false) : false;
            if (onDone) onDone(reward);
        });
}

// Sorts a reply in order: transport error, body that is no JSON object, code 1, any other code. A
// missing "code" reads as 0 and so fails. For example, {"code": 0, "msg": ""} ends as a failure
// with the fallback text, so callers have something to show.
void KestoAds::RequestAPI(const std::vector<std::pair<std::string, std::string>>& fields, const std::string& url,
                          ApiCallback onDone) {
    ServiceHttp::PostForm(url, fields, kTimeout, [onDone = std::move(onDone)](const std::string& error, const std::string& body) {
        if (!onDone) return;
        if (!error.empty()) {
            // No feed address is a setting, not a failure.
            if (KestoAds::BASE_URL.empty()) engine::Log::Info(kLog, "[KestoAds] no feed address is set: {}", error);
            else engine::Log::Error(kLog, "[KestoAds] request failed: {}", error);
            onDone(false, nullptr, error);
            return;
        }
        JObjectPtr answer = JObject::OptParse(body, nullptr);
        if (!answer) {
            onDone(false, nullptr, "返回值为空");
            return;
        }
        if (answer->Item("code")->OptInt(0) == 1) {
            JTokenPtr data = answer->Item("data");
            // Success may come without data; it is then passed as null, which callers must test
            // for.
            onDone(true, data->IsValid() ? data : nullptr, "");
            return;
        }
        std::string msg = answer->Item("msg")->OptString("");
        onDone(false, nullptr, msg.empty() ? std::string("返回值为空") : msg);
    });
}

// Empty while there is no client or configuration; the request is still sent with the empty field.
std::string KestoAds::AppID() {
    Client* c = Client::Ins();
    return c && c->Config ? c->Config->KestoAppID : std::string();
}

std::string KestoAds::DeviceID() {
    Client* c = Client::Ins();
    return c && c->Native ? c->Native->GetDeviceID() : std::string();
}

// The weak copy of alive_ tells the callback whether this object still exists, since the member is
// its sole owner. `this` may be touched only after that test. The caller gets the ad even when the
// feed client has gone.
void KestoAds::GetAd(AdCallback onDone) {
    std::weak_ptr<bool> alive = alive_;
    RequestAPI({{"app_id", AppID()}, {"udid", DeviceID()}}, BASE_URL + "/api/Adv/get_adv",
               [this, alive, onDone = std::move(onDone)](bool ok, JTokenPtr data, const std::string& error) {
                   std::string why = error;
                   std::shared_ptr<KestoAdInfo> ad;
                   if (ok) {
                       // A success without data arrives here as a null object, which FromJson
                       // rejects with "not an object".
                       std::optional<KestoAdInfo> info = KestoAdInfo::FromJson(data ? data->GetObject() : nullptr, &why);
                       if (info) ad = std::make_shared<KestoAdInfo>(std::move(*info));
                       else why = "the feed's ad is malformed: " + why;
                   }
                   if (!ad) engine::Log::Warning(kLog, "[KestoAds] no ad: {}", why);
                   else if (!alive.expired()) AdInfo = ad;
                   else engine::Log::Info(kLog, "[KestoAds] an ad arrived after the feed client went");
                   if (onDone) onDone(ad != nullptr, ad, ad ? std::string() : why);
               });
}

// The window is rebuilt from the configuration on each call, so one that arrives later from the
// server takes effect at the next call.
bool KestoAds::IsShow() {
    Client* c = Client::Ins();
    auto window = c && c->Config ? c->Config->AdHideTime : nullptr;
    if (!window) return true;
    ShowTime.emplace(window);
    return ShowTime->IsShow();
}

}  // namespace GameClient
