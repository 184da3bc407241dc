#pragma once

#include "PressTraits.h"

#include <QTabBar>
#include <QTabWidget>

class TTabItem;

// The strip of a TTabControl: it changes the tab on the press.
class TTabBar : public QTabBar, public TPressTraits {
    Q_OBJECT
public:
    explicit TTabBar(QWidget* parent = nullptr);
};

// A set of pages, with a tab strip on top or none (pages chosen by code only).
class TTabControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TTabControl(QWidget* parent = nullptr);

    void setTabStripVisible(bool visible);
    void addTabItem(TTabItem* item);

    TTabItem* ActiveTab() const;
    void setActiveTab(TTabItem* item);
    int TabIndex() const { return currentIndex(); }
    void setTabIndex(int index) { setCurrentIndex(index); }
    int TabCount() const { return count(); }

private:
    int m_shownTab = -1; // the strip's current tab, for screen readers
};

// One page of a TTabControl; its text is the page's tab header.
class TTabItem : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    explicit TTabItem(QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);

private:
    friend class TTabControl;
    TTabControl* m_control = nullptr;
    QString m_text;
};
