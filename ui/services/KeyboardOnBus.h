#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QVariantMap>

class QDBusServiceWatcher;

// Phosh's on-screen keyboard (squeekboard) on the session bus, at
// sm.puri.OSK0: asked to show or hide with SetVisible, its Visible property
// read once it appears and then kept from its PropertiesChanged. Nothing
// waits on the bus: the keyboard is another process, which may answer late
// or not at all, and the window must not wait for it.
class KeyboardOnBus : public QObject {
    Q_OBJECT
public:
    explicit KeyboardOnBus(const QDBusConnection& bus = QDBusConnection::sessionBus(),
                           QObject* parent = nullptr);

    // Someone answers at sm.puri.OSK0, as far as the bus has told.
    bool isPresent() const { return m_present; }
    // The keyboard's last word on whether it shows.
    bool isShown() const { return m_shown; }
    // Sent without waiting for an answer.
    void setVisible(bool visible);

signals:
    void presenceChanged(bool present);

private slots:
    void propertiesChanged(const QString& interface, const QVariantMap& changed,
                           const QStringList& invalidated);

private:
    void readVisible();
    void setPresent(bool present);

    QDBusConnection m_bus;
    QDBusServiceWatcher* m_watcher;
    bool m_present = false;
    bool m_shown = false;
};
