#include "foundation/utility/ImmediateGui.h"

#include <algorithm>

#include "engine/core/World.h"

ImmediateGui& ImmediateGui::Current() { return engine::World::Current()->Service<ImmediateGui>(); }

void ImmediateGui::Add(IOnGUI* client) {
    auto& c = Current().clients_;
    if (client && std::find(c.begin(), c.end(), client) == c.end()) c.push_back(client);
}

void ImmediateGui::Remove(IOnGUI* client) {
    ImmediateGui& g = Current();
    std::erase(g.clients_, client);
    // A client removed during Draw (destroyed by another's OnGUI) is not called any more.
    std::replace(g.drawing_.begin(), g.drawing_.end(), client, static_cast<IOnGUI*>(nullptr));
}

int ImmediateGui::clientCount() { return static_cast<int>(Current().clients_.size()); }

void ImmediateGui::Draw(IImmediateGui& gui) {
    ImmediateGui& g = Current();
    if (!g.drawing_.empty()) return;  // a Draw from inside a Draw would repeat every client
    g.drawing_.assign(g.clients_.begin(), g.clients_.end());
    for (size_t i = 0; i < g.drawing_.size(); ++i)
        if (IOnGUI* c = g.drawing_[i]) c->OnGUI(gui);
    g.drawing_.clear();
}
