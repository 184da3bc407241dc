#pragma once

#include "ScaledLayout.h"

#include <QMargins>
#include <QWidget>

// Lets `content` fill `box`, keeping the given margins (they stretch with the
// window).
inline void fillWith(QWidget* box, QWidget* content, const QMargins& margins = {}) {
    content->setParent(box);
    fillWithin(content, margins);
}

// A grid cell that holds `content` within margins.
inline QWidget* cellWith(QWidget* content, const QMargins& margins) {
    auto* cell = new QWidget;
    fillWith(cell, content, margins);
    return cell;
}
