#pragma once
// UIBehaviour: the base component of screens. It implements both hook interfaces with hooks that do
// nothing; a screen overrides what it needs and calls the base. Owned by its screen instance; the
// hooks may open or close screens.
#include "engine/core/Component.h"
#include "ui/framework/IUIStackBehaviour.h"

namespace QuibUI {

class UIBehaviour : public engine::MonoBehaviour, public IUIStackBehaviour, public IUIPoolBehaviour {
public:
    void OnUIResume(bool fromCover) override;
    void OnUISpawned() override;
    void OnUIDespawn() override;
    void OnUIClose() override;
    void OnUIShow(const ShowArgs& args) override;
    void OnUIPause(bool cover) override;
};

}  // namespace QuibUI
