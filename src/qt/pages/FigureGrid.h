#pragma once
// A table of figures made of labels: a bold, wrapping header line, then lines whose first column
// names the figure and whose other columns hold numbers, right-aligned.
#include <QGridLayout>
#include <QLabel>
#include <QString>
#include <vector>

namespace zw::qt {

// Fills the grid with lines × columns labels named "<prefix><line>_<column>", row by row.
std::vector<QLabel*> AddFigureCells(QGridLayout* grid, int lines, int columns,
                                    const QString& prefix);

}  // namespace zw::qt
