/*
 * Reads the shop catalogue, creates orders and turns paid orders into amounts to credit, each
 * through a game centre request answered in a callback. A purchase runs from StartPay through the
 * service's order id to the native store function. Payment is collected separately by
 * GetPayResult, which loads the record of credited order ids, lets FlattenPayResults skip those
 * and add the new ones, and stores the record before handing out the amounts.
 */
#include "platform/gamecenter/QuibGamePayOrder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "platform/modules/QuibGameCenter.h"

namespace QuibPlugin {

using Data::Json::JArray;
using Data::Json::JObject;
using Data::Json::JToken;
using Data::Json::JObjectPtr;
using Data::Json::JTokenPtr;
using Data::Json::JArrayPtr;

namespace {

constexpr const char* kLog = "QuibGamePayOrder";

// The identity fields common to the requests. Without an AppConfig the first three are empty
// texts. A null return must be handled by callers that add fields of their own, as StartPay does.
JObjectPtr Ids() {
    // Without a service nothing is sent: the plug-in is not asked for the package data.
    if (QuibGameCenter::BASE_URL.empty()) return nullptr;
    auto p = std::make_shared<JObject>();
    const auto& cfg = QuibGameCenter::AppConfig;
    p->Set("appId", cfg ? cfg->AppID() : std::string());
    p->Set("pkgType", cfg ? cfg->PkgType() : std::string());
    p->Set("udid", cfg ? cfg->UDID() : std::string());
    p->Set("uid", QuibGameCenter::CurUid);
    return p;
}

// An order id as text: a text as it is, a whole number in decimal; "" otherwise.
std::string OrderIdText(const JTokenPtr& t) {
    if (!t) return {};
    if (t->IsString()) return t->AsString();
    if (t->IsNumber()) {
        const double v = t->AsDouble();
        // Below 9.0e15 a double holds every whole number exactly, so the decimal text is the true
        // id. The number 17 and the text "17" give the same id, while 17.5 gives none.
        if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9.0e15) return std::to_string(t->AsLong());
    }
    return {};
}

}  // namespace

// Fields are checked in order and the first failure ends the reading, so `error` names one field
// only.
std::optional<QuibGamePayOrder> QuibGamePayOrder::FromJson(const JObjectPtr& obj, std::string* error) {
    const auto fail = [&](const char* key) -> std::optional<QuibGamePayOrder> {
        if (error) *error = std::string("\"") + key + "\" is missing or of another type";
        return std::nullopt;
    };
    if (!obj) {
        if (error) *error = "not an object";
        return std::nullopt;
    }
    QuibGamePayOrder o;
    auto id = obj->Item("id")->GetInt();
    // Both tests must pass: the value has to read as an integer and the token itself has to be a
    // number.
    if (!id || !obj->Item("id")->IsNumber()) return fail("id");
    o.ID = *id;
    auto name = obj->Item("name")->GetString();
    if (!name) return fail("name");
    o.Name = *name;
    // Assigns and tests in one step: a payload that is not an array leaves null and fails.
    if (!(o.Payload = obj->Item("payload")->GetArray())) return fail("payload");
    if (!(o.Info = obj->Item("info")->GetObject())) return fail("info");
    if (!obj->Item("usPrice")->IsNumber()) return fail("usPrice");
    o.UsPrice = obj->Item("usPrice")->AsFloat();
    if (!obj->Item("cnPrice")->IsNumber()) return fail("cnPrice");
    o.CnPrice = obj->Item("cnPrice")->AsFloat();
    if (!obj->Item("order")->IsNumber()) return fail("order");
    o.OrderIndex = obj->Item("order")->AsInt();
    // The store ids are optional, and a missing one becomes an empty text.
    o.AppStoreID = obj->Item("appStoreID")->GetString().value_or("");
    o.GooglePlayID = obj->Item("googlePlayID")->GetString().value_or("");
    return o;
}

QuibGamePayOrder::JObjectPtr QuibGamePayOrder::ToJson() const {
    auto j = std::make_shared<JObject>();
    j->Set("id", ID);
    j->Set("name", Name);
    j->Set("storeID", GooglePlayID);
    j->Set("uid", QuibGameCenter::CurUid);
    j->Set("usPrice", UsPrice);
    j->Set("cnPrice", CnPrice);
    return j;
}

