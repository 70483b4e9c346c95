#pragma once
// IAPModule: in-app purchases of the diamond packs. The catalogue (Products, by product id) is the
// game centre's order list; until the game-centre pay orders exist, the list is the resource
// "IAPProducts" (a JSON array of orders: "ID", "info" {"name", "desc", "img", "type"}, "payload" (the
// goods: diamond amounts), "cnPrice", "usPrice", "orderIndex"). A purchase hands the product's order
// to the native store ("order"); the store's answer object pays the product's goods, no object (a
// failure or a cancel) pays nothing.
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
};

class IAPModule : public BaseModule {
public:
    static constexpr const char* kCatalogResource = "IAPProducts";

    std::map<int32_t, IAPProduct> Products;

    void Init(InitCallback cb) override { if (cb) cb(); }
    void Ready() override {}
    void Destroy() override {}

    // Loads the order list into Products (replacing it as a whole), then calls `cb`. A missing or
    // broken list leaves the catalogue empty (logged).
    void UpdateProducts(std::function<void()> cb);
    // Every product, by OrderIndex ascending (ties by id).
    std::vector<IAPProduct> GetProductList() const;
};

}  // namespace GameClient
