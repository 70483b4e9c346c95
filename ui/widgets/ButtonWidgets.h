#pragma once
// Registration of the buttons, toggles, tabs and counters (MyButton, TButton, CButton, ToggleButton,
// RadioGroup, TabBehaviour, UI::TabBtn as "TabBtn", UpDownNumber, CTextNumber, CProgress,
// CurrencyCoin, CurrencyRuby, ButtonShake) with their template fields and named methods, and the
// one-argument methods that event bindings call: RadioGroup.OnItemClick(int),
// TabBehaviour.SetCurrentTab(int), TabBtn.OnToggleOn(bool) and SetActive(bool),
// UpDownNumber.OnNumberChanged(int), CTextNumber.SetNumber(int), CProgress.SetCurrent(float),
// ToggleButton.SetIsOn(bool), TButton.SetIsOn(bool), CButton.SetActiveSprite(bool) and
// SetText(string). The engine's UI controls are registered first. Static registration would be
// dropped by the linker from the game library: call once at start-up; repeats do nothing.

void RegisterButtonWidgets();