// The callback gets either the complete catalogue in the service's order or an empty list, never a
// part of it.
void QuibGamePayOrder::GetOrderList(std::function<void(std::vector<QuibGamePayOrder>)> cb) {
    QuibGameCenter::RequestAPI(
        "Order.GetList", Ids(), [cb = std::move(cb)](const std::string& net, const std::string& service, JTokenPtr r) {
            std::vector<QuibGamePayOrder> list;
            if (!net.empty() || !service.empty()) {
                engine::Log::Info(kLog, "the order list could not be read: {}", net.empty() ? service : net);
            } else if (JArrayPtr items = r ? r->GetArray() : nullptr) {
                for (const auto& item : *items) {
                    std::string why;
                    // A null or non-object item is passed as null, which FromJson reports as "not
                    // an object".
                    std::optional<QuibGamePayOrder> o = FromJson(item ? item->GetObject() : nullptr, &why);
                    if (!o) {
                        // One broken order makes the whole list unusable: nothing is offered.
                        engine::Log::Error(kLog, "order {} of the order list is not an order ({}): the list is refused",
                                           list.size(), why);
                        list.clear();
                        break;
                    }
                    list.push_back(std::move(*o));
                }
            }
            if (cb) cb(std::move(list));
        });
}

void QuibGamePayOrder::StartPay(int32_t count, const JObjectPtr& otherInfo, NativePayFunc nativePayFunc,
                                StoreCallback cb) const {
    // Refused before any request goes out, so a count outside 1 to 100 creates no order at the
    // service.
    if (count < 1 || count > kMaxCount) {
        engine::Log::Error(kLog, "an order of {} units of {} is refused", count, ID);
        if (cb) cb(nullptr);
        return;
    }
    JObjectPtr info = otherInfo ? otherInfo : std::make_shared<JObject>();
    JObjectPtr p = Ids();
    // The order's own fields are written into this object next, so a null from Ids is replaced by
    // an empty one.
    if (!p) p = std::make_shared<JObject>();
    p->Set("id", ID);
    p->Set("count", count);
    p->Set("payType", info->Item("payType")->OptString(""));
    // The answer arrives through a callback that may outlive this item, so the lambda keeps a copy
    // instead of `this`.
    QuibGamePayOrder self = *this;
    QuibGameCenter::RequestAPI(
        "Order.CreateOrder", p,
        [self, count, info, pay = std::move(nativePayFunc), cb = std::move(cb)](
            const std::string& net, const std::string& service, JTokenPtr r) {
            JObjectPtr result = r ? r->GetObject() : nullptr;
            const std::string orderId = result ? OrderIdText(result->Item("orderId")) : std::string();
            // The purchase starts only with an order id in hand, because the store data must carry
            // it. Otherwise the caller gets null, and the log prefers the network error over the
            // service error.
            if (!result || orderId.empty() || !pay) {
                engine::Log::Warning(kLog, "no order of {} was made: {}", self.ID,
                                     !net.empty() ? net : !service.empty() ? service : "the answer holds no order");
                if (cb) cb(nullptr);
                return;
            }
            auto store = std::make_shared<JObject>();
            store->Set("id", self.ID);
            store->Set("name", self.Name);
            store->Set("storeID", self.GooglePlayID);
            store->Set("uid", QuibGameCenter::CurUid);
            // Prices in the service's answer take precedence; the catalogue prices fill in when
            // the answer has none.
            store->Set("usPrice", result->Item("usPrice")->OptFloat(self.UsPrice));
            store->Set("cnPrice", result->Item("cnPrice")->OptFloat(self.CnPrice));
            store->Set("orderId", orderId);
            store->Set("count", count);
            store->Set("desc", info->Item("desc")->OptString(""));
            store->Set("type", info->Item("productType")->OptInt(0));
            JObjectPtr ext = result->Item("ext")->GetObject();
            store->Set("ext", ext ? ext : std::make_shared<JObject>());
            // From here the native function holds the callback and is the one to answer it.
            pay(store, cb);
        });
}

// Accepts whole numbers from 1 to 1000000: 0, 2.5 and 1000001 are refused. The finite test is
// needed because infinity equals its own floor.
bool QuibGamePayOrder::IsAmount(const JTokenPtr& t) {
    if (!t || !t->IsNumber()) return false;
    const double v = t->AsDouble();
    return std::isfinite(v) && v == std::floor(v) && v >= 1 && v <= static_cast<double>(kMaxAmount);
}

