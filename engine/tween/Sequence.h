#pragma once
// Sequence: a tween made of other tweens, intervals and callbacks laid out on its own time line.
//
// The sequence takes over the tweens added to it: they no longer run on their own and die with it.
// Add only tweens that have not run yet, with their options (delay, loops, ease) already set; an
// infinite child is played once. The layout is fixed once the sequence starts (later additions log
// an error and are ignored). Its time runs whatever becomes of its children: a child killed (or
// whose target was destroyed) is skipped, and the sequence still ends at its duration.
//
// Callbacks placed on the time line run when the play head passes them going forward. As with every
// tween (Tween.h), a callback may kill or complete this sequence or any other tween.
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public TweenHandle<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(TweenId id) : TweenHandle<Sequence>(id) {}
    // A new empty sequence, playing (it starts in the next Tweens phase).
    static Sequence Create();

    // After everything added so far.
    Sequence& Append(Tween t);
    Sequence& Append(const Sequence& s) { return Append(s.AsTween()); }
    // At the same start time as the previous Append, Join or Insert.
    Sequence& Join(Tween t);
    Sequence& Join(const Sequence& s) { return Join(s.AsTween()); }
    // At an absolute time of the sequence.
    Sequence& Insert(float atSeconds, Tween t);
    Sequence& Insert(float atSeconds, const Sequence& s) { return Insert(atSeconds, s.AsTween()); }
    // Empty time at the end / at the start (shifting everything added so far).
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atSeconds, std::function<void()> fn);

    Tween AsTween() const { return Tween(id_); }
    operator Tween() const { return AsTween(); }  // NOLINT: a sequence is a tween
};

}  // namespace engine
