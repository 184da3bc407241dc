#pragma once

class QTabBar;

// Makes a tab strip known to screen readers as a page tab list whose tabs are
// its children, the current one selected and the others selectable (Qt 6.4's
// own tab bar marks none as selected). Installed once, by the first tab
// control.
void installTabStripAccessibility();

// Tells screen readers that `current` is now the selected tab of `bar`, and
// `previous` no longer.
void announceTabChange(QTabBar* bar, int previous, int current);
