#pragma once

#include <QList>
#include <QWidget>

// A grid whose columns and rows take fixed percentages of its size; each cell
// holds one control that fills it.
class TGridPanel : public QWidget {
    Q_OBJECT
public:
    TGridPanel(QList<double> columnPercents, QList<double> rowPercents, QWidget* parent = nullptr);

    void setCell(int row, int column, QWidget* control);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Cell {
        int row;
        int column;
        QWidget* control;
    };
    void place(const Cell& cell) const;

    QList<double> m_columns;
    QList<double> m_rows;
    QList<Cell> m_cells;
};
