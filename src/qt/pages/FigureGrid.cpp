#include "qt/pages/FigureGrid.h"

namespace zw::qt {

std::vector<QLabel*> AddFigureCells(QGridLayout* grid, int lines, int columns,
                                    const QString& prefix) {
    std::vector<QLabel*> cells;
    for (int line = 0; line < lines; ++line)
        for (int column = 0; column < columns; ++column) {
            auto* cell = new QLabel;
            cell->setObjectName(QString("%1%2_%3").arg(prefix).arg(line).arg(column));
            if (column > 0)
                cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (line == 0) {
                QFont bold = cell->font();
                bold.setBold(true);
                cell->setFont(bold);
                cell->setWordWrap(true);
            }
            grid->addWidget(cell, line, column);
            cells.push_back(cell);
        }
    grid->setColumnStretch(0, 1);
    return cells;
}

}  // namespace zw::qt
