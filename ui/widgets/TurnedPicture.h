#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QRect>
#include <QTransform>

#include <vector>

class QPainter;
namespace ColumnMix {
struct Over;
}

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

    // Fills `area` with an opaque `background` and draws the picture over it
    // through `turn`, as draw() after a fill would, each channel of each pixel
    // within 2 of it. A turn about the vertical axis is drawn a column at a
    // time, in device pixels: each device column is one column of the
    // picture (smoothed with its neighbour) scaled vertically by one factor,
    // so no pixel needs the division and the general sampling of Qt's
    // perspective drawing, and the transparent rows above and below the
    // outline cost nothing; the result goes to the device in one plain copy.
    // That holds at any device pixel ratio and stretch, as long as the
    // painter (its world transform aside, which `turn` replaces) only scales
    // and shifts; other transforms take the way of draw().
    void drawOnBackground(QPainter& painter, const QTransform& turn, const QRect& area,
                          const QColor& background) const;
    // Whether drawOnBackground goes by columns for this painter and turn.
    bool drawsInColumns(const QPainter& painter, const QTransform& turn) const;

private:
    // Rows of the picture's columns that are not transparent; none when
    // top > bottom.
    struct Rows {
        int top;
        int bottom;
    };
    // Where the turned picture's pixels go: `parts` of it, in device pixels.
    struct Frame {
        quint32* pixels = nullptr; // the pixel at `origin`
        QPoint origin;
        qsizetype stride = 0; // pixels from one row to the next
        QList<QRect> parts;
        bool direct = false; // the painter's own image
        quint32* at(int x, int y) const { return pixels + (y - origin.y()) * stride + (x - origin.x()); }
        void fill(quint32 ground) const;
    };
    // How a device column shows the picture: target rows `first` to `last`
    // sample the picture (none when first > last), the first at row and
    // fraction `fy` (32.32 fixed point), each next `fdy` further down, in
    // picture columns `left` and `right` mixed by `distx` 256ths, whose
    // pixels beyond `rows` are transparent.
    struct Run {
        int first = 0;
        int last = -1;
        qint64 fy = 0;
        qint64 fdy = 0;
        int left = 0;
        int right = 0;
        int distx = 0;
        Rows rows{0, -1};
        // Where target row `row` samples.
        qint64 fyAt(int row) const { return fy + (row - first) * fdy; }
    };
    Frame frameFor(QPainter& painter, const QRect& target) const;
    void layOutColumns() const;
    Run runOfColumn(int x, const QTransform& back, const QRect& target) const;
    void smoothColumn(const Run& run, int top, int bottom, quint32* column) const;
    void drawColumn(const Run& run, const Frame& frame, int x, int top, int bottom,
                    const ColumnMix::Over& over) const;
    void drawFourColumns(const QTransform& back, const QRect& target, const Frame& frame, int x, int top,
                         int bottom, const ColumnMix::Over& over) const;
    Rows rowsInColumns(int first, int last) const;
    QTransform pictureToDevice(const QTransform& turn, const QTransform& device) const;
    QRect outlineInColumns(const QTransform& turn, const QTransform& back, const QRect& columns,
                           const QPair<qreal, qreal>& shownColumns) const;

    QPixmap m_picture;
    QImage m_image;                      // its premultiplied pixels
    mutable std::vector<Rows> m_columns; // per pixel column of m_picture; none until laid out
    // The picture's premultiplied pixels, column after column.
    mutable std::vector<quint32> m_byColumns;
    bool m_transparentBorder = false;
    mutable std::vector<quint32> m_frame; // what drawOnBackground hands to the painter
    // A column of the picture smoothed across, with a row above and below;
    // four of them side by side for drawFourColumns.
    mutable std::vector<quint32> m_column;
    mutable std::vector<quint32> m_four;
};
