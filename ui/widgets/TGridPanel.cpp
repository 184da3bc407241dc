/*
 * Turns running sums of percentages into pixel edges and sets each cell's control between them,
 * once when the cell is added and again for all cells on a resize.
 */
#include "TGridPanel.h"

#include <cmath>

TGridPanel::TGridPanel(QList<double> columnPercents, QList<double> rowPercents, QWidget* parent)
    : QWidget(parent), m_columns(std::move(columnPercents)), m_rows(std::move(rowPercents)) {}

// Row and column must be valid indexes into the percentage lists: place reads the lists up to them
// without a check.
void TGridPanel::setCell(int row, int column, QWidget* control) {
    control->setParent(this);
    m_cells.append({row, column, control});
    place(m_cells.last());
}

namespace {
// Edges of the bands, rounded, so that neighbouring cells meet exactly.
int edge(const QList<double>& percents, int index, int length) {
    double sum = 0;
    for (int i = 0; i < index; ++i)
        sum += percents[i];
    // The running sum is rounded, not each band: 25, 25 and 50 percent of 101 pixels give edges 0,
    // 25, 51 and 101, so the widths 25, 26 and 50 still add up to 101.
    return static_cast<int>(std::lround(sum * length / 100.0));
}
} // namespace

void TGridPanel::place(const Cell& cell) const {
    const int left = edge(m_columns, cell.column, width());
    const int right = edge(m_columns, cell.column + 1, width());
    const int top = edge(m_rows, cell.row, height());
    const int bottom = edge(m_rows, cell.row + 1, height());
    cell.control->setGeometry(left, top, right - left, bottom - top);
}

double TGridPanel::widthShareOf(const QWidget* control) const {
    for (const Cell& cell : m_cells) {
        if (cell.control == control)
            return m_columns.value(cell.column) / 100.0;
    }
    return 0;
}

void TGridPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    for (const Cell& cell : m_cells)
        place(cell);
}
