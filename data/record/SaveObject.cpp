/*
 * Turns the board into JSON text and back. Writing streams both lists in their order through a
 * JsonTextWriter; reading parses a tree and rebuilds the lists element by element, so a bad
 * element costs only itself. The property names tie the two directions together: one changed on a
 * single side makes the reader lose that data from saved boards.
 */
#include "data/record/SaveObject.h"

#include "engine/core/Log.h"
#include "foundation/json/JArray.h"
#include "foundation/json/JObject.h"
#include "foundation/json/JsonTextWriter.h"

namespace json = QuibPlugin::Data::Json;

std::string SaveObject::ToJson() const {
    json::JsonTextWriter writer;
    WriteJson(writer);
    return writer.Take();
}

void SaveObject::WriteJson(json::JsonTextWriter& w) const {
    w.ObjectStart();
    w.PropertyName("listPlanes");
    w.ArrayStart();
    for (const PlaneObject& p : listPlanes) {
        w.ObjectStart();
        w.PropertyName("level");
        w.Int(p.level);
        w.PropertyName("parkId");
        w.Int(p.parkId);
        w.ObjectEnd();
    }
    w.ArrayEnd();
    w.PropertyName("listBoxes");
    w.ArrayStart();
    for (const BoxObject& b : listBoxes) {
        w.ObjectStart();
        w.PropertyName("planeLevel");
        w.Int(b.planeLevel);
        w.PropertyName("parkId");
        w.Int(b.parkId);
        w.PropertyName("higherBox");
        w.Bool(b.higherBox);
        w.ObjectEnd();
    }
    w.ArrayEnd();
    w.ObjectEnd();
}

SaveObject SaveObject::FromJson(std::string_view text, bool* complete) {
    SaveObject out;
    if (complete) *complete = true;
    // Empty text counts as a complete, empty board: nothing is logged and `complete` stays true.
    if (text.empty()) return out;
    json::JObjectPtr root = json::JObject::OptParse(text, nullptr);
    if (!root) {
        engine::Log::Error("SaveObject", "saved board \"{}\" is not a JSON object; the board starts empty", kPrefKey);
        if (complete) *complete = false;
        return out;
    }
    int bad = 0;
    // A list that is not there as an array stays empty and adds nothing to `bad`, so it does not
    // clear `complete`.
    if (json::JArrayPtr planes = root->Item("listPlanes")->GetArray()) {
        for (int i = 0; i < planes->Count(); ++i) {
            json::JTokenPtr e = planes->Item(i);
            auto level = e->IsObject() ? e->Item("level")->GetInt() : std::nullopt;
            auto park = e->IsObject() ? e->Item("parkId")->GetInt() : std::nullopt;
            // Both numbers are required, because a default of 0 would name a real place. Of three
            // elements with one lacking a readable level, two are kept and `bad` is 1.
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
            // Only higherBox may be absent: it falls back to false and the box is kept.
            out.listBoxes.push_back({*level, *park, e->Item("higherBox")->OptBool(false)});
        }
    }
    if (bad > 0) engine::Log::Error("SaveObject", "saved board \"{}\": {} malformed element(s) skipped", kPrefKey, bad);
    if (complete && bad > 0) *complete = false;
    return out;
}
