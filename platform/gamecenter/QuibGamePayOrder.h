#pragma once
// QuibGamePayOrder: one purchasable item of the game centre's shop catalogue, and the three order
// calls of the service: the catalogue ("Order.GetList"), an order made before the native store
// purchase ("Order.CreateOrder") and what has been paid ("Order.GetPayResult"). Every call names the
// game and the player with "appId", "pkgType", "udid" and "uid".
//
// What is paid is credited once: the pay results give only whole positive amounts up to kMaxAmount
// (others are refused, logged), an element's "count" is taken up to kMaxCount, and a result whose
// "orderId" is already in the local record of credited orders (the encrypted preference
// kCreditedKey) pays nothing again. Every call answers exactly once: a failed or malformed catalogue
// as an empty list, a failed order or pay query as null. Plain values; main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json/JArray.h"
#include "foundation/json/JObject.h"

namespace QuibPlugin {

class QuibGamePayOrder {
public:
    using JObjectPtr = Data::Json::JObjectPtr;
    using JArrayPtr = Data::Json::JArrayPtr;
    using JTokenPtr = Data::Json::JTokenPtr;
    using StoreCallback = std::function<void(JObjectPtr answer)>;
    // The native store's purchase: the store data, then its answer object (null: failed or cancelled).
    using NativePayFunc = std::function<void(JObjectPtr storeData, StoreCallback cb)>;

    static constexpr int32_t kMaxCount = 100;
    static constexpr int64_t kMaxAmount = 1000000;
    static constexpr size_t kMaxCreditedIds = 1000;
    static constexpr const char* kCreditedKey = "QuibCreditedOrders";

    int32_t ID = 0;
    std::string Name;
    JArrayPtr Payload;
    JObjectPtr Info;
    float UsPrice = 0;
    float CnPrice = 0;
    int32_t OrderIndex = 0;
    std::string AppStoreID;
    std::string GooglePlayID;

    // One catalogue object; no value (the reason in `error`) when a required field is missing or
    // of another type.
    static std::optional<QuibGamePayOrder> FromJson(const JObjectPtr& obj, std::string* error = nullptr);

    // {"id", "name", "storeID" (GooglePlayID), "uid", "usPrice", "cnPrice"}.
    JObjectPtr ToJson() const;

    static void GetOrderList(std::function<void(std::vector<QuibGamePayOrder>)> cb);
    // Creates an order of `count` units, then hands the store data to `nativePayFunc`, whose answer
    // goes to `cb`; `cb(null)` when the order cannot be made.
    void StartPay(int32_t count, const JObjectPtr& otherInfo, NativePayFunc nativePayFunc, StoreCallback cb) const;
    // The amounts paid and not yet credited (an empty array when nothing is owed), or null when the
    // query failed. The orders returned are recorded as credited at once.
    static void GetPayResult(std::function<void(JArrayPtr)> cb);

    // The pay-result rule on a service result: null when it is not an array. `credited` (may be
    // null) lists order ids already paid; the ids of the elements taken are added to it.
    static JArrayPtr FlattenPayResults(const JTokenPtr& result, std::vector<std::string>* credited);
    // The sum of whole positive amounts up to kMaxAmount, in 64 bits, clamped to int32; no value for
    // a null array or one without any such amount.
    static std::optional<int32_t> SumAmounts(const JArrayPtr& goods);
    // Whether `token` is an amount that may be credited.
    static bool IsAmount(const JTokenPtr& token);

    // The local record of credited orders.
    static std::vector<std::string> LoadCredited();
    static void StoreCredited(std::vector<std::string> ids);
};

}  // namespace QuibPlugin
