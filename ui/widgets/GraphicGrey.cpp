#include "ui/widgets/GraphicGrey.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void GraphicGrey::SetGreyMaterail(engine::Graphic* image, bool grey, engine::UIMaterialPtr originMaterial) {
    if (!image) return;
    image->SetMaterial(grey ? engine::UIMaterial::Grey() : std::move(originMaterial));
}

bool GraphicGrey::IsGrey(const engine::Graphic* image) {
    return image && image->material() == engine::UIMaterial::Grey();
}

void GraphicGrey::SetBtnDisableGrey(engine::Button* btn, bool enable) {
    if (!btn) return;
    btn->SetInteractable(enable);
    std::vector<engine::Image*> images;
    btn->gameObject()->GetComponentsInChildren<engine::Image>(images);
    for (engine::Image* image : images) SetGreyMaterail(image, !enable);
}