// Repeats each paid order's accepted amounts once per unit in one flat array: payload [10, 20]
// with count 2 gives 10, 20, 10, 20. Elements that are not objects are skipped without failing the
// rest.
QuibGamePayOrder::JArrayPtr QuibGamePayOrder::FlattenPayResults(const JTokenPtr& result,
                                                                std::vector<std::string>* credited) {
    JArrayPtr items = result ? result->GetArray() : nullptr;
    if (!items) return nullptr;
    auto out = std::make_shared<JArray>();
    for (const auto& item : *items) {
        JObjectPtr paid = item ? item->GetObject() : nullptr;
        if (!paid) continue;
        const std::string orderId = OrderIdText(paid->Item("orderId"));
        // The list grows as the loop runs, so an order id occurring twice in the same answer is
        // also paid only once.
        if (credited && !orderId.empty() &&
            std::find(credited->begin(), credited->end(), orderId) != credited->end()) {
            engine::Log::Warning(kLog, "order {} was credited before: it pays nothing again", orderId);
            continue;
        }
        JArrayPtr payload = paid->Item("payload")->GetArray();
        JTokenPtr countToken = paid->Item("count");
        // A count that is not a number becomes 0, and the element is skipped. Its id is not
        // recorded, so a later query can still take it.
        int64_t count = countToken->IsNumber() ? countToken->AsLong() : 0;
        if (!payload || count < 1) continue;
        // Limits the repetition below, which would otherwise add as many entries as the service's
        // number says.
        if (count > kMaxCount) {
            engine::Log::Warning(kLog, "a paid order counts {} units: {} are credited", count, kMaxCount);
            count = kMaxCount;
        }
        // Amounts are filtered once before repeating, so a refused one is logged once and not once
        // per unit.
        std::vector<JTokenPtr> amounts;
        for (const auto& a : *payload) {
            if (IsAmount(a)) amounts.push_back(a);
            else engine::Log::Warning(kLog, "a paid amount {} is refused", a ? a->ToString() : std::string("null"));
        }
        for (int64_t i = 0; i < count; ++i)
            for (const auto& a : amounts) out->Add(a);
        // Recorded only after the element passed the checks above, and appended at the end, which
        // keeps the oldest ids in front for StoreCredited.
        if (credited && !orderId.empty()) credited->push_back(orderId);
    }
    return out;
}

// Unacceptable entries are skipped rather than failing the sum. An empty array gives no value, not
// 0.
std::optional<int32_t> QuibGamePayOrder::SumAmounts(const JArrayPtr& goods) {
    if (!goods) return std::nullopt;
    int64_t sum = 0;
    bool any = false;
    for (const auto& g : *goods) {
        if (!IsAmount(g)) continue;
        any = true;
        // Clamping at every step keeps the sum at or below 2147483647, and one amount adds at most
        // 1000000, so the 64-bit addition cannot overflow.
        sum = std::min<int64_t>(sum + g->AsLong(), std::numeric_limits<int32_t>::max());
    }
    if (!any) return std::nullopt;
    return static_cast<int32_t>(sum);
}

// An absent record is normal and gives an empty list silently; one that is not a JSON array gives
// an empty list with an error line.
std::vector<std::string> QuibGamePayOrder::LoadCredited() {
    std::vector<std::string> ids;
    std::optional<std::string> text = PlayerPrefsAES::GetString(kCreditedKey);
    if (!text) return ids;
    JTokenPtr parsed = JToken::OptParse(*text, nullptr);
    JArrayPtr list = parsed ? parsed->GetArray() : nullptr;
    if (!list) {
        engine::Log::Error(kLog, "the record of credited orders cannot be read");
        return ids;
    }
    for (const auto& t : *list)
        if (t && t->IsString()) ids.push_back(t->AsString());
    return ids;
}

void QuibGamePayOrder::StoreCredited(std::vector<std::string> ids) {
    // Drops from the front, where the oldest ids are: of 1005 ids the first 5 go. The list is
    // taken by value, so the caller's own copy is untouched.
    if (ids.size() > kMaxCreditedIds) ids.erase(ids.begin(), ids.end() - static_cast<long>(kMaxCreditedIds));
    auto list = std::make_shared<JArray>();
    for (const auto& id : ids) list->Add(id);
    PlayerPrefsAES::SetString(kCreditedKey, list->ToString());
    // With the diamonds credited in the same frame: both reach the disk in one write.
    engine::PlayerPrefs::SaveAtFrameEnd();
}

void QuibGamePayOrder::GetPayResult(std::function<void(JArrayPtr)> cb) {
    QuibGameCenter::RequestAPI(
        "Order.GetPayResult", Ids(), [cb = std::move(cb)](const std::string& net, const std::string& service, JTokenPtr r) {
            if (!net.empty() || !service.empty())
                engine::Log::Info(kLog, "the pay results could not be read: {}", net.empty() ? service : net);
            // Loaded anew for each answer, so ids stored by an earlier answer are already taken
            // into account.
            std::vector<std::string> credited = LoadCredited();
            const size_t before = credited.size();
            // Any error leaves null, which the receiver can tell from the empty array of a query
            // that found nothing to credit.
            JArrayPtr goods = net.empty() && service.empty() ? FlattenPayResults(r, &credited) : nullptr;
            // FlattenPayResults only appends, so a changed size means new ids. They are stored
            // before the callback runs, so a query started from the callback does not pay them
            // again.
            if (credited.size() != before) StoreCredited(std::move(credited));
            if (cb) cb(goods);
        });
}

}  // namespace QuibPlugin
