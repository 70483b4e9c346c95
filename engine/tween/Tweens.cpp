/*
 * Forwards static calls to the current world's TweenManager, turning object pointers into ids on
 * the way. Controls and queries look the manager up with Find, so they never create one and report
 * 0 or false when there is none. The default settings go through Get, which creates it on first
 * use.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UITweener.h"

namespace engine {

void InstallTweens(World& world) {
    world.Service<TweenManager>().Install(world);
    RegisterTweenComponents();
}

namespace {
// A null object becomes a default ObjectId, so callers may pass null without a dereference here.
ObjectId IdOf(const Object* o) { return o ? o->id() : ObjectId{}; }
}  // namespace

int Tweens::Kill(const Object* target, bool complete) {
    TweenManager* m = TweenManager::Find();
    return m ? m->KillTarget(IdOf(target), complete) : 0;
}
int Tweens::Kill(std::string_view id, bool complete) {
    TweenManager* m = TweenManager::Find();
    return m ? m->KillById(id, complete) : 0;
}
int Tweens::KillAll(bool complete) {
    TweenManager* m = TweenManager::Find();
    return m ? m->KillAll(complete) : 0;
}
int Tweens::Complete(const Object* target) {
    TweenManager* m = TweenManager::Find();
    return m ? m->CompleteTarget(IdOf(target)) : 0;
}
int Tweens::Pause(const Object* target) {
    TweenManager* m = TweenManager::Find();
    return m ? m->PauseTarget(IdOf(target)) : 0;
}
int Tweens::Play(const Object* target) {
    TweenManager* m = TweenManager::Find();
    return m ? m->PlayTarget(IdOf(target)) : 0;
}
bool Tweens::IsTweening(const Object* target) {
    TweenManager* m = TweenManager::Find();
    return m && m->IsTweening(IdOf(target));
}
size_t Tweens::ActiveCount() {
    TweenManager* m = TweenManager::Find();
    return m ? m->ActiveCount() : 0;
}
// The defaults are fields of the manager, so they belong to one world and a new world starts with
// OutQuad and auto-kill on.
void Tweens::SetDefaultEase(Ease ease) { TweenManager::Get().defaultEase = ease; }
Ease Tweens::DefaultEase() { return TweenManager::Get().defaultEase; }
void Tweens::SetDefaultAutoKill(bool autoKill) { TweenManager::Get().defaultAutoKill = autoKill; }

}  // namespace engine
