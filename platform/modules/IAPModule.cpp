/*
 * Builds the product catalogue, sends purchases to the store and credits what the store still
 * owes. Products come from the game centre or from a local resource, and which of the two
 * constructors made a product later decides how it is paid for. Callbacks answer with an array on
 * success and null on failure, so an empty array still means success. Store and server answers can
 * arrive much later, so their lambdas look up the client again or hold a checked reference to it.
 */
#include "platform/modules/IAPModule.h"

#include <algorithm>
#include <limits>

#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/update/UResources.h"
#include "platform/client/Client.h"
#include "platform/modules/QuibGameCenter.h"
#include "platform/modules/StatEvent.h"
#include "platform/native/NativeModule.h"

namespace GameClient {

namespace {
constexpr std::string_view kLog = "IAPModule";
using QuibPlugin::Data::Json::JArray;
using QuibPlugin::Data::Json::JArrayPtr;
using QuibPlugin::Data::Json::JObject;
using QuibPlugin::Data::Json::JObjectPtr;
}  // namespace

// Builds a product from the local list. A null order returns before PayOrder is set, and
// Consumable and Restore refuse a product without one.
IAPProduct::IAPProduct(const JObjectPtr& order, const std::string& payType) {
    if (!order) return;
    PayOrder = order;
    ID = order->Get("ID")->OptInt(0);
    auto info = order->Get("info");
    Name = info->Get("name")->OptString("");
    Desc = info->Get("desc")->OptString("");
    ImgName = info->Get("img")->OptString("");
    // Any number other than NonConsumable's is taken as Consumable, so an unknown type in the data
    // cannot make a product restorable.
    Type = static_cast<IAPProductType>(info->Get("type")->OptInt(0)) == IAPProductType::NonConsumable
               ? IAPProductType::NonConsumable
               : IAPProductType::Consumable;
    Goods = order->Get("payload")->OptArray(std::make_shared<JArray>());
    CNPrice = order->Get("cnPrice")->OptFloat(0);
    USPrice = order->Get("usPrice")->OptFloat(0);
    OrderIndex = order->Get("orderIndex")->OptInt(0);
    OtherInfo = std::make_shared<JObject>();
    OtherInfo->Set("productType", static_cast<int32_t>(Type));
    OtherInfo->Set("desc", Desc);
    OtherInfo->Set("payType", payType);
}

// Keeps its own copy of the order, because StartPay is called on it long after the caller's list
// is gone. A non-null GameCenterOrder also marks the product as coming from the game centre.
IAPProduct::IAPProduct(const QuibPlugin::QuibGamePayOrder& order, const std::string& payType)
    : GameCenterOrder(std::make_shared<const QuibPlugin::QuibGamePayOrder>(order)) {
    ID = order.ID;
    JObjectPtr info = order.Info ? order.Info : std::make_shared<JObject>();
    Name = info->Item("name")->OptString("");
    Desc = info->Item("desc")->OptString("");
    ImgName = info->Item("img")->OptString("");
    Type = info->Item("type")->OptInt(0) == static_cast<int>(IAPProductType::NonConsumable)
               ? IAPProductType::NonConsumable
               : IAPProductType::Consumable;
    Goods = order.Payload ? order.Payload : std::make_shared<JArray>();
    CNPrice = order.CnPrice;
    USPrice = order.UsPrice;
    OrderIndex = order.OrderIndex;
    // The JSON form fills the same field as the local list does, so the checks and Restore work
    // alike for both kinds of product.
    PayOrder = order.ToJson();
    OtherInfo = std::make_shared<JObject>();
    OtherInfo->Set("productType", static_cast<int32_t>(Type));
    OtherInfo->Set("desc", Desc);
    OtherInfo->Set("payType", payType);
}

// Buys one unit. A game-centre product goes through its order's StartPay, any other straight to
// the native store, and both end in the same answer handler. Here isOnline changes only what a
// successful answer carries.
void IAPProduct::Consumable(GoodsCallback callback, bool isOnline) const {
    Client* client = Client::Ins();
    NativeModule* native = client ? client->Native : nullptr;
    if (!PayOrder || !native) {
        engine::Log::Warning(kLog, "product {} cannot be bought: {}", ID, PayOrder ? "no native module" : "no pay order");
        if (callback) callback(nullptr);
        return;
    }
    const bool fromGameCenter = GameCenterOrder != nullptr;
    JArrayPtr goods = Goods;
    // Captures copies of the goods and the ID rather than this: a catalogue reload clears Products
    // and may destroy the product before the store answers.
    auto onStoreAnswer = [callback = std::move(callback), goods, isOnline, fromGameCenter, id = ID](JObjectPtr answer) {
        if (!callback) return;
        if (!answer) {
            engine::Log::Info(kLog, "product {}: the store answered no purchase", id);
            callback(nullptr);
            return;
        }
        if (isOnline) {
            // An online purchase reports success with an empty array, so the caller learns that
            // the payment went through but receives no goods from here.
            callback(std::make_shared<JArray>());
            return;
        }
        Client* c = Client::Ins();
        IAPModule* iap = c ? c->IAP : nullptr;
        if (!fromGameCenter || !iap || !iap->PayResults) {
            // No game centre behind this product: the store's success is the purchase of its goods.
            callback(goods ? goods : std::make_shared<JArray>());
            return;
        }
        // A game-centre purchase is answered with the results the centre reports, not with the
        // product's own Goods. The steps are chained so that the catalogue is reloaded before the
        // callback runs and the caller sees the new list. Null results skip the reload and answer
        // null.
        iap->QueryResults([callback](JArrayPtr results) {
            Client* now = Client::Ins();
            if (!results || !now || !now->IAP) {
                callback(nullptr);
                return;
            }
            now->IAP->UpdateProducts([callback, results] { callback(results); });
        });
    };
    if (fromGameCenter) {
        GameCenterOrder->StartPay(
            1, OtherInfo,
            [](JObjectPtr store, QuibPlugin::QuibGamePayOrder::StoreCallback cb) {
                Client* c = Client::Ins();
                if (c && c->Native) c->Native->Order(store, std::move(cb));
                else if (cb) cb(nullptr);
            },
            std::move(onStoreAnswer));
        return;
    }
    auto order = std::make_shared<JObject>();
    order->Set("ID", ID);
    order->Set("count", 1);
    order->Set("info", OtherInfo ? OtherInfo : std::make_shared<JObject>());
    native->Order(order, std::move(onStoreAnswer));
}

void IAPProduct::Restore(GoodsCallback callback) const {
    Client* client = Client::Ins();
    NativeModule* native = client ? client->Native : nullptr;
    if (!PayOrder || !native) {
        if (callback) callback(nullptr);
        return;
    }
    if (Type != IAPProductType::NonConsumable) {
        engine::Log::Info(kLog, "This Product is not NonConsumable, can not restore!");
        if (callback) callback(nullptr);
        return;
    }
    JArrayPtr goods = Goods;
    // Success hands back the goods the product already carries; the content of the store's answer
    // is not used, only whether there is one.
    native->Restore(PayOrder, [callback = std::move(callback), goods](JObjectPtr answer) {
        if (callback) callback(answer ? goods : nullptr);
    });
}

// Asks once at start-up for purchases paid but not yet credited. Without a PayResults link there
// is nobody to ask.
void IAPModule::Ready() {
    if (!PayResults) return;
    QueryResults([](JArrayPtr results) {
        Client* client = Client::Ins();
        if (client && client->IAP) client->IAP->UpdateResults(results);
    });
}

void IAPModule::QueryResults(ResultsCallback callback) {
    if (PayResults) {
        PayResults(std::move(callback));
        return;
    }
    // Without the link the answer is null at once, which callers read as no results, unlike an
    // empty array.
    if (callback) callback(nullptr);
}

// Adds up the amounts and credits them in one go. Null or empty results return early, so no toast
// or statistic appears when nothing is owed.
void IAPModule::UpdateResults(const JArrayPtr& results) {
    if (!results || results->Count() == 0) return;
    int64_t sum = 0;
    for (const auto& r : *results) sum += r ? r->OptLong(0) : 0;
    // The sum is kept in 64 bits so that it can pass the 32-bit limit without wrapping before it
    // is clamped. Amounts 60, null and 300 credit 360; a sum of 3000000000 credits 2147483647, and
    // a negative sum credits 0.
    const auto credited = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
    IAPLinks& links = engine::World::Current()->Service<IAPLinks>();
    if (links.credit) links.credit(credited);
    else engine::Log::Error(kLog, "{} diamonds owed by the store but no balance to credit them to", credited);
    if (links.toast) links.toast("Purchase_Success");
    StatEvent::DiamondSource.Trigger({{"内购购买", static_cast<int64_t>(credited)}});
}

// Reloads the catalogue and then calls cb. With no game-centre address this all happens before the
// function returns; otherwise cb runs when the order list arrives, so code that needs the new
// products belongs in cb.
void IAPModule::UpdateProducts(std::function<void()> cb) {
    if (QuibPlugin::QuibGameCenter::BASE_URL.empty()) {
        LoadLocalProducts();
        if (cb) cb();
        return;
    }
    // The lambda below uses this, and the client's lifetime stands for the module's, so the
    // reference to the client is what shows whether this may still be touched.
    engine::Ref<Client> owner(Client::Ins());
    QuibPlugin::QuibGamePayOrder::GetOrderList([this, owner, cb = std::move(cb)](
                                                   std::vector<QuibPlugin::QuibGamePayOrder> orders) {
        if (!owner) return;  // the client (and this module) went meanwhile
        if (orders.empty()) {
            engine::Log::Info(kLog, "the game centre offers no order list: the local list is used");
            LoadLocalProducts();
        } else {
            // The old list is cleared only once a new one is there, so products stay available
            // during the request.
            Products.clear();
            const std::string payType = owner->Config ? owner->Config->TypeName : std::string();
            for (const auto& order : orders) {
                if (Products.count(order.ID))
                    engine::Log::Warning(kLog, "the order list names product {} twice: the later order is kept", order.ID);
                Products[order.ID] = IAPProduct(order, payType);
            }
        }
        if (cb) cb();
    });
}

// Refills the catalogue from the bundled resource. The old products go first, so a missing or
// malformed list leaves it empty rather than stale.
void IAPModule::LoadLocalProducts() {
    Products.clear();
    Client* client = Client::Ins();
    const std::string payType = client && client->Config ? client->Config->TypeName : std::string();
    std::shared_ptr<engine::TextAsset> text = UResources::Load<engine::TextAsset>(kCatalogResource);
    // A missing text, a failed parse and a value that is not an array all end as null orders, so
    // one branch below handles them.
    auto list = text ? QuibPlugin::Data::Json::JToken::OptParse(text->text(), nullptr) : nullptr;
    JArrayPtr orders = list ? list->OptArray(nullptr) : nullptr;
    if (!orders) {
        engine::Log::Error(kLog, "the order list \"{}\" is {}: the catalogue is empty", kCatalogResource,
                           text ? "not a JSON array" : "missing");
    } else {
        for (const auto& token : *orders) {
            JObjectPtr order = token ? token->OptObject(nullptr) : nullptr;
            // An entry that is not an object is skipped and the rest of the list is still loaded.
            if (!order) continue;
            IAPProduct product(order, payType);
            if (Products.count(product.ID))
                engine::Log::Warning(kLog, "the order list names product {} twice: the later order is kept", product.ID);
            Products[product.ID] = std::move(product);
        }
    }
}

// Returns copies, so a caller's list outlives the next reload, though the copies share their goods
// and order objects with the catalogue.
std::vector<IAPProduct> IAPModule::GetProductList() const {
    std::vector<IAPProduct> list;
    list.reserve(Products.size());
    for (const auto& [id, p] : Products) list.push_back(p);
    // A stable sort keeps products with equal OrderIndex in the order Products gives them: indexes
    // 2, 1, 2 become 1, 2, 2 with the two 2s not swapped, so a shop page does not shuffle between
    // calls.
    std::stable_sort(list.begin(), list.end(),
                     [](const IAPProduct& a, const IAPProduct& b) { return a.OrderIndex < b.OrderIndex; });
    return list;
}

}  // namespace GameClient
