#pragma once
// The publisher's ad feed: KestoAds fetches one ad at a time ("/api/Adv/get_adv"), KestoAdInfo is
// that ad (a picture with an address behind it, which may pay a reward once through
// "/api/Adv/get_adv_reward"), and IsShow applies the server's weekly hiding window (AdShowTime).
//
// The feed answers {"code": 1, "data": ...} on success and {"code": other, "msg": text} otherwise;
// every call answers its callback once. The picture is fetched only from an http(s) address, kept in
// the cache folder texturePath (one file per address, downloaded once) and decoded on the render
// device. Owned by the ads module (TV mode); main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Texture2D.h"
#include "foundation/json/JObject.h"
#include "platform/account/AdShowTime.h"

namespace GameClient {

enum class KestoAdType : int32_t { Install = 1, View = 2 };

class KestoAdInfo : public std::enable_shared_from_this<KestoAdInfo> {
public:
    using JObjectPtr = QuibPlugin::Data::Json::JObjectPtr;

    int32_t ID = 0;
    KestoAdType ADType = KestoAdType::View;
    std::string ADUrl;
    std::string ImageUrl;
    bool IsRewarded = false;
    std::shared_ptr<engine::Texture2D> ADTexture;
    std::shared_ptr<engine::Texture2D> QRCodeTexture;
    std::string texturePath;

    // The feed's ad object ("id", "type", "url", "img" required; "rewarded" optional); no value (the
    // reason in `error`) when it is not one.
    static std::optional<KestoAdInfo> FromJson(const JObjectPtr& obj, std::string* error = nullptr);
    JObjectPtr ToJson() const;

    // Loads the picture (the cache first) and makes the QR code, then `onDone`; at once when there
    // is a picture already or no address. A failure is logged and leaves no picture. The ad must be
    // held by a shared_ptr: an ad dropped meanwhile takes no picture (onDone still runs).
    void LoadADTextureAysnc(std::function<void()> onDone);
    // The picture from its cached file, if any (the synchronous load: never downloads).
    void LoadADTexture();
    // The QR code of ADUrl, black on white, once there is a picture and an address.
    void MergeQRCode();
    // Claims the reward: `onDone` with the feed's "reward"; on failure a toast and false.
    void GetReward(std::function<void(bool)> onDone);
    // The cache file of the picture.
    std::string CacheFile() const;
};

class KestoAds {
public:
    using JTokenPtr = QuibPlugin::Data::Json::JTokenPtr;
    using ApiCallback = std::function<void(bool ok, JTokenPtr data, const std::string& error)>;
    using AdCallback = std::function<void(bool ok, const std::shared_ptr<KestoAdInfo>& ad, const std::string& error)>;
    static constexpr double kTimeout = 20.0;

    // The feed's base address (a setting).
    static std::string BASE_URL;

    std::shared_ptr<KestoAdInfo> AdInfo;
    std::optional<AdShowTime> ShowTime;

    void Init() { GetAd(nullptr); }
    // Fetches an ad; a failure keeps the ad held before. `onDone` may be empty.
    void GetAd(AdCallback onDone);
    // The client configuration's "AdHideTime" window allows an ad now (always, without one).
    bool IsShow();

    // One call of the feed: a form POST of `fields` to `url`.
    static void RequestAPI(const std::vector<std::pair<std::string, std::string>>& fields, const std::string& url,
                           ApiCallback onDone);
    // The configuration's KestoAppID and the device id, the fields every call names the game with.
    static std::string AppID();
    static std::string DeviceID();

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace GameClient
