#include "TTabControl.h"

#include <QTabBar>

TTabControl::TTabControl(QWidget* parent) : QTabWidget(parent) {
    setDocumentMode(true);
    tabBar()->setExpanding(true);
    tabBar()->setElideMode(Qt::ElideNone);
    tabBar()->setDrawBase(false);
}

void TTabControl::setTabStripVisible(bool visible) {
    tabBar()->setVisible(visible);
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
