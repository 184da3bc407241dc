#include "TurnedPicture.h"

#include "ColumnMix.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <array>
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

// The picture's columns are laid out when a turn first needs them: the
// unturned picture (the first frames, at start-up) is drawn without them.
void TurnedPicture::setPicture(const QPixmap& picture) {
    m_picture = picture;
    m_image = picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_columns.clear();
    m_byColumns.clear();
    const QImage& image = m_image;
    m_transparentBorder = !image.isNull();
    for (int x = 0; x < image.width(); ++x) {
        if (qAlpha(image.pixel(x, 0)) != 0 || qAlpha(image.pixel(x, image.height() - 1)) != 0)
            m_transparentBorder = false;
    }
    for (int y = 0; y < image.height(); ++y) {
        if (qAlpha(image.pixel(0, y)) != 0 || qAlpha(image.pixel(image.width() - 1, y)) != 0)
            m_transparentBorder = false;
    }
}

void TurnedPicture::layOutColumns() const {
    if (!m_columns.empty() || m_image.isNull())
        return;
    const QImage& image = m_image;
    m_columns.assign(image.width(), Rows{image.height(), -1});
    m_byColumns.assign(std::size_t(image.width()) * image.height(), 0);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            m_byColumns[std::size_t(x) * image.height() + y] = line[x];
            if (qAlpha(line[x]) == 0)
                continue;
            m_columns[x].top = std::min(m_columns[x].top, y);
            m_columns[x].bottom = y;
        }
    }
    m_column.assign(std::size_t(image.height()) + 2, 0);
    m_four.assign(4 * (std::size_t(image.height()) + 2), 0);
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
    if (invertible && perspectiveKeepingColumns(turn))
        layOutColumns();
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

namespace {
// Where the painter's own coordinates (its world transform left out, as
// `turn` replaces it) land in device pixels: the device pixel ratio and the
// widget's place in its window.
QTransform toDevicePixels(const QPainter& painter) {
    return painter.worldTransform().inverted() * painter.deviceTransform();
}
} // namespace

// Picture pixels to device pixels: the picture's own pixel ratio undone, the
// turn, then the painter's device pixel ratio and offset.
QTransform TurnedPicture::pictureToDevice(const QTransform& turn, const QTransform& device) const {
    const qreal ratio = m_picture.devicePixelRatio();
    return QTransform::fromScale(1 / ratio, 1 / ratio) * turn * device;
}

// Columns are drawn where Qt's drawing is matched: a painter that only
// scales and shifts (any device pixel ratio, a stretch), so the turn still
// keeps each device column in one picture column (a plain shift Qt copies
// unsmoothed); a picture whose outermost rows and columns are transparent
// (where Qt's filling of the turned outline rounds its edges otherwise, and
// a pixel more or less of it shows nothing); and a picture not seen so
// nearly edge on that it is narrower than a pixel or two.
bool TurnedPicture::drawsInColumns(const QPainter& painter, const QTransform& turn) const {
    if (!m_transparentBorder || !painter.device())
        return false;
    const QTransform device = toDevicePixels(painter);
    if (device.type() > QTransform::TxScale || device.m11() <= 0 || device.m22() <= 0)
        return false;
    const QTransform full = pictureToDevice(turn, device);
    const bool keepsColumns =
        perspectiveKeepingColumns(full) || (full.type() == QTransform::TxScale && full.m11() != 0);
    if (!keepsColumns)
        return false;
    const qreal width = m_picture.width();
    const qreal middle = m_picture.height() / 2.0;
    const auto inFront = [&full](qreal u) { return full.m13() * u + full.m33() > 0; };
    const qreal left = full.map(QPointF(0, middle)).x();
    const qreal right = full.map(QPointF(width, middle)).x();
    return inFront(0) && inFront(width) && std::abs(right - left) >= 2;
}

// Where drawOnBackground puts its pixels, in device pixels: straight into
// the image the painter draws on where that is plain (Qt's raster engine on
// a window's backing store or an image of 32-bit pixels, no clip of the
// painter's own, nothing blended), within what the paint may touch (its
// system clip); otherwise into a frame of its own, copied to the painter
// after.
TurnedPicture::Frame TurnedPicture::frameFor(QPainter& painter, const QRect& target) const {
    QPaintEngine* engine = painter.paintEngine();
    QImage* image = nullptr;
    if (engine && engine->type() == QPaintEngine::Raster && engine->paintDevice() &&
        engine->paintDevice()->devType() == QInternal::Image && !painter.hasClipping() &&
        painter.opacity() == 1 && painter.compositionMode() == QPainter::CompositionMode_SourceOver)
        image = static_cast<QImage*>(engine->paintDevice());
    if (image &&
        (image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32_Premultiplied)) {
        Frame frame;
        frame.direct = true;
        frame.origin = image->rect().topLeft();
        frame.pixels = reinterpret_cast<quint32*>(image->bits());
        frame.stride = image->bytesPerLine() / qsizetype(sizeof(quint32));
        const QRegion clip = engine->systemClip().isEmpty() ? QRegion(image->rect()) : engine->systemClip();
        for (const QRect& part : clip& target & image->rect())
            frame.parts.append(part);
        return frame;
    }
    // Its memory is kept from frame to frame: the turned picture's area
    // changes every frame, and fresh memory each time costs the system's
    // page faults.
    const std::size_t pixels = std::size_t(target.width()) * target.height();
    if (m_frame.size() < pixels)
        m_frame.resize(pixels);
    Frame frame;
    frame.origin = target.topLeft();
    frame.pixels = m_frame.data();
    frame.stride = target.width();
    frame.parts.append(target);
    return frame;
}

