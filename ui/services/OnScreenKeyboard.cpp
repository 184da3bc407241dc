#include "OnScreenKeyboard.h"

#include "KeyboardOnBus.h"
#include "TextInputV3.h"

#include <QApplication>
#include <QDBusConnection>
#include <QLineEdit>

namespace {
const OnScreenKeyboard* g_newest = nullptr;

bool takesText(const QWidget* widget) {
    const auto* field = qobject_cast<const QLineEdit*>(widget);
    return field && !field->isReadOnly() && field->isEnabled();
}
} // namespace

OnScreenKeyboard::OnScreenKeyboard(QWidget* window)
    : QObject(window), m_window(window), m_textInput(TextInputV3::create(window)),
      m_bus(new KeyboardOnBus(QDBusConnection::sessionBus(), this)) {
    g_newest = this;
    m_settle.setSingleShot(true);
    m_settle.setInterval(0);
    connect(&m_settle, &QTimer::timeout, this, &OnScreenKeyboard::focusSettled);
    connect(qApp, &QApplication::focusChanged, &m_settle, qOverload<>(&QTimer::start));
    // The protocol binds after the registry is read, and the keyboard may
    // come to the bus after the program: each is told the field then.
    if (m_textInput)
        connect(m_textInput.get(), &TextInputV3::activeChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(m_bus, &KeyboardOnBus::presenceChanged, &m_settle, qOverload<>(&QTimer::start));
}

OnScreenKeyboard::~OnScreenKeyboard() {
    if (g_newest == this)
        g_newest = nullptr;
}

bool OnScreenKeyboard::textInputActive() const {
    return m_textInput && m_textInput->isActive();
}

QLineEdit* OnScreenKeyboard::fieldWithTheKeys() const {
    QWidget* now = QApplication::focusWidget();
    return now && now->window() == m_window && takesText(now) ? static_cast<QLineEdit*>(now) : nullptr;
}

void OnScreenKeyboard::focusSettled() {
    QLineEdit* field = fieldWithTheKeys();
    if (textInputActive()) {
        m_textInput->client().setField(field);
        return;
    }
    if (!m_bus->isPresent())
        return;
    if (field && field != m_askedFor && !m_bus->isShown())
        m_bus->setVisible(true);
    else if (!field && m_askedFor)
        m_bus->setVisible(false);
    m_askedFor = field;
}

// A press that gives a field the keys is answered when the focus settles;
// one on the field the keyboard was asked for already asks again, shown or
// not.
void OnScreenKeyboard::fieldPressed() {
    QLineEdit* field = fieldWithTheKeys();
    if (textInputActive()) {
        m_textInput->client().fieldPressed(field);
        return;
    }
    if (m_bus->isPresent() && field && field == m_askedFor)
        m_bus->setVisible(true);
}

bool OnScreenKeyboard::isShown() const {
    if (m_bus->isPresent())
        return m_bus->isShown();
    return textInputActive() && m_textInput->client().isEnabled();
}

bool OnScreenKeyboard::shownForTheWindow() {
    return g_newest && g_newest->isShown();
}
