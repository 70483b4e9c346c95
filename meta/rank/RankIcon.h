#pragma once
// RankIcon: a rank badge: the badge picture of the rank's tier, its number inside the group of 15
// ranks (ranks above 200 count 1..100) and 0 to 5 stars for the last 25 ranks of each 75.
// Owned by its object (the home badge, the rank dialogs, the flying badge "UI/RankIcon").
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Meta {

class RankIcon : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "UI/RankIcon";

    engine::Ref<engine::Image> rankIcon;
    engine::Ref<engine::Text> rankNum;
    std::vector<engine::Ref<engine::GameObject>> stars;

    // The number the badge of `level` shows.
    static int NumberOf(int level);
    // The stars the badge of `level` lights.
    static int StarsOf(int level);

    void SetRankInfo(int rankLevel);
    // Shows exactly the first `num` star objects.
    void SetStars(int num);
};

}  // namespace Meta
