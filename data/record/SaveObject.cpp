#include "data/record/SaveObject.h"

#include "engine/core/Log.h"
#include "foundation/json/JArray.h"
#include "foundation/json/JObject.h"

namespace json = QuibPlugin::Data::Json;

std::string SaveObject::ToJson() const {
    auto root = std::make_shared<json::JObject>();
    auto planes = std::make_shared<json::JArray>();
    for (const PlaneObject& p : listPlanes) {
        auto o = std::make_shared<json::JObject>();
        o->Add("level", p.level);
        o->Add("parkId", p.parkId);
        planes->Add(o);
    }
    auto boxes = std::make_shared<json::JArray>();
    for (const BoxObject& b : listBoxes) {
        auto o = std::make_shared<json::JObject>();
        o->Add("planeLevel", b.planeLevel);
        o->Add("parkId", b.parkId);
        o->Add("higherBox", b.higherBox);
        boxes->Add(o);
    }
    root->Add("listPlanes", planes);
    root->Add("listBoxes", boxes);
    return root->ToString();
}

SaveObject SaveObject::FromJson(std::string_view text, bool* complete) {
    SaveObject out;
    if (complete) *complete = true;
    if (text.empty()) return out;
    json::JObjectPtr root = json::JObject::OptParse(text, nullptr);
    if (!root) {
        engine::Log::Error("SaveObject", "saved board \"{}\" is not a JSON object; the board starts empty", kPrefKey);
        if (complete) *complete = false;
        return out;
    }
    int bad = 0;
    if (json::JArrayPtr planes = root->Item("listPlanes")->GetArray()) {
        for (int i = 0; i < planes->Count(); ++i) {
            json::JTokenPtr e = planes->Item(i);
            auto level = e->IsObject() ? e->Item("level")->GetInt() : std::nullopt;
            auto park = e->IsObject() ? e->Item("parkId")->GetInt() : std::nullopt;
            if (!level || !park) {
                ++bad;
                continue;
            }
            out.listPlanes.push_back({*level, *park});
        }
    }
    if (json::JArrayPtr boxes = root->Item("listBoxes")->GetArray()) {
        for (int i = 0; i < boxes->Count(); ++i) {
            json::JTokenPtr e = boxes->Item(i);
            auto level = e->IsObject() ? e->Item("planeLevel")->GetInt() : std::nullopt;
            auto park = e->IsObject() ? e->Item("parkId")->GetInt() : std::nullopt;
            if (!level || !park) {
                ++bad;
                continue;
            }
            out.listBoxes.push_back({*level, *park, e->Item("higherBox")->OptBool(false)});
        }
    }
    if (bad > 0) engine::Log::Error("SaveObject", "saved board \"{}\": {} malformed element(s) skipped", kPrefKey, bad);
    if (complete && bad > 0) *complete = false;
    return out;
}
