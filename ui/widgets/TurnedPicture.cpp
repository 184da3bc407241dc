#include "TurnedPicture.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// Qt's raster engine shares a drawing out to its helper threads from 96
// lines on.
constexpr int kPieceRows = 64;
// Narrow enough to follow a round outline, wide enough that the pieces stay few.
constexpr int kPieceColumns = 48;
// Smooth scaling reads the pixels next to where it samples.
constexpr int kSmoothingPixels = 2;

// A perspective transform keeps picture columns in target columns when
// neither the target column nor the perspective divisor depends on the
// picture row. Only a perspective is drawn in columns: Qt steps an affine
// transform along each line in fixed point from where the line starts, so
// a line cut at a piece's left edge would round differently.
bool perspectiveKeepingColumns(const QTransform& turn) {
    return turn.type() == QTransform::TxProject && turn.m21() == 0 && turn.m23() == 0;
}
} // namespace

void TurnedPicture::setPicture(const QPixmap& picture) {
    m_picture = picture;
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_columns.assign(image.width(), Rows{image.height(), -1});
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            m_columns[x].top = std::min(m_columns[x].top, y);
            m_columns[x].bottom = y;
        }
    }
}

TurnedPicture::Rows TurnedPicture::rowsInColumns(int first, int last) const {
    Rows rows{m_picture.height(), -1};
    for (int x = std::max(first, 0); x <= std::min(last, static_cast<int>(m_columns.size()) - 1); ++x) {
        rows.top = std::min(rows.top, m_columns[x].top);
        rows.bottom = std::max(rows.bottom, m_columns[x].bottom);
    }
    return rows;
}

// The part of the target columns `columns` where the picture is not
// transparent, with a margin for smoothing; empty when it is transparent
// there. A target pixel outside it samples, at its centre, a picture row
// outside the outline rows of the picture columns it maps to (and of their
// neighbours), so only transparent pixels, which leave the target as it is.
// `shownColumns` is where the picture (with that margin) lands: only there
// does the inverse transform lead back into the picture.
QRect TurnedPicture::outlineInColumns(const QTransform& turn, const QTransform& back, const QRect& columns,
                                      const QPair<qreal, qreal>& shownColumns) const {
    const qreal left = std::max<qreal>(columns.left(), shownColumns.first);
    const qreal right = std::min<qreal>(columns.right() + 1, shownColumns.second);
    if (left >= right)
        return {};
    const qreal ratio = m_picture.devicePixelRatio();
    const qreal y = columns.center().y();
    const qreal u1 = back.map(QPointF(left, y)).x() * ratio;
    const qreal u2 = back.map(QPointF(right, y)).x() * ratio;
    // Columns beyond these are outside the picture and what smoothing reads of it.
    const int first =
        std::max(static_cast<int>(std::floor(std::min(u1, u2))) - kSmoothingPixels, -kSmoothingPixels);
    const int last = std::min(static_cast<int>(std::ceil(std::max(u1, u2))) + kSmoothingPixels,
                              static_cast<int>(m_columns.size()) - 1 + kSmoothingPixels);
    const Rows rows = rowsInColumns(first, last);
    if (rows.top > rows.bottom)
        return {};
    const QRectF shown(QPointF(first, rows.top - kSmoothingPixels) / ratio,
                       QPointF(last + 1, rows.bottom + 1 + kSmoothingPixels) / ratio);
    return columns & turn.mapRect(shown).toAlignedRect().adjusted(-1, -1, 1, 1);
}

QList<QRect> TurnedPicture::pieces(const QTransform& turn, const QRect& area) const {
    // The picture with a margin beyond every column and row a strip maps
    // (outlineInColumns); it must lie wholly in front of the viewer, where
    // the target column grows steadily with the picture column.
    const qreal margin = (kSmoothingPixels + 2) / m_picture.devicePixelRatio();
    const QRectF padded =
        QRectF(QPointF(0, 0), m_picture.deviceIndependentSize()).adjusted(-margin, -margin, margin, margin);
    const auto inFront = [&turn](qreal u) { return turn.m13() * u + turn.m33() > 0; };
    bool invertible = false;
    const QTransform back = turn.inverted(&invertible);
    const bool byColumns = invertible && perspectiveKeepingColumns(turn) && !m_columns.empty() &&
                           inFront(padded.left()) && inFront(padded.right());
    QPair<qreal, qreal> shownColumns;
    if (byColumns) {
        const qreal leftEdge = turn.map(QPointF(padded.left(), 0)).x();
        const qreal rightEdge = turn.map(QPointF(padded.right(), 0)).x();
        shownColumns = {std::min(leftEdge, rightEdge), std::max(leftEdge, rightEdge)};
    }

    QList<QRect> pieces;
    const int stripWidth = byColumns ? kPieceColumns : std::max(area.width(), 1);
    for (int left = area.left(); left <= area.right(); left += stripWidth) {
        QRect strip(left, area.top(), std::min(stripWidth, area.right() + 1 - left), area.height());
        if (byColumns)
            strip = outlineInColumns(turn, back, strip, shownColumns);
        for (int top = strip.top(); top <= strip.bottom(); top += kPieceRows)
            pieces.append(
                QRect(strip.left(), top, strip.width(), std::min(kPieceRows, strip.bottom() + 1 - top)));
    }
    return pieces;
}

void TurnedPicture::draw(QPainter& painter, const QTransform& turn, const QRect& area) const {
    if (m_picture.isNull())
        return;
    for (const QRect& piece : pieces(turn, area)) {
        painter.save();
        painter.resetTransform();
        painter.setClipRect(piece, Qt::IntersectClip);
        painter.setTransform(turn);
        painter.drawPixmap(QPointF(0, 0), m_picture);
        painter.restore();
    }
}
