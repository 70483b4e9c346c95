/*
 * Pictures gains as bursts of flying items and, for coins, also pays the amount. Start and
 * AddCoinByTween launch OverAddCoin, which sends its bursts, waits for them to settle and then
 * adds the sum to the player record. Diamond gains arrive through the handler installed in OnAwake
 * and run OverAddDiamond, which changes no balance. Both use Burst to create the items, whose
 * number has no relation to the amount.
 */
#include "home/coins/AddCoinFromPlay.h"

#include "battle/session/GameManager.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "battle/drops/FlightItem.h"
#include "data/record/GameData.h"
#include "data/events/CurrencyController.h"
#include "ui/framework/HudSpace.h"

namespace {
constexpr std::string_view kLog = "AddCoinFromPlay";
}  // namespace

// The handler holds a plain this, so it must not stay installed after this component is destroyed.
void AddCoinFromPlay::OnAwake() {
    // A gain is stored by the currency controller first; this only pictures it.
    Game::CurrencyController::DiamondFlight() = [this](int32_t balance) { ShowAddDiamondTween(balance); };
}

void AddCoinFromPlay::OnDestroy() {
    // If another instance has taken over, the handler is left to it.
    if (Ins() == nullptr || Ins() == this) Game::CurrencyController::DiamondFlight() = nullptr;
}

void AddCoinFromPlay::Start() {
    const engine::Decimal total = Game::GameManager::coinTotalGet();
    if (total > engine::Decimal(0)) {
        if (engine::GameObject* mask = Mask.get()) mask->SetActive(true);
        engine::Transform* from = orignal.get();
        StartCoroutine(OverAddCoin(total, from ? UI::WorldPointOf(from) : engine::Vector3{0, 0, 0}));
    }
}

void AddCoinFromPlay::AddCoinByTween(const engine::Decimal& amount, engine::Vector3 startPos) {
    if (amount > engine::Decimal(0)) StartCoroutine(OverAddCoin(amount, startPos));
}

void AddCoinFromPlay::ShowAddDiamondTween(int32_t num) {
    if (diamondTarget) StartCoroutine(OverAddDiamond(num));
    else if (Game::CurrencyController::GetRuby() != num) Game::CurrencyController::SetRuby(num);
}

// Parameters are taken by value because the routine outlives the caller's arguments across its
// waits.
engine::Routine AddCoinFromPlay::OverAddCoin(engine::Decimal num, engine::Vector3 startPos) {
    co_await engine::NextFrame();
    // The upper bound is excluded. With 8 bursts the last leaves after 0.4 s and payment follows
    // at about 0.8 s, plus the first frame.
    const int count = engine::Random::Range(8, 10);
    for (int i = 0; i < count; ++i) {
        co_await engine::WaitForSeconds(kBurstGap);
        Burst(kCoinTemplate, startPos, false);
    }
    co_await engine::WaitForSeconds(kCoinSettle);
    // Paying comes last: if the scene goes before this point, the battle total is untouched and
    // the next Start flies it again.
    if (GameData* data = GameData::Ins()) {
        data->AddCoin(num);
        engine::Log::Info(kLog, "battle coins paid in: {}, balance {}", num.ToString(), data->GetTotalCoin().ToString());
    } else engine::Log::Error(kLog, "no player record: {} coins not paid", num.ToString());
    // Whoever started the flight: the battle total is paid by the first flight that ends.
    Game::GameManager::coinTotalGet() = 0;
    // Every coin flight lifts the mask at its end, including one begun by AddCoinByTween, which
    // never raises it.
    if (engine::GameObject* mask = Mask.get()) mask->SetActive(false);
}

engine::Routine AddCoinFromPlay::OverAddDiamond(int32_t /*num: stored already*/) {
    co_await engine::NextFrame();
    const int count = engine::Random::Range(5, 8);
    for (int i = 0; i < count; ++i) {
        co_await engine::WaitForSeconds(kBurstGap);
        Burst(kDiamondTemplate, {0, 0, 0}, true);
    }
    co_await engine::WaitForSeconds(kDiamondSettle);
}

void AddCoinFromPlay::Burst(const char* templatePath, engine::Vector3 at, bool diamond) {
    const int n = engine::Random::Range(2, 5);
    for (int k = 0; k < n; ++k) {
        engine::GameObject* item = engine::Instantiate(std::string_view(templatePath), at, engine::Quaternion::identity());
        // Ends only this burst; the calling routine goes on with its next one.
        if (!item) return;  // the loader logged the missing template
        ++_itemsSent;
        if (diamond) MoveToDiamond(item);
        else MoveToCoin(item);
    }
}

void AddCoinFromPlay::MoveToCoin(engine::GameObject* item) {
    engine::Transform* to = target.get();
    FlightItem* flight = item->AddComponent<FlightItem>();
    // The target is looked up per item, so one that disappears during a flight is noticed; the
    // item then gets its own position as destination.
    flight->Begin(to ? UI::WorldPointOf(to) : item->transform()->position(), FlightItem::kCoinSpeed,
                  engine::Random::Range(-2.0f, 2.0f), engine::Random::Range(-1.0f, 0.0f));
}

void AddCoinFromPlay::MoveToDiamond(engine::GameObject* item) {
    engine::Transform* to = diamondTarget.get();
    FlightItem* flight = item->AddComponent<FlightItem>();
    flight->Begin(to ? UI::WorldPointOf(to) : item->transform()->position(), FlightItem::kDiamondSpeed,
                  engine::Random::Range(-2.0f, 2.0f), engine::Random::Range(-1.0f, 0.0f));
}
