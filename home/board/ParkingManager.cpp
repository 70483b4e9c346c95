/*
 * Builds the board's places, spawns planes onto them, searches them and keeps the board stored.
 * The places list is the shared state: ordinary places come first and combat places last, and a
 * place's Id has to match its index, because records store the Id while lookups use the index.
 * SpawnPlaces has to run before LoadBoard, which puts planes and boxes on those places, and saving
 * stays off until LoadBoard has finished. From then on Update compares a signature of the board
 * with the last saved one and saves on a difference, while a purchase saves at once.
 */
#include "home/board/ParkingManager.h"

#include <algorithm>

#include "battle/home_combat/HomeCombatLinks.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/core/Timer.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "home/board/AirPlane.h"
#include "home/board/BoardLinks.h"
#include "home/board/ParkingPlace.h"
#include "home/board/PlaneSprite.h"
#include "data/economy/Utils.h"
#include "foundation/localization/LocalizedUtil.h"
#include "data/record/GameData.h"
#include "ui/widgets/CommonTip.h"

namespace {
constexpr std::string_view kLog = "ParkingManager";
// Restored boxes get this same opening time, whatever state they were in when saved.
constexpr float kRestoredBoxOpenTime = 10.0f;
}  // namespace

void ParkingManager::OnAwake() {
    _placeTemplate = engine::Resources::Load<engine::Template>(kPlaceTemplate);
    _planeTemplate = engine::Resources::Load<engine::Template>(kPlaneTemplate);
    // The home mini battle waits for a plane on a combat place.
    engine::Ref<ParkingManager> self(this);
    // The lambda holds a Ref rather than a raw pointer, so a call that comes when the board is
    // gone answers false.
    Game::HomeCombatLinks::Get().boardHasCombat = [self] {
        ParkingManager* board = self.get();
        return board && board->NowHaveCombat();
    };
    // The board is stored with the record, so that a record written at once (a purchase, a paid
    // reward) takes the board along.
    _saveListener = GameData::OnSaveGame().Subscribe([self] {
        if (ParkingManager* board = self.get()) board->SaveBoard();
    });
}

void ParkingManager::OnDestroy() {
    // Another board may have taken over the singleton and installed its own hook by now. Clearing
    // it then would cut off the live board, so it is cleared only by the current instance or when
    // there is none.
    if (Ins() == this || !Ins()) Game::HomeCombatLinks::Get().boardHasCombat = nullptr;
    if (_saveListener) GameData::OnSaveGame().Unsubscribe(_saveListener);
    _saveListener = 0;
}

void ParkingManager::SpawnPlaces() {
    // A second run would add the places again and give the combat places new ids.
    if (hasBeenSpawn) return;
    hasBeenSpawn = true;
    // The combat places stand in the scene before the new places in child order: take them first.
    std::vector<ParkingPlace*> combat;
    for (int i = 0; i < CombatNum; ++i) {
        engine::Transform* child = transform()->GetChild(i);
        ParkingPlace* place = child ? child->gameObject()->GetComponent<ParkingPlace>() : nullptr;
        if (!place) {
            engine::Log::Error(kLog, "child {} of \"{}\" is no combat place: the board has fewer than five", i,
                               gameObject()->name());
            continue;
        }
        combat.push_back(place);
    }
    for (int i = 0; i < PlaceNum; ++i) SpawnNewPlace();
    // Done while the list holds only the new places; the combat places keep the positions they
    // have in the scene.
    UpdatePlacePosition();
    for (ParkingPlace* place : combat) {
        place->Combat = true;
        // The size before the append is the index the place is about to get. On a complete board
        // of ids 0 to 14 the five combat places take 10 to 14.
        place->Id = static_cast<int>(places.size());
        places.emplace_back(place);
    }
}

