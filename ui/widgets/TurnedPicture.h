#pragma once

#include <QList>
#include <QPair>
#include <QPixmap>
#include <QRect>
#include <QTransform>

#include <vector>

class QPainter;

// A picture drawn through a transform with smooth scaling, changing exactly
// the pixels one QPainter::drawPixmap would, for less CPU:
// - in pieces no taller than Qt's raster engine draws on its own thread (a
//   taller transformed drawing is shared out to helper threads, which costs
//   more CPU in all than it saves);
// - for a turn about the vertical axis, where each column of the picture stays
//   in one column of the target, without the transparent rows above and below
//   the picture's outline (in perspective only: see perspectiveKeepingColumns).
class TurnedPicture {
public:
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return m_picture; }

    // Draws the picture at (0, 0) through `turn`, within `area`; both are in
    // the painter's coordinates before its own transform, which `turn`
    // replaces while drawing. The painter's state is kept; its clip applies.
    void draw(QPainter& painter, const QTransform& turn, const QRect& area) const;
    // The disjoint rectangles of `area` that draw() fills, in drawing order.
    QList<QRect> pieces(const QTransform& turn, const QRect& area) const;

private:
    // Rows of the picture's columns that are not transparent; none when
    // top > bottom.
    struct Rows {
        int top;
        int bottom;
    };
    Rows rowsInColumns(int first, int last) const;
    QRect outlineInColumns(const QTransform& turn, const QTransform& back, const QRect& columns,
                           const QPair<qreal, qreal>& shownColumns) const;

    QPixmap m_picture;
    std::vector<Rows> m_columns; // per pixel column of m_picture
};
