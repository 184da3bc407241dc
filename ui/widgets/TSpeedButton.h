#pragma once

#include "Clickable.h"

#include <QColor>
#include <QToolButton>

#include <functional>

class QAction;

// Icon button: shows one of the program's style icons in a tint and runs its
// action on click (PointerClick order). A mouse press never takes the focus
// from a field; Tab reaches it, and Space or Return presses it.
class TSpeedButton : public QToolButton, public TClickable {
    Q_OBJECT
    Q_PROPERTY(QString styleLookup READ styleLookup WRITE setStyleLookup)
    Q_PROPERTY(QColor iconTintColor READ iconTintColor WRITE setIconTintColor)
public:
    explicit TSpeedButton(QWidget* parent = nullptr);

    // A click runs OnClick when set, else the action.
    std::function<void()> OnClick;
    void setAction(QAction* action) { m_action = action; }

    QString styleLookup() const { return m_styleLookup; }
    void setStyleLookup(const QString& name);
    QColor iconTintColor() const { return m_tint; }
    void setIconTintColor(const QColor& tint);
    // What a press shows under the icon while the button is down: a fill
    // with corners of `cornerRadius` design units (0: square).
    void setPressedLook(const QColor& fill, int cornerRadius);
    void dropHandlers() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    static constexpr int kIconSide = 28; // at the design size
    void updateIcon();

    QAction* m_action = nullptr;
    QString m_styleLookup;
    QColor m_tint = Qt::white;
    QColor m_pressedFill{255, 255, 255, 60};
    int m_pressedRadius = 6;
};
