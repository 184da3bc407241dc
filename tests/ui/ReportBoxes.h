#pragma once

#include "ErrorReport.h"

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <utility>

// The program's own report box, shown as a user sees it (no test reporter):
// each box is seen once as it shows, its text kept and `look` given it, then
// closed with OK, at once or `openMs` later, as by a user who reads it first.
class ReportBoxes : public QObject {
public:
    explicit ReportBoxes(std::function<void(QMessageBox*)> look = {}, int openMs = 0)
        : m_look(std::move(look)), m_openMs(openMs) {
        setErrorReporter({});
        m_poll.callOnTimeout([this] { lookAtTheBox(); });
        m_poll.start(10);
    }

    QStringList shown; // the text of every box shown, in order

private:
    void lookAtTheBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || m_seen.contains(box))
            return;
        m_seen << box;
        shown << box->text();
        if (m_look)
            m_look(box);
        if (m_openMs > 0)
            QTimer::singleShot(m_openMs, box, [box] { box->accept(); });
        else if (box->isVisible())
            box->accept();
    }

    std::function<void(QMessageBox*)> m_look;
    int m_openMs;
    QTimer m_poll;
    QList<QPointer<QMessageBox>> m_seen;
};
