#pragma once
// GiftBox: a crate standing on a parking place (its object tagged "Box", a child of the place) that
// turns into a plane of `planeIndex` when it opens. A tap (the box's collider released under the
// pointer) or the automatic open starts the opening: the animator gets the trigger "open" and half a
// second later the plane takes the place and the box is destroyed. A higher box never opens by
// itself; tapped while no dialog is open, it opens the higher-box dialog instead, and taps are ignored
// while that dialog holds it.
//
// Made from the template "UI/GiftBox" by Spawn (the home screen's SpawnABox); destroyed when it opens,
// by the higher-box dialog, or with the scene. Main thread only. Its timers are owned by the box and
// die with it, so a destroyed box never opens; any callback may destroy the box.
#include <memory>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

class ParkingPlace;

class GiftBox : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "UI/GiftBox";
    static constexpr const char* kOpenTrigger = "open";
    static constexpr float kOpenDelay = 0.5f;
    static constexpr float kDropHeight = 1.2f;
    static constexpr float kDropTime = 0.2f;
    static constexpr const char* kInterPlacement = "openBox";

    engine::Ref<engine::SpriteRenderer> boxRenderer;
    engine::SpritePtr higherBox;
    engine::Ref<ParkingPlace> parkPlace;
    int planeIndex = 0;

    bool IsHigher() const { return _isHigher; }
    bool opened() const { return _opened; }
    // True while the higher-box dialog holds this box (taps are ignored meanwhile).
    bool inDialog() const { return _inDialog; }

    void SetBox(int index, ParkingPlace* place, bool isHigher);
    // Unless higher: acts as a tap after `time` seconds of real time.
    void StartAutoOpen(float time);
    // A tap or the automatic open.
    void Click();
    void OpenBox();
    // The higher-box dialog takes or lets go of the box.
    void SetInDialog(bool held) { _inDialog = held; }

    // The home screen's SpawnABox: a box from `original` on `place` (which must be empty), dropped in
    // from 1.2 higher in 0.2 s, set up and set to open after `openTime`. Null (logged) without a
    // template, a place, or an empty place.
    static GiftBox* Spawn(const engine::Template& original, ParkingPlace* place, int planeIndex, bool higherBox,
                          float openTime);

    void OnMouseUpAsButton() override;

private:
    void FinishOpen();

    bool _opened = false;
    bool _isHigher = false;
    bool _inDialog = false;
    engine::RoutineHandle _autoOpen;
};
