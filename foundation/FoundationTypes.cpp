/*
 * Runs the foundation's registration functions in turn and keeps no state. The core step comes
 * first and also sets the sorting layers, so they are in place for the later steps.
 */
#include "foundation/FoundationTypes.h"

#include "foundation/core/FoundationCoreTypes.h"
#include "foundation/localization/FoundationLocalizationTypes.h"
#include "foundation/rpc/WsClient.h"
#include "foundation/security/CipherTests.h"
#include "foundation/update/FoundationUpdateTypes.h"
#include "foundation/utility/FoundationUtilityTypes.h"

void RegisterFoundationTypes() {
    RegisterFoundationCoreTypes();
    RegisterFoundationUpdateTypes();
    QuibPlugin::Localization::RegisterFoundationLocalizationTypes();
    RegisterFoundationUtilityTypes();
    QuibPlugin::Security::RegisterFoundationSecurityTypes();
    RegisterFoundationRpcTypes();
}
