/*
 * Keeps the highlights and selectedIndex in step by sending both the stored choice and later
 * clicks through OnItemClick.
 */
#include "ui/widgets/RadioGroup.h"

#include "engine/core/GameObject.h"
#include "foundation/security/PlayerPrefsAES.h"

void RadioGroup::Start() { OnItemClick(QuibPlugin::PlayerPrefsAES::GetInt(preferenceKey, 0)); }

void RadioGroup::OnItemClick(int32_t index) {
    for (size_t i = 0; i < highlights.size(); ++i)
        if (engine::Image* h = highlights[i].get()) h->gameObject()->SetActive(static_cast<int32_t>(i) == index);
    // An index without a highlight is still kept; all highlights are then off.
    selectedIndex = index;
}

void RadioGroup::SaveChanged() { QuibPlugin::PlayerPrefsAES::SetInt(preferenceKey, selectedIndex); }
