#pragma once
// ParkingManager: builds the home board and answers every question about it. Its object's first five
// children are the five combat places standing in the scene (ids 10-14); SpawnPlaces adds the ten
// parking places (ids 0-9) from the template "UI/Place" after them. It also puts planes on places
// (SpawnAPlane) and saves and restores the board record "saved_list_planes", which the home screen
// controller calls as its SpawnAPlane, SaveGame and LoadGame.
//
// Scene singleton (ParkingManager::Ins()), lives with the home scene. Main thread only; queries may
// be made from any callback; SpawnAPlane and LoadBoard create objects at once.
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/math/Math.h"
#include "foundation/core/Singleton.h"
#include "data/record/SaveObject.h"
#include "foundation/json/JsonTextWriter.h"

class AirPlane;
class ParkingPlace;

class ParkingManager : public Singleton<ParkingManager> {
public:
    static constexpr int PlaceNum = 10;
    static constexpr int CombatNum = 5;
    static constexpr const char* kPlaceTemplate = "UI/Place";
    static constexpr const char* kPlaneTemplate = "UI/Plane";
    static constexpr float kNearDistance = 0.8f;
    // The parking grid, in the board's local units: kColumns places a row, the first at
    // kLayoutScale * (kFirstColumnX, kFirstRowY), each next column kLayoutScale * kColumnStep to the
    // right, each next row kLayoutScale * kRowStep lower.
    static constexpr int kColumns = 5;
    static constexpr float kLayoutScale = 1.6f;
    static constexpr float kFirstColumnX = -1.6f;
    static constexpr float kColumnStep = 0.8f;
    static constexpr float kFirstRowY = -0.98f;
    static constexpr float kRowStep = 0.76f;
    static constexpr float kCombatLookDelay = 0.25f;

    std::vector<engine::Ref<ParkingPlace>> places;
    bool hasBeenSpawn = false;

    // Builds the board once: the ten parking places, laid out, then the five combat places.
    void SpawnPlaces();
    ParkingPlace* GetPlace(int index) const;
    // The first empty parking place in id order (never a combat place), or null.
    ParkingPlace* GetEmptyPlace() const;
    // Up to `maxNum` empty parking places in id order.
    std::vector<ParkingPlace*> GetEmptyPlace(int maxNum) const;
    // The first place in id order, combat places included, within 0.8 (strictly) in x and in y.
    ParkingPlace* GetNearestPlace(engine::Vector3 position) const;
    // A hint pair of two planes of one level below the highest, over all places; empty: none.
    std::vector<AirPlane*> GetMergePlane();
    // Disjoint pairs [a1, b1, a2, b2, ...] on the parking places, in the order they complete; planes
    // being held are left out.
    std::vector<AirPlane*> GetAllMergePlane();
    // The first plane of the lowest level when all fifteen places hold planes, else null.
    AirPlane* GetLowPlane();
    bool NowHaveCombat() const;
    // The first combat place without a plane; (0, 0, 0) when every one holds one.
    engine::Vector3 GetEmptyCombatPlace() const;
    engine::Vector3 GetFirstPlanePosition() const;
    int GetCombatPower() const;
    void ShowAndHideCombat(bool show);
    void UpdatePlacePosition();
    ParkingPlace* SpawnNewPlace();

    // HomeController::SpawnAPlane: a plane of `planeIndex` (level - 1) on `place` at scale 0.6;
    // `scaleUp` plays its arrival; on a combat place the combat look follows 0.25 s later (real time).
    AirPlane* SpawnAPlane(int planeIndex, ParkingPlace* place, bool scaleUp);
    // HomeController::LoadGame: restores the stored board (skipping bad ids, taken places and
    // unknown levels), then marks it loaded.
    void LoadBoard();
    // HomeController::SaveGame: stores the board; nothing before LoadBoard, nor over a stored board
    // that could not be fully restored (logged once). The board is also stored by itself within
    // about half a second of a change.
    void SaveBoard();
    // After a purchase or a paid reward: the board, the record (GameData::SaveNow) and the store on
    // disk, at once.
    void SaveNow();
    // The stored board could not be fully restored (unreadable, malformed, or a plane or box that
    // could not be made): it is not written this run.
    bool boardUnreadable() const { return _boardUnreadable; }
    static constexpr float kChangeCheck = 0.5f;
    // The buy button's coin purchase (HomeController::CheckAndSpawnNewPlane for a plane bought with
    // coins): no empty parking place gives the toast "NoParkingPlace" (+ OtherVer); too few coins the
    // no-money offer once exploring is open, else the toast "CoinNotEnough", and nothing is spent.
    // Otherwise the price is paid, grows, and the plane lands on the first empty parking place.
    AirPlane* BuyPlane(int index);
    bool isBoardLoaded() const { return _isLoadData; }
    // The board as SaveBoard would store it.
    SaveObject BoardRecord() const;
    // "planes 0,0,3,... coins 4600": the level on every place by id (0: none) and the balance, for
    // the debug log.
    std::string Describe() const;

protected:
    void OnAwake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    // What stands on each place (a plane's level, a box as a negative code), without allocating.
    using BoardSignature = std::array<int, PlaceNum + CombatNum>;
    BoardSignature Signature() const;
    // BoardRecord into `record`, reusing its lists.
    void FillBoardRecord(SaveObject& record) const;

    std::shared_ptr<engine::Template> _placeTemplate;
    std::shared_ptr<engine::Template> _planeTemplate;
    std::unordered_map<int, AirPlane*> _planeDict;  // scratch: level -> plane, one query long
    std::vector<BoxObject> _keptBoxes;  // stored boxes no gift-box feature could put back
    int _placeId = 0;
    bool _isLoadData = false;
    bool _boardUnreadable = false;
    bool _unreadableLogged = false;
    BoardSignature _savedSignature{};
    float _sinceCheck = 0;
    uint32_t _saveListener = 0;  // on GameData::OnSaveGame
    SaveObject _boardRecord;  // scratch of SaveBoard, kept for its memory
    QuibPlugin::Data::Json::JsonTextWriter _boardWriter;
};
