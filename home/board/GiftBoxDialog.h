#pragma once
// GiftBoxDialog: the higher-box dialog. Opened over the home screen with the box it would open; it
// turns the box into up to four planes of one better level (one on each of up to three empty parking
// places, one on the box's own place) for a video, for 30 diamonds or, through the receive button,
// for nothing. Closing it without a reward destroys the box. While it is open the free boxes are
// suspended (GiftBoxController::pause) and the box ignores taps.
//
// Opened by Show (the backdrop "UI/AlphaBG" and "UI/GiftBoxDialog" as one overlay group), owned by the
// screen stack, pooled when closed. Its buttons may be pressed in any order; a box destroyed meanwhile
// (or a reward already given) makes every later button close the dialog with nothing more.
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIBehaviour.h"

class GiftBox;

class GiftBoxDialog : public QuibUI::UIBehaviour {
public:
    static constexpr const char* kTemplate = "UI/GiftBoxDialog";
    static constexpr const char* kBackdrop = "UI/AlphaBG";
    static constexpr int RubyCost = 30;
    static constexpr const char* kEvent = "高级箱子";
    static constexpr const char* kEventKey = "获得类型";

    engine::Ref<engine::GameObject> adButton;
    engine::Ref<engine::GameObject> rubyButton;
    engine::Ref<engine::GameObject> receiveButton;
    engine::Ref<engine::GameObject> box;
    engine::Ref<engine::GameObject> speedX2;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> rubyText;

    static void Show(GiftBox* giftBox);

    void OnUIShowArgs(GiftBox* giftBox);
    void OnUIClose() override;
    void AdClick();
    void RubyClick();
    void ReceiveClick();
    void CloseDialog();
    void Complete();

    GiftBox* giftBox() const { return _giftBox.get(); }

private:
    // Lets go of the box (destroying it when `destroyBox`), resumes the free boxes and closes the
    // dialog, once.
    void Finish(bool destroyBox);

    engine::Ref<GiftBox> _giftBox;
    bool _done = true;
    bool _open = false;  // between the show and the close hooks
};
