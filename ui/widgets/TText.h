#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// A line of text in a fixed place (a result cell, a word on a button): no
// frame, no selection, takes no pointer input. Unlike a QLabel, a new text
// only repaints it: its size hint is one line of its font whatever the text,
// so no layout is asked to measure it again. Given a background, it paints it
// and covers its place, so that nothing beneath repaints with it.
class TText : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    explicit TText(const QString& text = {}, QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    // The colour of what lies beneath, painted by the text itself.
    void setBackground(const QColor& background);
    // What a screen reader reads instead of the text (a word for a row of
    // dashes); empty: the text.
    QString spokenText() const { return m_spoken.isEmpty() ? m_text : m_spoken; }
    void setSpokenText(const QString& spoken) { m_spoken = spoken; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QString m_spoken;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QColor m_background;
};
