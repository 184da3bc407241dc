#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

// The program's own icons under the style names the screens use
// ("backtoolbutton", "arrowuptoolbutton", ...), drawn in the given tint.
QIcon StyleIcon(const QString& styleLookup, const QColor& tint, int size);
