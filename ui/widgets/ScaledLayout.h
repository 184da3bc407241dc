#pragma once

#include <QFont>
#include <QHash>
#include <QLayout>
#include <QList>
#include <QMargins>
#include <QRect>
#include <QSizeF>
#include <QWidget>

#include <optional>

// The window's content is designed for one size and stretched to whatever
// size the platform gives the window: horizontally by width / design width,
// vertically by height / design height, each on its own.
//
// TScaledLayout is the root of that content. Inside it every control keeps
// its design rectangle (placeAt) in the TDesignLayout of its parent, which
// multiplies it by the parent's factors; fonts are stretched with it (the
// root keeps each control's design font; the design
// pixel size times the vertical factor, and a stretch across measured so
// that each line of a label's or a text's own text takes its design width
// times the horizontal factor: it keeps the lines and margins it has at the
// design size), and controls that draw themselves
// read factorsOf() for their radii, outlines and pictures. At the design size
// every factor is exactly 1 and nothing is changed.
class TScaledLayout : public QWidget {
    Q_OBJECT
public:
    TScaledLayout(const QSize& designSize, QWidget* parent = nullptr);
    ~TScaledLayout() override;

    QSize designSize() const { return m_designSize; }
    QSizeF factors() const;
    // The factors of the scaled layout that holds `widget`; 1 x 1 outside one.
    static QSizeF factorsOf(const QWidget* widget);
    // The smaller of them: for what keeps its shape (a bevel's band).
    static qreal shapeFactorOf(const QWidget* widget);
    // A font of the design made for the given factors: for `control`'s
    // text where it is a label or a text, which then keeps the lines it has
    // at the design size; for a sample text otherwise.
    static QFont stretchedFont(const QFont& design, const QSizeF& factors, const QWidget* control = nullptr);

    // The font `widget` has at the design size (its own, until stretched).
    static QFont designFontOf(const QWidget* widget);
    // How wide `widget` is at the design size, from how it is laid out;
    // where nothing says, its width now over `xFactor`.
    static qreal designWidthOf(const QWidget* widget, qreal xFactor);
    // Where the content stands in a window of `area`: the whole of it where
    // the window is as tall as wide or taller (each axis stretched on its
    // own); in a wider window (a turned phone) the design's shape at the
    // height's factor, centred, so that a portrait design is not squashed.
    static QRect placeIn(const QRect& area, const QSize& designSize);

signals:
    void rescaled(QSizeF factors);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void stretchFonts();
    void fitFont(QWidget* widget);

    QSize m_designSize;
    QSizeF m_fontFactors{1, 1};
    // Each control's own font, kept as it was before its first stretch.
    QHash<const QWidget*, QFont> m_designFonts;
};

// Places the children of one widget at their design rectangles times the
// widget's actual size over its design size. Edges are rounded, not sizes, so
// that neighbours keep touching and a child that fills its parent still does.
// A filling child keeps its design margins, times the scaled layout's factors.
// The design size the rectangles are measured against is read as they are
// placed: the container's own where it has one (a page whose size Qt sets),
// else what its own place in its parent's layout gives it.
class TDesignLayout : public QLayout {
    Q_OBJECT
public:
    explicit TDesignLayout(QWidget* parent);
    ~TDesignLayout() override;

    void addPlaced(QWidget* child, const QRect& designRect);
    void addFilling(QWidget* child, const QMargins& designMargins);
    void setDesignSize(const QSize& designSize) { m_designSize = designSize; }
    // The container's size at the design size; where nothing says, its
    // size now.
    QSize designSize() const;
    // The size `widget` has at the design size, from how it is laid out: the
    // root's, a container's own, a placed widget's design rectangle, a
    // filling one's container less its margins; none where nothing says.
    static std::optional<QSize> designSizeOf(const QWidget* widget);
    // The design margins within which `widget` fills its parent; none for a
    // widget that does not fill one.
    static std::optional<QMargins> fillMarginsOf(const QWidget* widget);

    // Edges of the design rectangle times the factors, each rounded.
    static QRect stretched(const QRect& design, qreal xFactor, qreal yFactor);

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Placed {
        QLayoutItem* item;
        QRect design;
        QMargins margins;
        bool fills;
    };
    const Placed* itemOf(const QWidget* child) const;
    QRect placeOf(const Placed& placed, const QRect& area, const QSize& designSize) const;

    QSize m_designSize; // invalid: from the container's place
    QList<Placed> m_items;
};

// Puts `child` at `designRect` (in its parent's design coordinates) now and
// at every size the parent takes.
void placeAt(QWidget* child, const QRect& designRect);
// `child` fills its parent within margins that scale with the window.
void fillWithin(QWidget* child, const QMargins& designMargins = {});
// The design size of a container whose size Qt sets (a tab page): what
// placeAt measures its children against.
void setDesignSize(QWidget* container, const QSize& designSize);
