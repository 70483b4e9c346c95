/*
 * Builds a sequence by looking up its node from the handle's id and leaving the placement of each
 * item to TweenManager. A call on a handle that no longer names a live sequence does nothing, yet
 * still returns the handle so that a chain of calls can go on. The node's duration is the end of
 * what has been laid out so far.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
// The kind test keeps a handle made from an ordinary tween's id from being edited as a sequence.
detail::TweenNode* Seq(TweenId id) {
    TweenManager* m = TweenManager::Find();
    detail::TweenNode* n = m ? m->Resolve(id) : nullptr;
    return n && n->kind == detail::NodeKind::Sequence ? n : nullptr;
}
}  // namespace

Sequence Sequence::Create() {
    detail::TweenNode& n = TweenManager::Get().Create(detail::NodeKind::Sequence);
    return Sequence(TweenManager::IdOf(n));
}

Sequence& Sequence::Append(Tween t) {
    // With 2 seconds already laid out, the new tween is placed at 2.
    if (auto* n = Seq(id_)) TweenManager::Get().SequenceAdd(*n, t.id(), n->duration, false);
    return *this;
}

Sequence& Sequence::Join(Tween t) {
    if (auto* n = Seq(id_)) TweenManager::Get().SequenceAdd(*n, t.id(), 0, true);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween t) {
    if (auto* n = Seq(id_)) TweenManager::Get().SequenceAdd(*n, t.id(), std::max(0.0f, atSeconds), false);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* n = Seq(id_)) TweenManager::Get().SequenceAddInterval(*n, seconds, false);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    // The last argument selects the start of the time line instead of its end.
    if (auto* n = Seq(id_)) TweenManager::Get().SequenceAddInterval(*n, seconds, true);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (auto* n = Seq(id_)) TweenManager::Get().SequenceAddCallback(*n, n->duration, std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
    if (auto* n = Seq(id_)) TweenManager::Get().SequenceAddCallback(*n, atSeconds, std::move(fn));
    return *this;
}

}  // namespace engine