ParkingPlace* ParkingManager::SpawnNewPlace() {
    if (!_placeTemplate) {
        engine::Log::Error(kLog, "no place template \"{}\": no place made", kPlaceTemplate);
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(*_placeTemplate, transform());
    if (!go) return nullptr;
    ParkingPlace* place = go->GetComponent<ParkingPlace>();
    if (!place) {
        engine::Log::Error(kLog, "template \"{}\" has no ParkingPlace", kPlaceTemplate);
        // The instance already hangs under the board, so without this it would stay there as a
        // stray child.
        engine::Destroy(go);
        return nullptr;
    }
    go->transform()->SetLocalPosition({0, 0, 0});
    go->transform()->SetLocalRotation(engine::Quaternion::identity());
    go->transform()->SetLocalScale({1, 1, 1});
    place->Id = _placeId++;
    places.emplace_back(place);
    return place;
}

void ParkingManager::UpdatePlacePosition() {
    const int n = std::min<int>(PlaceNum, static_cast<int>(places.size()));
    for (int k = 0; k < n; ++k) {
        ParkingPlace* place = places[k].get();
        if (!place || place->Combat) continue;
        // Division gives the row and the remainder the column. If kColumns were 4, k = 6 would
        // stand in row 1, column 2, both counted from zero.
        const float i = static_cast<float>(k / kColumns);
        const float j = static_cast<float>(k % kColumns);
        place->transform()->SetLocalPosition(
            {kLayoutScale * (kColumnStep * j + kFirstColumnX), kLayoutScale * (kFirstRowY - kRowStep * i), 0.0f});
    }
}

ParkingPlace* ParkingManager::GetPlace(int index) const {
    if (index < 0 || index >= static_cast<int>(places.size())) return nullptr;
    return places[index].get();
}

// Takes the first free ordinary place in list order, or null when there is none. Combat places are
// passed over, so a bought plane is not put straight into the fight.
ParkingPlace* ParkingManager::GetEmptyPlace() const {
    for (const auto& ref : places) {
        ParkingPlace* place = ref.get();
        if (place && !place->Combat && place->IsEmpty()) return place;
    }
    return nullptr;
}

// The limit is tested before each append, so a maxNum of zero or less gives an empty list.
std::vector<ParkingPlace*> ParkingManager::GetEmptyPlace(int maxNum) const {
    std::vector<ParkingPlace*> out;
    for (const auto& ref : places) {
        if (static_cast<int>(out.size()) >= maxNum) break;
        ParkingPlace* place = ref.get();
        if (place && !place->Combat && place->IsEmpty()) out.push_back(place);
    }
    return out;
}

// Returns the first place in list order that lies within kNearDistance on the compared axes,
// without ranking several candidates. Combat places count too; null means that none is in reach.
ParkingPlace* ParkingManager::GetNearestPlace(engine::Vector3 position) const {
    for (const auto& ref : places) {
        ParkingPlace* place = ref.get();
        if (place && Vorlash::Utils::ComparePosition(place->transform()->position(), position, kNearDistance,
                                                     kNearDistance))
            return place;
    }
    return nullptr;
}

// Finds the first pair of equal level, combat places included. Levels 3, 5, 5, 3 return the two
// fives, because the second 5 completes a pair before the second 3 is reached. Planes of the top
// level are left out, since there is no higher level to merge into.
std::vector<AirPlane*> ParkingManager::GetMergePlane() {
    _planeDict.clear();
    const int top = PlaneSprite::LevelCount();
    for (const auto& ref : places) {
        ParkingPlace* place = ref.get();
        AirPlane* plane = place ? place->GetPlane() : nullptr;
        if (!plane || plane->level >= top) continue;
        auto it = _planeDict.find(plane->level);
        if (it != _planeDict.end()) return {it->second, plane};
        _planeDict.emplace(plane->level, plane);
    }
    return {};
}

// Returns a flat list in which entries 0 and 1, 2 and 3 and so on are pairs of equal level. A
// completed pair leaves the dictionary, so a third plane of that level starts a new pair: three
// planes of level 2 give one pair, four give two.
std::vector<AirPlane*> ParkingManager::GetAllMergePlane() {
    _planeDict.clear();
    std::vector<AirPlane*> out;
    const int top = PlaneSprite::LevelCount();
    for (const auto& ref : places) {
        ParkingPlace* place = ref.get();
        if (!place) continue;
        // Stopping here instead of skipping relies on the combat places standing last in the list.
        if (place->Combat) break;
        AirPlane* plane = place->GetPlane();
        // A held plane is never merged away under the finger.
        if (!plane || plane->level >= top || plane->isPressed()) continue;
        auto it = _planeDict.find(plane->level);
        if (it != _planeDict.end()) {
            out.push_back(it->second);
            out.push_back(plane);
            _planeDict.erase(it);
        } else {
            _planeDict.emplace(plane->level, plane);
        }
    }
    return out;
}

// Gives a plane only when the whole board, combat places included, is filled with planes: the
// first place without one, even if it holds a box, ends the search with null. Among planes of the
// same lowest level the earliest in the list is returned.
AirPlane* ParkingManager::GetLowPlane() {
    _planeDict.clear();
    int low = 100;
    for (const auto& ref : places) {
        ParkingPlace* place = ref.get();
        AirPlane* plane = place ? place->GetPlane() : nullptr;
        if (!plane) return nullptr;
        low = std::min(low, plane->level);
        _planeDict.emplace(plane->level, plane);  // keeps the first plane of each level
    }
    auto it = _planeDict.find(low);
    return it == _planeDict.end() ? nullptr : it->second;
}

bool ParkingManager::NowHaveCombat() const {
    for (const auto& ref : places) {
        ParkingPlace* place = ref.get();
        if (place && place->Combat && place->GetPlane()) return true;
    }
    return false;
}

// The origin stands for no free combat place, so a caller cannot tell that result from a place
// that really is at the origin. GetFirstPlanePosition answers the same way when there is no plane.
engine::Vector3 ParkingManager::GetEmptyCombatPlace() const {
    for (const auto& ref : places) {
        ParkingPlace* place = ref.get();
        if (place && place->Combat && !place->GetPlane()) return place->transform()->position();
    }
    return {0, 0, 0};
}

engine::Vector3 ParkingManager::GetFirstPlanePosition() const {
    for (const auto& ref : places) {
        ParkingPlace* place = ref.get();
        if (AirPlane* plane = place ? place->GetPlane() : nullptr) return plane->transform()->position();
    }
    return {0, 0, 0};
}

int ParkingManager::GetCombatPower() const {
    int power = 0;
    for (const auto& ref : places) {
        ParkingPlace* place = ref.get();
        if (!place || !place->Combat) continue;
        if (AirPlane* plane = place->GetPlane()) power += plane->CombatPower();
    }
    return power;
}

// Showing reaches each combat place, but hiding reaches only those with a plane, so empty ones
// keep their look.
void ParkingManager::ShowAndHideCombat(bool show) {
    for (const auto& ref : places) {
        ParkingPlace* place = ref.get();
        if (!place || !place->Combat) continue;
        if (show || place->GetPlane()) place->ChangeShow(show);
    }
}

// The index counts from 0 while saved levels count from 1. The plane becomes a child of the place,
// and null is returned when the place, the template or its AirPlane component is missing.
AirPlane* ParkingManager::SpawnAPlane(int planeIndex, ParkingPlace* place, bool scaleUp) {
    if (!place) {
        engine::Log::Error(kLog, "SpawnAPlane without a place");
        return nullptr;
    }
    if (!_planeTemplate) {
        engine::Log::Error(kLog, "no plane template \"{}\": no plane made", kPlaneTemplate);
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(*_planeTemplate, place->transform());
    if (!go) return nullptr;
    AirPlane* plane = go->GetComponent<AirPlane>();
    if (!plane) {
        engine::Log::Error(kLog, "template \"{}\" has no AirPlane", kPlaneTemplate);
        engine::Destroy(go);
        return nullptr;
    }
    go->transform()->SetLocalPosition({0, 0, 0});
    go->transform()->SetLocalScale({AirPlane::kParkScale, AirPlane::kParkScale, AirPlane::kParkScale});
    plane->parkingPlace = place;
    plane->SetPlane(planeIndex);
    if (scaleUp) plane->PlayArrival();
    if (place->Combat) {
        engine::Ref<AirPlane> ref(plane);
        // The plane may be merged or removed during the delay, so the callback checks its Ref
        // before using it.
        Timer::Schedule(this, kCombatLookDelay, [ref] {
            if (AirPlane* p = ref.get()) p->IntoOrBackCombat(true);
        });
    }
    return plane;
}

SaveObject ParkingManager::BoardRecord() const {
    SaveObject record;
    FillBoardRecord(record);
    return record;
}

void ParkingManager::FillBoardRecord(SaveObject& record) const {
    // SaveBoard passes the same record each time; without clearing, planes and boxes of earlier
    // saves would pile up in it.
    record.listPlanes.clear();
    record.listBoxes.clear();
    BoardLinks& links = BoardLinks::Get();
    for (const auto& ref : places) {
        ParkingPlace* place = ref.get();
        if (!place) continue;
        if (AirPlane* plane = place->GetPlane()) record.listPlanes.push_back({plane->level, place->Id});
        if (engine::GameObject* box = place->GetBox()) {
            if (links.describeBox)
                if (auto info = links.describeBox(box)) {
                    // The id comes from the place that holds the box now, so a description need
                    // not carry the right one.
                    info->parkId = place->Id;
                    record.listBoxes.push_back(*info);
                }
        }
    }
    // Boxes that could not be put back (no gift-box feature) stay stored while their place is free.
    for (const BoxObject& box : _keptBoxes) {
        ParkingPlace* place = GetPlace(box.parkId);
        if (place && place->IsEmpty()) record.listBoxes.push_back(box);
    }
}

// Lists one level per place for the log, with 0 for a place without a plane, so a box also reads
// as 0. Planes of level 3 and 1 on the first and third of three places give "planes 3,0,1",
// followed by the coins or by "?" without a record.
std::string ParkingManager::Describe() const {
    std::string levels;
    for (int id = 0; id < static_cast<int>(places.size()); ++id) {
        const ParkingPlace* place = GetPlace(id);
        const AirPlane* plane = place ? place->GetPlane() : nullptr;
        if (id > 0) levels += ',';
        levels += std::to_string(plane ? plane->level : 0);
    }
    const GameData* data = GameData::Ins();
    return "planes " + levels + " coins " + (data ? data->GetTotalCoin().ToString() : std::string("?"));
}

// Puts the saved planes back first and then the boxes, and notes in `complete` whether anything
// was lost that a later save would wipe out. A store with nothing in it counts as complete and
// leaves an empty board that can be saved normally.
void ParkingManager::LoadBoard() {
    const std::string storedName = QuibPlugin::PlayerPrefsAES::StoredName(SaveObject::kPrefKey);
    const std::optional<std::string> text = QuibPlugin::PlayerPrefsAES::GetString(SaveObject::kPrefKey);
    // Stored but not decipherable: the encrypted store has logged it and keeps it as it is.
    bool complete = text || engine::PlayerPrefs::GetString(storedName).empty();
    bool parsed = true;
    const SaveObject record = text ? SaveObject::FromJson(*text, &parsed) : SaveObject{};
    complete = complete && parsed;
    const int top = PlaneSprite::LevelCount();
    // Ids 0-14 are the board's: a missing one means the board itself could not be built.
    auto boardPlace = [this, &complete](int id) -> ParkingPlace* {
        ParkingPlace* place = GetPlace(id);
        if (!place && id >= 0 && id < PlaceNum + CombatNum) complete = false;
        return place;
    };
    for (const PlaneObject& p : record.listPlanes) {
        ParkingPlace* place = boardPlace(p.parkId);
        // This skip does not itself clear `complete`. A second plane saved on a taken place, or
        // one with an id outside the board such as 20, is dropped, and the next save writes the
        // board without it.
        if (!place || !place->IsEmpty()) {
            engine::Log::Warning(kLog, "saved plane of level {} on place {} skipped: {}", p.level, p.parkId,
                                 place ? "the place is taken" : "no such place");
            continue;
        }
        if (p.level < 1 || p.level > top) {
            engine::Log::Warning(kLog, "saved plane of level {} on place {} skipped: no such level", p.level,
                                 p.parkId);
            complete = false;
            continue;
        }
        // Saved levels start at 1 and plane indexes at 0, so a saved level 3 is spawned with index
        // 2.
        if (!SpawnAPlane(p.level - 1, place, false)) {
            complete = false;
            continue;
        }
        place->ChangeShow(false);
    }
    BoardLinks& links = BoardLinks::Get();
    _keptBoxes.clear();
    for (const BoxObject& b : record.listBoxes) {
        ParkingPlace* place = boardPlace(b.parkId);
        if (!place || !place->IsEmpty()) continue;
        if (links.spawnBox) {
            links.spawnBox(place, b.planeLevel - 1, b.higherBox, kRestoredBoxOpenTime);
            if (!place->GetBox()) complete = false;
        } else {
            // Set aside so that FillBoardRecord can write it back; otherwise the first save would
            // erase it.
            _keptBoxes.push_back(b);
        }
    }
    _isLoadData = true;
    _boardUnreadable = !complete;
    _unreadableLogged = false;
    if (_boardUnreadable)
        engine::Log::Error(kLog, "the saved board \"{}\" could not be fully restored: it is not saved this run",
                           SaveObject::kPrefKey);
    // Taken from the restored board, so that Update does not see the restoring itself as a change
    // and save again.
    _savedSignature = Signature();
    if (engine::Log::Enabled(engine::LogLevel::Debug)) engine::Log::Debug(kLog, "board restored: {}", Describe());
}

void ParkingManager::SaveBoard() {
    // Before LoadBoard has run the board is still empty, and saving it would replace the stored
    // one.
    if (!_isLoadData) return;
    // Updated even when the write is refused below; otherwise Update would find the same
    // difference at each check and call here again.
    _savedSignature = Signature();
    if (_boardUnreadable) {
        if (!_unreadableLogged)
            engine::Log::Warning(kLog, "the saved board \"{}\" could not be restored at start: it is not written over",
                                 SaveObject::kPrefKey);
        _unreadableLogged = true;
        return;
    }
    // Into a record and a writer kept between saves: a warm save allocates nothing.
    FillBoardRecord(_boardRecord);
    _boardWriter.Reset();
    _boardRecord.WriteJson(_boardWriter);
    QuibPlugin::PlayerPrefsAES::SetString(SaveObject::kPrefKey, _boardWriter.str());
    // Described only when the line is written: every pause saves.
    if (engine::Log::Enabled(engine::LogLevel::Debug)) engine::Log::Debug(kLog, "board saved: {}", Describe());
}

// For changes that must not be lost, such as a purchase. The record's save brings the board in
// through the listener set in OnAwake; only without a record are the board and the preference
// store written directly.
void ParkingManager::SaveNow() {
    if (GameData* data = GameData::Ins()) {
        data->SaveNow();  // the board with it
        return;
    }
    SaveBoard();
    if (!engine::PlayerPrefs::Save()) engine::Log::Error(kLog, "the preference store could not be written");
}

// Reduces the board to one number per place: 0 for nothing, the level for a plane, a negative
// number for a box. Two planes of equal level trading places leave it unchanged, which is harmless
// because the saved record would be the same too.
ParkingManager::BoardSignature ParkingManager::Signature() const {
    BoardSignature sig{};
    BoardLinks& links = BoardLinks::Get();
    for (size_t id = 0; id < sig.size() && id < places.size(); ++id) {
        ParkingPlace* place = places[id].get();
        if (!place) continue;
        if (AirPlane* plane = place->GetPlane()) {
            sig[id] = plane->level;
        } else if (engine::GameObject* box = place->GetBox()) {
            std::optional<BoxObject> info = links.describeBox ? links.describeBox(box) : std::nullopt;
            // Doubling the level leaves the lowest digit for the flag: a box of level 4 gives -8,
            // and -9 when it is a higher box. A box that cannot be described still differs from an
            // empty place through the -1.
            sig[id] = info ? -(info->planeLevel * 2 + (info->higherBox ? 1 : 0)) : -1;
        }
    }
    return sig;
}

void ParkingManager::Update() {
    // A changed board reaches the store within kChangeCheck; the store reaches the disk soon after.
    _sinceCheck += engine::Time::unscaledDeltaTime();
    if (_sinceCheck < kChangeCheck) return;
    // Unscaled time is summed up, so the check goes on while game time is slowed or stopped.
    _sinceCheck = 0;
    if (_isLoadData && Signature() != _savedSignature) SaveBoard();
}

// Checks run from the free place through the template to the coins, and DecreaseCoin comes last in
// its condition, so the earlier refusals leave the balance alone. Null means that nothing was
// bought, and the player or the log has been told why.
AirPlane* ParkingManager::BuyPlane(int index) {
    ParkingPlace* place = GetEmptyPlace();
    if (!place) {
        CommonTip::Show(LocalizedUtil::t("NoParkingPlace" + GameData::Config().OtherVer.value_or("")));
        return nullptr;
    }
    // Nothing is charged for a plane that cannot be made.
    if (!_planeTemplate) {
        engine::Log::Error(kLog, "no plane template \"{}\": nothing bought", kPlaneTemplate);
        return nullptr;
    }
    GameData* data = GameData::Ins();
    const engine::Decimal price = Vorlash::Utils::GetPrice(index);
    // The untruncated price is compared: 98 coins do not buy a plane shown at 98.8.
    if (!data || data->GetTotalCoin() < price || !data->DecreaseCoin(price)) {
        if (data && data->ExploreHelp && BoardLinks::Get().showNoMoney) BoardLinks::Get().showNoMoney();
        else CommonTip::Show(LocalizedUtil::t("CoinNotEnough"));
        return nullptr;
    }
    Vorlash::Utils::SetPrice(index, false);
    AirPlane* plane = SpawnAPlane(index, place, false);
    // Saved after both the charge and the spawn, so the stored coins and the stored board belong
    // to the same moment.
    SaveNow();
    BoardLinks::SendEvent("快速购买", "解锁等级", std::to_string(data->UnlockPlaneLevel()));
    if (GameData::Home().updatePrice) GameData::Home().updatePrice();
    BoardLinks::GetTip();
    return plane;
}

// Once per pause and at quit: with the record's save when there is a record (it saves then, and the
// board listens to it), else on its own. The home screen controller does not save it again.
void ParkingManager::OnApplicationPause(bool paused) {
    // Resuming calls this too, with false, and needs no save.
    if (paused && !GameData::Ins()) SaveBoard();
}

void ParkingManager::OnApplicationQuit() {
    if (!GameData::Ins()) SaveBoard();
}
