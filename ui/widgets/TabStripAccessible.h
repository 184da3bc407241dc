#pragma once

class QTabBar;

// Makes a tab strip known to screen readers as a page tab list whose tabs are
// its children, the current one selected and the others selectable (Qt 6.4's
// own tab bar marks none as selected). Installed once, by the first tab
// control.
void installTabStripAccessibility();

// Tells screen readers that `previous` is no longer the selected tab of `bar`
// (Qt's tab bar tells only of the new one).
void announceTabChange(QTabBar* bar, int previous);