void TurnedPicture::Frame::fill(quint32 ground) const {
    for (const QRect& part : parts) {
        for (int y = part.top(); y <= part.bottom(); ++y)
            ColumnMix::fillRow(at(part.left(), y), part.width(), ground);
    }
}

// Device column `x` (its centre mapped back to the picture through `back`):
// the target rows whose samples reach the picture's outline in it, and the
// picture columns it mixes; no rows where it shows only background.
TurnedPicture::Run TurnedPicture::runOfColumn(int x, const QTransform& back, const QRect& target) const {
    const int width = m_picture.width();
    const qreal cx = x + 0.5;
    const qreal w = back.m13() * cx + back.m33();
    if (w <= 0)
        return {}; // behind the viewer
    // The picture column seen here; a target column whose centre is off
    // the picture shows the background.
    const qreal u = (back.m11() * cx + back.m31()) / w;
    if (u < 0 || u >= width)
        return {};
    Run run;
    const qreal px = u - 0.5;
    run.left = int(std::floor(px));
    run.distx = int((px - run.left) * 256);
    run.right = run.left + 1;
    if (run.left < 0)
        run.left = run.right = 0;
    else if (run.right > width - 1)
        run.left = run.right = width - 1;
    // The rows any pixel of this column can reach; beyond them all is
    // transparent.
    run.rows = Rows{std::min(m_columns[run.left].top, m_columns[run.right].top),
                    std::max(m_columns[run.left].bottom, m_columns[run.right].bottom)};
    if (run.rows.top > run.rows.bottom)
        return {};
    // Down the column the picture row grows steadily: v = a + b * cy,
    // stepped in 32.32 fixed point: Qt finds each pixel's row anew, and
    // a coarser step drifts by a 256th of a row over a thousand rows.
    const qreal a = (back.m12() * cx + back.m32()) / w;
    const qreal b = back.m22() / w;
    if (b <= 0)
        return {};
    // Rows whose smoothing reaches the outline: sample rows from
    // rows.top - 1 to rows.bottom.
    const int yTop = std::max(target.top(), int(std::ceil((run.rows.top - 0.5 - a) / b - 0.5)));
    const int yBottom = std::min(target.bottom(), int(std::floor((run.rows.bottom + 1.5 - a) / b - 0.5)));
    if (yTop > yBottom)
        return {};
    constexpr qreal kOne = 4294967296.0; // 1 << 32
    run.first = yTop;
    run.last = yBottom;
    run.fy = qRound64((a + b * (yTop + 0.5) - 0.5) * kOne);
    run.fdy = qRound64(b * kOne);
    // Exactly the rows whose sample rows are in the column (fy grows).
    while (run.first <= run.last && (run.fy >> 32) < run.rows.top - 1) {
        ++run.first;
        run.fy += run.fdy;
    }
    while (run.last >= run.first && ((run.fy + (run.last - run.first) * run.fdy) >> 32) > run.rows.bottom)
        --run.last;
    return run;
}

// Picture rows `top` to `bottom` of `run`'s column smoothed across into
// `column` (one of m_column, m_four): each row mixed with its neighbour
// column, as Qt's smoothing mixes first. A transparent row above and below the outline stands for the
// rest of the column.
void TurnedPicture::smoothColumn(const Run& run, int top, int bottom, quint32* column) const {
    const int height = m_picture.height();
    const quint32* left = m_byColumns.data() + std::size_t(run.left) * height;
    const quint32* right = m_byColumns.data() + std::size_t(run.right) * height;
    if (top < run.rows.top)
        column[run.rows.top - 1] = 0;
    if (bottom > run.rows.bottom)
        column[run.rows.bottom + 1] = 0;
    top = std::max(top, run.rows.top);
    bottom = std::min(bottom, run.rows.bottom);
    if (top > bottom)
        return;
    if (run.distx == 0)
        std::copy(left + top, left + bottom + 1, column + top);
    else
        ColumnMix::mixColumns(left, right, top, bottom, quint32(run.distx), column);
}

