#pragma once
// SaveObject: the saved board (planes and gift boxes on their places), stored as JSON text in the
// encrypted preference "saved_list_planes". Plain values; the home screen controller reads and
// writes them. FromJson never fails: a missing or malformed text gives the empty board (logged when
// malformed), and malformed elements are skipped with one error line; `complete` then reads false.
#include <string>
#include <string_view>
#include <vector>

namespace QuibPlugin::Data::Json {
class JsonTextWriter;
}

struct PlaneObject {
    int level = 0;   // 1-based plane level
    int parkId = 0;  // place id 0-14
};

struct BoxObject {
    int planeLevel = 0;  // 1-based level of the plane inside
    int parkId = 0;
    bool higherBox = false;  // opens its dialog instead of opening by itself
};

struct SaveObject {
    static constexpr std::string_view kPrefKey = "saved_list_planes";

    std::vector<PlaneObject> listPlanes;
    std::vector<BoxObject> listBoxes;

    // {"listPlanes":[{"level":3,"parkId":0}],"listBoxes":[{"planeLevel":2,"parkId":4,"higherBox":false}]}
    std::string ToJson() const;
    // The same text into `writer` (a writer kept between saves allocates nothing once warm).
    void WriteJson(QuibPlugin::Data::Json::JsonTextWriter& writer) const;
    static SaveObject FromJson(std::string_view text, bool* complete = nullptr);
};
