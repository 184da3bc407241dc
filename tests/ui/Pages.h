#pragma once

// The window's pages for the tests: which one shows, how a user opens it, and
// the controls a user operates on it, in reading order as laid out.
#include "WindowFixture.h"

#include <algorithm>

enum Page { StartPage, So2Tab, MustWeightTab, AboutPage };

inline Page shownPage(const TfrmTarvik& window) {
    if (window.layMain->isVisible()) {
        Q_ASSERT(!window.TabControl1->isVisible()); // never both
        return StartPage;
    }
    if (window.TabControl1->ActiveTab() == window.TabItem999)
        return AboutPage;
    return window.TabControl3->ActiveTab() == window.TabItem31 ? So2Tab : MustWeightTab;
}

inline void openPage(WindowFixture& f, Page page) {
    if (page == AboutPage)
        f.click(f.window->SpeedButton12);
    else if (page != StartPage)
        f.openCalculator(page == MustWeightTab);
    QCOMPARE(shownPage(*f.window), page);
}

// The controls a user can reach with Tab on the page in view, in reading
// order as they are laid out: rows top to bottom (controls whose heights
// overlap stand in one row), each row left to right.
inline QList<QWidget*> readingOrder(const TfrmTarvik& w, Page page) {
    Q_ASSERT(shownPage(w) == page);
    (void)page;
    QList<QWidget*> controls;
    for (QWidget* control : w.findChildren<QWidget*>()) {
        if (control->isVisible() && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus))
            controls << control;
    }
    const auto box = [&w](const QWidget* control) {
        return QRect(control->mapTo(&w, QPoint(0, 0)), control->size());
    };
    std::sort(controls.begin(), controls.end(), [&](const QWidget* a, const QWidget* b) {
        const QRect ra = box(a);
        const QRect rb = box(b);
        const bool oneRow = ra.top() < rb.bottom() && rb.top() < ra.bottom();
        return oneRow ? ra.left() < rb.left() : ra.top() < rb.top();
    });
    return controls;
}

Q_DECLARE_METATYPE(Page)
