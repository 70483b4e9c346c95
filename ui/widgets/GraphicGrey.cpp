/*
 * Switches graphics between the grey material and another one. SetBtnDisableGrey applies
 * SetGreyMaterail to the images below a button, and IsGrey recognises the result by comparing with
 * the same Grey() material.
 */
#include "ui/widgets/GraphicGrey.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

void GraphicGrey::Init() {
    greyMat_ = engine::UIMaterial::Find("UI/Default-Grey");
    if (!greyMat_) {
        engine::Log::Error("ui", "没有找到UI/Default-Grey，你是否移除了它?");
        // Falls back to the toolkit's own grey, so a failed lookup is logged but does not leave
        // greyMat_ null.
        greyMat_ = engine::UIMaterial::Grey();
    }
}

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
    // Images inactive at this moment keep the material they have.
    for (engine::Image* image : images)
        if (image->isActiveAndEnabled()) SetGreyMaterail(image, !enable, engine::UIMaterial::Default());
}
