#pragma once

#include <QMargins>
#include <QVBoxLayout>
#include <QWidget>

// Lets `content` fill `box`, keeping the given margins.
inline void fillWith(QWidget* box, QWidget* content, const QMargins& margins = {}) {
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(margins);
    layout->setSpacing(0);
    layout->addWidget(content);
}

// A grid cell that holds `content` within margins.
inline QWidget* cellWith(QWidget* content, const QMargins& margins) {
    auto* cell = new QWidget;
    fillWith(cell, content, margins);
    return cell;
}
