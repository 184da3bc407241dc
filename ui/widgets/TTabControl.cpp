#include "TTabControl.h"

#include "TabStripAccessible.h"

#include <QToolButton>

TTabBar::TTabBar(QWidget* parent) : QTabBar(parent) {
    setPressTraits(ActsOnPress);
}

TTabControl::TTabControl(QWidget* parent) : QTabWidget(parent) {
    setTabBar(new TTabBar(this));
    setDocumentMode(true);
    tabBar()->setExpanding(true);
    tabBar()->setElideMode(Qt::ElideNone);
    tabBar()->setDrawBase(false);
    // The strip is the one Tab stop (its arrows change the tab): neither the
    // control, whose focus policy would pass on to the strip, nor the
    // strip's hidden scroll buttons.
    setFocusPolicy(Qt::NoFocus);
    tabBar()->setFocusPolicy(Qt::TabFocus);
    for (QWidget* scroll : tabBar()->findChildren<QToolButton*>())
        scroll->setFocusPolicy(Qt::NoFocus);
    installTabStripAccessibility();
    connect(tabBar(), &QTabBar::currentChanged, this, [this](int current) {
        announceTabChange(tabBar(), m_shownTab, current);
        m_shownTab = current;
    });
}

// A strip that is not shown takes no part in the Tab order either.
void TTabControl::setTabStripVisible(bool visible) {
    tabBar()->setVisible(visible);
    tabBar()->setFocusPolicy(visible ? Qt::TabFocus : Qt::NoFocus);
}

void TTabControl::addTabItem(TTabItem* item) {
    item->m_control = this;
    addTab(item, item->text());
}

TTabItem* TTabControl::ActiveTab() const {
    return qobject_cast<TTabItem*>(currentWidget());
}

void TTabControl::setActiveTab(TTabItem* item) {
    setCurrentWidget(item);
}

TTabItem::TTabItem(QWidget* parent) : QWidget(parent) {}

void TTabItem::setText(const QString& text) {
    m_text = text;
    if (m_control) {
        const int index = m_control->indexOf(this);
        if (index >= 0)
            m_control->setTabText(index, text);
    }
}
