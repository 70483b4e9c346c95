#pragma once
// RadioGroup: one of several choices, highlighted; it starts from the choice stored in the
// encrypted preferences under `preferenceKey` (0 when absent) and stores a choice only when
// SaveChanged is called, so a screen closed without it starts next time from the stored one.
// Owned by its GameObject.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

class RadioGroup : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::Image>> highlights;
    std::string preferenceKey;
    int32_t selectedIndex = 0;

    void Start() override;
    // Highlight i is shown exactly when i = index; nothing is stored.
    void OnItemClick(int32_t index);
    int32_t GetSelectedIndex() const { return selectedIndex; }
    void SaveChanged();
};
