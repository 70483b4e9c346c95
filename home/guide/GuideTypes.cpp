/*
 * Describes the guide components to the type registry, naming their base, fields and callable
 * methods.
 */
#include "home/guide/GuideTypes.h"

#include "engine/core/TypeRegistry.h"
#include "home/guide/Guide.h"
#include "home/guide/GuideManager.h"
#include "home/guide/RankHelp.h"

void RegisterGuideTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::Get();
    // One type stands for all three: they are registered together, so finding GuideManager means a
    // repeated call has nothing to do.
    if (reg.Of<GuideManager>()) return;
    reg.Class<GuideManager>("GuideManager")
        .Base<engine::MonoBehaviour>()
        .Field("buy", &GuideManager::buy)
        .Field("merge", &GuideManager::merge)
        .Field("buyHand", &GuideManager::buyHand)
        .Field("mergeHand", &GuideManager::mergeHand)
        .Field("start", &GuideManager::start)
        .Field("end", &GuideManager::end)
        .Field("raycast", &GuideManager::raycast)
        .Field("combat", &GuideManager::combat)
        .Field("combatStart", &GuideManager::combatStart)
        .Field("combatEnd", &GuideManager::combatEnd)
        .Field("combatHand", &GuideManager::combatHand);
    // RankHelp declares no finger itself; the member comes from its HelpOverlay base.
    reg.Class<RankHelp>("RankHelp").Base<QuibUI::UIBehaviour>().Field("finger", &RankHelp::finger);
    // The registered name is separate from the member's: Guide::type is known as "guideType", so
    // renaming one does not rename the other.
    reg.Class<Guide>("Guide")
        .Base<engine::MonoBehaviour>()
        .Field("guideType", &Guide::type)
        .Field("content", &Guide::content)
        .Field("autoHideAfterTime", &Guide::autoHideAfterTime)
        .Method("Show", &Guide::Show)
        .Method("Done", &Guide::Done);
}