// Rows `top` to `bottom` of device column `x`, where the run reaches them:
// the run's picture rows smoothed across, then mixed down into the frame.
void TurnedPicture::drawColumn(const Run& run, const Frame& frame, int x, int top, int bottom,
                               const ColumnMix::Over& over) const {
    const int from = std::max(run.first, top);
    const int to = std::min(run.last, bottom);
    if (from > to)
        return;
    quint32* column = m_column.data() + 1; // column[-1] and column[height] exist
    smoothColumn(run, int(run.fyAt(from) >> 32), int(run.fyAt(to) >> 32) + 1, column);
    ColumnMix::mixDownTheColumn(column, run.fyAt(from), run.fdy, to + 1 - from, frame.at(x, from),
                                frame.stride, over);
}

// Four neighbouring device columns from `x` on, rows `top` to `bottom`: the
// rows all four runs reach mixed down together (a row of four pixels in one
// store, where single columns store each pixel on its own), the rest of
// each run as drawColumn draws it.
void TurnedPicture::drawFourColumns(const QTransform& back, const QRect& target, const Frame& frame, int x,
                                    int top, int bottom, const ColumnMix::Over& over) const {
    std::array<Run, 4> runs;
    int from = top;
    int to = bottom;
    for (int k = 0; k < 4; ++k) {
        runs[k] = runOfColumn(x + k, back, target);
        from = std::max(from, runs[k].first);
        to = std::min(to, runs[k].last);
    }
    // The kernel for four columns takes eight rows at a time.
    if (to + 1 - from < 8) {
        for (int k = 0; k < 4; ++k)
            drawColumn(runs[k], frame, x + k, top, bottom, over);
        return;
    }
    std::array<const quint32*, 4> columns{};
    std::array<qint64, 4> fy{};
    std::array<qint64, 4> fdy{};
    const std::size_t height = m_picture.height();
    for (int k = 0; k < 4; ++k) {
        const Run& run = runs[k];
        quint32* column = m_four.data() + k * (height + 2) + 1;
        const int first = std::max(run.first, top);
        const int last = std::min(run.last, bottom);
        smoothColumn(run, int(run.fyAt(first) >> 32), int(run.fyAt(last) >> 32) + 1, column);
        if (first < from)
            ColumnMix::mixDownTheColumn(column, run.fyAt(first), run.fdy, from - first,
                                        frame.at(x + k, first), frame.stride, over);
        if (last > to)
            ColumnMix::mixDownTheColumn(column, run.fyAt(to + 1), run.fdy, last - to, frame.at(x + k, to + 1),
                                        frame.stride, over);
        columns[k] = column;
        fy[k] = run.fyAt(from);
        fdy[k] = run.fdy;
    }
    ColumnMix::mixDownFourColumns(columns, fy, fdy, to + 1 - from, frame.at(x, from), frame.stride, over);
}

void TurnedPicture::drawOnBackground(QPainter& painter, const QTransform& turn, const QRect& area,
                                     const QColor& background) const {
    if (m_picture.isNull() || area.isEmpty() || !drawsInColumns(painter, turn)) {
        painter.fillRect(area, background);
        draw(painter, turn, area);
        return;
    }
    layOutColumns();
    // Everything below is in device pixels: the picture is made at the size
    // it is shown at, so at any pixel ratio each device column still comes
    // from one picture column and nothing is magnified in between.
    const QTransform device = toDevicePixels(painter);
    const QRect target = device.mapRect(QRectF(area)).toAlignedRect();
    bool invertible = false;
    // Device to picture pixels, as Qt samples: at each pixel's centre.
    const QTransform back = pictureToDevice(turn, device).inverted(&invertible);
    if (!invertible) {
        painter.fillRect(area, background);
        return;
    }
    const quint32 ground = background.rgba() | 0xff000000;
    const ColumnMix::Over over(ground);
    const Frame frame = frameFor(painter, target);
    // The background first, row by row, then four columns at a time the rows
    // each column's run reaches. (Filling only the rows above and below each
    // run, down the columns, writes fewer pixels but measured slower than
    // these whole lines; so did drawing in bands of rows, to keep the lines
    // the columns share in the nearest cache, and filling each row only
    // outside the runs.)
    frame.fill(ground);
    for (const QRect& part : frame.parts) {
        int x = part.left();
        for (; x + 3 <= part.right(); x += 4)
            drawFourColumns(back, target, frame, x, part.top(), part.bottom(), over);
        for (; x <= part.right(); ++x)
            drawColumn(runOfColumn(x, back, target), frame, x, part.top(), part.bottom(), over);
    }
    if (frame.direct)
        return;
    // A plain copy, pixel for pixel (the painter's scale undone), in pieces
    // Qt draws on its own thread.
    painter.save();
    painter.setWorldTransform(device.inverted());
    const QImage image(reinterpret_cast<const uchar*>(m_frame.data()), target.width(), target.height(),
                       frame.stride * qsizetype(sizeof(quint32)), QImage::Format_RGB32);
    for (int top = 0; top < image.height(); top += kPieceRows) {
        const QRect piece(0, top, image.width(), std::min(kPieceRows, image.height() - top));
        painter.drawImage(target.topLeft() + piece.topLeft(), image, piece);
    }
    painter.restore();
}
