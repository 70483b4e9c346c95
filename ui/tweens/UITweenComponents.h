#pragma once
// Registration of the UI tween components (TweenCanvasGroupAlpha, TweenSlider, TweenText,
// UIButtonScaleNew, SliderColors) with the type registry under their class names, so that screen
// templates can carry them. It also registers the engine's tweeners they build on (UITweener and its
// tweens, TweenAlpha, TweenSize, TweenVolume). Static registration would be dropped by the linker
// from the game library: call once at start-up; repeats do nothing.

void RegisterUITweenComponents();
