#pragma once
// Registration of the focus navigation's components (FocusRoot, FocusFinger, the back, menu and home
// targets, DisableOnFocusable, EnableOnFocusable, FocusItem and its variants, the scroll-view
// helpers) with their template fields. The manager and its key poller are made at run time and take
// no template fields. Call once at start-up; repeats do nothing.

void RegisterFocusTypes();
