/*
 * Follows the keyboard's presence and visibility through asynchronous bus traffic. A service
 * watcher reports its coming and going, readVisible asks for the current state, and
 * propertiesChanged takes later changes. All of them end in setPresent, which emits
 * presenceChanged only when presence really changes.
 */
#include "KeyboardOnBus.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

namespace {
// Also the interface name, in the SetVisible call and in the property requests.
const QString kService = QStringLiteral("sm.puri.OSK0");
const QString kPath = QStringLiteral("/sm/puri/OSK0");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kVisible = QStringLiteral("Visible");
} // namespace

KeyboardOnBus::KeyboardOnBus(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), m_bus(bus),
      m_watcher(new QDBusServiceWatcher(
          kService, bus,
          QDBusServiceWatcher::WatchForRegistration | QDBusServiceWatcher::WatchForUnregistration, this)) {
    if (!m_bus.isConnected())
        return;
    connect(m_watcher, &QDBusServiceWatcher::serviceRegistered, this, [this] { readVisible(); });
    connect(m_watcher, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
        // Cleared before setPresent emits, so that a listener asking isShown() no longer sees the
        // old value.
        m_shown = false;
        setPresent(false);
    });
    // Matched on the path alone: naming the service would make Qt look up
    // its owner, a call that waits.
    m_bus.connect(QString(), kPath, kProperties, QStringLiteral("PropertiesChanged"), this,
                  SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
    // The watcher tells only of changes from now on; a keyboard already running is found by this
    // call.
    readVisible();
}

// Whether the keyboard is there, and whether it shows: one call, answered
// when the keyboard answers.
void KeyboardOnBus::readVisible() {
    QDBusMessage get = QDBusMessage::createMethodCall(kService, kPath, kProperties, QStringLiteral("Get"));
    get << kService << kVisible;
    auto* call = new QDBusPendingCallWatcher(m_bus.asyncCall(get), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* answered) {
        answered->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *answered;
        if (reply.isError()) {
            // Only this error proves the keyboard absent. Any other, such as a timeout, leaves the
            // last known state as it was.
            if (reply.error().type() == QDBusError::ServiceUnknown)
                setPresent(false);
            return;
        }
        m_shown = reply.value().variant().toBool();
        setPresent(true);
    });
}

void KeyboardOnBus::setVisible(bool visible) {
    if (!m_bus.isConnected())
        return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("SetVisible"));
    call << visible;
    m_bus.send(call);
}

void KeyboardOnBus::propertiesChanged(const QString& interface, const QVariantMap& changed,
                                      const QStringList& /*invalidated*/) {
    // The match names no sender, so changes of other interfaces on this path are dropped here.
    if (interface != kService || !changed.contains(kVisible))
        return;
    m_shown = changed.value(kVisible).toBool();
    setPresent(true);
}

void KeyboardOnBus::setPresent(bool present) {
    if (m_present == present)
        return;
    m_present = present;
    emit presenceChanged(present);
}
