#pragma once
// Registration of the utility behaviours (AutoDestroy, ShowFPS, CameraLayerCull, AnimatorCheckEnd,
// CollisionTrigger, TemplateLoader, CommonPlayerSetting, DestroyOnAwake, StaticBatchThis,
// DontDestroyThis, CBehaviour, QRGenerator, the editor markers) and of the Atlas data asset, under the
// class names templates use. Call once at start-up after the engine's registration (render types
// included) and before any template is loaded; calling it again is harmless.
void RegisterFoundationUtilityTypes();
