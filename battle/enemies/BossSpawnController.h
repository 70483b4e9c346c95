#pragma once
// BossSpawnController: the boss spawner of the battle scene (scene singleton). The battle session
// asks NeedSpawnBoss when the kill target is reached. With a boss row for the level, the warning
// "Boss/Waring" appears at the origin and blinks (its sound plays), and 2.5 s later the row's boss
// template is placed at (0, 5, 0) rotated 180 degrees about z and initialised; the warning goes 0.5 s
// after that. One boss per scene, however often it is asked. While the boss lives, homing bullets
// aim at it (WeaponLinks::boss).
//
// A row whose template does not load is logged and answered false, so the level ends as one without
// a boss. Once the battle is Over (the plane died or the level ended) the answer is true and nothing
// starts: a late kill brings neither the boss nor the end. Main thread only; may be called from a
// contact callback.
#include <memory>

#include "battle/enemies/Boss.h"
#include "engine/assets/Template.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/core/Singleton.h"
#include "data/tables/BossData.h"

namespace Game {

class BossSpawnController : public Singleton<BossSpawnController> {
public:
    static constexpr const char* kWarningPath = "Boss/Waring";
    static constexpr float kBossDelay = 2.5f;
    static constexpr int kWarningBlinks = 6;
    static constexpr float kBlinkHalf = 0.25f;

    GameClient::BossData bossData;
    bool hasSpawnBoss = false;

    bool NeedSpawnBoss();
    // The spawned boss while it exists, else null.
    Boss* boss() const { return boss_.get(); }

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    engine::Routine StartSpawnBoss();
    engine::Routine Warning(engine::Ref<engine::GameObject> warning);

    engine::Ref<Boss> boss_;
    std::shared_ptr<engine::Template> bossTemplate_;
};

}  // namespace Game
