#pragma once
// GraphicGrey: the grey look of disabled controls: a graphic drawn with the toolkit's grey material
// ("UI/Default-Grey", which desaturates its colours), and a button made non-interactable with every
// active image under it greyed (or made interactable again with the default material). Stateless;
// main thread only.
#include "engine/ui/UIMaterial.h"

namespace engine {
class Button;
class Graphic;
}  // namespace engine

class GraphicGrey {
public:
    // Once, before the first scene: finds the grey material ("UI/Default-Grey"), logging when it is missing.
    static void Init();
    static const engine::UIMaterialPtr& UI_Default_Grey_Mat() { return greyMat_; }
    // The grey material when `grey`, else `originMaterial` (null: the toolkit's default).
    static void SetGreyMaterail(engine::Graphic* image, bool grey, engine::UIMaterialPtr originMaterial = nullptr);
    static bool IsGrey(const engine::Graphic* image);
    // Interactable exactly when `enable`; every active image under the button greyed when not, and
    // given the default material (set, not "none") when it is, even one that had a material of its own.
    static void SetBtnDisableGrey(engine::Button* btn, bool enable);

private:
    static inline engine::UIMaterialPtr greyMat_;
};
