#pragma once
// TestService: a service of the registry that keeps nothing, for trying the registry out
// (Services::AddService<UI::TestService>()). Nothing in the game adds it.
#include "data/services/IService.h"

namespace UI {

class TestService final : public IService {
public:
    void Init() override {}
    void Save() override {}
    void DoSomething() {}
};

}  // namespace UI
