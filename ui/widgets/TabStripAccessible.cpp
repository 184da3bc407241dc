/*
 * Presents a tab bar to screen readers as a page tab list with one child interface per tab. Qt
 * gets the strip from the factory; the strip makes a tab's interface when it is first asked for
 * and finds it again by index. The tabs keep no copy of text, state or place but read the bar at
 * each query, and announceTabChange tells readers when to ask again.
 */
#include "TabStripAccessible.h"

#include "AccessibleFactory.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QTabBar>

namespace {
// One tab: not an object of its own, so its interface is registered with
// QAccessible by the strip that hands it out.
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TabAccessible(QTabBar* bar, int index) : m_bar(bar), m_index(index) {}

    // m_bar turns null by itself when the bar is destroyed, and an index can outlive its tab: with
    // two tabs left, index 2 is invalid, as 2 < 2 fails.
    bool isValid() const override { return m_bar && m_index < m_bar->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_bar ? m_bar->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_bar); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        if (!isValid() || kind != QAccessible::Name)
            return {};
        return m_bar->tabText(m_index);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid())
            return state;
        const bool current = m_index == m_bar->currentIndex();
        state.focusable = true;
        state.selectable = true;
        state.selected = current;
        state.focused = current && m_bar->hasFocus();
        state.invisible = !m_bar->isVisible();
        state.disabled = !m_bar->isTabEnabled(m_index);
        return state;
    }
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect tab = m_bar->tabRect(m_index);
        // tabRect is in the bar's coordinates, but readers need the screen's: a tab at (187, 0) in
        // a bar at (100, 200) is reported at (287, 200).
        return {m_bar->mapToGlobal(tab.topLeft()), tab.size()};
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The action base has an address of its own within the object, so the cast must come
        // before the pointer turns into void*.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction() && isValid())
            m_bar->setCurrentIndex(m_index);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    int index() const { return m_index; }

private:
    QPointer<QTabBar> m_bar;
    int m_index;
};

class TabStripAccessible : public QAccessibleWidget {
public:
    explicit TabStripAccessible(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
    ~TabStripAccessible() override {
        // The tabs return no object(), so no object's destruction would make QAccessible drop
        // them; they have to be released by id here.
        for (const QAccessible::Id id : std::as_const(m_tabs))
            QAccessible::deleteAccessibleInterface(id);
    }

    // The tabs only: the strip's scroll buttons are no pages.
    int childCount() const override { return bar()->count(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= bar()->count())
            return nullptr;
        if (const auto known = m_tabs.constFind(index); known != m_tabs.constEnd())
            return QAccessible::accessibleInterface(*known);
        auto* tab = new TabAccessible(bar(), index);
        m_tabs.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* tab = dynamic_cast<const TabAccessible*>(child);
        // Asking the tab for its parent leads to its own bar's interface, so a tab of another
        // strip gives -1, as does null.
        return tab && tab->parent() == this ? tab->index() : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Where no tab lies, tabAt gives -1, which child() answers with null.
        return child(bar()->tabAt(bar()->mapFromGlobal(QPoint(x, y))));
    }

private:
    QTabBar* bar() const { return static_cast<QTabBar*>(widget()); }
    // Keyed by position, not by page: after a tab is moved or removed, an interface speaks for
    // whichever tab now has its index.
    mutable QHash<int, QAccessible::Id> m_tabs;
};

QAccessibleInterface* tabStripFactory(const QString& className, QObject* object) {
    // Qt asks with the object's class name, then with those of its bases, so subclasses of QTabBar
    // arrive here too.
    if (className != QLatin1String("QTabBar"))
        return nullptr;
    return new TabStripAccessible(static_cast<QTabBar*>(object));
}
} // namespace

void installTabStripAccessibility() {
    installAccessibleFactoryOnce<tabStripFactory>();
}

void announceTabChange(QTabBar* bar, int previous, int current) {
    for (const int tab : {previous, current}) {
        if (tab < 0 || tab >= bar->count())
            continue;
        QAccessibleEvent selection(bar, QAccessible::Selection);
        // The index leads the reader to the tab through child(), whose state() is read live, so
        // the bar must have switched before this is sent.
        selection.setChild(tab);
        QAccessible::updateAccessibility(&selection);
    }
}
