#pragma once
// NativeBackPress: a scene component that hands the back key to the plug-in: on Android, when Escape
// is released in this frame and the client exists, it asks the plug-in to quit. On other platforms it
// does nothing. Placed on a scene object by data; no code creates it.
#include "engine/core/Component.h"

namespace GameClient {

class NativeBackPress : public engine::MonoBehaviour {
protected:
    void Update() override;
};

}  // namespace GameClient
