#pragma once

#include "PressTraits.h"

#include <QComboBox>
#include <QStyleOptionComboBox>

// The scale chooser's drop-down box. The wheel changes the choice only while
// the box has the keyboard focus (a wheel over the page scrolls nothing and
// must not convert the reading in passing); the closed box elides a long item
// with "…" at the end; the opened list stays within the window.
class TComboBox : public QComboBox, public TPressTraits {
    Q_OBJECT
public:
    explicit TComboBox(QWidget* parent = nullptr);

    void showPopup() override;
    // The chosen item's text as the closed box shows it.
    QString shownText() const;

protected:
    QStyleOptionComboBox drawnOption() const;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
