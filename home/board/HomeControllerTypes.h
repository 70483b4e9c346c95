#pragma once
// Registers the home screen controller, its HUD classes and the feature classes it reaches (by name,
// for templates and scenes).
void RegisterHomeControllerTypes();
