#pragma once
// Guide: a one-shot hint: Show() shows its content and, with autoHideAfterTime other than -1, ends it
// that many seconds later (real time); Done() hides it and remembers it as done under
// "is_guide_<Type>_done" (encrypted preferences, default not done). Nothing in the game places one.
// Owned by its GameObject; main thread only.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class Guide : public engine::MonoBehaviour {
public:
    enum class Type : int { SwitchBalls = 0, TipSkipBall = 1, TipSwitchBalls = 2 };

    Type type = Type::SwitchBalls;
    engine::Ref<engine::GameObject> content;
    float autoHideAfterTime = -1;

    static std::string Key(Type type);
    static void SetDone(Type type, bool isDone);
    static bool IsDone(Type type);

    void Show();
    void Done();
};
