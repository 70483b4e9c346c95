#pragma once
// Registers the settings and career dialogs, the statistics panel and the home video buttons. Called
// once by the composition root after the layers below; repeated calls do nothing.
void RegisterSettingsTypes();
