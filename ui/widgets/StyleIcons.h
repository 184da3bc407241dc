#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

// The program's own icons under the style names the screens use
// ("backtoolbutton", "arrowuptoolbutton", ...), drawn in the given tint,
// stretched to whatever size they are shown at.
QIcon StyleIcon(const QString& styleLookup, const QColor& tint);
