#include "ui/widgets/TweenOnUIShow.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/UITweener.h"

namespace UI {

void TweenOnUIShow::OnUIShow(const QuibUI::ShowArgs& args) {
    QuibUI::UIBehaviour::OnUIShow(args);
    std::vector<engine::UITweener*> tweens;
    gameObject()->GetComponents(tweens);
    // Weak references: a tweener's reset may run code that removes others.
    std::vector<engine::Ref<engine::UITweener>> refs(tweens.begin(), tweens.end());
    for (auto& t : refs) {
        if (!t) continue;
        t->ResetToBeginning();
        if (t) t->PlayForward();
    }
}

}  // namespace UI
