#pragma once
// RawImagePot: a texture image that can be put back to a fixed size (downloaded pictures of any
// size shown in a frame): SetOriginSize collapses the anchors onto the lower anchor and sizes the
// rect to OriginSize. Owned by its GameObject.
#include "engine/math/Math.h"
#include "engine/ui/Image.h"

class RawImagePot : public engine::RawImage {
public:
    engine::Vector2 OriginSize{100, 100};

    void SetOriginSize();
};
