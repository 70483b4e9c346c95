#pragma once
// ChoosePlaneDialog: the plane chooser of the level dialog ("UI/ChoosePlaneDialog" over
// "UI/AlphaBG"). It lists every plane level in a snapping list centred on the plane in use; a plane
// whose level is at most (PlayLevel - 1) / 10 + 1 may be chosen (it becomes the record's UsingPlane
// and the preview), a locked one may be lent for one level after a rewarded video
// (GameManager::tryPlaneLevel). PlaneChooseScroller is the list, ChoosePlaneItem one cell.
// Owned by the screen stack. Main thread only.
#include <any>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/GridSnapper.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIBehaviour.h"
#include "ui/widgets/SimpleCellView.h"
#include "ui/widgets/SimpleScroller.h"

namespace Game {

class PlaneChooseScroller : public SimpleScroller {
public:
    engine::Ref<engine::Text> desLabel;
    engine::Ref<engine::GameObject> chooseBtn;
    engine::Ref<engine::GameObject> tryBtn;
    engine::Ref<engine::GridSnapper> snapper;

    int CurrentIndex() const;
    void Refresh();
    void OnEndDrag(engine::PointerEventData& e) override;
    void Start() override;

private:
    engine::Routine RefreshLater();
};

class ChoosePlaneItem : public SimpleCellView {
public:
    engine::Ref<engine::Image> plane;
    engine::Ref<engine::Text> level;
    engine::Ref<engine::Text> control;
    engine::Ref<engine::Text> harm;

    void UpdateCell(SimpleViewHolder& holder, const std::any& data) override;
};

class ChoosePlaneDialog : public QuibUI::UIBehaviour {
public:
    static constexpr const char* kTemplate = "UI/ChoosePlaneDialog";

    engine::Ref<PlaneChooseScroller> scroller;

    static void Show();
    // The highest plane level the battle progress lets the player fly.
    static int UnlockLimit();

    void OnUIShow(const QuibUI::ShowArgs& args) override;
    void OnUIClose() override;
    void ChooseClick();
    void OnTryBtnClick();
    void OnVideoSuccessed();

private:
    void Close();
};

}  // namespace Game
