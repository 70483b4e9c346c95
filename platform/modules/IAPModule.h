#pragma once
// IAPModule: in-app purchases of the diamond packs. The catalogue (Products, by product id) is the
// game centre's order list; until the game-centre pay orders exist, the list is the resource
// "IAPProducts" (a JSON array of orders: "ID", "info" {"name", "desc", "img", "type"}, "payload" (the
// goods: diamond amounts), "cnPrice", "usPrice", "orderIndex"). A purchase hands the product's order
// to the native store ("order"); no answer object (a failure or a cancel) pays nothing. After a
// store success the game centre's pay results say what is owed (PayResults, installed by the
// game-centre pay orders); without that source the store's success pays the product's own goods.
// Pay results found at start-up (Ready) are credited through the world's IAPLinks (the diamond
// balance and the toast live above this layer): the sum of their numbers, one toast, one event.
//
// IAPProduct values are plain copies; a purchase answer finds its callback through the native
// delegate, so it may arrive after the shop that asked has closed. Owned by the client. Main thread.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/json/JArray.h"
#include "foundation/json/JObject.h"
#include "platform/client/BaseModule.h"

namespace GameClient {

enum class IAPProductType : int { Consumable = 0, NonConsumable = 1 };

class IAPProduct {
public:
    using JArrayPtr = QuibPlugin::Data::Json::JArrayPtr;
    using JObjectPtr = QuibPlugin::Data::Json::JObjectPtr;
    using GoodsCallback = std::function<void(JArrayPtr)>;

    IAPProduct() = default;
    // From one order of the order list; a null order gives a product with every field empty.
    explicit IAPProduct(const JObjectPtr& order, const std::string& payType = {});

    int32_t ID = 0;
    std::string Name;
    std::string Desc;
    std::string ImgName;
    IAPProductType Type = IAPProductType::Consumable;
    JArrayPtr Goods;
    float CNPrice = 0;
    float USPrice = 0;
    int32_t OrderIndex = 0;
    JObjectPtr PayOrder;  // the order itself; null for a product made without one
    JObjectPtr OtherInfo;

    // Buys one unit: `callback` receives the goods paid (a new empty array when `isOnline`: they
    // arrive elsewhere), or null when the purchase failed, was cancelled or there is no order.
    void Consumable(GoodsCallback callback, bool isOnline) const;
    // Restores a non-consumable purchase: `callback` receives Goods on the store's answer object,
    // else null (also for a consumable product, logged, and without an order).
    void Restore(GoodsCallback callback) const;
};

// What the purchase module reaches above its layer, per world: installed by the composition root.
struct IAPLinks {
    // Adds diamonds to the balance.
    std::function<void(int32_t)> credit;
    // Shows a toast of a localized key.
    std::function<void(const std::string& key)> toast;
};

class IAPModule : public BaseModule {
public:
    static constexpr const char* kCatalogResource = "IAPProducts";

    std::map<int32_t, IAPProduct> Products;

    using ResultsCallback = std::function<void(QuibPlugin::Data::Json::JArrayPtr)>;

    // The game centre's pay results (the payload of every paid order, repeated by its count; null on
    // a failed query); empty while the game-centre pay orders are not there.
    std::function<void(ResultsCallback)> PayResults;

    void Init(InitCallback cb) override { if (cb) cb(); }
    // Credits the pay results waiting at start-up.
    void Ready() override;
    void Destroy() override {}

    // The pay results through PayResults; null at once without it.
    void QueryResults(ResultsCallback callback);
    // Null or empty: nothing. Otherwise the sum of the elements read as integers (0 for others) is
    // credited, with the toast "Purchase_Success" and the event "钻石产出途径" {"内购购买": sum}.
    void UpdateResults(const QuibPlugin::Data::Json::JArrayPtr& results);

    // Loads the order list into Products (replacing it as a whole), then calls `cb`. A missing or
    // broken list leaves the catalogue empty (logged).
    void UpdateProducts(std::function<void()> cb);
    // Every product, by OrderIndex ascending (ties by id).
    std::vector<IAPProduct> GetProductList() const;
};

}  // namespace GameClient
