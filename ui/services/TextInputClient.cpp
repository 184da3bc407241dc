#include "TextInputClient.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace {
// text-input v3's content purposes and hints (text-input-unstable-v3.xml).
constexpr quint32 kPurposeNormal = 0;
constexpr quint32 kPurposeDigits = 2;
constexpr quint32 kHintNone = 0;

int utf8Length(QStringView text) {
    return static_cast<int>(text.toUtf8().size());
}

// How many characters of `text` the `bytes` of its UTF-8 before (or after)
// `position` hold, within the text.
int charactersBefore(const QString& text, int position, quint32 bytes) {
    const QByteArray head = QStringView(text).first(position).toUtf8();
    const qsizetype taken = std::min<qsizetype>(bytes, head.size());
    return static_cast<int>(QString::fromUtf8(head.right(taken)).size());
}
int charactersAfter(const QString& text, int position, quint32 bytes) {
    const QByteArray tail = QStringView(text).sliced(position).toUtf8();
    const qsizetype taken = std::min<qsizetype>(bytes, tail.size());
    return static_cast<int>(QString::fromUtf8(tail.left(taken)).size());
}

// A key as the keyboard's own press and release of it.
void typeKey(QWidget* field, Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(field, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(field, &release);
}
} // namespace

TextInputContentType TextInputContentType::of(Qt::InputMethodHints hints) {
    if (hints.testFlag(Qt::ImhDigitsOnly))
        return {kHintNone, kPurposeDigits};
    return {kHintNone, kPurposeNormal};
}

TextInputClient::TextInputClient(QWidget* window, TextInputRequests& requests, QObject* parent)
    : QObject(parent), m_window(window), m_requests(requests) {}

void TextInputClient::setField(QLineEdit* field) {
    if (field == m_field)
        return;
    if (m_field)
        disconnect(m_field, nullptr, this, nullptr);
    m_field = field;
    if (field) {
        // The keyboard keeps the field's text and cursor: every change the
        // program or a key makes is told.
        const auto changed = [this] {
            if (m_enabled && !m_applying && sendState())
                commit();
        };
        connect(field, &QLineEdit::textChanged, this, changed);
        connect(field, &QLineEdit::cursorPositionChanged, this, changed);
        connect(field, &QLineEdit::selectionChanged, this, changed);
    }
    if (!m_entered)
        return;
    if (field)
        enableForField();
    else
        disableInput();
}

// Disabled first: an enable that follows an enable is a mere change of state
// to the compositor, which does not show a hidden keyboard again.
void TextInputClient::fieldPressed(const QLineEdit* field) {
    if (!m_entered || !field || field != m_field)
        return;
    disableInput();
    enableForField();
}

void TextInputClient::enter() {
    m_entered = true;
    m_pending = {};
    m_preedit.clear();
    if (m_field)
        enableForField();
}

// The compositor has disabled text input with the focus; it ignores
// requests until the next enter.
void TextInputClient::leave() {
    m_entered = false;
    m_pending = {};
    m_preedit.clear();
    setEnabled(false);
}

void TextInputClient::preeditString(const QString& text, int /*cursorBegin*/, int /*cursorEnd*/) {
    m_pending.preedit = text;
}

void TextInputClient::commitString(const QString& text) {
    m_pending.commit = text;
}

void TextInputClient::deleteSurroundingText(quint32 beforeBytes, quint32 afterBytes) {
    m_pending.deleteBefore = beforeBytes;
    m_pending.deleteAfter = afterBytes;
}

// The pending events are applied whatever the serial; the state is told
// again only when the compositor has seen every commit (the protocol's
// rule), and then it follows what the events made of the field.
void TextInputClient::done(quint32 serial) {
    applyPending();
    if (serial == m_commits && m_enabled && sendState())
        commit();
}

void TextInputClient::applyPending() {
    const Pending pending = std::exchange(m_pending, {});
    QLineEdit* field = m_field;
    if (!field || !m_enabled)
        return;
    m_applying = true;
    bool deletes = pending.deleteBefore != 0 || pending.deleteAfter != 0;
    if (deletes && field->hasSelectedText()) {
        // A keyboard's erase knows nothing of the selection: as the
        // Backspace key, it takes the selection alone.
        typeKey(field, Qt::Key_Backspace, QString());
        deletes = false;
    }
    // Text up to a line break is typed; the break is the Return key, which
    // confirms the entry and leaves the field.
    const qsizetype lineBreak = pending.commit.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    const QString committed = lineBreak < 0 ? pending.commit : pending.commit.first(lineBreak);
    QInputMethodEvent event(pending.preedit, {});
    if (deletes) {
        const QString text = field->text();
        const int cursor = field->cursorPosition();
        const int before = charactersBefore(text, cursor, pending.deleteBefore);
        const int after = charactersAfter(text, cursor, pending.deleteAfter);
        event.setCommitString(committed, -before, before + after);
    } else {
        event.setCommitString(committed);
    }
    if (!committed.isEmpty() || event.replacementLength() > 0 || pending.preedit != m_preedit)
        QCoreApplication::sendEvent(field, &event);
    m_preedit = pending.preedit;
    m_applying = false;
    if (lineBreak >= 0)
        typeKey(field, Qt::Key_Return, QStringLiteral("\r"));
}

void TextInputClient::enableForField() {
    m_requests.enable();
    const TextInputContentType type = TextInputContentType::of(m_field->inputMethodHints());
    m_requests.setContentType(type.hint, type.purpose);
    sendState(true);
    commit();
    setEnabled(true);
}

void TextInputClient::disableInput() {
    if (!m_enabled)
        return;
    m_requests.disable();
    commit();
    setEnabled(false);
}

bool TextInputClient::sendState(bool always) {
    QLineEdit* field = m_field;
    if (!field)
        return false;
    Told now;
    now.text = field->text();
    const int cursor = field->cursorPosition();
    const int anchor =
        field->hasSelectedText()
            ? (cursor == field->selectionStart() ? field->selectionEnd() : field->selectionStart())
            : cursor;
    now.cursor = utf8Length(QStringView(now.text).first(cursor));
    now.anchor = utf8Length(QStringView(now.text).first(anchor));
    const QRect caret = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    now.caret = QRect(field->mapTo(m_window, caret.topLeft()), caret.size());
    if (!always && now == m_told)
        return false;
    m_requests.setSurroundingText(now.text, now.cursor, now.anchor);
    m_requests.setCursorRectangle(now.caret);
    m_told = now;
    return true;
}

void TextInputClient::commit() {
    m_requests.commit();
    ++m_commits;
}

void TextInputClient::setEnabled(bool enabled) {
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged(enabled);
}
