#pragma once
// Registration of the display widgets (TimerText, TimeLabel, TextWithIcon, BatteryIcon,
// NotificationAlert, AnimationInterval, ShowByFunc, TweenOnUIShow, LoadingItem, RawImagePot) with the
// type registry under their class names, so screen templates can carry them. Static registration
// would be dropped by the linker from the game library: call once at start-up (after the engine's UI
// and tween registration, which this calls too); repeats do nothing.

void RegisterDisplayWidgets();
