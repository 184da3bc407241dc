#pragma once

// Makes the push rectangles (a TRectangle that takes the Tab focus) known to
// screen readers as push buttons, named by their label, whose press action
// clicks them. Installed once, by the first TRectangle.
void installPushAccessibility();
