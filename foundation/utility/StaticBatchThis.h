#pragma once
// StaticBatchThis: when it starts, combines its object's children for batched drawing through
// StaticBatching. A component owned by its object; it does nothing after Start.
#include "engine/core/Component.h"

class StaticBatchThis : public engine::MonoBehaviour {
protected:
    void Start() override;
};
