#pragma once
// IAPModule: in-app purchases of the diamond packs. The catalogue (Products, by product id) is the
// game centre's order list when the service answers with one; otherwise (no service address, the
// service down, an empty or malformed list) it is the local resource "IAPProducts" (a JSON array of
// orders: "ID", "info" {"name", "desc", "img", "type"}, "payload" (the goods: diamond amounts),
// "cnPrice", "usPrice", "orderIndex"). A game-centre product is bought by creating its order at the
// game centre first ("Order.CreateOrder"), whose store data goes to the native store ("order"); after
// a store success the game centre's pay results say what is owed (PayResults). A local product goes
// straight to the native store and its success pays the product's own goods. No answer object (a
// failure or a cancel) pays nothing.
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
#include "platform/gamecenter/QuibGamePayOrder.h"

namespace GameClient {

enum class IAPProductType : int { Consumable = 0, NonConsumable = 1 };

class IAPProduct {
public:
    using JArrayPtr = QuibPlugin::Data::Json::JArrayPtr;
    using JObjectPtr = QuibPlugin::Data::Json::JObjectPtr;
    using GoodsCallback = std::function<void(JArrayPtr)>;

    IAPProduct() = default;
    // From one order of the local order list; a null order gives a product with every field empty.
    explicit IAPProduct(const JObjectPtr& order, const std::string& payType = {});
    // From one order of the game centre's catalogue.
    IAPProduct(const QuibPlugin::QuibGamePayOrder& order, const std::string& payType);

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
    // The game centre's order behind the product; null for a product of the local list.
    std::shared_ptr<const QuibPlugin::QuibGamePayOrder> GameCenterOrder;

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

    // The game centre's pay results (the payload of every paid order not yet credited, repeated by
    // its count; null on a failed query).
    std::function<void(ResultsCallback)> PayResults = QuibPlugin::QuibGamePayOrder::GetPayResult;

    void Init(InitCallback cb) override { if (cb) cb(); }
    // Credits the pay results waiting at start-up.
    void Ready() override;
    void Destroy() override {}

    // The pay results through PayResults; null at once without it.
    void QueryResults(ResultsCallback callback);
    // Null or empty: nothing. Otherwise the sum of the elements read as integers (0 for others) is
    // credited, with the toast "Purchase_Success" and the event "钻石产出途径" {"内购购买": sum}.
    void UpdateResults(const QuibPlugin::Data::Json::JArrayPtr& results);

    // Loads the catalogue into Products (replacing it as a whole), then calls `cb`: the game centre's
    // order list when it gives one, else the local list. A missing or broken local list leaves the
    // catalogue empty (logged).
    void UpdateProducts(std::function<void()> cb);
    // Every product, by OrderIndex ascending (ties by id).
    std::vector<IAPProduct> GetProductList() const;

private:
    void LoadLocalProducts();
};

}  // namespace GameClient
