#pragma once
// AutoMergeDialog: sells an auto-merge run of 180 s: free on the first opening ever (whether or not
// the player takes it), for a rewarded video, or for 30 diamonds. One run per opening: a second
// button or a second video finish grants nothing more.
//
// Opened by Show (the backdrop "UI/AlphaBG" and "UI/AutoMergeDialog"), owned by the screen stack,
// pooled when closed, so its state is reset on every show. Main thread only.
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIBehaviour.h"

class AutoMergeDialog : public QuibUI::UIBehaviour {
public:
    static constexpr const char* kTemplate = "UI/AutoMergeDialog";
    static constexpr int RubyCost = 30;

    engine::Ref<engine::GameObject> freeBtn;
    engine::Ref<engine::GameObject> rubyBtn;
    engine::Ref<engine::GameObject> clickHelp;
    engine::Ref<engine::Text> rubyCost;

    static void Show();

    void OnUIShow(const QuibUI::ShowArgs& args) override;
    void OnUIClose() override;
    void FirstFreeClick();
    void AdClick();
    void OpenClick();
    void Complete();

private:
    bool _open = false;
    bool _granted = false;
};
