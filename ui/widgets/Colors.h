#pragma once

#include <QColor>

// The standard web colours the window uses.
namespace Colors {
inline const QColor ForestGreen{0x22, 0x8B, 0x22};
inline const QColor SeaGreen{0x2E, 0x8B, 0x57};
inline const QColor YellowGreen{0x9A, 0xCD, 0x32};
inline const QColor Green{0x00, 0x80, 0x00};
inline const QColor Wheat{0xF5, 0xDE, 0xB3};
inline const QColor WhiteSmoke{0xF5, 0xF5, 0xF5};
inline const QColor White{0xFF, 0xFF, 0xFF};
inline const QColor Red{0xFF, 0x00, 0x00};
} // namespace Colors
