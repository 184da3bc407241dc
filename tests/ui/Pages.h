#pragma once

// The window's pages for the tests: which one shows, how a user opens it, and
// the controls a user operates on it, in reading order (the Tab order).
#include "WindowFixture.h"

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

// The controls of a page in reading order, as they take the Tab focus.
inline QList<QWidget*> readingOrder(const TfrmTarvik& w, Page page) {
    const QList<QWidget*> header = {w.btnBack, w.TabControl3->tabBar()};
    switch (page) {
    case StartPage:
        return {w.SpeedButton12, w.Rectangle15};
    case So2Tab:
        return header + QList<QWidget*>{w.Edit1,       w.SpeedButton9, w.SpeedButton7, w.SpeedButton8,
                                        w.Rectangle19, w.Rectangle20,  w.Rectangle21,  w.Rectangle22,
                                        w.Rectangle23, w.Rectangle24,  w.Button4};
    case MustWeightTab:
        return header + QList<QWidget*>{w.ComboBox1,     w.edtSugar,    w.SpeedButton15, w.SpeedButton13,
                                        w.SpeedButton14, w.Rectangle35, w.Rectangle36,   w.Rectangle37,
                                        w.Rectangle38,   w.Rectangle39, w.Rectangle40,   w.Button3};
    case AboutPage:
        return {w.SpeedButton11, w.Button2, w.btnCall, w.Button1};
    }
    return {};
}

Q_DECLARE_METATYPE(Page)
