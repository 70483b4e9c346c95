#pragma once
// Registers the localization components with the type registry (templates name them). Call once at
// start-up, before loading templates; calling again is harmless.
namespace QuibPlugin::Localization {
void RegisterFoundationLocalizationTypes();
}
