/*
 * Keeps a renderer's sorting state valid and its registration with the RenderSystem in step with
 * its enabled state, down to destruction.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayer.h"

namespace engine {

Renderer::~Renderer() {
    if (system_ != nullptr && slot_ >= 0) system_->RemoveRenderer(this);
}

std::string Renderer::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID_); }

void Renderer::SetSortingLayerName(std::string name) {
    int id = SortingLayer::NameToID(name);
    if (id < 0) {
        Log::Warning("render", "unknown sorting layer \"{}\"; using Default", name);
        id = 0;
    }
    sortingLayerID_ = id;
    // Generation 0 marks layerValue_ as not read, so the value of the previous layer is not
    // reused.
    layerGeneration_ = 0;
}

double Renderer::sortKey() const {
    // The layer is scaled by 2^32, so no int order can cross into another layer: layer 2 with
    // order -5 gives 8589934587, above anything in layer 1.
    return static_cast<double>(SortingLayer::GetLayerValueFromID(sortingLayerID_)) * 4294967296.0 +
           static_cast<double>(sortingOrder_);
}

void Renderer::SetSortingLayerID(int id) {
    if (!SortingLayer::IsValid(id)) {
        Log::Warning("render", "unknown sorting layer id {}; using Default", id);
        id = 0;
    }
    sortingLayerID_ = id;
    layerGeneration_ = 0;
}

void Renderer::EnabledChanged(bool nowLive) {
    if (nowLive) {
        RenderSystem::Get().AddRenderer(this);
    } else if (system_ != nullptr) {
        // The local copy keeps the system reachable for RendererLost even if RemoveRenderer clears
        // system_.
        RenderSystem* rs = system_;
        rs->RemoveRenderer(this);
        if (visible_) rs->RendererLost(this);
    }
    RendererEnabled(nowLive);
}

}  // namespace engine
