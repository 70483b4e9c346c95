#pragma once
// Registers the tutorial guide's component types.
void RegisterGuideTypes();
