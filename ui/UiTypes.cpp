/*
 * Gathers the registration of all UI type groups into one call, running each group's own function
 * in a fixed sequence with the framework first. A group whose function is not called from here is
 * not registered by this path.
 */
#include "ui/UiTypes.h"

#include "ui/account/AccountScreenTypes.h"
#include "ui/effects/MeshEffects.h"
#include "ui/effects/QuadMask.h"
#include "ui/effects/TestScreens.h"
#include "ui/focus/FocusTypes.h"
#include "ui/framework/UIFrameworkTypes.h"
#include "ui/tweens/UITweenComponents.h"
#include "ui/widgets/ButtonWidgets.h"
#include "ui/widgets/CameraFit.h"
#include "ui/widgets/DisplayWidgets.h"
#include "ui/widgets/GridListWidgets.h"
#include "ui/widgets/ScreenFit.h"

void RegisterUiTypes() {
    RegisterUIFrameworkTypes();
    RegisterUITweenComponents();
    RegisterDisplayWidgets();
    RegisterGridListWidgets();
    RegisterButtonWidgets();
    RegisterFocusTypes();
    RegisterAccountScreenTypes();
    RegisterCameraFitTypes();
    RegisterScreenFitTypes();
    RegisterMeshEffectTypes();
    RegisterQuadMaskTypes();
    RegisterTestScreenTypes();
}
