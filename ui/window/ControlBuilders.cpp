// Making the window's controls: each gets its name, its look and, for the
// translatable ones, its base text.
#include "uTarvik.h"

#include "CellLayout.h"
#include "Colors.h"
#include "ControlStyle.h"
#include "ErrorReport.h"
#include "Translatables.h"
#include "Translate.h"
#include "widgets/TBevelEffect.h"
#include "widgets/TRectangle.h"
#include "widgets/TSpeedButton.h"
#include "widgets/TText.h"

#include <QAction>
#include <QLabel>

// Builds the window's actions, labels, shapes and buttons, and gives each its object name from a
// Latin-1 string. Base texts go through translate, which registers a text together with the
// function that puts it on its control, so a refresh of m_translatables after a language change
// can show it anew. Actions and push rectangles run their window methods inside
// RunReportingErrors, as Qt does not support exceptions leaving a slot or an event handler.
QAction* TfrmTarvik::newAction(const char* name, void (TfrmTarvik::*handler)()) {
    auto* action = new QAction(ActionList1);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this,
            [this, handler] { RunReportingErrors([this, handler] { (this->*handler)(); }); });
    return action;
}

// The function passed as show is kept for later language changes, so it must hold its captures by
// value; a reference to a caller's local or parameter would dangle by then.
void TfrmTarvik::translate(QObject* element, const QString& baseText,
                           std::function<void(const QString&)> show) {
    m_translatables->add(element, baseText, std::move(show));
}

QLabel* TfrmTarvik::newLabel(QWidget* parent, const char* name, const QString& baseText, int pixelSize) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(ControlStyle::font(pixelSize));
    label->setAttribute(Qt::WA_TransparentForMouseEvents); // labels take no pointer input
    translate(label, baseText, [label](const QString& text) { label->setText(text); });
    return label;
}

// The text is shown as given and is not registered for translation, so a language change leaves it
// as it is.
TText* TfrmTarvik::newText(QWidget* parent, const char* name, const QString& text) {
    auto* shape = new TText(text, parent);
    shape->setObjectName(QString::fromLatin1(name));
    return shape;
}

TRectangle* TfrmTarvik::newRectangle(QWidget* parent, const char* name, const QColor& fill, bool stroke) {
    auto* rectangle = new TRectangle(parent);
    rectangle->setObjectName(QString::fromLatin1(name));
    rectangle->setFill(fill);
    rectangle->setStroke(stroke);
    return rectangle;
}

TSpeedButton* TfrmTarvik::newSpeedButton(QWidget* parent, const char* name, const QString& style,
                                         QAction* action, const char* spoken) {
    auto* button = new TSpeedButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setStyleLookup(style);
    button->setAction(action);
    // Only the spoken name follows the language here; the style and the action are set once.
    translate(button, QString::fromUtf8(spoken),
              [button](const QString& text) { button->setAccessibleName(text); });
    return button;
}

TRectangle* TfrmTarvik::newPushRectangle(QWidget* parent, const char* name, void (TfrmTarvik::*click)()) {
    TRectangle* rectangle = newRectangle(parent, name, Colors::YellowGreen, false);
    rectangle->setCornerRadius(15);
    rectangle->setCursor(Qt::PointingHandCursor);
    rectangle->setFocusPolicy(Qt::TabFocus); // a mouse press leaves the focus in a field
    auto* bevel = new TBevelEffect(rectangle);
    bevel->setDirection(TBevelEffect::kRestDirection);
    bevel->setSize(10);
    rectangle->setBevel(bevel);
    // Entering and pressing both show the pressed look, leaving and releasing both end it. After a
    // click the look therefore stays off, even with the pointer still inside, until the next enter
    // or press.
    rectangle->OnMouseEnter = [this](TRectangle* sender) { Rectangle19MouseEnter(sender); };
    rectangle->OnMouseLeave = [this](TRectangle* sender) { Rectangle19MouseLeave(sender); };
    // This callback receives only the mouse button, so the rectangle is captured to serve as the
    // handler's sender.
    rectangle->pointer().OnMouseDown = [this, rectangle](Qt::MouseButton) {
        Rectangle35MouseDown(rectangle);
    };
    rectangle->pointer().OnMouseUp = [this, rectangle](Qt::MouseButton) { Rectangle35MouseUp(rectangle); };
    rectangle->pointer().OnClick = [this, click] { RunReportingErrors([this, click] { (this->*click)(); }); };
    return rectangle;
}

// A push rectangle with its name centred on it (the agents' and scales' links).
TRectangle* TfrmTarvik::newNamedPushRectangle(const char* name, const char* labelName, const char* baseText,
                                              void (TfrmTarvik::*click)()) {
    // Made without a parent: the caller has to place it.
    TRectangle* button = newPushRectangle(nullptr, name, click);
    // The label ignores the pointer, so a press on the name reaches the rectangle beneath.
    QLabel* label = newLabel(button, labelName, QString::fromUtf8(baseText), 11);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    fillWith(button, label, QMargins(4, 0, 4, 0));
    return button;
}

// A figure's name for a screen reader: its row, then its column, in the
// window's language ("PELLOR Potassium Metabisulfite, dosage per 100l").
void TfrmTarvik::nameFigure(TText* cell, const char* row, const QStringList& column) {
    // Only the row is registered as base text. The column is copied into the function and its
    // parts are translated on each call, so both halves change language together: row R with parts
    // A and B gives "R, A B".
    translate(cell, QString::fromUtf8(row), [cell, column](const QString& rowText) {
        QStringList columnText;
        for (const QString& part : column)
            columnText << Translate(part);
        cell->setAccessibleName(rowText + QStringLiteral(", ") + columnText.join(u' '));
    });
}
