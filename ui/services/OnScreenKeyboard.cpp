#include "OnScreenKeyboard.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QLineEdit>

namespace {
const QString kService = QStringLiteral("sm.puri.OSK0");
const QString kPath = QStringLiteral("/sm/puri/OSK0");

bool keyboardOnTheBus() {
    const QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(kService);
}

bool takesText(const QWidget* widget) {
    const auto* field = qobject_cast<const QLineEdit*>(widget);
    return field && !field->isReadOnly() && field->isEnabled();
}
} // namespace

OnScreenKeyboard::OnScreenKeyboard(QWidget* window) : QObject(window), m_window(window) {
    m_settle.setSingleShot(true);
    m_settle.setInterval(0);
    connect(&m_settle, &QTimer::timeout, this, &OnScreenKeyboard::focusSettled);
    connect(qApp, &QApplication::focusChanged, &m_settle, qOverload<>(&QTimer::start));
}

void OnScreenKeyboard::focusSettled() {
    const QWidget* now = QApplication::focusWidget();
    const bool fieldHasKeys = now && now->window() == m_window && takesText(now);
    if (fieldHasKeys == m_asked)
        return;
    if (!keyboardOnTheBus())
        return;
    request(fieldHasKeys);
}

// Sent without waiting for the answer: the keyboard is another process, and
// typing must not wait for it.
void OnScreenKeyboard::request(bool visible) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("SetVisible"));
    call << visible;
    QDBusConnection::sessionBus().send(call);
    m_asked = visible;
}

bool OnScreenKeyboard::isShown() {
    if (!keyboardOnTheBus())
        return false;
    QDBusMessage get = QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << kService << QStringLiteral("Visible");
    const QDBusReply<QDBusVariant> reply = QDBusConnection::sessionBus().call(get, QDBus::Block, 500);
    return reply.isValid() && reply.value().variant().toBool();
}
