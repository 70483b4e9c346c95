#pragma once
// The screen framework's registration: the screen stack and its modules, the UI tweens and the
// widgets. Called by the composition root after the data layer; calling it again is harmless.
void RegisterUiTypes();
