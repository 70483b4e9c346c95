#pragma once
// Registration of the UI controls: Selectable, Button, Toggle, ToggleGroup, Slider, ScrollRect and
// InputField with their fields in the type registry (events as binding arrays, see UIEvent.h;
// enums by name; colour and scale blocks as objects of their members), their no-argument methods,
// and the one-argument methods that event bindings may call (UIMethodRegistry): GameObject.SetActive,
// Behaviour.SetEnabled, Selectable.SetInteractable, Toggle.SetIsOn, Slider.SetValue and
// SetNormalizedValue, ScrollRect.SetHorizontalNormalizedPosition / SetVerticalNormalizedPosition /
// SetNormalizedPosition, InputField.SetText, Text.SetText, Image.SetFillAmount, Graphic.SetColor.
// RegisterUITypes calls it; repeats do nothing.
namespace engine {

void RegisterUIControlTypes();

}  // namespace engine
