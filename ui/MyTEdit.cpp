#include "MyTEdit.h"

#include "ErrorReport.h"
#include "FlagGuard.h"
#include "PressClock.h"
#include "ScaledLayout.h"
#include "StretchedPanelStyle.h"

#include <QFocusEvent>
#include <QHideEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFrame>
#include <QValidator>

#include <algorithm>
#include <utility>

namespace {
// Strips what the field does not accept instead of refusing the whole edit,
// so that typing, pasting and insert() all keep the accepted characters.
class CharacterFilter : public QValidator {
public:
    explicit CharacterFilter(const TEdit* edit) : QValidator(const_cast<TEdit*>(edit)), m_edit(edit) {}

    State validate(QString& input, int& position) const override {
        const QString kept = m_edit->filtered(input, before);
        if (kept.size() != input.size()) {
            // The characters kept before the cursor are a prefix of what is kept.
            int dropped = 0;
            for (int i = 0, k = 0; i < position && i < input.size(); ++i) {
                if (k < kept.size() && kept[k] == input[i])
                    ++k;
                else
                    ++dropped;
            }
            position -= dropped;
            input = kept;
        }
        return Acceptable;
    }

    // The text the edit replaces: QLineEdit holds the new one already.
    QString before;

private:
    const TEdit* m_edit;
};
} // namespace

namespace {
// QLineEdit keeps 2 px between its frame and the text on either side, and
// 1 px above and below; the field gives the sides to the text, so that its
// whole prompt shows in the narrow SO2 box at the design size.
constexpr int kLineEditSide = 2;
constexpr int kLineEditTop = 1;
constexpr int kDesignSideMargin = -kLineEditSide;
} // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    StretchedPanelStyle::apply(this);
    setTextMargins(kDesignSideMargin, 0, kDesignSideMargin, 0);
    auto* filter = new CharacterFilter(this);
    setValidator(filter);
    connect(this, &QLineEdit::textChanged, filter, [filter](const QString& text) { filter->before = text; });
    connect(this, &QLineEdit::textEdited, this, [this] { m_userChanged = true; });
}

void TEdit::setFilterChar(const QString& characters, const QString& oneOf) {
    m_filter = characters;
    m_oneOf = oneOf;
    QLineEdit::setText(filtered(text()));
}

// An edit replaces one stretch of `before`: what `text` shares with it at
// either end was there already, so a `oneOf` character there was the first.
QString TEdit::filtered(const QString& text, const QString& before) const {
    qsizetype prefix = 0;
    while (prefix < text.size() && prefix < before.size() && text[prefix] == before[prefix])
        ++prefix;
    qsizetype suffix = 0;
    const qsizetype shared = std::min(text.size(), before.size()) - prefix;
    while (suffix < shared && text[text.size() - 1 - suffix] == before[before.size() - 1 - suffix])
        ++suffix;
    const qsizetype insertedEnd = text.size() - suffix;
    bool haveOne = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if ((i < prefix || i >= insertedEnd) && m_oneOf.contains(text[i]))
            haveOne = true;
    }

    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!m_filter.isEmpty() && !m_filter.contains(c))
            continue;
        if (m_oneOf.contains(c)) {
            const bool inserted = i >= prefix && i < insertedEnd;
            if (inserted && haveOne)
                continue;
            haveOne = true;
        }
        kept += c;
    }
    return kept;
}

QString TEdit::validated(const QString& text) {
    QString result = text;
    if (OnValidate) {
        FlagGuard validating(m_validating);
        OnValidate(this, result);
    }
    return filtered(result);
}

void TEdit::setText(const QString& text) {
    const QString value = filtered(text);
    if (value == QLineEdit::text() && !m_userChanged)
        return;
    if (m_validating) {
        QLineEdit::setText(value);
        return;
    }
    const QString result = validated(value); // an error leaves the field as it was
    QLineEdit::setText(result);
    m_userChanged = false;
}

void TEdit::validateEntry() {
    if (m_validating || !m_userChanged)
        return;
    const QString result = validated(QLineEdit::text());
    m_userChanged = false;
    if (result != QLineEdit::text())
        QLineEdit::setText(result);
}

void TEdit::confirmByUser() {
    if (m_validating)
        return;
    RunReportingErrors([this] {
        const QString result = validated(QLineEdit::text());
        m_userChanged = false;
        if (result != QLineEdit::text())
            QLineEdit::setText(result);
    });
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        confirmByUser();
        if (!m_userChanged)
            clearFocus(); // confirmed: the entry is done
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// A finger cannot place a caret between digits the way a pointer can: a tap
// that gives the field the keys selects its whole text, ready to be typed
// over. A tap in the field that has them already places the caret.
void TEdit::focusInEvent(QFocusEvent* event) {
    m_focusByPress = event->reason() == Qt::MouseFocusReason;
    QLineEdit::focusInEvent(event);
}

void TEdit::mousePressEvent(QMouseEvent* event) {
    const bool focusByThisPress = std::exchange(m_focusByPress, false);
    QLineEdit::mousePressEvent(event);
    m_selectOnRelease = focusByThisPress && fromAFinger(*event);
    emit pressed();
}

void TEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (std::exchange(m_selectOnRelease, false))
        selectAll();
}

void TEdit::focusOutEvent(QFocusEvent* event) {
    // A context menu takes the focus only for a moment, and a shown error
    // report must not validate (and report) again. A field hidden with its
    // page had its entry taken by what left the page. Nor has the user left
    // the field when the window is left, minimised or closed: the entry
    // stays as typed, and is taken when the user confirms it back in the
    // window (Return, a press elsewhere, leaving the page); a report now
    // would show over whatever the user went to.
    const bool hidden = !isVisibleTo(window());
    const bool windowLeft = event->reason() == Qt::ActiveWindowFocusReason || !window()->isVisible();
    if (m_userChanged && !hidden && !windowLeft && event->reason() != Qt::PopupFocusReason &&
        !IsReportingError())
        confirmByUser();
    QLineEdit::focusOutEvent(event);
}

// A page that is left hides the field with it (its entry taken already); a
// spontaneous hide (the window minimised) keeps the focus where it is.
void TEdit::hideEvent(QHideEvent* event) {
    QLineEdit::hideEvent(event);
    if (!event->spontaneous() && hasFocus())
        clearFocus();
}

// Stretched, the space between the frame and the text stretches with the
// field: the style's frame width and QLineEdit's own margins keep their
// pixels (the frame is drawn stretched, StretchedPanelStyle), so the text
// margins make up the rest.
void TEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    const QSizeF factors = TScaledLayout::factorsOf(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    const int side = frame + kLineEditSide;
    const int sideMargin = qRound((side + kDesignSideMargin) * factors.width()) - side;
    const int topMargin = 0;
    const QMargins margins(sideMargin, topMargin, sideMargin, topMargin);
    if (textMargins() != margins)
        setTextMargins(margins);
}

QVariant TEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImEnterKeyType)
        return Qt::EnterKeyDone;
    return QLineEdit::inputMethodQuery(query);
}
