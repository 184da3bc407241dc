/*
 * Filters the events of watched pages and clears the focus from inside one as it hides.
 */
#include "HiddenPageFocus.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

void HiddenPageFocus::watch(QWidget* page) {
    page->installEventFilter(this);
}

bool HiddenPageFocus::eventFilter(QObject* watched, QEvent* event) {
    // A spontaneous hide comes from the window system, as on minimising; the focus stays then.
    if (event->type() == QEvent::Hide && !event->spontaneous()) {
        auto* page = static_cast<QWidget*>(watched);
        QWidget* focused = QApplication::focusWidget();
        if (focused && page->isAncestorOf(focused))
            focused->clearFocus();
    }
    return false;
}
