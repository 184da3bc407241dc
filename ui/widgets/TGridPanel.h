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
    // The share of the grid's width that `control`'s column takes (0 to 1);
    // 0 for a control that is not a cell.
    double widthShareOf(const QWidget* control) const;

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
