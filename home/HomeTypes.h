#pragma once
// The home folder's registration: the board, the home screen controller and its dialogs, the gift
// boxes and coin flights, the home sounds. Called by the composition root after the battle folder;
// calling it again is harmless.
void RegisterHomeTypes();
